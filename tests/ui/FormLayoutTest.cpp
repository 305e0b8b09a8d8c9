// Every form, opened from the menus on a full league: its caption, labels,
// buttons, list lines and table cells show their whole text, and a dialog
// keeps a fixed frame without a maximize button.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTableView>
#include <QTest>
#include <cmath>
#include <string>

#include "engine/Kitty.h"
#include "engine/NamePacking.h"
#include "engine/NflTeams.h"
#include "engine/PositionCodes.h"
#include "engine/ScoringRules.h"
#include "ui/kitty/KittyEntryDialog.h"
#include "ui/platform/Dialogs.h"
#include "ui/platform/TitleBar.h"
#include "ui/players/AddPlayerDialog.h"
#include "ui/players/PlayerBrowserDialog.h"
#include "ui/reports/FixedPitchFontDialog.h"
#include "ui/scoring/ScoringCopyDialog.h"
#include "ui/setup/DivisionNamesDialog.h"
#include "ui/setup/LeagueInfoDialog.h"
#include "ui/setup/TeamsDialog.h"
#include "ui/support/MainWindowHarness.h"
#include "ui/support/ModalDriver.h"
#include "ui/widgets/FormSupport.h"

namespace vexa::ui {
namespace {

// A text of exactly `n` characters starting with `lead`.
std::string Filled(const std::string& lead, std::size_t n) {
  std::string text = lead;
  while (text.size() < n) text += text.size() % 2 ? 'W' : 'M';
  return text.substr(0, n);
}

QString Describe(const QWidget& w) {
  QString text;
  if (auto* label = qobject_cast<const QLabel*>(&w)) text = label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(&w)) text = button->text();
  return QStringLiteral("%1 %2 \"%3\" width %4")
      .arg(QString::fromLatin1(w.metaObject()->className()), w.objectName(), text,
           QString::number(w.width()));
}

// Every column of a table lies inside its viewport, and every value fits its
// column: a right-aligned number in a column wider than the viewport is
// drawn out of sight.
void ExpectWholeCells(const QString& where, QTableView& table) {
  QAbstractItemModel* model = table.model();
  if (!model) return;
  // Fractions of a pixel count: a text a fraction wider than its room is elided.
  const QFontMetricsF metrics(table.font());
  // The item's text margins on both sides, and the grid line of the cell.
  const int margins = 2 * (table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1) +
                      (table.showGrid() ? 1 : 0);
  for (int c = 0; c < model->columnCount(); ++c) {
    if (table.isColumnHidden(c)) continue;
    const int right = table.columnViewportPosition(c) + table.columnWidth(c);
    if (right > table.viewport()->width())
      ADD_FAILURE() << where.toStdString() << ": table " << table.objectName().toStdString() << " column "
                    << c << " ends at " << right << ", its viewport at " << table.viewport()->width();
    for (int r = 0; r < model->rowCount(); ++r) {
      const QString value = model->index(r, c).data().toString();
      const int needed = static_cast<int>(std::ceil(metrics.horizontalAdvance(value))) + margins;
      if (needed > table.columnWidth(c)) {
        ADD_FAILURE() << where.toStdString() << ": table " << table.objectName().toStdString() << " value \""
                      << value.toStdString() << "\" needs " << needed << ", has " << table.columnWidth(c);
        break;
      }
    }
  }
}

// Every shown label, check box, radio button and push button is at least as
// wide as it asks to be, and every shown list and table is wide enough for
// its lines and values.
void ExpectWholeTexts(QWidget& form) {
  const QString where = form.objectName();
  for (QWidget* w : form.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&form)) continue;
    const bool text =
        qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) || qobject_cast<QPushButton*>(w);
    auto* label = qobject_cast<QLabel*>(w);
    if ((text || (label && !label->wordWrap())) && w->width() < w->sizeHint().width())
      ADD_FAILURE() << where.toStdString() << ": " << Describe(*w).toStdString() << " < hint "
                    << w->sizeHint().width();
    if (auto* list = qobject_cast<QListView*>(w)) {
      const QFontMetrics metrics(list->font());
      const int room = list->viewport()->width() - 2 * list->spacing();
      QAbstractItemModel* model = list->model();
      for (int r = 0; model && r < model->rowCount(); ++r) {
        const QString line = model->index(r, list->modelColumn()).data().toString();
        // The item's text margins on both sides.
        const int needed = metrics.horizontalAdvance(line) +
                           2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        if (needed > room) {
          ADD_FAILURE() << where.toStdString() << ": list " << list->objectName().toStdString() << " line \""
                        << line.toStdString() << "\" needs " << needed << ", has " << room;
          break;
        }
      }
    }
    if (auto* table = qobject_cast<QTableView*>(w)) ExpectWholeCells(where, *table);
    if (auto* field = qobject_cast<QLineEdit*>(w)) {
      if (field->isReadOnly() || field->maxLength() >= 32767) continue;
      const int needed = field->fontMetrics().averageCharWidth() * field->maxLength();
      if (field->width() < std::min(needed, 420))
        ADD_FAILURE() << where.toStdString() << ": field " << field->objectName().toStdString() << " of "
                      << field->maxLength() << " characters is " << field->width() << " wide";
    }
  }
}

// The long hints of the form's controls and items, which the main window's
// hint panel shows.
void CollectHints(QWidget& form, QStringList& hints) {
  for (QWidget* w : form.findChildren<QWidget*>())
    if (!w->statusTip().isEmpty()) hints.append(w->statusTip());
  for (QAction* a : form.findChildren<QAction*>())
    if (!a->statusTip().isEmpty()) hints.append(a->statusTip());
}

// Each hint shows whole in the main window's hint panel.
void ExpectHintsFit(MainWindow& window, const QStringList& hints) {
  window.show();
  auto* panel = window.findChild<QLabel*>(QStringLiteral("HintPanel"));
  ASSERT_NE(panel, nullptr);
  for (const QString& hint : hints) {
    QStatusTipEvent tip(hint);
    QApplication::sendEvent(&window, &tip);
    QApplication::processEvents();
    EXPECT_EQ(panel->text(), hint);
    EXPECT_GE(panel->contentsRect().width(), panel->fontMetrics().horizontalAdvance(hint))
        << hint.toStdString() << " in a window " << window.width() << " wide";
  }
}

void ExpectFittedDialog(QDialog& d, QStringList* hints = nullptr) {
  if (hints) CollectHints(d, *hints);
  SCOPED_TRACE(d.objectName().toStdString());
  QApplication::processEvents();
  EXPECT_GE(d.width(), CaptionWidth(d.windowTitle())) << d.windowTitle().toStdString();
  EXPECT_FALSE(d.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(d.minimumSize(), d.maximumSize()) << "a fixed frame";
  ExpectWholeTexts(d);
  // The draft board shows the chosen team's roster in place of the clock.
  if (auto* toggle = d.findChild<QPushButton*>(QStringLiteral("sfTimerToggle"))) {
    toggle->click();
    QApplication::processEvents();
    ExpectWholeTexts(d);
  }
}

// A league at its widest: 20 teams with names of the full 30 characters, four
// long division names, drafted rosters with a 20-character player name, a
// kitty entry, a move, and decimal scoring with a scoring table of the widest
// values its masks take.
struct FormLayouts : ::testing::Test {
  FormLayouts() {
    h.Click("mFileNew");
    State& s = *h.state;
    LeagueRecord& L = s.Doc.League;
    L.NumTeams = 20;
    L.CompetitionType = CompetitionTypeCode::HeadToHead;
    L.SeasonLength = 13;
    L.NumDivisions = 4;
    for (int d = 1; d <= 4; ++d) L.DivisionNames[d] = Filled("Division " + std::to_string(d) + " ", 60);
    for (int t = 1; t <= 20; ++t) {
      TeamRecord& team = L.Teams[t];
      team.TeamName = Filled("Team " + std::to_string(t) + " ", 30);
      team.CoachName = Filled("Coach " + std::to_string(t) + " ", 30);
      team.TeamCode = Filled("T" + std::to_string(t), 10);
      team.Division = static_cast<std::uint8_t>((t - 1) % 4 + 1);
    }
    L.LeagueName = Filled("League ", 60);
    L.Commissioner = Filled("Commissioner ", 60);
    // Team 1 drafts players 1 and 21: 20-character names on the NFL teams
    // with the longest nickname and the longest full name, one a starter.
    int longestNickname = 1;
    int longestFullName = 1;
    const NflTeamTableArray& nfl = NflTeamTable();
    for (int t = 1; t <= kNflTeamCount; ++t) {
      if (nfl[t].Nickname.Str().size() > nfl[longestNickname].Nickname.Str().size()) longestNickname = t;
      if (nfl[t].FullName.Str().size() > nfl[longestFullName].FullName.Str().size()) longestFullName = t;
    }
    for (auto [player, nflTeam] : {std::pair{1, longestNickname}, std::pair{21, longestFullName}}) {
      PlayerRecord& p = s.Players[player];
      p.Name = PackStr("WASHINGTON,CHRISTOPH", kPackedNameBytes);
      p.NflTeam = p.StoredNflTeam = static_cast<std::int8_t>(nflTeam);
    }
    s.Players[1].StarterFlags[1] = 1;
    L.NumRounds = 2;
    int player = 1;
    for (int r = 1; r <= 2; ++r) {
      L.DraftRounds[r].PickCount = 20;
      for (int k = 1; k <= 20; ++k) {
        L.DraftRounds[r].Picks[k].Team = static_cast<std::int8_t>(k);
        L.DraftRounds[r].Picks[k].PlayerId = s.Players[player++].Id;
      }
    }
    TransactionRecord& move = L.Transactions[++L.TransCount];
    move = {s.Players[60].Id, 1, 3, TransactionKind::PickedUp};
    KittyEntry fee;
    fee.Description = Filled("Kitty ", 30);
    AddKittyEntry(s, fee, true);
    s.Doc.MiscScoring.DecimalScoring = true;
    for (ScoringStep& step : s.Doc.ScoringRules.At(kPosQB, 0).Steps) step = {99999.0f, 99999.99f};
    h.window->UpdateMenus();
  }

  test::MainWindowHarness h;
  test::ModalDriver modal;
};

TEST_F(FormLayouts, EveryDialogShowsItsWholeTextsInAFixedFrame) {
  const char* const items[] = {
      "mSetupBasicInfo",
      "mSetupDivisions",
      "mSetupTeams",
      "mSetupPositions",
      "mSetupStarters",
      "mSetupSchedule",
      "mDraftSetup",
      "mDraftOrder",
      "mDraftEdit",
      "mLeagueOptions",
      "mLeagueInfo",
      "mDraftPlayers",
      "mDraftKeepPlayers",
      "mKittyEntry",
      "mKittyPayment",
      "mKittyEdit",
      "mPlayerBrowse",
      "mPlayerDatabase",
      "mAddPlayer",
      "mPlayerStarters",
      "mPlayerTrade",
      "mPlayerDrop",
      "mPlayerPickUp",
      "mPlayerIR",
      "mPlayerIRR",
      "mPlayerActivateIR",
      "mPlayerPProtect",
      "mPlayerProtectActivate",
      "mPlayerZapTrans",
      "mScoringBasic",
      "mScoringBigPlay",
      "mScoringPerformance",
      "mScoringMisc",
      "mScoringPlayers",
      "mFFLWeeklyResults",
      "mFFLBreakdown",
      "mNFLPlayerStats",
      "mNFLPlayerProfile",
      "mFFLTeamInfo",
      "mFileConvert1994",
      "mAbout",
  };
  QStringList hints;
  for (const char* item : items) {
    SCOPED_TRACE(item);
    QAction* action = h.window->MenuItem(item);
    ASSERT_NE(action, nullptr);
    action->setEnabled(true);  // the hidden items too: their forms are built all the same
    const QStringList before = modal.seen;
    modal.Next([&hints](QDialog& d) {
      ExpectFittedDialog(d, &hints);
      d.reject();
    });
    h.script.QueueAnswer(Answer::No);                   // any question first (keep the week, ...)
    h.script.QueueFileName(QStringLiteral("OLD.FFL"));  // the file to convert
    action->trigger();
    EXPECT_GT(modal.seen.size(), before.size()) << "no form opened";
    h.script.boxes.clear();
    h.script.answers.clear();
    h.script.fileNames.clear();
  }
  EXPECT_EQ(modal.unexpected, 0);
  ExpectHintsFit(*h.window, hints);
}

// The forms that the menus do not open directly.
TEST_F(FormLayouts, FormsOpenedFromOtherFormsFitToo) {
  ScoringCopyDialog copy(h.window.get());
  FixedPitchFontDialog font(h.window.get());
  for (QDialog* d : {static_cast<QDialog*>(&copy), static_cast<QDialog*>(&font)}) {
    d->show();
    ExpectFittedDialog(*d);
    d->hide();
  }
}

// Each text field takes as many characters as its field keeps, no more; a
// player's name shows in capitals as it is typed, as it is packed.
TEST(TextFields, TakeNoMoreThanIsStored) {
  test::RecordingHost host;
  State state{host};
  std::string search;
  TeamsDialog teams(state);
  DivisionNamesDialog divisions;
  LeagueInfoDialog info;
  KittyEntryDialog kitty(state);
  AddPlayerDialog add;
  PlayerBrowserDialog browse(state, search);
  struct Case {
    QWidget* form;
    const char* field;
    int length;
  };
  for (const Case& c :
       {Case{&teams, "sfTeamName", 30}, Case{&teams, "sfCoachName", 30}, Case{&teams, "sfTeamCode", 10},
        Case{&teams, "sfAddress1", 32}, Case{&teams, "sfComment2", 40}, Case{&teams, "sfFaxPhone", 20},
        Case{&divisions, "sfDivision4Name", 60}, Case{&info, "sfLeagueName", 60},
        Case{&info, "sfCommissioner", 60}, Case{&kitty, "sfDescription", 30}, Case{&add, "sfName", 20},
        Case{&browse, "sfPlayerName", 20}}) {
    auto* field = c.form->findChild<QLineEdit*>(QString::fromLatin1(c.field));
    ASSERT_NE(field, nullptr) << c.field;
    field->clear();
    QTest::keyClicks(field, QString(c.length + 5, QLatin1Char('x')));
    EXPECT_EQ(field->text().size(), c.length) << c.field;
  }
  for (auto [form, name] : {std::pair<QWidget*, const char*>{&add, "sfName"}, {&browse, "sfPlayerName"}}) {
    auto* field = form->findChild<QLineEdit*>(QString::fromLatin1(name));
    field->clear();
    QTest::keyClicks(field, QStringLiteral("smith,{al}"));  // braces have no packed code
    EXPECT_EQ(field->text(), QStringLiteral("SMITH,AL")) << name;
  }
}

TEST_F(FormLayouts, MainWindowAndErrorBoxShowTheirWholeTexts) {
  h.window->show();
  QApplication::processEvents();
  EXPECT_GE(h.window->width(), 640);
  EXPECT_GE(h.window->height(), 480);
  EXPECT_GE(h.window->width(), CaptionWidth(h.window->windowTitle()));
  ExpectWholeTexts(*h.window);

  QStringList hints;
  CollectHints(*h.window, hints);
  ExpectHintsFit(*h.window, hints);

  // The memory and clock panels keep a margin around their figures.
  h.window->Timer1Timer();
  QApplication::processEvents();
  for (const char* name : {"sfStatusMemory", "sfStatusDateTime"}) {
    auto* figure = h.window->findChild<QLabel*>(QString::fromLatin1(name));
    ASSERT_NE(figure, nullptr);
    EXPECT_GE(figure->contentsRect().width(), figure->fontMetrics().horizontalAdvance(figure->text()) + 4)
        << name;
  }

  QMessageBox* box = BuildMessageBox(BoxKind::Error, ApplicationTitle(), QStringLiteral("File not found."),
                                     {Answer::Ok}, Answer::Ok, h.window.get());
  box->show();
  QApplication::processEvents();
  EXPECT_GE(box->width(), CaptionWidth(box->windowTitle())) << box->windowTitle().toStdString();
  delete box;
}

}  // namespace
}  // namespace vexa::ui
