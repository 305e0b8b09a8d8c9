/*
 * Checks the text form of a league: writing it to disk, reading it back, and what a short or
 * faulty text leaves in memory. The fixture fills a league of two divisions and four teams in a
 * fresh State, and its league file name points into a temporary directory, where the export then
 * appears. Some tests go through ExportAscii and ImportAscii on disk. Others hand ImportAsciiText
 * a string, in places one that was split by Lines, edited by index and put together again by Join.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/AsciiLeague.h"
#include "engine/RunError.h"
#include "engine/State.h"
#include "support/RecordingHost.h"
#include "support/TempDir.h"

namespace vexa {
namespace {

// Text that does not end in CR LF is reported as a test failure, but the complete lines before it
// are still returned. Empty text gives no lines and passes.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Stepping two bytes past each CR LF keeps blank lines: "A\r\n\r\n" gives "A" and then "", so an
  // empty field still takes up its index.
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "text after the last line end";
  return lines;
}

// Ends the last line as well, so joining what Lines returned gives the same text back.
std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& l : lines) text += l + "\r\n";
  return text;
}

class AsciiLeagueTest : public ::testing::Test {
 protected:
  AsciiLeagueTest() {
    // The export takes its directory and base name from here: MYLEAGUE.FL5 leads to MYLEAGUE.ASC
    // beside it.
    state->LeagueFileName = dir.File("MYLEAGUE.FL5");
    LeagueRecord& l = state->Doc.League;
    l.LeagueName = "Sunday Gridiron League";
    l.Commissioner = "Pat O'Neil";
    l.NumDivisions = 2;
    l.DivisionNames[1] = "North";
    l.DivisionNames[2] = "South";
    l.NumTeams = 4;
    // Slots above NumTeams are exported too, so they get a division as well. Slots 2 and 20 are
    // given other values below, which makes a shifted line visible.
    for (int t = 1; t <= kMaxTeams; ++t) l.Teams[t].Division = 1;
    TeamRecord& t2 = l.Teams[2];
    t2.TeamName = "Blue Hens";
    t2.CoachName = "Ann Lee";
    t2.Division = 2;
    t2.TeamCode = "BLUE";
    t2.Address1 = "12 Elm St.";
    t2.Address2 = "Apt 3";
    t2.Address3 = "Dover, DE 19901";
    t2.Comment1 = "Paid up";
    t2.Comment2 = "\xE9t\xE9";  // code page 1252 bytes pass through
    t2.HomePhone = "555-0101";
    t2.WorkPhone = "555-0102";
    t2.FaxPhone = "555-0103";
    l.Teams[20].FaxPhone = "last line";
    l.Teams[20].Division = 0;
  }

  test::TempDir dir;
  test::RecordingHost host;
  std::unique_ptr<State> state = std::make_unique<State>(host);
};

TEST_F(AsciiLeagueTest, ExportWritesAllTwentyTeamSlotsInTheirOrder) {
  ExportAscii(*state);
  const auto bytes = dir.Read("MYLEAGUE.ASC");
  const auto lines = Lines(std::string(bytes.begin(), bytes.end()));
  // 8 + 20 * 12 = 248: league name, commissioner, division count, four division names and team
  // count, then twelve lines for each team slot, used or not.
  ASSERT_EQ(lines.size(), 248u);
  EXPECT_EQ(lines[0], "Sunday Gridiron League");
  EXPECT_EQ(lines[2], "2");
  EXPECT_EQ(lines[4], "South");
  // The name of division 3, which this league lacks, still has its own line; without it the team
  // count would not be at index 7.
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines[7], "4");
  // Team t starts at index 8 + 12 * (t - 1), so team 2 covers indexes 20 to 31.
  const std::vector<std::string> team2(lines.begin() + 20, lines.begin() + 32);
  EXPECT_EQ(team2, (std::vector<std::string>{"Blue Hens", "Ann Lee", "2", "BLUE", "12 Elm St.", "Apt 3",
                                             "Dover, DE 19901", "Paid up", "\xE9t\xE9", "555-0101",
                                             "555-0102", "555-0103"}));
  EXPECT_EQ(lines[8 + 12 * 19 + 2], "0");  // team 20's division
  EXPECT_EQ(lines[247], "last line");
}

// A rename ignores the permissions of the file it replaces; the mode bits
// count, so that a read-only file is kept for every user, root too.
TEST_F(AsciiLeagueTest, ExportKeepsAReadOnlyFileAsItWas) {
  const std::vector<std::uint8_t> old = {'o', 'l', 'd', '\r', '\n'};
  dir.Write("MYLEAGUE.ASC", old);
  ASSERT_EQ(::chmod(dir.File("MYLEAGUE.ASC").c_str(), 0444), 0);
  try {
    ExportAscii(*state);
    ADD_FAILURE() << "exported";
  } catch (const RunError& e) {
    EXPECT_STREQ(e.what(), "MYLEAGUE.ASC is read-only, so the league was not exported");
    EXPECT_TRUE(e.IsFileError());
  }
  EXPECT_EQ(dir.Read("MYLEAGUE.ASC"), old);
  EXPECT_EQ(std::filesystem::status(dir.File("MYLEAGUE.ASC")).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                std::filesystem::perms::others_read);
  // Only the old export may be in the directory: a refused export must not leave a temporary file
  // behind. The fixture merely names MYLEAGUE.FL5 and does not create it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST_F(AsciiLeagueTest, ExportThenImportLeavesTheLeagueUnchanged) {
  state->Doc.League.Transactions[1].PlayerId = 1234;  // outside the file: must survive
  const LeagueRecord before = state->Doc.League;
  ExportAscii(*state);
  // Alters a text, a team slot above NumTeams and a number, so that an import which skipped one of
  // them would fail the comparison.
  state->Doc.League.LeagueName = "changed";
  state->Doc.League.Teams[7].Address2 = "changed";
  state->Doc.League.NumTeams = 9;
  ImportAscii(*state);
  EXPECT_EQ(state->Doc.League, before);
  EXPECT_TRUE(state->LeagueChanged);
}

TEST_F(AsciiLeagueTest, TextsAreCutToTheirFieldAndNumbersTakeTheirLeadingDigits) {
  std::vector<std::string> lines = Lines(FormatAsciiLeague(state->Doc.League));
  // The digits start exactly where the 60-character field ends, so a cut one place too late would
  // show a '0' in the name.
  lines[0] = std::string(60, 'A') + "0123456789";  // 70 characters
  lines[2] = "  2 divisions";
  lines[7] = "\t3";
  // Index 8 + 3 is the fourth line of team 1; the 16 letters are cut to the first ten.
  lines[8 + 3] = "ABCDEFGHIJKLMNOP";  // team code, 10 characters
  ImportAsciiText(*state, Join(lines));
  EXPECT_EQ(state->Doc.League.LeagueName.Str(), std::string(60, 'A'));
  EXPECT_EQ(state->Doc.League.NumDivisions, 2);
  EXPECT_EQ(state->Doc.League.NumTeams, 3);
  EXPECT_EQ(state->Doc.League.Teams[1].TeamCode.Str(), "ABCDEFGHIJ");
}

TEST_F(AsciiLeagueTest, LineEndsOfOtherSystemsAreAccepted) {
  // Has LF, CR and CR LF in one text, and a last line without an end. A reader that took CR LF for
  // two ends would see a blank line before "A" and leave division 1 unnamed.
  ImportAsciiText(*state, "Name\nBoss\r3\r\nA");
  EXPECT_EQ(state->Doc.League.LeagueName.Str(), "Name");
  EXPECT_EQ(state->Doc.League.Commissioner.Str(), "Boss");
  EXPECT_EQ(state->Doc.League.NumDivisions, 3);
  EXPECT_EQ(state->Doc.League.DivisionNames[1].Str(), "A");
  EXPECT_EQ(state->Doc.League.DivisionNames[2].Str(), "South");
}

TEST_F(AsciiLeagueTest, BadLineEndsTheImportKeepingWhatWasRead) {
  struct Case {
    int line;  // 1-based
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {3, "", "Invalid numeric input"},
      {3, "two", "Invalid numeric input"},
      {8, "256", "Range check error"},
      {8, "99999999999999999999", "Range check error"},
      {11, "-1", "Range check error"},
      {3, "5", "The ASCII file gives 5 divisions; a league has at most 4"},
      {8, "21", "The ASCII file gives 21 teams; a league has at most 20"},
      {8 + 12 * 3 + 3, "3", "The ASCII file puts team 4 in division 3; the league has 2 divisions"},
      {8 + 12 * 4 + 3, "5", "The ASCII file puts team 5 in division 5; a league has at most 4 divisions"},
  };
  for (const Case& c : cases) {
    // A fresh State clears LeagueChanged and the name, so the checks after the catch cannot pass
    // on what the previous case left.
    state = std::make_unique<State>(host);
    state->Doc.League.NumDivisions = 2;
    // "1" is valid as a text, a number and a division, so the line replaced below is the only one
    // that can be refused.
    std::vector<std::string> lines(248, "1");
    lines[0] = "New name";
    lines[2] = "2";  // divisions
    lines[7] = "4";  // teams
    lines[c.line - 1] = c.text;
    try {
      ImportAsciiText(*state, Join(lines));
      ADD_FAILURE() << "line " << c.line << " \"" << c.text << "\" accepted";
    } catch (const RunError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    // The lines before the bad one stay imported, with no rollback, and the league therefore
    // counts as changed.
    EXPECT_EQ(state->Doc.League.LeagueName.Str(), "New name") << c.line;
    EXPECT_TRUE(state->LeagueChanged);
    if (c.line == 8) {
      EXPECT_EQ(state->Doc.League.NumTeams, 0) << "the refused value was stored";
    }
  }
  // An unused slot may keep a division that the league does not have (yet).
  std::vector<std::string> lines(248, "1");
  lines[2] = "2";
  lines[7] = "4";
  // Index 8 + 12 * 4 + 2 is the division of team 5, the first slot above the four teams.
  lines[8 + 12 * 4 + 2] = "4";
  EXPECT_EQ(ImportAsciiText(*state, Join(lines)), 248);
  EXPECT_EQ(state->Doc.League.Teams[5].Division, 4);
}

TEST_F(AsciiLeagueTest, ShortFileEndsTheImportAtItsEnd) {
  const LeagueRecord before = state->Doc.League;
  // The result is the number of lines taken; fields beyond them keep their old values.
  EXPECT_EQ(ImportAsciiText(*state, "Short\r\nOnly two lines\r\n"), 2);
  EXPECT_EQ(state->Doc.League.Commissioner.Str(), "Only two lines");
  EXPECT_EQ(state->Doc.League.NumDivisions, before.NumDivisions);
  EXPECT_EQ(state->Doc.League.Teams[2], before.Teams[2]);
  EXPECT_TRUE(state->LeagueChanged);

  // Cleared because the two lines read above set it; a text with no lines must leave it clear.
  state->LeagueChanged = false;
  EXPECT_EQ(ImportAsciiText(*state, ""), 0);
  EXPECT_FALSE(state->LeagueChanged);
}

TEST_F(AsciiLeagueTest, MissingFileChangesNothing) {
  const LeagueRecord before = state->Doc.League;
  try {
    ImportAscii(*state);
    FAIL();
  } catch (const RunError& e) {
    EXPECT_EQ(e.Kind(), RunErrorKind::FileNotFound);
  }
  EXPECT_EQ(state->Doc.League, before);
  EXPECT_FALSE(state->LeagueChanged);
}

}  // namespace
}  // namespace vexa
