#include "recorder/windows/recorder_window.h"

#include "common/failure.h"
#include "recorder/layout_rules.h"
#include "recorder/result_rules.h"
#include "recorder/status_texts.h"
#include "recorder/windows/chart_window.h"
#include "recorder/windows/history_items.h"
#include "recorder/windows/record_grid.h"
#include "recorder/windows/record_table_model.h"
#include "recorder/windows/recorder_dialogs.h"
#include "recorder/windows/recorder_panels.h"
#include "ui/progress_dialog.h"
#include "ui/qt_text.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLayout>
#include <QMenuBar>

namespace vantrel {
namespace {

StepKind sizeStep(SizeSetting setting) {
    switch (setting) {
    case SizeSetting::RowHeight:
        return StepKind::SetRowHeight;
    case SizeSetting::TableHeight:
        return StepKind::SetTableHeight;
    case SizeSetting::TableWidth:
        return StepKind::SetTableWidth;
    }
    return StepKind::SetRowHeight;
}

constexpr int kTableLeft = 16;
constexpr int kTableTop = 24;

} // namespace

RecorderWindow::RecorderWindow(UserDialogs& dialogs, RecorderKind kind)
    : WindowBase(dialogs, QString::fromUtf8(kindInfo(kind).caption),
                 QSize(kindInfo(kind).clientWidth, kindInfo(kind).clientHeight), FrameKind::Window),
      kind_(kind) {
    document_.shown = startShownDocument(info());
    // The window grows and shrinks with the table the user sizes, whatever the screen.
    setScrollsWhenTooLarge(false);
}

RecorderWindow::~RecorderWindow() {
    if (!grid_) return;
    // The store goes before the widgets do: the grid and its editor must not reach it after.
    disconnect(grid_, nullptr, this, nullptr);
    grid_->dropEditor();
    delete grid_;
}

void RecorderWindow::buildContents() {
    createTable();
    panels_ = std::make_unique<RecorderPanels>(client(), info());
    panels_->place(client()->size());
    createMenus();
    createGridMenu();
    applyLayout();
}

void RecorderWindow::createTable() {
    grid_ = new RecordGrid(client());
    grid_->setObjectName(QStringLiteral("tavke"));
    grid_->setAccessibleName(QStringLiteral("记录表格"));
    grid_->move(kTableLeft, kTableTop);
    model_ = new RecordTableModel(document_.table, this);
    grid_->setModel(model_);
    connect(grid_, &RecordGrid::columnDragged, this, &RecorderWindow::keepDraggedWidth);
    connect(grid_, &RecordGrid::cellEdited, this, [this](int column, int row, const QString& text) {
        run([&] { onCellEdited(column, row, text); });
    });
    grid_->setCurrentIndex(model_->index(0, 0));
}

// ---- layout -------------------------------------------------------------------------------

void RecorderWindow::applyLayout() {
    grid_->showLayout(document_.table.layout);
}

void RecorderWindow::applyColumnWidths() {
    grid_->showColumnWidths(document_.table.layout.columnWidths);
}

void RecorderWindow::keepDraggedWidth(int column, int width) {
    // A dragged width belongs to the layout that a save writes; the panels keep theirs. A drag
    // reports every pixel: the pixels of drags with no other step between are one step.
    run([&] {
        recordStep(MergeKey{StepKind::DragColumnWidth},
                   [&] { document_.table.layout.columnWidths[static_cast<std::size_t>(column)] = width; });
    });
}

ClientSize RecorderWindow::clientSizeForOuter(int height, int width) const {
    // The frame and the menu bar are what the outer size holds beyond the client area.
    const QMargins frame = windowFrame();
    const int menuHeight = menuBar()->sizeHint().height();
    return {width - frame.left() - frame.right(), height - frame.top() - frame.bottom() - menuHeight};
}

void RecorderWindow::resizeTo(ClientSize size) {
    document_.shown.clientSize = size;
    resizeClient(size);
}

void RecorderWindow::resizeClient(ClientSize size) {
    setClientSize(QSize(size.width, size.height).expandedTo(QSize(1, 1)));
    layout()->activate();
    panels_->place(client()->size());
    centreOnDesktop();
}

// ---- table and selection ------------------------------------------------------------------

void RecorderWindow::tableChanged() {
    const QModelIndex current = grid_->currentIndex();
    const int row = current.isValid() ? current.row() : 0;
    const int column = current.isValid() ? current.column() : 0;
    grid_->dropEditor();
    model_->refresh();
    grid_->verticalHeader()->viewport()->update();
    const QModelIndex kept = model_->index(std::min(row, model_->rowCount() - 1), column);
    // When the current row went away the selection moves to the last data row.
    if (kept != grid_->currentIndex() || !grid_->selectionModel()->isSelected(kept)) {
        grid_->selectionModel()->setCurrentIndex(kept, QItemSelectionModel::ClearAndSelect);
    }
    emit tableRewritten();
}

int RecorderWindow::currentRow() const {
    const QModelIndex current = grid_->currentIndex();
    return current.isValid() ? std::clamp(current.row() + 1, 1, document_.table.dataRows()) : 1;
}

void RecorderWindow::setCurrentRow(int row) {
    const int column = std::max(grid_->currentIndex().column(), 0);
    grid_->setCurrentIndex(model_->index(std::clamp(row, 1, document_.table.dataRows()) - 1, column));
}

// ---- status panels ------------------------------------------------------------------------

void RecorderWindow::refreshPanels(ShownParts parts) {
    refreshShown(document_, info(), parts);
    panels_->show(document_.shown);
    if (parts.has(ShownPart::TitleLine) && chart_) chart_->setTitle(qt(document_.shown.titleLine));
}

// ---- show, clear and the cell-edit notification ---------------------------------------------

void RecorderWindow::onShow() {
    document_.table.setCell(0, 0, "");
    for (int column = 1; column < RecordTable::kColumns; ++column) {
        document_.table.setCell(column, 0, info().columnTitles[static_cast<std::size_t>(column - 1)]);
    }
    // The spare row is numbered too, so that adding a row finds its number in place.
    document_.table.numberRows(1, document_.table.rowCount());
    auto resetWidths = [this] {
        document_.table.layout.columnWidths = kDefaultColumnWidths;
        applyColumnWidths();
        tableChanged();
        refreshPanels(refreshed::kShowing);
    };
    // Showing again resets the column widths a save writes: a step like any other change,
    // so that undoing the steps before it still leads back. The first showing only fills
    // the panels.
    if (shownBefore_)
        run([&] { recordStep(StepKind::ResetColumnWidths, resetWidths); });
    else
        resetWidths();
    shownBefore_ = true;
}

void RecorderWindow::clearData() {
    recordStep(StepKind::Clear, [this] {
        document_.table.clearData(1, document_.table.rowCount());
        tableChanged();
    });
}

void RecorderWindow::onCellEdited(int column, int row, const QString& text) {
    if (row < 1 || row > document_.table.dataRows()) return;
    auto edit = [&] { editCell(column, row, text.toStdString()); };
    // Each keystroke reports the cell; the keystrokes of one editor, and its closing report,
    // make one step, as long as no other step came between.
    if (grid_->openEditor())
        recordStep(MergeKey{StepKind::EditCell, grid_->editingSession()}, edit);
    else
        recordStep(StepKind::EditCell, edit);
}

void RecorderWindow::editCell(int column, int row, const std::string& edited) {
    // The user's edit stays in its cell even when the rule below fails.
    document_.table.setCell(column, row, edited);
    model_->rowChanged(row);
    const std::string resultBefore(document_.table.cell(3, row));
    try {
        applyResultRule(kind_, document_.table, row, edited);
    } catch (...) {
        emit rowEdited(row);
        throw;
    }
    emit rowEdited(row);
    if (document_.table.cell(3, row) == resultBefore) return;
    model_->rowChanged(row);
    CellEditor* editor = grid_->openEditor();
    if (editor && editor->column() == 3 && editor->row() == row)
        editor->setText(qt(document_.table.cell(3, row)));
}

// ---- the chart ----------------------------------------------------------------------------

void RecorderWindow::showChart() {
    if (!chart_) {
        chart_ = std::make_unique<ChartWindow>(dialogs(), kind_, document_.table);
        connect(this, &RecorderWindow::rowEdited, chart_.get(), &ChartWindow::followRow);
        connect(this, &RecorderWindow::tableRewritten, chart_.get(), &ChartWindow::followTable);
    }
    chart_->setTitle(qt(document_.shown.titleLine));
    chart_->showWindow();
}

// ---- row commands -------------------------------------------------------------------------

void RecorderWindow::finishRowCommand() {
    tableChanged();
    refreshPanels(refreshed::kRowCount);
}

void RecorderWindow::addRow() {
    recordStep(StepKind::AddRow, [this] {
        document_.table.addRow(currentRow());
        finishRowCommand();
    });
}

void RecorderWindow::deleteRow() {
    recordStep(StepKind::DeleteRow, [this] {
        document_.table.deleteRow(currentRow());
        finishRowCommand();
    });
}

void RecorderWindow::deleteAllRows() {
    recordStep(StepKind::DeleteAllRows, [this] {
        document_.table.deleteAllRows();
        finishRowCommand();
    });
}

// ---- number column and default format -----------------------------------------------------

void RecorderWindow::showNumbers() {
    recordStep(StepKind::ShowNumbers, [this] {
        showNumberColumn(document_.table.layout);
        applyColumnWidths();
    });
}

void RecorderWindow::hideNumbers() {
    recordStep(StepKind::HideNumbers, [this] {
        hideNumberColumn(document_.table.layout);
        applyColumnWidths();
    });
}

void RecorderWindow::restoreDefaultFormat() {
    recordStep(StepKind::RestoreDefaultFormat, [this] {
        resizeTo(clientSizeForOuter(kDefaultOuterHeight, kDefaultOuterWidth));
        document_.table.layout = TableLayout{};
        applyLayout();
        document_.table.numberRows(1, document_.table.rowCount());
        grid_->verticalHeader()->viewport()->update();
        refreshPanels(refreshed::kDefaultFormat);
        centreOnDesktop();
    });
}

// ---- what the dialogs ask for ------------------------------------------------------------

RecorderDialogs& RecorderWindow::recorderDialogs() const {
    Q_ASSERT(recorderDialogs_);
    return *recorderDialogs_;
}

void RecorderWindow::insertRows(int at, int count) {
    recordStep(StepKind::AddRows, [&] {
        document_.table.addRows(at, count);
        finishRowCommand();
    });
}

void RecorderWindow::deleteRows(int first, int last) {
    recordStep(StepKind::DeleteRows, [&] {
        document_.table.deleteRows(first, last);
        finishRowCommand();
    });
}

void RecorderWindow::setColumnWidths(const std::array<int, 4>& widths) {
    recordStep(StepKind::SetColumnWidths, [&] {
        document_.table.layout.columnWidths = widths;
        applyLayout();
        refreshPanels(refreshed::kColumnWidths);
    });
}

void RecorderWindow::setSize(SizeSetting setting, int pixels) {
    recordStep(sizeStep(setting), [&] { applySize(setting, pixels); });
}

void RecorderWindow::applySize(SizeSetting setting, int pixels) {
    TableLayout& layout = document_.table.layout;
    const ClientSize size = document_.shown.clientSize;
    switch (setting) {
    case SizeSetting::RowHeight:
        layout.defaultRowHeight = pixels;
        applyLayout();
        break;
    case SizeSetting::TableHeight:
        layout.height = pixels;
        applyLayout();
        resizeTo({size.width, clientHeightForTable(info(), pixels)});
        break;
    case SizeSetting::TableWidth:
        layout.width = pixels;
        applyLayout();
        resizeTo({clientWidthForTable(info(), pixels), size.height});
        break;
    }
    refreshPanels(refreshed::sizePanel(setting));
}

DocumentProperties RecorderWindow::shownProperties() const {
    DocumentProperties shown = document_.properties;
    shown.title = document_.shown.titleLine;
    shown.intro = introFromPanel(document_.shown.introPanel);
    return shown;
}

void RecorderWindow::setProperties(const DocumentProperties& properties) {
    recordStep(StepKind::Properties, [&] {
        document_.properties = properties;
        refreshPanels(refreshed::kProperties);
    });
}

void RecorderWindow::fill(StepKind step, int rowTotal, const std::function<void(const FillTarget&)>& fill) {
    ProgressDialog progress(this, QStringLiteral("正在添加数据……"));
    recordStep(step, [&] {
        changeTable([&] { fill(FillTarget{document_.table, kind_, rowTotal, progress}); });
    });
}

void RecorderWindow::changeTable(const std::function<void()>& change) {
    const int rowsBefore = document_.table.rowCount();
    try {
        change();
    } catch (const Warning&) {
        // Refused before any cell was written.
        throw;
    } catch (...) {
        // The cells written before a failure or a cancel stay; the table shows them.
        tableChanged();
        if (document_.table.rowCount() != rowsBefore) refreshPanels(refreshed::kRowCount);
        throw;
    }
    tableChanged();
    if (document_.table.rowCount() != rowsBefore) refreshPanels(refreshed::kRowCount);
}

// ---- properties ---------------------------------------------------------------------------

void RecorderWindow::showProperties() {
    // Opening changes nothing: the dialog shows what the title line and the intro panel show,
    // and only its 确定 stores them, as one step when they differ from what is stored.
    recorderDialogs().openProperties(*this);
}

} // namespace vantrel
