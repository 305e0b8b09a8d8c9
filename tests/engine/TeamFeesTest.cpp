/*
 * Team fees are kept as kitty entries in week 0, and these tests follow ApplyTeamFees as it
 * creates and updates them. Each call updates the entries a team already has and appends one for a
 * team that has none, returning the number appended. The tests write other entries directly into
 * the state's kitty, so they can check which ones a call leaves alone, when KittyChanged is set
 * and what happens when the table fills up.
 */
#include <gtest/gtest.h>

#include "engine/State.h"
#include "engine/TeamFees.h"
#include "support/RecordingHost.h"

namespace vexa {
namespace {

class TeamFees : public ::testing::Test {
 protected:
  // Entries are appended straight to the table without a capacity check and without setting
  // KittyChanged, so a change of that flag comes from the call under test. Slots are 1-based.
  void AddEntry(int team, int week, float amount, const char* text) {
    KittyEntry& e = state.Doc.Kitty[++state.Doc.League.KittyCount];
    e = KittyEntry{};
    e.Team = static_cast<std::uint8_t>(team);
    e.Week = static_cast<std::uint8_t>(week);
    e.Amount = amount;
    e.Description = text;
  }
  // How many week-0 entries the team has, and the amount of the last one.
  int FeeEntries(int team, float* amount = nullptr) const {
    int count = 0;
    for (int n = 1; n <= state.Doc.League.KittyCount; ++n) {
      const KittyEntry& e = state.Doc.Kitty[n];
      // Team and week alone make a fee entry; the description is not looked at.
      if (e.Team == team && e.Week == 0) {
        ++count;
        // Every match overwrites the amount, so the last one remains. With no match the caller's
        // variable keeps its old value.
        if (amount) *amount = e.Amount;
      }
    }
    return count;
  }

  test::RecordingHost host;
  State state{host};
};

TEST_F(TeamFees, AnEmptyKittyGetsOneDebitPerTeamInWeekZero) {
  state.CurrentWeek = 5;  // the fees are season entries whatever the week
  EXPECT_EQ(ApplyTeamFees(state, 50.0f, 10), 10);
  ASSERT_EQ(state.Doc.League.KittyCount, 10);
  for (int t = 1; t <= 10; ++t) {
    const KittyEntry& e = state.Doc.Kitty[t];
    EXPECT_EQ(e.Team, t);
    EXPECT_EQ(e.Week, 0);
    EXPECT_EQ(e.TransKind, TransactionKind::None);
    EXPECT_EQ(e.PlayerId, 0);
    EXPECT_EQ(e.Description.Str(), "Team Fee");
    EXPECT_EQ(e.Amount, 50.0f);
    EXPECT_EQ(e.Payment, 0);
  }
  EXPECT_TRUE(state.KittyChanged);
}

TEST_F(TeamFees, ExistingFeeEntriesFollowTheFeeAndNewTeamsGetOne) {
  ApplyTeamFees(state, 50.0f, 10);
  AddEntry(3, 4, 7.5f, "Pick Up");  // a week's entry is no fee entry
  // The first call set the flag; clearing it lets the next one show that an update sets it too.
  state.KittyChanged = false;

  // Updated entries are not counted in the result, so 0 does not mean that nothing changed.
  EXPECT_EQ(ApplyTeamFees(state, 60.0f, 10), 0);
  EXPECT_EQ(state.Doc.League.KittyCount, 11);
  EXPECT_TRUE(state.KittyChanged);
  float amount = 0;
  EXPECT_EQ(FeeEntries(7, &amount), 1);
  EXPECT_EQ(amount, 60.0f);
  EXPECT_EQ(state.Doc.Kitty[11].Amount, 7.5f);

  EXPECT_EQ(ApplyTeamFees(state, 60.0f, 12), 2);
  EXPECT_EQ(state.Doc.League.KittyCount, 13);
  // The pick-up occupies slot 11, so the entries of teams 11 and 12 follow in slots 12 and 13.
  EXPECT_EQ(state.Doc.Kitty[12].Team, 11);
  EXPECT_EQ(state.Doc.Kitty[13].Team, 12);

  // Fewer teams leave the dropped teams' entries as they were.
  EXPECT_EQ(ApplyTeamFees(state, 70.0f, 4), 0);
  EXPECT_EQ(FeeEntries(4, &amount), 1);
  EXPECT_EQ(amount, 70.0f);
  EXPECT_EQ(FeeEntries(5, &amount), 1);
  EXPECT_EQ(amount, 60.0f);
}

TEST_F(TeamFees, EveryFeeEntryOfATeamIsUpdated) {
  AddEntry(2, 0, 10.0f, "Team Fee");
  AddEntry(2, 0, 10.0f, "Old Fee");
  EXPECT_EQ(ApplyTeamFees(state, 25.0f, 2), 1);  // only team 1 gets a new one
  // Both entries of team 2 change, whatever their text.
  EXPECT_EQ(state.Doc.Kitty[1].Amount, 25.0f);
  EXPECT_EQ(state.Doc.Kitty[2].Amount, 25.0f);
  EXPECT_EQ(state.Doc.Kitty[3].Team, 1);
}

TEST_F(TeamFees, NoFeeOrNoTeamsTouchesNothing) {
  AddEntry(1, 0, 40.0f, "Team Fee");
  // A zero fee, a negative fee and a team count of zero each end the call before any write.
  for (auto [fee, teams] : {std::pair{0.0f, 10}, {-5.0f, 10}, {30.0f, 0}}) {
    EXPECT_EQ(ApplyTeamFees(state, fee, teams), 0);
    EXPECT_EQ(state.Doc.League.KittyCount, 1);
    EXPECT_EQ(state.Doc.Kitty[1].Amount, 40.0f);
    EXPECT_FALSE(state.KittyChanged);
  }
}

TEST_F(TeamFees, AFullKittyTakesWhatFitsAndSaysSoOnce) {
  // The filler lies in week 1, so team 1 still needs a fee entry. Three slots remain for eight
  // teams, and teams 1 to 3 get them.
  for (int n = 1; n <= kKittyCapacity - 3; ++n) AddEntry(1, 1, 1.0f, "Debit");
  EXPECT_EQ(ApplyTeamFees(state, 50.0f, 8), 3);
  EXPECT_EQ(state.Doc.League.KittyCount, kKittyCapacity);
  EXPECT_EQ(state.Doc.Kitty[kKittyCapacity].Team, 3);
  // Five teams go without, yet there is a single message.
  EXPECT_EQ(host.Count(test::HostEvent::Information), 1);
}

}  // namespace
}  // namespace vexa
