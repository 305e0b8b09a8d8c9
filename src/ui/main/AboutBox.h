#pragma once
// The about box: the product's title and version.

#include <QDialog>

class QLabel;

namespace vexa::ui {

class TwAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TwAboutBox(QWidget* parent = nullptr);

  QLabel& Vers() { return *Vers_; }

 private:
  void BuildLayout();

  QLabel* Vers_ = nullptr;
};

// Shows the box with the program's version.
void ShowAboutBox(TwAboutBox& form);

}  // namespace vexa::ui
