// The grid menu's 撤销 and 重做 items: each names the step it would take ("撤销 添加一行") and
// is greyed when there is none; Ctrl+Z, and Ctrl+Y or Ctrl+Shift+Z, take them while the grid
// itself has the focus.
#pragma once

class QAction;
class QMenu;
class QWidget;

namespace vantrel {

class TableHistory;

class HistoryItems {
  public:
    // Adds the two items and a separator to `menu`, and their keys to `grid`.
    HistoryItems(QWidget* grid, QMenu* menu);

    QAction* undoItem() const { return undoItem_; }
    QAction* redoItem() const { return redoItem_; }
    // Names and greys the items as `history` now stands.
    void refresh(const TableHistory& history);

  private:
    QAction* undoItem_;
    QAction* redoItem_;
};

} // namespace vantrel
