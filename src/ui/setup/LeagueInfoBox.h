#pragma once
// The league information box: name, commissioner, players loaded and how
// full the league's tables are.

#include <QDialog>

class QLabel;

namespace vexa {
struct State;
}

namespace vexa::ui {

class LeagueInfoBox : public QDialog {
  Q_OBJECT

 public:
  explicit LeagueInfoBox(QWidget* parent = nullptr);

  void Load(const State& state);

 private:
  void BuildLayout();

  QLabel* slLeagueName_ = nullptr;
  QLabel* slCommissioner_ = nullptr;
  QLabel* slNumPlayers_ = nullptr;
  QLabel* slTransQty_ = nullptr;
  QLabel* slTradeQty_ = nullptr;
  QLabel* slKittyQty_ = nullptr;
  QLabel* slManualQty_ = nullptr;
  QLabel* slTeamsQty_ = nullptr;
};

// Fills the box from the state as it stands and shows it; nothing changes.
void ShowLeagueInfoBox(LeagueInfoBox& form, const State& state);

}  // namespace vexa::ui
