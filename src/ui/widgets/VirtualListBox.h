#pragma once
// A list box that holds no lines of its own: the form says how many items the
// list has and supplies each item's text (and whether it is drawn in the
// protected colours) when the view asks for it, so the list always shows the
// data model as it is now.

#include <QColor>
#include <QListView>

class QLabel;
#include <functional>
#include <string>

namespace vexa::ui {

class VirtualListModel;

class VirtualListBox : public QListView {
  Q_OBJECT

 public:
  // The text of row r (from 0), in code page 1252.
  using LineSource = std::function<std::string(int row)>;
  // Whether row r is drawn in the protected colours.
  using StatusSource = std::function<bool(int row)>;
  // A key typed into the list, for the form's own type-ahead.
  using CharHandler = std::function<void(const QString& typed)>;

  VirtualListBox(const char* name, QWidget* parent);

  void SetLineSource(LineSource lines);
  void SetStatusSource(StatusSource status, QColor background, QColor text);
  void SetCharHandler(CharHandler handler) { onChar_ = std::move(handler); }

  // Changes the number of items. Rows that remain keep their place, so the
  // selected row stays selected while it exists.
  void SetItemCount(int count);
  int ItemCount() const;
  // Redraws every line from the data model.
  void Repaint();

  // The selected row, or -1 when none is.
  int SelectedRow() const;
  // Selects row r and scrolls it into view; a row outside the list changes
  // nothing.
  void SelectRow(int row);

  // The text of row r as the list shows it.
  QString LineText(int row) const;
  bool IsProtected(int row) const;

 signals:
  // A row was double-clicked.
  void RowActivated(int row);

 protected:
  void keyboardSearch(const QString& search) override;

 private:
  VirtualListModel* model_ = nullptr;
  CharHandler onChar_;
};

// Makes a list of fixed-pitch lines at least wide enough for a line of
// `chars` characters beside its frame, item margins and scroll bar.
void FitListLines(QListView& list, int chars);

// A column heading over the list, in the list's font and indented past its
// frame and item margin, so the heading lines up with the columns.
QLabel* MakeListHeader(const char* name, const QString& text, const VirtualListBox& list, QWidget* parent);

}  // namespace vexa::ui
