// The File menu's conversion of a previous-season league and the ASCII
// import and export.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <filesystem>

#include "engine/AsciiLeague.h"
#include "engine/Convert1994.h"
#include "engine/LeagueFiles.h"
#include "engine/State.h"
#include "support/TempDir.h"
#include "ui/main/ConvertLeagueDialog.h"
#include "ui/support/MainWindowHarness.h"
#include "ui/support/ModalDriver.h"

namespace vexa::ui {
namespace {

using test::HostEvent;

QCheckBox* Box(QDialog& d, const char* name) {
  return d.findChild<QCheckBox*>(QString::fromLatin1(name));
}

struct ConversionCommands : ::testing::Test {
  ConversionCommands() {
    h.Click("mFileNew");
    // The league the conversion replaces: one team, so the team menus are off.
    h.state->Doc.League.NumTeams = 1;
    h.state->Doc.League.NumRounds = 2;
    h.state->Doc.League.DraftRounds[1].Picks[1] = {7, 1234};
    h.window->UpdateMenus();
    h.host.events.clear();
  }

  // A previous-season file with a name, four teams and a draft order.
  std::string WriteOldLeague(const char* name, std::uint8_t formatMark = 0) {
    std::vector<std::uint8_t> bytes(kLeague1994FileSize, 0);
    bytes[50] = formatMark;
    const std::string leagueName = "Old League";
    bytes[56] = static_cast<std::uint8_t>(leagueName.size());
    std::copy(leagueName.begin(), leagueName.end(), bytes.begin() + 57);
    bytes[139] = 4;    // teams
    bytes[5021] = 1;   // divisions
    bytes[20620] = 1;  // draft rounds
    bytes[7250] = 3;   // round 1, pick 1: team 3
    dir.Write(name, bytes);
    return dir.File(name);
  }

  bool Enabled(const char* item) { return h.window->MenuItem(item)->isEnabled(); }

  // Opens the league under a name, which the ASCII commands need.
  void SaveAs(const char* name) {
    h.script.QueueFileName(QString::fromStdString(dir.File(name)));
    h.Click("mFileSaveAs");
    ASSERT_TRUE(h.state->LeagueOpen);
  }

  test::MainWindowHarness h;
  test::ModalDriver modal;
  test::TempDir dir;
};

TEST_F(ConversionCommands, ConvertAsksForTheFileThenConfirms) {
  ASSERT_TRUE(Enabled("mFileConvert1994"));
  h.script.QueueFileName(std::nullopt);
  h.Click("mFileConvert1994");
  ASSERT_EQ(h.script.fileDialogs.size(), 1u);
  const FileDialogRequest& request = h.script.fileDialogs[0].request;
  EXPECT_FALSE(h.script.fileDialogs[0].save);
  EXPECT_EQ(request.title, QStringLiteral("Convert 1994 VEXA League File"));
  EXPECT_EQ(request.defaultExtension, QStringLiteral("FFL"));
  EXPECT_EQ(request.filter, QStringLiteral("1994 League Files (*.FFL)|*.FFL"));
  EXPECT_TRUE(modal.seen.isEmpty());

  // Cancel in the confirmation changes nothing either.
  const QString path = QString::fromStdString(WriteOldLeague("OLD.FFL"));
  h.script.QueueFileName(path);
  QString shownPath;
  modal.Next([&](QDialog& d) {
    shownPath = d.findChild<QLabel*>(QStringLiteral("slLeagueFile"))->text();
    d.reject();
  });
  h.Click("mFileConvert1994");
  EXPECT_EQ(modal.seen, QStringList{"wConvert1994"});
  EXPECT_EQ(shownPath, path);
  EXPECT_EQ(h.state->Doc.League.LeagueName.Str(), "1995 Fantasy Football League");
  EXPECT_EQ(h.state->Doc.League.NumTeams, 1);
  EXPECT_TRUE(h.host.events.empty());
}

// The keepers box stays checked when the draft order is unchecked again, but
// keepers come only with the draft order: neither is taken.
TEST_F(ConversionCommands, KeepersBoxFollowsTheDraftOrderBox) {
  h.script.QueueFileName(QString::fromStdString(WriteOldLeague("OLD.FFL")));
  bool picksEnabledAtFirst = true, picksEnabledWithOrder = false, picksEnabledAfter = true;
  modal.ThenAccept([&](QDialog& d) {
    picksEnabledAtFirst = Box(d, "sfConvertDraftPicks")->isEnabled();
    Box(d, "sfConvertDraftOrder")->click();
    picksEnabledWithOrder = Box(d, "sfConvertDraftPicks")->isEnabled();
    Box(d, "sfConvertDraftPicks")->click();
    Box(d, "sfConvertDraftOrder")->click();
    picksEnabledAfter = Box(d, "sfConvertDraftPicks")->isEnabled();
    EXPECT_TRUE(Box(d, "sfConvertDraftPicks")->isChecked());
  });
  h.Click("mFileConvert1994");
  EXPECT_FALSE(picksEnabledAtFirst);
  EXPECT_TRUE(picksEnabledWithOrder);
  EXPECT_FALSE(picksEnabledAfter);

  const LeagueRecord& l = h.state->Doc.League;
  EXPECT_EQ(l.LeagueName.Str(), "Old League");
  EXPECT_EQ(l.NumRounds, 2);  // no draft order taken
  EXPECT_EQ(l.DraftRounds[1].Picks[1], (DraftPick{7, 1234}));
  EXPECT_TRUE(h.state->LeagueChanged);
  EXPECT_EQ(h.host.events, (std::vector<HostEvent>{{HostEvent::Notice, "Conversion is Complete!"},
                                                   {HostEvent::BusyOff, ""}}));
  // The converted four teams reach the menus.
  EXPECT_TRUE(Enabled("mSetupTeams"));
  EXPECT_FALSE(IsBusyCursor());
}

TEST_F(ConversionCommands, OptionsReachTheConversion) {
  ConvertLeagueDialog form;
  bool order = false, picks = false;
  modal.ThenAccept([](QDialog& d) {
    Box(d, "sfConvertDraftOrder")->click();
    Box(d, "sfConvertDraftPicks")->click();
  });
  EXPECT_TRUE(ConfirmConvert1994(form, QStringLiteral("X.FFL"), order, picks));
  EXPECT_TRUE(order);
  EXPECT_TRUE(picks);
  // Cancel still hands back the boxes' states.
  modal.Next([](QDialog& d) {
    Box(d, "sfConvertDraftPicks")->click();
    d.reject();
  });
  EXPECT_FALSE(ConfirmConvert1994(form, QStringLiteral("X.FFL"), order, picks));
  EXPECT_TRUE(order);
  EXPECT_FALSE(picks);

  // Taken with the draft order through the menu.
  h.script.QueueFileName(QString::fromStdString(WriteOldLeague("OLD.FFL")));
  modal.ThenAccept([](QDialog& d) { Box(d, "sfConvertDraftOrder")->click(); });
  h.Click("mFileConvert1994");
  EXPECT_EQ(h.state->Doc.League.NumRounds, 1);
  EXPECT_EQ(h.state->Doc.League.DraftRounds[1].Picks[1].Team, 3);
}

TEST_F(ConversionCommands, RefusedFileStillRecomputesTheMenus) {
  h.script.QueueFileName(QString::fromStdString(WriteOldLeague("NEW.FFL", 10)));
  h.state->Doc.League.NumTeams = 6;  // behind the menus' back
  modal.Accept();
  h.Click("mFileConvert1994");
  EXPECT_EQ(h.host.Count(HostEvent::Error), 1);
  EXPECT_EQ(h.state->Doc.League.LeagueName.Str(), "1995 Fantasy Football League");
  EXPECT_TRUE(Enabled("mSetupTeams"));
  EXPECT_FALSE(IsBusyCursor());
}

// A value beyond the league's tables stops the conversion with nothing
// converted: the league, its log and its flags stay as they were.
TEST_F(ConversionCommands, ARangeErrorLeavesTheLeagueAsItWas) {
  h.state->Doc.League.LeagueName = "Current";
  h.state->Doc.League.TransCount = 1;
  h.state->Doc.League.Transactions[1].Kind = TransactionKind::Dropped;
  SaveAs("CUR.FL5");
  struct Case {
    const char* name;
    std::size_t at;
    std::uint8_t value;
    const char* field;
  };
  // 21 teams; with the keepers, a draft pick of round 60 after a keeper.
  for (const Case c :
       {Case{"TEAMS.FFL", 139, 21, "the number of teams 21 is outside 0..20"},
        Case{"PICK.FFL", 14564 + 6, 60, "the draft round 60 of roster entry 2 is outside 1..50"}}) {
    SCOPED_TRACE(c.name);
    WriteOldLeague(c.name);
    std::vector<std::uint8_t> bytes = dir.Read(c.name);
    bytes[14562] = 2;          // roster entries
    bytes[14564 + 3] = 1;      // a keeper
    bytes[14564 + 6 + 3] = 2;  // a draft pick
    bytes[c.at] = c.value;
    dir.Write(c.name, bytes);
    const LeagueRecord before = h.state->Doc.League;
    h.state->Doc.League.NumTeams = 6;  // behind the menus' back
    h.script.QueueFileName(QString::fromStdString(dir.File(c.name)));
    modal.ThenAccept([](QDialog& d) {
      Box(d, "sfConvertDraftOrder")->click();
      Box(d, "sfConvertDraftPicks")->click();
    });
    h.Click("mFileConvert1994");
    EXPECT_EQ(
        h.script.boxes.back().text,
        QStringLiteral("Range check error in %1: %2.").arg(QLatin1String(c.name), QLatin1String(c.field)));
    EXPECT_TRUE(Enabled("mSetupTeams"));
    h.state->Doc.League.NumTeams = before.NumTeams;
    EXPECT_EQ(h.state->Doc.League, before);
    EXPECT_FALSE(h.state->LeagueChanged);
    EXPECT_FALSE(h.state->ScoringChanged);
    EXPECT_FALSE(IsBusyCursor());
  }
  h.state->LeagueChanged = true;
  h.Click("mFileSave");
  ReleaseLeagueFiles(*h.state);  // the program ends before the next one opens the league
  State back(h.host);
  back.ProgramDir = VEXA_PROGRAM_DIR;
  LoadLeague(back, dir.File("CUR.FL5"));
  EXPECT_EQ(back.Doc.League.LeagueName.Str(), "Current");
  EXPECT_EQ(back.Doc.League.TransCount, 1);
}

TEST_F(ConversionCommands, ShortFileEndsWithTheErrorBox) {
  dir.Write("SHORT.FFL", std::vector<std::uint8_t>(100, 0));
  h.script.QueueFileName(QString::fromStdString(dir.File("SHORT.FFL")));
  modal.Accept();
  h.Click("mFileConvert1994");
  ASSERT_EQ(h.script.boxes.size(), 1u);
  EXPECT_EQ(h.script.boxes[0].kind, BoxKind::Error);
  EXPECT_EQ(
      h.script.boxes[0].text,
      QStringLiteral("Read beyond end of file in SHORT.FFL: it has 100 bytes, a 1994 league needs 21736."));
  EXPECT_FALSE(IsBusyCursor());
}

TEST_F(ConversionCommands, ExportThenImportRoundTrips) {
  SaveAs("MINE.FL5");
  h.Click("mExportASCII");
  ASSERT_EQ(h.script.BoxTexts(), QStringList{"ASCII file was created"});
  EXPECT_EQ(h.script.boxes[0].kind, BoxKind::Notice);
  const std::string written = FormatAsciiLeague(h.state->Doc.League);
  EXPECT_EQ(dir.Read("MINE.ASC"), std::vector<std::uint8_t>(written.begin(), written.end()));

  // No leaves the league alone and writes nothing.
  h.state->Doc.League.Commissioner = "Changed";
  h.state->LeagueChanged = false;
  h.script.QueueAnswer(Answer::No);
  h.Click("mImportASCII");
  EXPECT_EQ(h.script.boxes.back().text, QStringLiteral("Are you Sure? Current Info will be Overwritten"));
  EXPECT_EQ(h.script.boxes.back().buttons, (std::vector<Answer>{Answer::Yes, Answer::No}));
  EXPECT_EQ(h.state->Doc.League.Commissioner.Str(), "Changed");
  EXPECT_FALSE(h.state->LeagueChanged);

  // Yes reads the file back; the menus follow its team count.
  LeagueRecord edited = h.state->Doc.League;
  edited.Commissioner = "Pat";
  edited.NumTeams = 5;
  const std::string text = FormatAsciiLeague(edited);
  dir.Write("MINE.ASC", std::vector<std::uint8_t>(text.begin(), text.end()));
  ASSERT_FALSE(Enabled("mSetupTeams"));
  h.script.QueueAnswer(Answer::Yes);
  h.Click("mImportASCII");
  EXPECT_EQ(h.state->Doc.League.Commissioner.Str(), "Pat");
  EXPECT_EQ(h.state->Doc.League.NumTeams, 5);
  EXPECT_TRUE(h.state->LeagueChanged);
  EXPECT_TRUE(Enabled("mSetupTeams"));
}

TEST_F(ConversionCommands, AsciiFailuresEndWithTheErrorBox) {
  SaveAs("MINE.FL5");
  h.script.QueueAnswer(Answer::Yes);
  h.Click("mImportASCII");
  EXPECT_EQ(h.script.boxes.back().kind, BoxKind::Error);
  EXPECT_EQ(h.script.boxes.back().text, QStringLiteral("File not found."));

  // A league whose directory has gone cannot be exported: no success notice.
  h.state->LeagueFileName = dir.File("GONE/MINE.FL5");
  h.Click("mExportASCII");
  EXPECT_EQ(h.script.boxes.back().kind, BoxKind::Error);
  EXPECT_FALSE(h.script.BoxTexts().contains(QStringLiteral("ASCII file was created")));
}

}  // namespace
}  // namespace vexa::ui
