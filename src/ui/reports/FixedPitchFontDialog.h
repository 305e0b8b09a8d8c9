#pragma once
// A small font dialog for the report viewer: fixed-pitch faces only, with the
// effects the viewer uses (colour, underline, strike-out). Qt's own font
// dialog has no colour, hence this one.

#include <QDialog>
#include <optional>

#include "ui/platform/ReportFont.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

namespace vexa::ui {

class FixedPitchFontDialog : public QDialog {
  Q_OBJECT

 public:
  explicit FixedPitchFontDialog(QWidget* parent = nullptr);

  // Shows `choice` in the controls. A face that is not in the list is still
  // shown by name, so that the dialog can open on any font.
  void SetChoice(const ReportFont& choice);
  // What the controls hold now.
  ReportFont Choice() const;

  // The fixed-pitch faces installed, sorted by name.
  static QStringList FixedPitchFamilies();

 private:
  void BuildLayout();
  void UpdateSample();

  QComboBox* face_ = nullptr;
  QComboBox* style_ = nullptr;
  QSpinBox* size_ = nullptr;
  QCheckBox* strikeOut_ = nullptr;
  QCheckBox* underline_ = nullptr;
  QComboBox* color_ = nullptr;
  QLabel* sample_ = nullptr;
};

// The report viewer's font dialog: fixed-pitch faces with colour, underline
// and strike-out, starting at `initial`. The choice, or nothing on Cancel.
// While a DialogScript lives, its next queued report font answers instead.
std::optional<ReportFont> ChooseReportFont(const ReportFont& initial, QWidget* parent = nullptr);

}  // namespace vexa::ui
