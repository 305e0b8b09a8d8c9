/*
 * Lays radio buttons out in a grid and uses each item's index as its button id, so the button
 * group itself holds the selection and no separate index needs to be kept in step.
 */
#include "ui/widgets/RadioGroup.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QRadioButton>

namespace vexa::ui {

RadioGroup::RadioGroup(const QString& objectName, const QString& title, const QStringList& items,
                       QWidget* parent, int columns)
    : QGroupBox(title, parent) {
  setObjectName(objectName);
  auto* layout = new QGridLayout(this);
  const int n = static_cast<int>(items.size());
  // Rounded up so that all items fit: 5 items in 2 columns give 3 rows, items 0 to 2 and then 3
  // and 4. With no items the loop does not run, so the zero is not divided by.
  const int perColumn = columns > 1 ? (n + columns - 1) / columns : n;
  for (int i = 0; i < n; ++i) {
    auto* button = new QRadioButton(items[i], this);
    buttons_.addButton(button, i);
    layout->addWidget(button, i % perColumn, i / perColumn);
  }
}

void RadioGroup::SetItemIndex(int index) {
  // An index without a button, -1 included, yields null and falls through to clearing.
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
