/*
 * A list view over a model that stores just a row count and asks callbacks for each line's text
 * and status. The form sets the sources and the count; the view then calls data for the rows it
 * needs, which calls the sources. When the form's data changes without a change of count, Repaint
 * makes the view ask again. The sources must be able to answer for every row from 0 to the count
 * less one, and whatever they refer to must stay alive as long as they are set.
 */
#include "ui/widgets/VirtualListBox.h"

#include <QAbstractListModel>
#include <QBrush>
#include <QLabel>
#include <QStyle>
#include <algorithm>

#include "ui/platform/Cp1252.h"
#include "ui/widgets/FormSupport.h"

namespace vexa::ui {

class VirtualListModel : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : count_; }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= count_) return {};
    const int row = index.row();
    switch (role) {
      case Qt::DisplayRole:
        // The source supplies bytes in code page 1252, converted at each request. Without a source
        // the rows are there but blank.
        return lines_ ? FromCp1252(lines_(row)) : QString();
      case Qt::BackgroundRole:
        if (IsProtected(row)) return QBrush(background_);
        return {};
      case Qt::ForegroundRole:
        if (IsProtected(row)) return QBrush(text_);
        return {};
      default:
        return {};
    }
  }

  bool IsProtected(int row) const { return status_ && status_(row); }

  // Reports just the rows added or removed at the end, so the view keeps its selection on those
  // that remain: from 5 to 8 inserts rows 5 to 7, from 8 to 5 removes them. A model reset would
  // lose the selection. Qt needs the count to change between the begin and end calls. A negative
  // count is taken as 0.
  void SetCount(int count) {
    count = std::max(count, 0);
    if (count > count_) {
      beginInsertRows({}, count_, count - 1);
      count_ = count;
      endInsertRows();
    } else if (count < count_) {
      beginRemoveRows({}, count, count_ - 1);
      count_ = count;
      endRemoveRows();
    }
  }
  int Count() const { return count_; }

  void Refresh() {
    // An empty list has no first or last index to report.
    if (count_ > 0) emit dataChanged(index(0), index(count_ - 1));
  }

  VirtualListBox::LineSource lines_;
  VirtualListBox::StatusSource status_;
  QColor background_;
  QColor text_;

 private:
  int count_ = 0;
};

VirtualListBox::VirtualListBox(const char* name, QWidget* parent) : QListView(parent) {
  setObjectName(QString::fromLatin1(name));
  model_ = new VirtualListModel(this);
  setModel(model_);
  // Lets the view measure one row and use its size for all, instead of asking for the text of
  // each.
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The lines are laid out in columns of fixed width.
  setFont(FormFont(QStringLiteral("Courier New"), 13, false));
  connect(this, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
    if (index.isValid()) emit RowActivated(index.row());
  });
}

void VirtualListBox::SetLineSource(LineSource lines) {
  model_->lines_ = std::move(lines);
  Repaint();
}

void VirtualListBox::SetStatusSource(StatusSource status, QColor background, QColor text) {
  model_->status_ = std::move(status);
  model_->background_ = background;
  model_->text_ = text;
  Repaint();
}

void VirtualListBox::SetItemCount(int count) {
  model_->SetCount(count);
  // Needed even when the count is the same, since SetCount then reports nothing though the lines
  // may have changed.
  Repaint();
}

int VirtualListBox::ItemCount() const {
  return model_->Count();
}

void VirtualListBox::Repaint() {
  model_->Refresh();
  viewport()->update();
}

int VirtualListBox::SelectedRow() const {
  const QModelIndexList rows = selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.first().row();
}

void VirtualListBox::SelectRow(int row) {
  // The count is checked here, so set the item count before selecting a row.
  if (row < 0 || row >= model_->Count()) return;
  const QModelIndex index = model_->index(row);
  setCurrentIndex(index);
  scrollTo(index);
}

// A row outside the list gives an invalid index, for which data returns nothing, so the text is
// empty.
QString VirtualListBox::LineText(int row) const {
  return model_->data(model_->index(row), Qt::DisplayRole).toString();
}

// The model's own check hands the row straight to the status source, so the bounds are tested
// first.
bool VirtualListBox::IsProtected(int row) const {
  return row >= 0 && row < model_->Count() && model_->IsProtected(row);
}

// A handler replaces the view's built-in search altogether. It gets one printable character per
// call, so "ab" arrives as "a" and then "b"; control characters are dropped.
void VirtualListBox::keyboardSearch(const QString& search) {
  if (!onChar_) {
    QListView::keyboardSearch(search);
    return;
  }
  for (const QChar c : search)
    if (c.isPrint()) onChar_(QString(c));
}

// Measures a run of W's, which is exact for a fixed-pitch font. Frame and item margins count
// twice, for the left and right sides. The minimum width is only ever raised, so a wider one set
// earlier stays.
void FitListLines(QListView& list, int chars) {
  const QStyle* style = list.style();
  const int margins = 2 * list.frameWidth() +
                      2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1) +
                      style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list) + 2 * list.spacing();
  const int width = list.fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('W'))) + margins;
  list.setMinimumWidth(std::max(list.minimumWidth(), width));
}

QLabel* MakeListHeader(const char* name, const QString& text, const VirtualListBox& list, QWidget* parent) {
  auto* header = new QLabel(text, parent);
  header->setObjectName(QString::fromLatin1(name));
  // The font is taken as it is at this moment; a later change of the list's font does not reach
  // the heading.
  header->setFont(list.font());
  header->setIndent(list.frameWidth() + 2);
  return header;
}

}  // namespace vexa::ui
