// Every file the engine reads, met as a named pipe or a directory: refused
// at once by name, with nothing changed. A pipe that no program writes would
// otherwise hold the program for ever.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/AsciiLeague.h"
#include "engine/Convert1994.h"
#include "engine/NflDataFiles.h"
#include "engine/NflDataRecords.h"
#include "engine/ScheduleTemplates.h"
#include "support/LeagueSetFixture.h"
#include "support/NamedPipe.h"

namespace vexa {
namespace {

using test::ErrorOf;

// What a refused read must leave as it was.
struct Seen {
  LeagueRecord league;
  ScoringRuleBlock rules;
  WeekStatRecord week;
  NflInfoBlock nflInfo;
  std::vector<PlayerRecord> players;
  int keepers;
  bool leagueChanged, scoringChanged;
  friend bool operator==(const Seen&, const Seen&) = default;
};

Seen SeenIn(const State& s) {
  Seen seen{s.Doc.League, s.Doc.ScoringRules, s.WeekStats,     s.NflInfo,
            {},           s.KeeperCount,      s.LeagueChanged, s.ScoringChanged};
  for (int i = 1; i <= s.PlayerCount; ++i) seen.players.push_back(s.Players[i]);
  return seen;
}

class NotAFileReads : public test::LeagueSetFixture, public ::testing::Test {};

TEST_F(NotAFileReads, EveryReadRefusesANamedPipeAndADirectoryAtOnceChangingNothing) {
  test::TempDir leagues;
  auto state = NewState();
  state->Doc.League.LeagueName = "Kept League";
  state->Doc.League.NumTeams = 4;
  SaveAs(*state, leagues.File("KEPT.FL5"));
  state->WeekStats.Count = 1;
  state->WeekStats.Events[1].PlayerId = 1001;
  state->NflInfo.Colleges[1] = "Miami";
  const Seen before = SeenIn(*state);

  const std::string players = programDir.File(kPlayersFileName);
  const struct {
    std::string path;
    std::function<void()> read;
  } reads[] = {
      {leagues.File("OLD.FFL"), [&] { ConvertLeague1994(*state, leagues.File("OLD.FFL"), true, true); }},
      {leagues.File("KEPT.ASC"), [&] { ImportAscii(*state); }},
      {programDir.File("STATS95.F95"), [&] { LoadWeekStats(*state, 95, 1); }},
      {players, [&] { LoadPlayers(*state); }},
      {programDir.File(kNflInfoFileName), [&] { LoadNflInfo(*state); }},
      {programDir.File(kScheduleTemplateFileName),
       [&] { LoadScheduleTemplates(programDir.File(kScheduleTemplateFileName)); }},
  };
  const auto database = programDir.Read(kPlayersFileName);
  for (const auto& kind : test::kNotAFileKinds) {
    for (const auto& r : reads) {
      const std::string name = FileNameOf(r.path);
      SCOPED_TRACE(name + " as " + kind.kind);
      std::filesystem::remove(r.path);
      kind.make(r.path);
      host.events.clear();
      {
        test::PipeWatch watch(r.path);
        EXPECT_EQ(ErrorOf(r.read), name + " is " + kind.kind + ", not a file");
        EXPECT_FALSE(watch.Blocked());
      }
      EXPECT_TRUE(SeenIn(*state) == before);
      EXPECT_EQ(host.Count(test::HostEvent::Beep), 0);  // the soft failure of a missing file is not one
      std::filesystem::remove(r.path);
      if (r.path == players) programDir.Write(kPlayersFileName, database);
    }
  }

  // The league the refused conversion and import left alone is the one saved.
  state->LeagueChanged = true;
  SaveLeague(*state);
  ReleaseLeagueFiles(*state);
  const auto reopened = Open(leagues.File("KEPT.FL5"));
  EXPECT_EQ(reopened->Doc.League, before.league);
}

}  // namespace
}  // namespace vexa
