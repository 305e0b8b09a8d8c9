#pragma once
// A screen of league options that is still in development: it shows its
// choices and stores nothing.

#include <QDialog>

namespace vexa::ui {

class TwLeagueOptions : public QDialog {
  Q_OBJECT

 public:
  explicit TwLeagueOptions(QWidget* parent = nullptr);

 private:
  void BuildLayout();
};

// Shows the form; nothing is read or stored.
void ShowLeagueOptions(TwLeagueOptions& form);

}  // namespace vexa::ui
