/*
 * Lets the user pick a fixed-pitch font together with a colour, and shows a live sample of it.
 * SetChoice spreads a ReportFont over the controls and Choice puts one together again from them;
 * UpdateSample goes through Choice too, so the sample matches what the caller will get.
 * ChooseReportFont is the entry point: it answers from an active DialogScript without opening a
 * window, and otherwise runs the dialog modally.
 */
#include "ui/reports/FixedPitchFontDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/platform/Dialogs.h"
#include "ui/widgets/FormSupport.h"

namespace vexa::ui {

namespace {

// The sixteen colours of the classic font dialog.
struct NamedColor {
  const char* name;
  // Holds 0xRRGGBB with a zero alpha byte. QColor::fromRgb ignores that byte and makes the colour
  // opaque.
  QRgb rgb;
};
constexpr NamedColor kColors[] = {
    {"Black", 0x000000},  {"Maroon", 0x800000},  {"Green", 0x008000}, {"Olive", 0x808000},
    {"Navy", 0x000080},   {"Purple", 0x800080},  {"Teal", 0x008080},  {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0xFF0000},     {"Lime", 0x00FF00},  {"Yellow", 0xFFFF00},
    {"Blue", 0x0000FF},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0x00FFFF},  {"White", 0xFFFFFF},
};

// Style items in the order of their index: bit 0 italic, bit 1 bold.
const char* const kStyles[] = {"Regular", "Italic", "Bold", "Bold Italic"};

}  // namespace

QStringList FixedPitchFontDialog::FixedPitchFamilies() {
  QStringList fixed;
  for (const QString& family : QFontDatabase::families())
    if (QFontDatabase::isFixedPitch(family)) fixed.append(family);
  fixed.sort(Qt::CaseInsensitive);
  return fixed;
}

FixedPitchFontDialog::FixedPitchFontDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FontDialog"));
  setWindowTitle(QStringLiteral("Font"));
  BuildLayout();
  FitDialog(*this);
}

void FixedPitchFontDialog::BuildLayout() {
  face_ = new QComboBox(this);
  face_->setObjectName(QStringLiteral("FontFace"));
  // Editable so that a face missing from the list can still be shown and typed; NoInsert keeps
  // typed names from being added as items.
  face_->setEditable(true);
  face_->setInsertPolicy(QComboBox::NoInsert);
  face_->addItems(FixedPitchFamilies());

  style_ = new QComboBox(this);
  style_->setObjectName(QStringLiteral("FontStyle"));
  // The items must keep the order of kStyles, since SetChoice and Choice treat the index as two
  // bits.
  for (const char* style : kStyles) style_->addItem(QString::fromLatin1(style));

  size_ = new QSpinBox(this);
  size_->setObjectName(QStringLiteral("FontSize"));
  size_->setRange(1, 127);

  strikeOut_ = new QCheckBox(QStringLiteral("Stri&keout"), this);
  strikeOut_->setObjectName(QStringLiteral("FontStrikeOut"));
  underline_ = new QCheckBox(QStringLiteral("&Underline"), this);
  underline_->setObjectName(QStringLiteral("FontUnderline"));
  color_ = new QComboBox(this);
  color_->setObjectName(QStringLiteral("FontColor"));
  for (const auto& c : kColors) {
    QPixmap swatch(12, 12);
    swatch.fill(QColor::fromRgb(c.rgb));
    // The colour travels as item data, so Choice reads it from there and never has to translate
    // the name.
    color_->addItem(QIcon(swatch), QString::fromLatin1(c.name), QColor::fromRgb(c.rgb));
  }

  auto* effects = new QGroupBox(QStringLiteral("Effects"), this);
  auto* effectsLayout = new QFormLayout(effects);
  effectsLayout->addRow(strikeOut_);
  effectsLayout->addRow(underline_);
  effectsLayout->addRow(QStringLiteral("&Color:"), color_);

  sample_ = new QLabel(QStringLiteral("AaBbYyZz"), this);
  sample_->setObjectName(QStringLiteral("FontSample"));
  sample_->setAlignment(Qt::AlignCenter);
  sample_->setMinimumSize(200, 50);
  sample_->setFrameShape(QFrame::StyledPanel);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("&Font:"), face_);
  form->addRow(QStringLiteral("Font St&yle:"), style_);
  form->addRow(QStringLiteral("&Size:"), size_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(effects);
  layout->addWidget(sample_);
  layout->addWidget(buttons);

  // Connected only after all controls exist: UpdateSample reads every one of them, and adding the
  // first item to a combo box already emits a change of index.
  connect(face_, &QComboBox::currentTextChanged, this, &FixedPitchFontDialog::UpdateSample);
  connect(style_, &QComboBox::currentIndexChanged, this, &FixedPitchFontDialog::UpdateSample);
  connect(size_, &QSpinBox::valueChanged, this, &FixedPitchFontDialog::UpdateSample);
  connect(strikeOut_, &QCheckBox::toggled, this, &FixedPitchFontDialog::UpdateSample);
  connect(underline_, &QCheckBox::toggled, this, &FixedPitchFontDialog::UpdateSample);
  connect(color_, &QComboBox::currentIndexChanged, this, &FixedPitchFontDialog::UpdateSample);
}

void FixedPitchFontDialog::SetChoice(const ReportFont& choice) {
  // MatchFixedString ignores case, so "courier new" finds "Courier New".
  const int faceIndex = face_->findText(choice.font.family(), Qt::MatchFixedString);
  if (faceIndex >= 0) face_->setCurrentIndex(faceIndex);
  // Sets the text in both cases: the list's own spelling when the face was found, otherwise the
  // plain family name. In the latter case the current item stays as it was, which does no harm
  // because Choice reads the text and not the index.
  face_->setEditText(faceIndex >= 0 ? face_->itemText(faceIndex) : choice.font.family());
  // Italic adds 1 and bold adds 2, so a bold italic font gives 3, the last item of kStyles.
  style_->setCurrentIndex((choice.font.italic() ? 1 : 0) + (choice.font.bold() ? 2 : 0));
  const int points = choice.font.pointSize();
  // pointSize is -1 for a font whose size was set in pixels; such a font opens at 9 points.
  size_->setValue(points > 0 ? points : 9);
  strikeOut_->setChecked(choice.font.strikeOut());
  underline_->setChecked(choice.font.underline());
  // Compares the item data, so a custom colour added by an earlier call is found again instead of
  // being added twice.
  int colorIndex = color_->findData(choice.color);
  if (colorIndex < 0) {
    // A colour outside the sixteen is kept as it is.
    QPixmap swatch(12, 12);
    swatch.fill(choice.color);
    color_->addItem(QIcon(swatch), QStringLiteral("Custom"), choice.color);
    colorIndex = color_->count() - 1;
  }
  color_->setCurrentIndex(colorIndex);
  // The setters signal only real changes, so this call makes sure the sample is drawn even when
  // nothing differed.
  UpdateSample();
}

ReportFont FixedPitchFontDialog::Choice() const {
  QFont font(face_->currentText().trimmed());
  font.setPointSize(size_->value());
  // Takes the index apart again: 2 is bold without italic, 3 has both bits set.
  font.setItalic((style_->currentIndex() & 1) != 0);
  font.setBold((style_->currentIndex() & 2) != 0);
  font.setStrikeOut(strikeOut_->isChecked());
  font.setUnderline(underline_->isChecked());
  return {font, color_->currentData().value<QColor>()};
}

void FixedPitchFontDialog::UpdateSample() {
  const ReportFont choice = Choice();
  sample_->setFont(choice.font);
  // Works on a copy of the label's palette, so only the text colour changes and the other roles
  // stay.
  QPalette palette = sample_->palette();
  palette.setColor(QPalette::WindowText, choice.color);
  sample_->setPalette(palette);
}

std::optional<ReportFont> ChooseReportFont(const ReportFont& initial, QWidget* parent) {
  // The script records the font each request started from, then answers from its queue in order.
  // An empty queue is counted as unanswered and looks like Cancel to the caller.
  if (DialogScript* script = DialogScript::Active()) {
    script->reportFontDialogs.push_back(initial);
    if (script->reportFonts.empty()) {
      ++script->unanswered;
      return std::nullopt;
    }
    // Copied out before pop_front, which destroys the queued element.
    auto font = script->reportFonts.front();
    script->reportFonts.pop_front();
    return font;
  }
  FixedPitchFontDialog dialog(parent);
  dialog.SetChoice(initial);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Choice();
}

}  // namespace vexa::ui
