#pragma once
// The confirmation before a previous-season league file is converted into the
// league in memory: it names the file, warns that the converted data replaces
// the league's, and offers the draft order and, with it, the keepers and
// draft picks.

#include <QDialog>

class QCheckBox;
class QLabel;

namespace vexa::ui {

class ConvertLeagueDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ConvertLeagueDialog(QWidget* parent = nullptr);

  void SetFileName(const QString& fileName);
  bool ImportDraftOrder() const;
  bool ImportKeepersAndPicks() const;

  // Keepers and picks make sense only with the draft order, so their box is
  // open only while the draft order is checked; it keeps its mark when closed.
  void sfConvertDraftOrderClick();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void BuildLayout();

  QLabel* slLeagueFile_ = nullptr;
  QCheckBox* sfConvertDraftOrder_ = nullptr;
  QCheckBox* sfConvertDraftPicks_ = nullptr;
};

// Shows the form on `fileName`; true when it was closed with OK. The two
// options receive the states of their boxes however the form was closed.
bool ConfirmConvert1994(ConvertLeagueDialog& form, const QString& fileName, bool& importDraftOrder,
                        bool& importKeepersAndPicks);

}  // namespace vexa::ui
