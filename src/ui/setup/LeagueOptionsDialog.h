#pragma once
// A screen of league options that is still in development: it shows its
// choices and stores nothing.

#include <QDialog>

namespace vexa::ui {

class LeagueOptionsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit LeagueOptionsDialog(QWidget* parent = nullptr);

 private:
  void BuildLayout();
};

// Shows the form; nothing is read or stored.
void ShowLeagueOptions(LeagueOptionsDialog& form);

}  // namespace vexa::ui
