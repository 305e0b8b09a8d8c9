#pragma once
// A titled group of radio buttons chosen by item index, 0 for the first item
// and -1 for none.

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

namespace vexa::ui {

class RadioGroup : public QGroupBox {
 public:
  // The items run down `columns` columns, filling each before the next.
  RadioGroup(const QString& objectName, const QString& title, const QStringList& items,
             QWidget* parent = nullptr, int columns = 1);

  // The checked item, or -1 when none is.
  int ItemIndex() const { return buttons_.checkedId(); }
  // Checks the item; an index outside the items checks none.
  void SetItemIndex(int index);
  int Count() const { return static_cast<int>(buttons_.buttons().size()); }
  QButtonGroup& Buttons() { return buttons_; }

 private:
  QButtonGroup buttons_;
};

}  // namespace vexa::ui
