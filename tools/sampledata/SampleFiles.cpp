/*
 * Builds the sample data in memory from one fixed seed and writes it as binary records and plain
 * text. WriteSampleData generates one player database and passes it on to the league info, the
 * player file and each season, so player ids and college indexes agree between files. The encoders
 * turn plain int values into the narrow fields of the file records and throw a range error when a
 * checked value does not fit.
 */
#include "sampledata/SampleFiles.h"

#include <cstdint>
#include <span>
#include <string>

#include "engine/BinaryIO.h"
#include "engine/FileIO.h"
#include "engine/NamePacking.h"
#include "engine/NflDataRecords.h"
#include "engine/ScheduleTemplates.h"
#include "sampledata/NflSchedule.h"
#include "sampledata/Players.h"
#include "sampledata/Random.h"
#include "sampledata/Seasons.h"
#include "sampledata/Templates.h"
#include "sampledata/Texts.h"

namespace vexa::sampledata {
namespace {

// The one seed of all the sample data; each file draws from its own fork.
constexpr std::uint64_t kSeed = 0x56455841313939ull;
// Season salts run from 190 to 195, so none of them equals the players' salt.
constexpr std::uint64_t kPlayersSalt = 1;
constexpr std::uint64_t kSeasonSalt = 100;

void WriteText(const std::string& path, const std::string& text) {
  WriteFileAtomic(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// Converts and compares back, so a value that does not survive the trip throws instead of being
// stored wrapped: 200 as an int8_t becomes -56, which differs from 200.
template <class T>
T Narrow(int value) {
  const T narrowed = static_cast<T>(value);
  if (static_cast<int>(narrowed) != value) throw RunError(RunErrorKind::RangeCheck);
  return narrowed;
}

std::vector<std::uint8_t> EncodeNflInfo(const PlayerDatabase& db) {
  NflInfoBlock info;
  const auto schedule = BuildNflSchedule();
  for (int w = 1; w <= kNflScheduleWeeks; ++w) {
    for (int g = 1; g <= kNflGamesPerWeek; ++g) {
      // The schedule is indexed from 0 and the record from 1, so week 1, game 1 comes from
      // schedule[0][0].
      const ScheduleSlot& s = schedule[static_cast<std::size_t>(w - 1)][static_cast<std::size_t>(g - 1)];
      NflGame& game = info.NflSchedule[w][g];
      game.HomeTeam = Narrow<std::int8_t>(s.homeTeam);
      game.HomeScore = Narrow<std::int8_t>(s.homeScore);
      game.AwayTeam = Narrow<std::int8_t>(s.awayTeam);
      game.AwayScore = Narrow<std::int8_t>(s.awayScore);
      game.Day = Narrow<std::uint8_t>(s.day);
      game.KickoffHour = Narrow<std::int8_t>(s.kickoffHour);
    }
  }
  if (db.colleges.size() > static_cast<std::size_t>(kMaxColleges)) throw RunError(RunErrorKind::RangeCheck);
  for (std::size_t c = 0; c < db.colleges.size(); ++c) {
    if (db.colleges[c].size() > 20) throw RunError(RunErrorKind::RangeCheck);
    // The shift by one matches Player::college, which counts from 1: colleges[0] lands in slot 1.
    info.Colleges[static_cast<int>(c) + 1] = db.colleges[c];
  }
  return EncodeRecord(info);
}

// Goes through Narrow for the numeric fields, so one player out of range stops the whole file. The
// talent value is not copied.
PlayerFileRecord ToFileRecord(const Player& p) {
  PlayerFileRecord r;
  r.Id = Narrow<std::int16_t>(p.id);
  r.PrevId = Narrow<std::int16_t>(p.prevId);
  r.Name = PackStr(p.name, kPackedNameBytes);
  r.AltNflTeam1 = Narrow<std::uint8_t>(p.formerTeam);
  r.AltNflTeam2 = Narrow<std::uint8_t>(p.earlierTeam);
  r.NflTeam = Narrow<std::uint8_t>(p.team);
  r.Position = Narrow<std::uint8_t>(p.position);
  r.NflDraftYear = Narrow<std::int8_t>(p.draftYear);
  r.NflDraftRound = Narrow<std::int8_t>(p.draftRound);
  r.NflDraftPick = Narrow<std::int16_t>(p.draftPick);
  r.NflDraftTeam = Narrow<std::uint8_t>(p.draftTeam);
  r.College = Narrow<std::uint8_t>(p.college);
  r.Jersey = Narrow<std::uint8_t>(p.jersey);
  r.Height = Narrow<std::uint8_t>(p.height);
  // Stored as pounds above 100 so that heavy players fit in a byte: 325 becomes 225. Weights
  // outside 100..355 throw.
  r.Weight = Narrow<std::uint8_t>(p.weight - 100);
  r.BirthYear = Narrow<std::uint8_t>(p.birthYear);
  r.BirthMonth = Narrow<std::uint8_t>(p.birthMonth);
  r.BirthDay = Narrow<std::uint8_t>(p.birthDay);
  r.LastSeason = Narrow<std::int8_t>(p.lastSeason);
  return r;
}

std::vector<std::uint8_t> EncodePlayers(const PlayerDatabase& db) {
  // The extra record's worth of space is for the header.
  ByteWriter out(PlayerFileRecord::kSize * (db.players.size() + 1));
  // The header is not read by the program; it names the file.
  PlayerFileHeader header;
  const std::string label = "VEXA 1995 SAMPLE PLAYER DATABASE";
  // std::copy does not check the destination, so the label, now 32 characters, has to fit in the
  // header's bytes.
  std::copy(label.begin(), label.end(), header.Bytes.bytes.begin());
  EncodeRecord(header, out);
  for (const Player& p : db.players) EncodeRecord(ToFileRecord(p), out);
  return out.Take();
}

// Writes one record per week, with weeks[0] as week 1. No week number is set, so the order of the
// vector matters, and a week without events still gets its record with a count of 0.
std::vector<std::uint8_t> EncodeSeason(const std::vector<std::vector<Event>>& weeks) {
  ByteWriter out(WeekStatRecord::kSize * weeks.size());
  for (const auto& events : weeks) {
    if (events.size() > static_cast<std::size_t>(kMaxWeekStatEvents))
      throw RunError(RunErrorKind::RangeCheck);
    WeekStatRecord week;
    week.Count = static_cast<std::int16_t>(events.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
      const Event& e = events[i];
      StatEvent& s = week.Events[static_cast<int>(i) + 1];
      s.PlayerId = Narrow<std::int16_t>(e.playerId);
      s.Value = Narrow<std::int16_t>(e.value);
      s.Kind = e.kind;
      s.B5 = Narrow<std::uint8_t>(e.b5);
      s.B6 = Narrow<std::uint8_t>(e.b6);
      s.B7 = Narrow<std::uint8_t>(e.b7);
    }
    EncodeRecord(week, out);
  }
  return out.Take();
}

}  // namespace

std::string StatsFileName(int season) {
  return "STATS" + std::to_string(season) + ".F95";
}

void WriteSampleData(const std::string& dir) {
  Random random(kSeed);
  // Fork advances the parent generator, so the order and number of forks decide the data: a new
  // fork placed before the loop would change every season. Draws made from playerRandom do not
  // touch the parent.
  Random playerRandom = random.Fork(kPlayersSalt);
  const PlayerDatabase db = GeneratePlayers(playerRandom);

  WriteFileAtomic(dir + kNflInfoFileName, EncodeNflInfo(db));
  WriteFileAtomic(dir + kPlayersFileName, EncodePlayers(db));
  for (int season = kFirstSeason; season <= kCurrentSeason; ++season) {
    Random seasonRandom = random.Fork(kSeasonSalt + static_cast<std::uint64_t>(season));
    // The bytes are complete before the write starts, so a range error leaves this file unwritten,
    // while files written earlier stay.
    WriteFileAtomic(dir + StatsFileName(season), EncodeSeason(BuildSeasonStats(season, db, seasonRandom)));
  }
  WriteFileAtomic(dir + kScheduleTemplateFileName, EncodeRecord(BuildScheduleTemplates()));
  WriteText(dir + "PRESEAS.F95", PreseasonScheduleText());
  WriteText(dir + "VEXAW95A.DOC", ReleaseNotesText());
}

}  // namespace vexa::sampledata
