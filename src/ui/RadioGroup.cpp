/*
 * Builds a titled box of radio buttons whose ids are their item positions, so an index selects a
 * button directly.
 */
#include "ui/RadioGroup.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vexa::ui {

RadioGroup::RadioGroup(const QString& objectName, const QString& title, const QStringList& items,
                       QWidget* parent)
    : QGroupBox(title, parent) {
  setObjectName(objectName);
  auto* layout = new QVBoxLayout(this);
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], this);
    buttons_.addButton(button, i);
    layout->addWidget(button);
  }
}

void RadioGroup::SetItemIndex(int index) {
  // Ids run from 0 to the item count less one; another index, such as -1, finds no button and
  // clears the choice.
  if (QAbstractButton* button = buttons_.button(index)) {
    button->setChecked(true);
    return;
  }
  // An exclusive group keeps one button checked; let go of it to clear.
  buttons_.setExclusive(false);
  for (QAbstractButton* button : buttons_.buttons()) button->setChecked(false);
  buttons_.setExclusive(true);
}

}  // namespace vexa::ui
