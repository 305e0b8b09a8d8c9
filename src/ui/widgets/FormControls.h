#pragma once
// Small builders for the controls of the option dialogs: each control gets
// its component name as objectName.

#include <QStringList>
#include <initializer_list>

class QCheckBox;
class QComboBox;
class QDialog;
class QDoubleSpinBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;

namespace vexa::ui {

class VirtualListBox;

QCheckBox* MakeCheckBox(const char* name, const QString& text, QWidget* parent);
QLabel* MakeLabel(const char* name, const QString& text, QWidget* parent);

// Whether a push button takes the Enter key from the dialog's default button
// while it has the focus (Qt's autoDefault).
enum class AutoDefault { On, Off };
// A push button with its two-part hint ("short|long"; none when empty).
QPushButton* MakeButton(const char* name, const QString& caption, const QString& hint, QWidget* parent,
                        AutoDefault autoDefault = AutoDefault::On);
// A list dialog's instruction (Label1) in a raised bevel above the list.
QFrame* MakePromptBevel(const QString& prompt, QWidget* parent);
// A drop-down list of fixed items.
QComboBox* MakeComboBox(const char* name, const QStringList& items, QWidget* parent);
// A numeric field with its spinner, refusing values outside lo..hi.
QSpinBox* MakeSpinBox(const char* name, int lo, int hi, QWidget* parent);

// A text field taking at most maxLength characters, all of code page 1252.
QLineEdit* MakeTextField(const char* name, int maxLength, QWidget* parent);
// A player's name as it is packed: at most 20 characters, every letter a
// capital as it is typed, and nothing the packing would turn into a blank.
QLineEdit* MakePlayerNameField(const char* name, QWidget* parent);
// A dollar amount with cents, "$" before the digits, refusing values outside
// lo..hi.
QDoubleSpinBox* MakeCurrencyField(const char* name, double lo, double hi, QWidget* parent);

// Creates the OK and Cancel buttons (OKBtn, CancelBtn) on the dialog, OK the
// default button, wired to accept and reject; returns their row.
QHBoxLayout* OkCancelButtons(QDialog& dialog);
// The OK button (OKBtn) alone, centred, for boxes that only show something.
QHBoxLayout* OkButton(QDialog& dialog);
// The buttons of a dialog whose actions take effect at once, so OK only
// closes it: OKBtn shown, CancelBtn and HelpBtn present but hidden.
QHBoxLayout* CloseButtons(QDialog& dialog);
// The Help button (HelpBtn) the forms carry without a help file: hidden.
void AddHiddenHelpButton(QDialog& dialog);

// Lays out a dialog that acts on the selected line of a list: the prompt in
// its bevel, the list under its column heading (named for the list with
// "Header" added), and the action buttons in front of the CloseButtons.
void LayOutListDialog(QDialog& dialog, const QString& prompt, const QString& heading, VirtualListBox& list,
                      std::initializer_list<QPushButton*> actions);

}  // namespace vexa::ui
