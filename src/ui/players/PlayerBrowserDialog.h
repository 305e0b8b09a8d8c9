#pragma once
// The player browser: one player of the player table at a time with his NFL,
// personal and fantasy data. It pages through the table, finds players by the
// start of the name, by position and by NFL team, corrects a player's name,
// position and NFL team, and deletes the league's own players. Edits reach
// the player record after a question per player and, on OK, the player
// database after one more.

#include <QDate>
#include <QDialog>
#include <cstdint>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vexa {
struct State;
}

namespace vexa::ui {

// A player's place in the fantasy draft, by player table index.
struct DraftMark {
  static constexpr std::uint8_t kKeeper = 255;
  std::uint8_t Round = 0;  // 0 neither, 1..50 a pick, kKeeper a keeper
  std::uint8_t Pick = 0;
};

// Age in whole years on `today` of someone born on the given day.
int AgeInYears(int birthYear, int birthMonth, int birthDay, const QDate& today);

class PlayerBrowserDialog : public QDialog {
  Q_OBJECT

 public:
  // `searchText` is the name start of the last search; it outlives the form.
  PlayerBrowserDialog(State& state, std::string& searchText, QWidget* parent = nullptr);

  // Marks every keeper and every player picked in the draft.
  void BuildDraftLookup();
  const std::vector<DraftMark>& DraftLookup() const { return draftLookup_; }

  // Fills the controls from player `index`.
  void ShowPlayerRecord(int index);
  // Stores the edits of the name, position and NFL team into player `index`
  // when the commissioner agrees.
  void SavePlayerChanges(int index);

  void sfPrevPlayerClick();
  void sfNextPlayerClick();
  void sfFindClick();
  void sfFindAgainClick();
  void sfFindPosClick();
  void sfFindNFLClick();
  void sfZapClick();

 private:
  // A read-only field with its caption, shown and hidden together.
  struct Field {
    QLabel* caption = nullptr;
    QLineEdit* edit = nullptr;
    void Show(const QString& text);
    void Hide();
  };

  void BuildLayout();
  void FormCreate();
  QGroupBox* BuildPlayerGroup();
  QGroupBox* BuildDraftGroup();
  QGroupBox* BuildSpecsGroup();
  QGroupBox* BuildFantasyGroup();
  Field MakeField(const char* name, const char* caption, bool readOnly, QWidget* parent);
  // Player `found` becomes the one shown; with none (0), the notice says so
  // and the player shown stays.
  void ShowSearchResult(int found);
  // The first player after `from` that `match` accepts is the search result.
  template <class Match>
  void FindNext(int from, Match match);

  State& state_;
  std::string& searchText_;
  std::vector<DraftMark> draftLookup_;

  QGroupBox* slPlayerInfo_ = nullptr;
  QLineEdit* sfPlayerName_ = nullptr;
  QComboBox* sfPosition_ = nullptr;
  QComboBox* sfNFLTeam_ = nullptr;
  QLabel* slProDivision_ = nullptr;
  QLabel* slJersey_ = nullptr;
  QPushButton* sfZap_ = nullptr;
  Field sfDraftYear_, sfDraftRound_, sfDraftPick_, sfDraftTeam_;
  Field sfCollege_, sfHeight_, sfPounds_, sfBirthDate_, sfAge_;
  Field sfFantasyTeam_, sfFantasyStatus_, sfFantasyDraftRound_, sfFantasyDraftPick_;
  QLabel* slFantasyDraftPick_ = nullptr;
  QLabel* slKeeper_ = nullptr;
};

// Marks the draft, shows the player of state.Dialogs.BrowseIndex and the form
// modally; however it closes, stores the edits shown (after their question)
// and, when any player was changed, asks whether to write the changes to the
// player database.
void BrowsePlayers(PlayerBrowserDialog& form, State& state);

}  // namespace vexa::ui
