#pragma once
// Small builders for the controls of the option dialogs: each control gets
// its component name as objectName.

#include <QStringList>

class QCheckBox;
class QComboBox;
class QDialog;
class QHBoxLayout;
class QLabel;
class QSpinBox;
class QWidget;

namespace vexa::ui {

QCheckBox* MakeCheckBox(const char* name, const QString& text, QWidget* parent);
QLabel* MakeLabel(const char* name, const QString& text, QWidget* parent);
// A drop-down list of fixed items.
QComboBox* MakeComboBox(const char* name, const QStringList& items, QWidget* parent);
// A numeric field with its spinner, refusing values outside lo..hi.
QSpinBox* MakeSpinBox(const char* name, int lo, int hi, QWidget* parent);

// Creates the OK and Cancel buttons (OKBtn, CancelBtn) on the dialog, OK the
// default button, wired to accept and reject; returns their row.
QHBoxLayout* OkCancelButtons(QDialog& dialog);

}  // namespace vexa::ui
