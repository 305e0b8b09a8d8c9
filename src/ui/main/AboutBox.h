#pragma once
// The about box: the product's title and version.

#include <QDialog>

class QLabel;

namespace vexa::ui {

class AboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit AboutBox(QWidget* parent = nullptr);

  QLabel& Vers() { return *Vers_; }

 private:
  void BuildLayout();

  QLabel* Vers_ = nullptr;
};

// Shows the box with the program's version.
void ShowAboutBox(AboutBox& form);

}  // namespace vexa::ui
