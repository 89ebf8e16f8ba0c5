// The record table's view: a QTableView whose cell editor is a single-line field with the
// record table's key filter, and which reports every change the user makes to a cell through
// the editor (cellEdited), plus once more when the editor closes. Texts the program puts
// into cells or into the editor are never reported. It shows a TableLayout, and reports the
// column borders the user drags (columnDragged), the number column's included.
#pragma once

#include "recorder/record_table.h"

#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <optional>
#include <utility>

namespace vantrel {

class RecordGrid;

// The cell editor. It remembers the table cell it edits.
class CellEditor : public QLineEdit {
    Q_OBJECT
  public:
    CellEditor(QWidget* parent, int column, int row);
    int column() const { return column_; }
    int row() const { return row_; }

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    int column_;
    int row_;
};

class RecordGrid : public QTableView {
    Q_OBJECT
  public:
    explicit RecordGrid(QWidget* parent);

    // The editor now open, or nullptr.
    CellEditor* openEditor() const { return editor_; }
    // Counts the editors opened: the number of the open one tells its reports from those of
    // the editors before it.
    unsigned editingSession() const { return editingSession_; }
    // Closes an open editor without the closing report. The store already holds what the
    // editor shows, since every change is written at once.
    void dropEditor();
    // True while a report is being handled; the editor then stays open when a message box
    // takes the focus, so that one failure shows one box.
    bool reporting() const { return reporting_; }

    // Takes the layout's size, row height (the title row's too) and column widths; a width of
    // 0 hides its column.
    void showLayout(const TableLayout& layout);
    void showColumnWidths(const std::array<int, 4>& widths);

  signals:
    // column and row are the record table's, the text has no line break.
    void cellEdited(int column, int row, const QString& text);
    // The user dragged the right border of the record table's column 0 (the numbers) to 3 to
    // this width, which the grid already shows. Widths it is told to show are not reported.
    void columnDragged(int column, int width);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

  private:
    friend class CellDelegate;
    void editorOpened(CellEditor* editor);
    void report(CellEditor* editor);

    bool onNumberBorder(int x) const;

    QPointer<CellEditor> editor_;
    unsigned editingSession_ = 0;
    bool dropping_ = false;
    bool showingLayout_ = false;
    bool reporting_ = false;
    // While the number column's border is dragged: where the drag started, and the width then.
    std::optional<std::pair<int, int>> numberDrag_;
};

} // namespace vantrel
