// The recorder's clipboard commands on its grid: copy, paste and select all.
#include "recorder/windows/recorder_window.h"

#include "recorder/table_paste.h"
#include "recorder/table_tsv_html.h"
#include "recorder/windows/record_grid.h"
#include "recorder/windows/record_table_model.h"
#include "ui/qt_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QMimeData>

namespace vantrel {
namespace {

// The table cells the selection spans, or the current cell when nothing is selected. The grid
// selects one rectangle at a time.
CellRange selectedCells(const RecordGrid& grid) {
    const QItemSelection selection = grid.selectionModel()->selection();
    if (selection.isEmpty()) {
        const QModelIndex current = grid.currentIndex();
        const int column = std::max(current.column(), 0) + 1;
        const int row = std::max(current.row(), 0) + 1;
        return {column, column, row, row};
    }
    CellRange cells{selection.front().left() + 1, selection.front().right() + 1, selection.front().top() + 1,
                    selection.front().bottom() + 1};
    for (const QItemSelectionRange& range : selection) {
        cells.firstColumn = std::min(cells.firstColumn, range.left() + 1);
        cells.lastColumn = std::max(cells.lastColumn, range.right() + 1);
        cells.firstRow = std::min(cells.firstRow, range.top() + 1);
        cells.lastRow = std::max(cells.lastRow, range.bottom() + 1);
    }
    return cells;
}

// Copied cells as the clipboard offers them, kept as the UTF-8 bytes they were written in and
// handed out when a program asks: a million rows as QStrings would take twice the memory and
// most of a second to convert, mostly for a format the pasting program never asks for.
class CopiedCells final : public QMimeData {
  public:
    CopiedCells(std::string text, std::string html) : text_(std::move(text)), html_(std::move(html)) {}

    QStringList formats() const override { return {kText, kHtml}; }
    bool hasFormat(const QString& format) const override { return format == kText || format == kHtml; }

  protected:
    QVariant retrieveData(const QString& format, QMetaType) const override {
        if (format == kText) return QByteArray::fromStdString(text_);
        if (format == kHtml) return QByteArray::fromStdString(html_);
        return {};
    }

  private:
    inline static const QString kText = QStringLiteral("text/plain");
    inline static const QString kHtml = QStringLiteral("text/html");
    std::string text_;
    std::string html_;
};

} // namespace

void RecorderWindow::copyCells() {
    const CellRange cells = selectedCells(*grid_);
    QGuiApplication::clipboard()->setMimeData(
        new CopiedCells(tabSeparatedText(document_.table, cells), htmlTableText(document_.table, cells)));
}

void RecorderWindow::pasteCells() {
    // Straight to UTF-8 bytes, which the paste reads in place: toStdString would hold a third
    // copy of a large text for a moment.
    const QByteArray text = QGuiApplication::clipboard()->text().toUtf8();
    pasteRows(selectedCells(*grid_),
              std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

void RecorderWindow::selectAllCells() {
    grid_->selectAll();
}

void RecorderWindow::pasteRows(int column, int row, std::string_view text) {
    pasteRows(CellRange{column, column, row, row}, text);
}

void RecorderWindow::pasteRows(const CellRange& selection, std::string_view text) {
    CellRange pasted{};
    recordStep(StepKind::Paste, [&] {
        changeTable([&] { pasted = pasteTabSeparated(kind_, document_.table, selection, text); });
    });
    if (pasted.lastRow < pasted.firstRow) return;
    const QModelIndex topLeft = model_->index(pasted.firstRow - 1, pasted.firstColumn - 1);
    const int lastColumn = std::max(pasted.lastColumn, pasted.firstColumn);
    const QModelIndex bottomRight = model_->index(pasted.lastRow - 1, lastColumn - 1);
    grid_->selectionModel()->setCurrentIndex(topLeft, QItemSelectionModel::NoUpdate);
    grid_->selectionModel()->select(QItemSelection(topLeft, bottomRight),
                                    QItemSelectionModel::ClearAndSelect);
}

} // namespace vantrel
