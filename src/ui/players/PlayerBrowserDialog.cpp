/*
 * Shows one player record at a time and writes back the few values that can be edited. The record
 * on view is the one at state_.Dialogs.BrowseIndex, a table index counted from 1 that lives in the
 * shared state and not in the form. Paging and searching follow one order: offer to save the edits
 * in the controls, change the index, then fill the controls again. The draft marks sit in a vector
 * parallel to the player table and have to be built before the form runs and shifted when a player
 * is deleted.
 */
#include "ui/players/PlayerBrowserDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/ManualPlayers.h"
#include "engine/NamePacking.h"
#include "engine/NameTables.h"
#include "engine/NflDataFiles.h"
#include "engine/NflTeams.h"
#include "engine/PlayerEdits.h"
#include "engine/PlayerLookup.h"
#include "engine/State.h"
#include "ui/platform/ConnectCommand.h"
#include "ui/platform/Cp1252.h"
#include "ui/platform/Dialogs.h"
#include "ui/players/PlayerChoices.h"
#include "ui/widgets/FormControls.h"

namespace vexa::ui {
namespace {

// A name as the field shows it: without the blanks that pad it to 20
// characters, so that typing at its end adds to it. Packing pads it again.
QString ShownName(const PlayerRecord& p) {
  // For a name of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, so the erase
  // empties the string.
  std::string name = UnpackStr(p.Name);
  name.erase(name.find_last_not_of(' ') + 1);
  return FromCp1252(name);
}

// Pads with a zero to at least two digits: 7 becomes "07", 12 stays "12".
QString TwoDigits(int n) {
  return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The form is laid out once for the most it can show, so that its size does
// not depend on the player shown: what comes and goes keeps its place when
// hidden, and what changes its text is as wide as its widest text.
void KeepPlaceWhenHidden(QWidget* widget) {
  // Qt normally closes the gap a hidden widget leaves; retaining its size keeps the neighbours
  // from moving as fields come and go between players.
  QSizePolicy policy = widget->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget->setSizePolicy(policy);
}

// Makes `widget` at least as wide as it asks to be with the widest of
// `texts`, measured by putting each in with `setText`; it is left empty.
template <class Widget>
void FitWidestText(Widget* widget, void (Widget::*setText)(const QString&), const QStringList& texts) {
  // The widget itself does the measuring, so its own font and margins count. Callers that want a
  // text at the start must set it afterwards.
  int width = 0;
  for (const QString& text : texts) {
    (widget->*setText)(text);
    width = std::max(width, widget->minimumSizeHint().width());
  }
  (widget->*setText)(QString());
  widget->setMinimumWidth(width);
}

// Shared by the width measurement and ShowPlayerRecord, so that the title shown is the one that
// was measured.
const QString kPlayerIdTitle = QStringLiteral("Player ID: ");

// The titles of the widest ids: a league-defined player's minus and four
// digits, or five digits, in whichever digit the font draws widest.
QStringList WidestPlayerIdTitles() {
  QStringList titles;
  // Ten digits give twenty titles; for 8 they are "Player ID: -8888" and "Player ID: 88888".
  for (char digit = '0'; digit <= '9'; ++digit) {
    titles << kPlayerIdTitle + QLatin1Char('-') + QString(4, QLatin1Char(digit))
           << kPlayerIdTitle + QString(5, QLatin1Char(digit));
  }
  return titles;
}

QStringList DivisionTexts() {
  QStringList texts;
  for (const NflTeamRecord& team : NflTeamTable()) texts << FromCp1252(team.Division.Str());
  return texts;
}

}  // namespace

// Takes the difference of the years and subtracts one while this year's birthday is still ahead.
// Someone born on 15 September 1990 is 29 on 14 September 2020 and 30 a day later. A birthday on
// 29 February counts from 1 March in a common year. The birth year must be the full one, not its
// last two digits.
int AgeInYears(int birthYear, int birthMonth, int birthDay, const QDate& today) {
  int age = today.year() - birthYear;
  if (today.month() < birthMonth || (today.month() == birthMonth && today.day() < birthDay)) --age;
  return age;
}

// A field may have no caption, as with the fantasy draft pick, whose label is switched separately.
void PlayerBrowserDialog::Field::Show(const QString& text) {
  edit->setText(text);
  edit->setVisible(true);
  if (caption) caption->setVisible(true);
}

// The old text stays in the hidden field; Show replaces it before the field is seen again.
void PlayerBrowserDialog::Field::Hide() {
  edit->setVisible(false);
  if (caption) caption->setVisible(false);
}

PlayerBrowserDialog::PlayerBrowserDialog(State& state, std::string& searchText, QWidget* parent)
    : QDialog(parent), state_(state), searchText_(searchText) {
  setObjectName(QStringLiteral("wBrowsePlayers"));
  setWindowTitle(QStringLiteral("Browse Players"));
  BuildLayout();
  FormCreate();
}

PlayerBrowserDialog::Field PlayerBrowserDialog::MakeField(const char* name, const char* caption,
                                                          bool readOnly, QWidget* parent) {
  Field f;
  if (caption) f.caption = MakeLabel(nullptr, QString::fromLatin1(caption), parent);
  f.edit = new QLineEdit(parent);
  f.edit->setObjectName(QString::fromLatin1(name));
  f.edit->setReadOnly(readOnly);
  // Caption and edit both keep their place, since Hide takes both away and either one closing up
  // would shift the grid.
  if (f.caption) KeepPlaceWhenHidden(f.caption);
  KeepPlaceWhenHidden(f.edit);
  return f;
}

QGroupBox* PlayerBrowserDialog::BuildPlayerGroup() {
  slPlayerInfo_ = new QGroupBox(this);
  slPlayerInfo_->setObjectName(QStringLiteral("slPlayerInfo"));
  // Measured before the box gets its layout, so that the result reflects the title and not the
  // controls inside.
  FitWidestText(slPlayerInfo_, &QGroupBox::setTitle, WidestPlayerIdTitles());
  slPlayerInfo_->setTitle(QStringLiteral("Player"));
  sfPlayerName_ = MakePlayerNameField("sfPlayerName", slPlayerInfo_);
  sfPosition_ = MakeComboBox("sfPosition", {}, slPlayerInfo_);
  sfNFLTeam_ = MakeComboBox("sfNFLTeam", {}, slPlayerInfo_);
  slProDivision_ = MakeLabel("slProDivision", {}, slPlayerInfo_);
  slJersey_ = MakeLabel("slJersey", {}, slPlayerInfo_);
  slJersey_->setVisible(false);
  sfZap_ = MakeButton("sfZap", QStringLiteral("Zap!"), QStringLiteral("|Delete a Manually Entered Player"),
                      slPlayerInfo_, AutoDefault::Off);
  ConnectCommand(sfZap_, &QPushButton::clicked, this, &PlayerBrowserDialog::sfZapClick);
  KeepPlaceWhenHidden(sfZap_);
  // The division changes with the player's NFL team, so the label is made wide enough for the
  // longest one in the table.
  FitWidestText(slProDivision_, &QLabel::setText, DivisionTexts());

  auto* grid = new QGridLayout(slPlayerInfo_);
  grid->addWidget(MakeLabel(nullptr, QStringLiteral("Name:"), slPlayerInfo_), 0, 0);
  grid->addWidget(sfPlayerName_, 0, 1);
  grid->addWidget(sfZap_, 0, 2);
  grid->addWidget(MakeLabel(nullptr, QStringLiteral("Position:"), slPlayerInfo_), 1, 0);
  grid->addWidget(sfPosition_, 1, 1);
  grid->addWidget(slJersey_, 1, 2);
  grid->addWidget(MakeLabel(nullptr, QStringLiteral("NFL Team:"), slPlayerInfo_), 2, 0);
  grid->addWidget(sfNFLTeam_, 2, 1);
  grid->addWidget(slProDivision_, 2, 2);
  return slPlayerInfo_;
}

QGroupBox* PlayerBrowserDialog::BuildDraftGroup() {
  auto* group = new QGroupBox(QStringLiteral("NFL Draft Info:"), this);
  sfDraftYear_ = MakeField("sfDraftYear", "Year:", true, group);
  sfDraftRound_ = MakeField("sfDraftRound", "Round:", true, group);
  sfDraftPick_ = MakeField("sfDraftPick", "Pick:", true, group);
  sfDraftTeam_ = MakeField("sfDraftTeam", "Team:", true, group);
  // QLineEdit also cuts text set by the program to its maximum length, so these limits must cover
  // whatever ShowPlayerRecord puts in.
  sfDraftYear_.edit->setMaxLength(4);
  sfDraftRound_.edit->setMaxLength(2);
  sfDraftPick_.edit->setMaxLength(3);
  auto* grid = new QGridLayout(group);
  int row = 0;
  // The loop needs a caption on each field it places, which holds because all four were made with
  // one.
  for (const Field* f : {&sfDraftYear_, &sfDraftRound_, &sfDraftPick_, &sfDraftTeam_}) {
    grid->addWidget(f->caption, row, 0);
    grid->addWidget(f->edit, row++, 1);
  }
  return group;
}

QGroupBox* PlayerBrowserDialog::BuildSpecsGroup() {
  auto* group = new QGroupBox(QStringLiteral("Player Specs:"), this);
  sfCollege_ = MakeField("sfCollege", "College:", true, group);
  sfHeight_ = MakeField("sfHeight", "Height:", true, group);
  sfPounds_ = MakeField("sfPounds", "Weight:", true, group);
  sfBirthDate_ = MakeField("sfBirthDate", "Birth Date:", true, group);
  sfAge_ = MakeField("sfAge", "Age:", true, group);
  // Six characters fit a height such as 6' 10" with its blank and both marks; the eight of the
  // birth date fit 09/15/90.
  sfHeight_.edit->setMaxLength(6);
  sfPounds_.edit->setMaxLength(3);
  sfBirthDate_.edit->setMaxLength(8);
  sfAge_.edit->setMaxLength(2);
  auto* grid = new QGridLayout(group);
  int row = 0;
  for (const Field* f : {&sfCollege_, &sfHeight_, &sfPounds_, &sfBirthDate_, &sfAge_}) {
    grid->addWidget(f->caption, row, 0);
    grid->addWidget(f->edit, row++, 1);
  }
  // Still without function.
  grid->addWidget(MakeLabel(nullptr, QStringLiteral("Speed (40 yd)"), group), row++, 0);
  grid->addWidget(MakeCheckBox("sfMetric", QStringLiteral("Metric Measurements"), group), row, 0, 1, 2);
  return group;
}

QGroupBox* PlayerBrowserDialog::BuildFantasyGroup() {
  auto* group = new QGroupBox(QStringLiteral("Fantasy Team Info:"), this);
  sfFantasyTeam_ = MakeField("sfFantasyTeam", "Team:", false, group);
  sfFantasyStatus_ = MakeField("sfFantasyStatus", "Status:", false, group);
  sfFantasyDraftRound_ = MakeField("sfFantasyDraftRound", "Draft Round:", false, group);
  // Made without a caption because "Pick:" does not follow its field: it stays visible for a
  // player with no draft mark and is hidden only for a keeper.
  sfFantasyDraftPick_ = MakeField("sfFantasyDraftPick", nullptr, false, group);
  sfFantasyTeam_.edit->setMaxLength(30);    // a team name
  sfFantasyStatus_.edit->setMaxLength(20);  // a roster status name
  sfFantasyDraftRound_.edit->setMaxLength(2);
  sfFantasyDraftPick_.edit->setMaxLength(2);
  slFantasyDraftPick_ = MakeLabel("slFantasyDraftPick", QStringLiteral("Pick:"), group);
  slKeeper_ = MakeLabel("slKeeper", QStringLiteral("(Keeper from last year)"), group);
  KeepPlaceWhenHidden(slFantasyDraftPick_);
  KeepPlaceWhenHidden(slKeeper_);
  auto* grid = new QGridLayout(group);
  grid->addWidget(sfFantasyTeam_.caption, 0, 0);
  grid->addWidget(sfFantasyTeam_.edit, 0, 1, 1, 3);
  grid->addWidget(sfFantasyStatus_.caption, 1, 0);
  grid->addWidget(sfFantasyStatus_.edit, 1, 1, 1, 3);
  grid->addWidget(sfFantasyDraftRound_.caption, 2, 0);
  grid->addWidget(sfFantasyDraftRound_.edit, 2, 1);
  grid->addWidget(slFantasyDraftPick_, 2, 2);
  grid->addWidget(sfFantasyDraftPick_.edit, 2, 3);
  grid->addWidget(slKeeper_, 3, 0, 1, 4);
  return group;
}

void PlayerBrowserDialog::BuildLayout() {
  // The picture and the statistics are not there yet.
  auto* picture = new QFrame(this);
  picture->setObjectName(QStringLiteral("Picture"));
  picture->setFrameStyle(QFrame::Box | QFrame::Sunken);
  picture->setMinimumSize(96, 112);
  auto* pictureColumn = new QVBoxLayout;
  pictureColumn->addWidget(picture);
  pictureColumn->addWidget(MakeCheckBox("sfDisplayPicture", QStringLiteral("Display Picture"), this));
  pictureColumn->addStretch();
  auto* statInfo = new QGroupBox(QStringLiteral("Stat Info:"), this);
  statInfo->setVisible(false);
  QLabel* construction = MakeLabel(nullptr, QStringLiteral("This screen is under construction"), this);
  QPalette red = construction->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  construction->setPalette(red);

  auto* top = new QHBoxLayout;
  top->addWidget(BuildPlayerGroup(), 1);
  top->addLayout(pictureColumn);
  auto* middle = new QHBoxLayout;
  middle->addWidget(BuildDraftGroup());
  middle->addWidget(BuildSpecsGroup());
  middle->addWidget(BuildFantasyGroup());

  auto* buttons = new QHBoxLayout;
  // Each entry pairs a button with the member function it runs, so a further button needs just one
  // more entry. The letters after the ampersands differ among the six, which gives each button its
  // own Alt shortcut; Pos uses its o because Prev has the P.
  struct ButtonInfo {
    const char* name;
    const char* caption;
    const char* hint;
    void (PlayerBrowserDialog::*handler)();
  };
  for (const ButtonInfo& b :
       {ButtonInfo{"sfPrevPlayer", "&Prev", "Previous Player", &PlayerBrowserDialog::sfPrevPlayerClick},
        ButtonInfo{"sfNextPlayer", "&Next", "Next Player", &PlayerBrowserDialog::sfNextPlayerClick},
        ButtonInfo{"sfFind", "&Find", "Find a Player based on the Name", &PlayerBrowserDialog::sfFindClick},
        ButtonInfo{"sfFindAgain", "&Again", "Find Next Player with Same Name",
                   &PlayerBrowserDialog::sfFindAgainClick},
        ButtonInfo{"sfFindPos", "P&os", "Find Next Player with Same Position",
                   &PlayerBrowserDialog::sfFindPosClick},
        ButtonInfo{"sfFindNFL", "&Team", "Find Next Player with Same NFL Team",
                   &PlayerBrowserDialog::sfFindNFLClick}}) {
    QPushButton* button = MakeButton(b.name, QString::fromLatin1(b.caption), QString::fromLatin1(b.hint),
                                     this, AutoDefault::Off);
    ConnectCommand(button, &QPushButton::clicked, this, b.handler);
    buttons->addWidget(button);
  }
  buttons->addStretch();
  buttons->addLayout(CloseButtons(*this));
  // CloseButtons returns only its layout, so OK is looked up by name; this relies on the button
  // being called "OKBtn" and belonging to this dialog.
  auto* ok = findChild<QPushButton*>(QStringLiteral("OKBtn"));

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(middle);
  layout->addWidget(statInfo);
  layout->addWidget(construction);
  layout->addLayout(buttons);
  // With the focus on OK, keys typed right after opening do not land in the name field.
  ok->setFocus();
}

void PlayerBrowserDialog::FormCreate() {
  // An item's index is the code stored in the player record, so neither list may be sorted or have
  // items inserted; ShowPlayerRecord and SavePlayerChanges use index and code interchangeably.
  sfPosition_->addItems(PositionItems());
  sfNFLTeam_->addItems(NflTeamItems());
}

// Turns the league's transactions and draft rounds, which name players by id, into marks by table
// index, so that showing a player takes one lookup instead of a search through the draft. The
// marks hold for the table order at the time of the call; anything that moves players afterwards
// has to move the marks too.
void PlayerBrowserDialog::BuildDraftLookup() {
  // Assigning clears the marks of an earlier run. The extra entry lets table indexes from 1 to
  // kMaxPlayers be used without a shift.
  draftLookup_.assign(kMaxPlayers + 1, DraftMark{});
  const LeagueRecord& league = state_.Doc.League;
  // Keepers are taken from the first KeeperCount transactions. Their Pick stays 0, since kKeeper
  // in Round says it all.
  for (int t = 1; t <= state_.KeeperCount; ++t) {
    draftLookup_[static_cast<std::size_t>(FindPlayerIndex(state_, league.Transactions[t].PlayerId))].Round =
        DraftMark::kKeeper;
  }
  // This pass runs second, so a player found in both places ends up with his pick and not as a
  // keeper.
  for (int r = 1; r <= league.NumRounds; ++r) {
    const DraftRound& round = league.DraftRounds[r];
    for (int k = 1; k <= round.PickCount; ++k) {
      const int id = round.Picks[k].PlayerId;
      // Id 0 is a pick with no player, which has no table entry to mark.
      if (id == 0) continue;
      // The pick in round 3, place 7 becomes {3, 7}. Both numbers have to fit a byte, and a round
      // must stay below 255, which means keeper.
      draftLookup_[static_cast<std::size_t>(FindPlayerIndex(state_, id))] =
          DraftMark{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(k)};
    }
  }
}

// Fills every control from the record and the draft marks without changing either. Because each
// optional field is shown or hidden anew, nothing of the previous player remains; unsaved edits in
// the controls are overwritten, so callers save first.
void PlayerBrowserDialog::ShowPlayerRecord(int index) {
  const PlayerRecord& p = state_.Players[index];
  const NflTeamTableArray& nfl = NflTeamTable();
  // This visibility is what limits deletion to the league's own players: sfZapClick deletes
  // whichever player is on view.
  sfZap_->setVisible(IsLeagueDefinedPlayerId(p.Id));
  slPlayerInfo_->setTitle(kPlayerIdTitle + QString::number(p.Id));
  sfPlayerName_->setText(ShownName(p));
  // A code past the last item, such as 13, leaves the box with index -1, which SavePlayerChanges
  // reads as unchanged.
  sfPosition_->setCurrentIndex(p.Position);
  sfNFLTeam_->setCurrentIndex(p.NflTeam);
  slProDivision_->setText(FromCp1252(nfl[p.NflTeam].Division.Str()));
  slJersey_->setText(QStringLiteral("#") + QString::number(p.Jersey));

  // The year decides for the whole group: with 0 all four fields go. Round and pick can each be 0
  // on their own in a drafted player's record and are then hidden singly.
  if (p.NflDraftYear != 0) {
    sfDraftYear_.Show(QString::number(NflDraftYearOf(p)));
    sfDraftTeam_.Show(FromCp1252(nfl[p.NflDraftTeam].FullName.Str()));
    if (p.NflDraftRound != 0) {
      sfDraftRound_.Show(QString::number(p.NflDraftRound));
    } else {
      sfDraftRound_.Hide();
    }
    if (p.NflDraftPick != 0) {
      sfDraftPick_.Show(QString::number(p.NflDraftPick));
    } else {
      sfDraftPick_.Hide();
    }
  } else {
    for (Field* f : {&sfDraftYear_, &sfDraftRound_, &sfDraftPick_, &sfDraftTeam_}) f->Hide();
  }

  if (p.College != 0) {
    sfCollege_.Show(FromCp1252(state_.NflInfo.Colleges[p.College].Str()));
  } else {
    sfCollege_.Hide();
  }
  if (p.BirthYear != 0) {
    // The date shows the last two digits of the stored year, while the age is worked out from the
    // full year that BirthYearOf returns.
    sfBirthDate_.Show(TwoDigits(p.BirthMonth) + QLatin1Char('/') + TwoDigits(p.BirthDay) + QLatin1Char('/') +
                      TwoDigits(p.BirthYear % 100));
    sfAge_.Show(QString::number(AgeInYears(BirthYearOf(p), p.BirthMonth, p.BirthDay, QDate::currentDate())));
  } else {
    sfBirthDate_.Hide();
    sfAge_.Hide();
  }
  if (p.Height != 0) {
    // Height is held in inches: 74 gives 74 / 12 = 6 and 74 % 12 = 2, shown as 6' 2".
    sfHeight_.Show(QString::number(p.Height / 12) + QStringLiteral("' ") + QString::number(p.Height % 12) +
                   QLatin1Char('"'));
  } else {
    sfHeight_.Hide();
  }
  // Zero is tested on the stored value, before WeightInPounds converts it for display.
  if (p.Weight != 0) {
    sfPounds_.Show(QString::number(WeightInPounds(p)));
  } else {
    sfPounds_.Hide();
  }

  sfFantasyTeam_.Show(p.FantasyTeam == 0 ? QString()
                                         : FromCp1252(state_.Doc.League.Teams[p.FantasyTeam].TeamName.Str()));
  sfFantasyStatus_.Show(FromCp1252(RosterStatusNames()[p.RosterStatus].Str()));

  // Both labels go back to their usual state first, since the player shown before may have been a
  // keeper.
  slKeeper_->setVisible(false);
  slFantasyDraftPick_->setVisible(true);
  // An empty vector means the marks were not built; the player is then shown as one without a
  // mark.
  const DraftMark mark = draftLookup_.empty() ? DraftMark{} : draftLookup_[static_cast<std::size_t>(index)];
  if (mark.Round == 0) {
    sfFantasyDraftRound_.Hide();
    sfFantasyDraftPick_.Hide();
  } else if (mark.Round == DraftMark::kKeeper) {
    sfFantasyDraftRound_.Hide();
    sfFantasyDraftPick_.Hide();
    slFantasyDraftPick_->setVisible(false);
    slKeeper_->setVisible(true);
  } else {
    sfFantasyDraftRound_.Show(QString::number(mark.Round));
    sfFantasyDraftPick_.Show(QString::number(mark.Pick));
  }
}

// Compares the controls with the record and returns without a question when nothing differs, so it
// can be called before every step. It must run while the controls still belong to player `index`,
// which means before BrowseIndex changes. After a No the record is untouched, but the edits stay
// in the controls until ShowPlayerRecord fills them again.
void PlayerBrowserDialog::SavePlayerChanges(int index) {
  const PlayerRecord& p = state_.Players[index];
  // A code the list has no item for (position 13) shows no item; it is kept.
  const int position = sfPosition_->currentIndex() < 0 ? p.Position : sfPosition_->currentIndex();
  const int nflTeam = sfNFLTeam_->currentIndex() < 0 ? p.NflTeam : sfNFLTeam_->currentIndex();
  const QString name = sfPlayerName_->text();
  // The name is compared in the form it was shown in; against the padded name in the record, an
  // untouched field would look edited.
  if (position == p.Position && nflTeam == p.NflTeam && name == ShownName(p)) return;
  if (!AskYesNo(QStringLiteral("Do you want to Save the Player Changes?"), this)) return;
  StorePlayerEdit(state_, index, ToCp1252(name), position, nflTeam);
}

void PlayerBrowserDialog::sfPrevPlayerClick() {
  SavePlayerChanges(state_.Dialogs.BrowseIndex);
  // Going back from player 1 leads to the last one, so paging runs in a circle, unlike the
  // searches.
  if (--state_.Dialogs.BrowseIndex < 1) state_.Dialogs.BrowseIndex = state_.PlayerCount;
  ShowPlayerRecord(state_.Dialogs.BrowseIndex);
}

void PlayerBrowserDialog::sfNextPlayerClick() {
  SavePlayerChanges(state_.Dialogs.BrowseIndex);
  // Stepping past the last player returns to the first, as index 0 is no player.
  if (++state_.Dialogs.BrowseIndex > state_.PlayerCount) state_.Dialogs.BrowseIndex = 1;
  ShowPlayerRecord(state_.Dialogs.BrowseIndex);
}

void PlayerBrowserDialog::ShowSearchResult(int found) {
  if (found != 0) state_.Dialogs.BrowseIndex = static_cast<std::int16_t>(found);
  // The record is shown even when nothing was found. That puts the stored values back into the
  // controls after a refused edit, and does so before the notice opens.
  ShowPlayerRecord(state_.Dialogs.BrowseIndex);
  if (found == 0) ShowNotice(QStringLiteral("No more Players meet your Search Criteria"), this);
}

template <class Match>
void PlayerBrowserDialog::FindNext(int from, Match match) {
  // Table indexes start at 1, so 0 can stand for no match. With player 40 on view the scan runs
  // from 41 to the last player and does not wrap, so a match at 12 is not reported.
  int found = 0;
  for (int i = from + 1; i <= state_.PlayerCount && found == 0; ++i) {
    if (match(state_.Players[i])) found = i;
  }
  ShowSearchResult(found);
}

void PlayerBrowserDialog::sfFindClick() {
  SavePlayerChanges(state_.Dialogs.BrowseIndex);
  auto answer = InputQuery(QStringLiteral("Find Player"), QStringLiteral("Enter Player Name:"),
                           FromCp1252(searchText_), this);
  // Cancelling leaves both the player on view and the previous search text, which Again goes on
  // using.
  if (!answer) return;
  SavePlayerChanges(state_.Dialogs.BrowseIndex);
  // The text is kept in upper case, the form the prefix search is given here and by Again, and it
  // is offered as the default the next time.
  searchText_ = UpperCaseLetters(ToCp1252(*answer));
  ShowSearchResult(FindPlayerByNamePrefix(state_, searchText_));
}

void PlayerBrowserDialog::sfFindAgainClick() {
  SavePlayerChanges(state_.Dialogs.BrowseIndex);
  // Starting one past the player on view keeps Again from finding that same player.
  ShowSearchResult(FindPlayerByNamePrefix(state_, searchText_, state_.Dialogs.BrowseIndex + 1));
}

void PlayerBrowserDialog::sfFindPosClick() {
  SavePlayerChanges(state_.Dialogs.BrowseIndex);
  // Read from the record after the save, so a position just stored is the one searched for, while
  // a refused one is ignored.
  const int position = state_.Players[state_.Dialogs.BrowseIndex].Position;
  FindNext(state_.Dialogs.BrowseIndex, [position](const PlayerRecord& p) { return p.Position == position; });
}

void PlayerBrowserDialog::sfFindNFLClick() {
  SavePlayerChanges(state_.Dialogs.BrowseIndex);
  // As with the position, the stored team counts and not the one chosen in the box.
  const int team = state_.Players[state_.Dialogs.BrowseIndex].NflTeam;
  FindNext(state_.Dialogs.BrowseIndex, [team](const PlayerRecord& p) { return p.NflTeam == team; });
}

// Edits in the controls are not offered for saving here, since their record is about to go. The
// marks must have been built beforehand, as the player's own entry is taken out of them.
void PlayerBrowserDialog::sfZapClick() {
  if (!AskYesNo(QStringLiteral("Are you Sure you want to Delete this Manually Entered Player?"), this))
    return;
  const int index = state_.Dialogs.BrowseIndex;
  DeleteManualPlayer(state_, index);
  // The draft marks follow their players down the table.
  draftLookup_.erase(draftLookup_.begin() + index);
  // Erasing entry 40 moves the mark of 41 to 40 and so on; the empty mark at the end restores the
  // length, so every table index still has an entry.
  draftLookup_.push_back(DraftMark{});
  // The index now names the player who followed the deleted one. If the last was deleted, say 1200
  // of 1200, it falls back to 1199.
  if (state_.Dialogs.BrowseIndex > state_.PlayerCount) state_.Dialogs.BrowseIndex = state_.PlayerCount;
  ShowPlayerRecord(state_.Dialogs.BrowseIndex);
}

// The marks come first because ShowPlayerRecord reads them. The form is reused by the caller, so
// both calls are needed on every run to replace what the last one left.
void BrowsePlayers(PlayerBrowserDialog& form, State& state) {
  form.BuildDraftLookup();
  form.ShowPlayerRecord(state.Dialogs.BrowseIndex);
  // Cancel is hidden: the close box and Escape end the browse as OK does, so
  // that edits stored after their question are offered to the database too.
  form.exec();
  // The controls keep their contents after the form closes, so edits to the last player on view
  // can still be picked up.
  form.SavePlayerChanges(state.Dialogs.BrowseIndex);
  // The flag lives in the state, so changes left over from an earlier run also lead to the
  // question.
  if (!state.PlayersChanged) return;
  if (!AskYesNo(QStringLiteral("Some Player Information has been Changed!\nDo you want to Save the Changes "
                               "Permanently?"),
                &form)) {
    return;
  }
  // The flag is cleared only after the update. A No returns earlier and leaves it set, with the
  // changes still in the player table, so the next run can ask again.
  UpdatePlayersFile(state);
  state.PlayersChanged = false;
}

}  // namespace vexa::ui
