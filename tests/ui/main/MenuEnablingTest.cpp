/*
 * Feeds hand-filled MenuInputs to ComputeMenuEnabling and compares the names of the items that
 * come out enabled, with no window involved. Enabled reduces the result to a set, and Union
 * assembles the expected one from the shared groups. Comparing whole sets catches an item that is
 * wrongly on as well as one that is missing.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ui/main/MenuEnabling.h"

namespace vexa::ui {
namespace {

std::set<std::string> Enabled(const MenuInputs& in) {
  std::set<std::string> names;
  for (const ItemEnabling& item : ComputeMenuEnabling(in)) {
    if (item.enabled) names.emplace(item.name);
  }
  return names;
}

const std::set<std::string> kTeamItems = {
    "mManageKitty",  "mLeagueNotes",    "mSetupTeams",     "mSetupPositions",       "mSetupStarters",
    "mLeagueDraft",  "mScoring",        "mPlayerStarters", "mPlayerTrade",          "mPlayerDrop",
    "mPlayerPickUp", "mPlayerInjuries", "mPlayerProtect",  "mPlayerProtectActivate"};

const std::set<std::string> kLeagueItems = {"mFileSaveAs",    "mFileConvert1994", "mLeagueSetup",
                                            "mLeagueOptions", "mLeagueInfo",      "mFantasy"};
// These need leagueOpen; a new league without a file name gets only kLeagueItems, which includes
// mFileSaveAs.
const std::set<std::string> kOpenItems = {"mFileSave", "mFileUpdate", "mImportASCII", "mExportASCII"};

std::set<std::string> Union(std::initializer_list<std::set<std::string>> sets) {
  std::set<std::string> all;
  for (const auto& s : sets) all.insert(s.begin(), s.end());
  return all;
}

TEST(MenuEnabling, FollowsLeagueStateAndTeams) {
  MenuInputs none;
  EXPECT_TRUE(Enabled(none).empty());

  MenuInputs fresh;  // after New: a league, no file name, players loaded
  fresh.newLeague = true;
  fresh.playerCount = 900;
  EXPECT_EQ(Enabled(fresh), Union({kLeagueItems, {"mPlayers", "mPlayerMaintain", "mNFL"}}));

  MenuInputs open;
  open.leagueOpen = true;
  for (unsigned char teams : {0, 1}) {
    open.numTeams = teams;
    EXPECT_EQ(Enabled(open), Union({kLeagueItems, kOpenItems})) << int(teams);
  }
  open.numTeams = 2;
  EXPECT_EQ(Enabled(open), Union({kLeagueItems, kOpenItems, kTeamItems}));
  // Read as a signed char, 200 would be -56 and fall below the two teams required.
  open.numTeams = 200;  // stored unsigned: still "teams"
  EXPECT_EQ(Enabled(open), Union({kLeagueItems, kOpenItems, kTeamItems}));
}

TEST(MenuEnabling, ScheduleNeedsHeadToHeadAndASeason) {
  struct Case {
    signed char competitionType;
    unsigned char seasonLength;
    bool enabled;
  };
  // Types 0 and 2 allow a schedule, 1 and -1 do not, and a season length of 0 blocks it for either
  // type. Length 200 must count as positive, as with the teams above.
  for (Case c : {Case{0, 14, true}, Case{2, 1, true}, Case{1, 14, false}, Case{0, 0, false},
                 Case{2, 0, false}, Case{-1, 14, false}, Case{0, 200, true}}) {
    MenuInputs in;
    in.competitionType = c.competitionType;
    in.seasonLength = c.seasonLength;
    EXPECT_EQ(Enabled(in).count("mSetupSchedule") == 1, c.enabled)
        << int(c.competitionType) << " " << int(c.seasonLength);
  }
}

TEST(MenuEnabling, DraftItemsNeedRoundsAndAUsedPosition) {
  MenuInputs in;
  in.numRounds = 1;
  EXPECT_EQ(Enabled(in), (std::set<std::string>{"mDraftWorkSheet", "mDraftOrder", "mDraftEdit"}));
  // Positions 0 and 13 are not looked at.
  in.validPositions[0] = in.validPositions[13] = true;
  EXPECT_EQ(Enabled(in).count("mDraftPlayers"), 0u);
  // 12 is the last position that counts. It stays set when numRounds turns negative below, so the
  // empty result shows that mDraftPlayers needs the rounds as well.
  in.validPositions[12] = true;
  EXPECT_EQ(Enabled(in).count("mDraftPlayers"), 1u);
  in.numRounds = -5;  // a signed count
  EXPECT_TRUE(Enabled(in).empty());
}

TEST(MenuEnabling, KittyAndTransactionCounts) {
  MenuInputs in;
  in.kittyCount = 1;
  // A negative count must enable nothing, so a plain test for nonzero would fail here. Each count
  // governs its own item, without teams or an open league.
  in.transCount = -1;
  EXPECT_EQ(Enabled(in), (std::set<std::string>{"mKittyEdit"}));
  in.kittyCount = 0;
  in.transCount = 3000;
  EXPECT_EQ(Enabled(in), (std::set<std::string>{"mPlayerZapTrans"}));
}

}  // namespace
}  // namespace vexa::ui
