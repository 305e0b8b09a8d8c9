#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QToolButton>
#include <cctype>
#include <filesystem>

#include "engine/LeagueFiles.h"
#include "engine/PositionCodes.h"
#include "support/LeagueSetFixture.h"
#include "support/RecordingHost.h"
#include "support/TempDir.h"
#include "ui/support/MainWindowHarness.h"

namespace vexa::ui {
namespace {

struct FileCommands : ::testing::Test {
  QLabel* LeagueLabel() { return h.window->findChild<QLabel*>(QStringLiteral("slLeagueName")); }
  QString Title() { return h.window->windowTitle(); }
  bool Enabled(const char* item) { return h.window->MenuItem(item)->isEnabled(); }
  QString InDir(const char* name) { return QString::fromStdString(dir.File(name)); }
  void SaveAs(const char* name) {
    h.script.QueueFileName(InDir(name));
    h.Click("mFileSaveAs");
  }
  static std::uintmax_t SizeOf(const std::string& path) { return std::filesystem::file_size(path); }
  // The saved league, read into a state of its own as the next run would.
  std::unique_ptr<State> Reopen(const char* name) { return ReopenAt(dir.File(name)); }
  std::unique_ptr<State> ReopenAt(const std::string& path) {
    ReleaseLeagueFiles(*h.state);  // the program ends before the next one opens the league
    auto s = std::make_unique<State>(h.host);
    s->ProgramDir = VEXA_PROGRAM_DIR;
    LoadLeague(*s, path);
    return s;
  }
  // Another league with something in its kitty, scoring, week scores and
  // auction files, saved as `path` by a program that has ended since.
  void SaveOtherLeague(const std::string& path) {
    test::RecordingHost otherHost;
    State other(otherHost);
    other.ProgramDir = VEXA_PROGRAM_DIR;
    CreateNewLeague(other);
    other.Doc.League.Commissioner = "Other";
    other.Doc.League.AuctionDraft = true;
    other.Doc.League.KittyCount = 1;
    other.Doc.Kitty[1].Amount = 10;
    other.Doc.ScoringRules.At(kPosQB, 0).Formula.MaxPts = 6;
    other.Doc.WeekScores.At(1, 1).Points = 3;
    other.Doc.Auction.Amounts[1][1] = Real6::FromDouble(12);
    other.LeagueFileName = path;
    other.LeagueChanged = other.ScoringChanged = other.KittyChanged = other.WeekScoresChanged =
        other.StartersChanged = true;
    SaveLeague(other);
  }
  // What SaveOtherLeague saved, as a fresh program opens it.
  void ExpectOtherLeagueAt(const std::string& path) {
    const auto back = ReopenAt(path);
    EXPECT_EQ(back->Doc.League.Commissioner.Str(), "Other");
    EXPECT_EQ(back->Doc.League.KittyCount, 1);
    EXPECT_EQ(back->Doc.Kitty[1].Amount, 10);
    EXPECT_EQ(back->Doc.ScoringRules.At(kPosQB, 0).Formula.MaxPts, 6);
    EXPECT_EQ(back->Doc.WeekScores.At(1, 1).Points, 3);
  }

  test::MainWindowHarness h;
  test::TempDir dir;
};

TEST_F(FileCommands, NewGivesTheNewLeagueCaptionsAndEnabling) {
  h.Click("mFileNew");
  EXPECT_TRUE(h.script.boxes.empty());  // nothing to save before
  EXPECT_EQ(Title(), QStringLiteral("Vexadesk - [New League]"));
  EXPECT_EQ(LeagueLabel()->text(), QStringLiteral("New League"));
  EXPECT_TRUE(h.state->NewLeague);
  EXPECT_GT(h.state->PlayerCount, 0);
  EXPECT_FALSE(Enabled("mFileSave"));
  for (const char* item : {"mFileSaveAs", "mLeagueSetup", "mFantasy", "mPlayers", "mNFL"}) {
    EXPECT_TRUE(Enabled(item)) << item;
  }
  // The Save speed button leads to Save As while the league has no name.
  h.script.QueueFileName(std::nullopt);
  h.window->findChild<QToolButton*>(QStringLiteral("SpeedButton3"))->click();
  ASSERT_EQ(h.script.fileDialogs.size(), 1u);
  EXPECT_TRUE(h.script.fileDialogs[0].save);
  EXPECT_EQ(h.script.fileDialogs[0].request.title, QStringLiteral("Save VEXA League File"));
  EXPECT_EQ(h.script.fileDialogs[0].request.filter, QStringLiteral("League Files (*.FL5)|*.FL5"));
}

TEST_F(FileCommands, SaveButtonWithoutALeagueWritesTheBlankRecord) {
  h.script.QueueFileName(InDir("BLANK"));
  h.window->findChild<QToolButton*>(QStringLiteral("SpeedButton3"))->click();
  EXPECT_EQ(SizeOf(dir.File("BLANK.FL5")), 31799u);
  EXPECT_EQ(h.script.exclamations, 0);
  EXPECT_TRUE(h.state->LeagueOpen);
  EXPECT_EQ(h.state->PlayerCount, 0);
  for (const char* item : {"mFileSave", "mFileSaveAs", "mLeagueSetup", "mFantasy"})
    EXPECT_TRUE(Enabled(item)) << item;
  EXPECT_EQ(Title(), QStringLiteral("Vexadesk - [") + InDir("BLANK.FL5") + QLatin1Char(']'));
  EXPECT_EQ(LeagueLabel()->text(), QStringLiteral("League = None"));  // Save As leaves the label
  // Saved under a name, Save writes there at once with no dialog.
  h.state->LeagueChanged = true;
  h.Click("mFileSave");
  EXPECT_EQ(h.script.fileDialogs.size(), 1u);
  EXPECT_FALSE(h.state->LeagueChanged);
}

TEST_F(FileCommands, SaveAsForcesTheLeagueExtension) {
  struct Case {
    const char* typed;
    const char* saved;
    int exclamations;
  };
  h.Click("mFileNew");
  for (Case c : {Case{"LEAGUE.TXT", "LEAGUE.FL5", 1}, Case{"PLAIN", "PLAIN.FL5", 0},
                 Case{"LOWER.fl5", "LOWER.fl5", 0}, Case{"DOT.", "DOT.FL5", 1}}) {
    SCOPED_TRACE(c.typed);
    const int before = h.script.exclamations;
    SaveAs(c.typed);
    EXPECT_EQ(h.script.exclamations - before, c.exclamations);
    EXPECT_EQ(h.state->LeagueFileName, dir.File(c.saved));
    EXPECT_TRUE(std::filesystem::exists(dir.File(c.saved)));
  }
  EXPECT_FALSE(std::filesystem::exists(dir.File("LEAGUE.TXT")));
}

TEST_F(FileCommands, SaveAsCancelledChangesNothing) {
  h.Click("mFileNew");
  h.state->LeagueChanged = false;
  h.script.QueueFileName(std::nullopt);
  h.Click("mFileSaveAs");
  EXPECT_FALSE(h.state->LeagueChanged);
  EXPECT_FALSE(h.state->LeagueOpen);
  EXPECT_EQ(Title(), QStringLiteral("Vexadesk - [New League]"));
}

// The dialog asked about "Smith.v2"; the league goes to "Smith.FL5", which
// is another league's file, so that name is asked about too.
TEST_F(FileCommands, SaveAsAsksBeforeReplacingAnotherLeagueUnderTheForcedExtension) {
  SaveOtherLeague(dir.File("Smith.FL5"));
  const test::DirImage before = test::ImageOf(dir.Path());
  h.Click("mFileNew");
  h.state->Doc.League.Commissioner = "Mine";
  const QString question = QStringLiteral("Smith.FL5 already exists.\nDo you want to replace it?");

  h.script.QueueAnswer(Answer::No);
  SaveAs("Smith.v2");
  ASSERT_EQ(h.script.boxes.size(), 1u);
  EXPECT_EQ(h.script.boxes[0].text, question);
  EXPECT_EQ(h.script.boxes[0].kind, BoxKind::Confirmation);
  EXPECT_EQ(h.script.boxes[0].buttons, (std::vector<Answer>{Answer::Yes, Answer::No}));
  EXPECT_EQ(h.script.exclamations, 1);
  EXPECT_EQ(test::ImageOf(dir.Path()), before);
  EXPECT_TRUE(h.state->LeagueFileName.empty());
  EXPECT_FALSE(h.state->LeagueOpen);
  EXPECT_TRUE(h.state->LeagueChanged);
  EXPECT_EQ(Title(), QStringLiteral("Vexadesk - [New League]"));
  ExpectOtherLeagueAt(dir.File("Smith.FL5"));

  h.script.QueueAnswer(Answer::Yes);
  SaveAs("Smith.v2");
  EXPECT_EQ(h.script.BoxTexts(), (QStringList{question, question}));
  EXPECT_EQ(h.state->LeagueFileName, dir.File("Smith.FL5"));
  EXPECT_EQ(Title(), QStringLiteral("Vexadesk - [") + InDir("Smith.FL5") + QLatin1Char(']'));
  EXPECT_FALSE(std::filesystem::exists(dir.File("Smith.v2")));
  const auto back = Reopen("Smith.FL5");
  EXPECT_EQ(back->Doc.League.Commissioner.Str(), "Mine");
  EXPECT_EQ(back->Doc.League.KittyCount, 0);
  EXPECT_EQ(back->Doc.ScoringRules.At(kPosQB, 0).Formula.MaxPts, 0);
  EXPECT_EQ(back->Doc.WeekScores.At(1, 1).Points, 0);
}

// The league's own file under the forced extension is no other league's.
TEST_F(FileCommands, SaveAsOntoTheHeldLeaguesOwnFileAsksNothing) {
  h.Click("mFileNew");
  SaveAs("MINE");
  h.state->Doc.League.Commissioner = "Again";
  SaveAs("MINE.v2");
  EXPECT_TRUE(h.script.boxes.empty());
  EXPECT_EQ(h.script.exclamations, 1);
  EXPECT_EQ(h.state->LeagueFileName, dir.File("MINE.FL5"));
  EXPECT_EQ(Reopen("MINE.FL5")->Doc.League.Commissioner.Str(), "Again");
}

// A league saved as "L.fl5" beside the league "L.FL5" (or the reverse) would
// take that league's companions, which are found in any case. Refused,
// nothing is written and the window's league keeps its file; where both
// names are one file, only the question about replacing it is asked.
TEST_F(FileCommands, SaveAsBesideALeagueThatDiffersOnlyInCaseIsRefused) {
  const struct {
    const char* what;
    const char* existing;
    bool lowerCompanions;  // as saved on a disk that ignores case
    const char* sameFile;  // another name of the existing file
    const char* typed;
    const char* text;
    BoxKind kind;
  } cases[] = {
      {"lower beside upper", "L.FL5", false, nullptr, "L.fl5",
       "L.fl5 differs only in case from the league L.FL5 in this folder; choose another name.",
       BoxKind::Error},
      {"its companions in lower case", "L.FL5", true, nullptr, "L.fl5",
       "L.fl5 differs only in case from the league L.FL5 in this folder; choose another name.",
       BoxKind::Error},
      {"upper beside lower", "L.fl5", false, nullptr, "L.FL5",
       "L.FL5 differs only in case from the league L.fl5 in this folder; choose another name.",
       BoxKind::Error},
      {"the forced extension, refused before any question", "L.fl5", false, nullptr, "L.txt",
       "L.FL5 differs only in case from the league L.fl5 in this folder; choose another name.",
       BoxKind::Error},
      {"one file under both names", "L.FL5", false, "L.fl5", "L.txt",
       "L.FL5 already exists.\nDo you want to replace it?", BoxKind::Confirmation},
  };
  h.Click("mFileNew");
  SaveAs("MINE");
  const QString title = Title();
  h.state->Doc.League.Commissioner = "Mine";
  h.state->LeagueChanged = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir folder;
    SaveOtherLeague(folder.File(c.existing));
    if (c.lowerCompanions) {
      for (const char* ext : {"KM5", "SD5", "WR5", "AA5"}) {
        std::string lower = ext;
        for (char& ch : lower) ch = static_cast<char>(std::tolower(ch));
        std::filesystem::rename(folder.File(std::string("L.") + ext), folder.File("L." + lower));
      }
    }
    if (c.sameFile) std::filesystem::create_hard_link(folder.File(c.existing), folder.File(c.sameFile));
    const test::DirImage before = test::ImageOf(folder.Path());
    const int beeps = h.script.beeps;
    const qsizetype boxes = static_cast<qsizetype>(h.script.boxes.size());

    h.script.QueueAnswer(Answer::No);  // taken only by the question
    h.script.QueueFileName(QString::fromStdString(folder.File(c.typed)));
    h.Click("mFileSaveAs");
    h.script.answers.clear();
    EXPECT_EQ(h.script.BoxTexts().mid(boxes), QStringList{QString::fromLatin1(c.text)});
    if (static_cast<qsizetype>(h.script.boxes.size()) > boxes) {
      EXPECT_EQ(h.script.boxes.back().kind, c.kind);
    }
    EXPECT_EQ(h.script.beeps - beeps, c.kind == BoxKind::Error ? 1 : 0);
    EXPECT_EQ(test::ImageOf(folder.Path()), before);
    EXPECT_EQ(h.state->LeagueFileName, dir.File("MINE.FL5"));
    EXPECT_EQ(Title(), title);
    EXPECT_TRUE(h.state->LeagueChanged);
    ExpectOtherLeagueAt(folder.File(c.existing));
  }
  h.Click("mFileSave");
  EXPECT_EQ(Reopen("MINE.FL5")->Doc.League.Commissioner.Str(), "Mine");
}

TEST_F(FileCommands, SaveQuestionAnswers) {
  const QString question = QStringLiteral("Save Current League before Creating a New League?");
  h.Click("mFileNew");
  h.state->Doc.League.LeagueName = "Mine";

  h.script.QueueAnswer(Answer::Cancel);
  h.Click("mFileNew");
  EXPECT_EQ(h.script.boxes.back().text, question);
  EXPECT_EQ(h.script.boxes.back().buttons, (std::vector<Answer>{Answer::Yes, Answer::No, Answer::Cancel}));
  EXPECT_EQ(h.state->Doc.League.LeagueName.Str(), "Mine");  // Cancel stops

  // Yes for a league without a name opens Save As; cancelled, nothing is
  // saved and the command stops as after Cancel.
  h.script.QueueAnswer(Answer::Yes);
  h.script.QueueFileName(std::nullopt);
  h.Click("mFileNew");
  EXPECT_EQ(h.script.fileDialogs.size(), 1u);
  EXPECT_EQ(h.state->Doc.League.LeagueName.Str(), "Mine");
  EXPECT_EQ(Title(), QStringLiteral("Vexadesk - [New League]"));
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
  h.script.QueueAnswer(Answer::Yes);
  h.script.QueueFileName(std::nullopt);
  h.Click("mFileOpen");
  EXPECT_EQ(h.script.fileDialogs.size(), 2u);  // no open dialog after the cancelled Save As
  EXPECT_EQ(h.state->Doc.League.LeagueName.Str(), "Mine");

  // Yes saves under the chosen name, then goes on.
  h.state->Doc.League.LeagueName = "Kept";
  h.script.QueueAnswer(Answer::Yes);
  h.script.QueueFileName(InDir("KEPT"));
  h.Click("mFileNew");
  EXPECT_TRUE(std::filesystem::exists(dir.File("KEPT.FL5")));
  EXPECT_EQ(h.state->Doc.League.LeagueName.Str(), "1995 Fantasy Football League");
  EXPECT_EQ(Reopen("KEPT.FL5")->Doc.League.LeagueName.Str(), "Kept");

  // No goes on without saving.
  h.state->Doc.League.LeagueName = "Dropped";
  h.script.QueueAnswer(Answer::No);
  h.Click("mFileNew");
  EXPECT_EQ(h.state->Doc.League.LeagueName.Str(), "1995 Fantasy Football League");
  EXPECT_EQ(h.script.fileDialogs.size(), 3u);
  EXPECT_EQ(h.script.unanswered, 0);
}

TEST_F(FileCommands, NoQuestionWithoutChangesOrWithoutALeague) {
  h.state->LeagueChanged = true;  // no league exists: nothing to ask
  h.Click("mFileNew");
  SaveAs("SAVED");
  ASSERT_TRUE(h.script.boxes.empty());
  h.script.QueueFileName(std::nullopt);
  h.Click("mFileOpen");  // saved and unchanged: straight to the open dialog
  EXPECT_TRUE(h.script.boxes.empty());
  ASSERT_EQ(h.script.fileDialogs.size(), 2u);
  EXPECT_EQ(h.script.fileDialogs[1].request.title, QStringLiteral("Open VEXA League File"));
  EXPECT_EQ(h.script.fileDialogs[1].request.defaultExtension, QStringLiteral("FL5"));
  // A week change counts as a change of the league.
  h.Click("mNextWeek");
  h.script.QueueAnswer(Answer::Cancel);
  h.Click("mFileOpen");
  EXPECT_EQ(h.script.BoxTexts(), QStringList{"Save Current League before Opening a New League?"});
  EXPECT_EQ(h.script.fileDialogs.size(), 2u);  // Cancel ends before the dialog
}

TEST_F(FileCommands, OpenShowsTheLeagueAndAFailedOpenChangesNothing) {
  h.Click("mFileNew");
  h.state->Doc.League.LeagueName = "Test League";
  h.state->Doc.League.NumTeams = 4;
  SetCurrentWeek(*h.state, 5);
  SaveAs("TEST");
  h.script.QueueAnswer(Answer::No);
  h.Click("mFileNew");
  ASSERT_EQ(h.state->Doc.League.NumTeams, 0);

  h.script.QueueFileName(InDir("TEST.FL5"));
  h.Click("mFileOpen");
  const QString openTitle = QStringLiteral("Vexadesk - [") + InDir("TEST.FL5") + QLatin1Char(']');
  EXPECT_EQ(Title(), openTitle);
  EXPECT_EQ(LeagueLabel()->text(), QStringLiteral("Test League"));
  EXPECT_EQ(h.window->findChild<QLabel*>(QStringLiteral("slWeekNum"))->text(), QStringLiteral("Week # 5"));
  EXPECT_TRUE(h.state->LeagueOpen && h.state->NewLeague);
  EXPECT_TRUE(Enabled("mFileSave"));
  EXPECT_TRUE(Enabled("mScoring"));  // four teams

  dir.Write("SHORT.FL5", std::vector<std::uint8_t>(100));
  h.script.QueueFileName(InDir("SHORT.FL5"));
  h.Click("mFileOpen");
  EXPECT_EQ(h.script.boxes.back().text,
            QStringLiteral("Read beyond end of file in SHORT.FL5: it has 100 bytes, the league record needs "
                           "31799, so it is not a league file of this program."));
  EXPECT_EQ(h.script.boxes.back().kind, BoxKind::Error);
  EXPECT_EQ(h.script.beeps, 1);
  EXPECT_EQ(Title(), openTitle);
  EXPECT_EQ(LeagueLabel()->text(), QStringLiteral("Test League"));
  EXPECT_EQ(h.state->LeagueFileName, dir.File("TEST.FL5"));
  EXPECT_EQ(h.state->Doc.League.NumTeams, 4);
  EXPECT_TRUE(Enabled("mScoring"));
  EXPECT_FALSE(IsBusyCursor());
}

// A league open in another program is refused with the window's league
// kept; the window's own league is free for others once it closes.
TEST_F(FileCommands, ALeagueOpenElsewhereIsRefusedAndClosingFreesTheWindowsLeague) {
  h.window->show();
  h.Click("mFileNew");
  h.state->Doc.League.LeagueName = "Mine";
  SaveAs("MINE");
  test::RecordingHost otherHost;
  State other(otherHost);
  other.ProgramDir = VEXA_PROGRAM_DIR;
  CreateNewLeague(other);
  other.LeagueFileName = dir.File("OTHER.FL5");
  SaveLeague(other);

  const QString title = Title();
  h.script.QueueFileName(InDir("OTHER.FL5"));
  h.Click("mFileOpen");
  EXPECT_EQ(h.script.boxes.back().text, QStringLiteral("OTHER.FL5 is in use by another program."));
  EXPECT_EQ(h.script.boxes.back().kind, BoxKind::Error);
  EXPECT_EQ(Title(), title);
  EXPECT_EQ(h.state->LeagueFileName, dir.File("MINE.FL5"));
  EXPECT_THROW(LoadLeague(other, dir.File("MINE.FL5")), RunError);

  h.Click("mExit");
  EXPECT_FALSE(h.window->isVisible());
  LoadLeague(other, dir.File("MINE.FL5"));
  EXPECT_EQ(other.Doc.League.LeagueName.Str(), "Mine");
}

TEST_F(FileCommands, ClosingAsksAndOnlyYesSaves) {
  h.window->show();
  h.Click("mFileNew");
  h.script.QueueAnswer(Answer::Cancel);
  EXPECT_FALSE(h.window->close());
  EXPECT_TRUE(h.window->isVisible());
  EXPECT_EQ(h.script.boxes.back().text, QStringLiteral("Save League before Exiting?"));

  // Yes for a league without a name, then a cancelled Save As: the window
  // stays open and nothing is written.
  h.state->Doc.League.LeagueName = "Mine";
  h.script.QueueAnswer(Answer::Yes);
  h.script.QueueFileName(std::nullopt);
  h.Click("mExit");
  EXPECT_TRUE(h.window->isVisible());
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));

  // Yes with a name saves, then the window closes.
  h.script.QueueAnswer(Answer::Yes);
  h.script.QueueFileName(InDir("MINE"));
  h.Click("mExit");
  EXPECT_FALSE(h.window->isVisible());
  EXPECT_EQ(Reopen("MINE.FL5")->Doc.League.LeagueName.Str(), "Mine");
}

// A save that fails during the question stops New and Open as it keeps the
// window open.
TEST_F(FileCommands, AFailedSaveDuringTheQuestionStopsNewAndOpen) {
  h.Click("mFileNew");
  h.state->Doc.League.LeagueName = "Mine";
  h.state->LeagueFileName = dir.File("missing/dir/X.FL5");  // cannot be written
  for (const char* item : {"mFileNew", "mFileOpen"}) {
    SCOPED_TRACE(item);
    h.script.QueueAnswer(Answer::Yes);
    h.Click(item);
    EXPECT_EQ(h.script.boxes.back().kind, BoxKind::Error);
    EXPECT_EQ(h.state->Doc.League.LeagueName.Str(), "Mine");
    EXPECT_TRUE(h.state->LeagueChanged);
  }
  EXPECT_TRUE(h.script.fileDialogs.empty());
  SaveAs("MINE");
  EXPECT_EQ(Reopen("MINE.FL5")->Doc.League.LeagueName.Str(), "Mine");
}

// A Save As that fails keeps the league on its previous file.
TEST_F(FileCommands, AFailedSaveAsKeepsThePreviousFile) {
  h.Click("mFileNew");
  SaveAs("GOOD");
  const QString title = Title();
  h.state->Doc.League.LeagueName = "Changed";
  h.state->LeagueChanged = true;
  SaveAs("missing/dir/BAD");
  EXPECT_EQ(h.script.boxes.back().kind, BoxKind::Error);
  EXPECT_EQ(h.state->LeagueFileName, dir.File("GOOD.FL5"));
  EXPECT_EQ(Title(), title);
  EXPECT_TRUE(h.state->LeagueChanged);
  const std::size_t boxes = h.script.boxes.size();
  h.Click("mFileSave");
  EXPECT_EQ(h.script.boxes.size(), boxes);
  EXPECT_FALSE(h.state->LeagueChanged);
  EXPECT_EQ(Reopen("GOOD.FL5")->Doc.League.LeagueName.Str(), "Changed");
}

// New with a player database that cannot be read leaves the open league as
// it was.
TEST_F(FileCommands, NewWithADamagedPlayerDatabaseKeepsTheLeague) {
  h.Click("mFileNew");
  h.state->Doc.League.NumTeams = 4;
  SaveAs("MINE");
  const QString title = Title();
  const int players = h.state->PlayerCount;
  h.state->Doc.League.LeagueName = "Mine";
  h.state->LeagueChanged = true;

  test::TempDir broken;
  broken.Write("PLAYERS.F95", {1, 2, 3});
  h.state->ProgramDir = broken.Path();
  h.script.QueueAnswer(Answer::No);
  h.Click("mFileNew");
  EXPECT_EQ(
      h.script.boxes.back().text,
      QStringLiteral("Read beyond end of file in PLAYERS.F95: it has 3 bytes, the header record needs 44."));
  EXPECT_EQ(h.state->Doc.League.LeagueName.Str(), "Mine");
  EXPECT_EQ(h.state->Doc.League.NumTeams, 4);
  EXPECT_EQ(h.state->LeagueFileName, dir.File("MINE.FL5"));
  EXPECT_EQ(h.state->PlayerCount, players);
  EXPECT_TRUE(h.state->LeagueOpen && h.state->LeagueChanged);
  EXPECT_EQ(Title(), title);
  EXPECT_TRUE(Enabled("mScoring"));

  h.state->ProgramDir = VEXA_PROGRAM_DIR;
  h.Click("mFileSave");
  const auto back = Reopen("MINE.FL5");
  EXPECT_EQ(back->Doc.League.LeagueName.Str(), "Mine");
  EXPECT_EQ(back->Doc.League.NumTeams, 4);
}

TEST_F(FileCommands, AFailedSaveOnClosingKeepsTheWindowOpen) {
  h.window->show();
  h.Click("mFileNew");
  h.state->LeagueFileName = dir.File("missing/dir/X.FL5");  // cannot be written
  h.script.QueueAnswer(Answer::Yes);
  EXPECT_FALSE(h.window->close());
  EXPECT_TRUE(h.window->isVisible());
  EXPECT_EQ(h.script.boxes.back().kind, BoxKind::Error);
  EXPECT_TRUE(h.state->LeagueChanged);
}

}  // namespace
}  // namespace vexa::ui
