#include "recorder/windows/recorder_window.h"

#include "common/failure.h"
#include "recorder/layout_rules.h"
#include "recorder/result_rules.h"
#include "recorder/status_texts.h"
#include "recorder/windows/chart_window.h"
#include "recorder/windows/panel_bar.h"
#include "recorder/windows/record_grid.h"
#include "recorder/windows/record_table_model.h"
#include "recorder/windows/recorder_dialogs.h"
#include "ui/fonts.h"
#include "ui/progress_dialog.h"
#include "ui/qt_text.h"

#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>

namespace vantrel {
namespace {

// The title line fills the room above the table: its 20 px font needs more than 20 px of
// height for the glyphs' lowest row.
constexpr int kTitleTop = 0;
constexpr int kTitleHeight = 24;
constexpr int kTableLeft = 16;
constexpr int kTableTop = 24;

} // namespace

RecorderWindow::RecorderWindow(UserDialogs& dialogs, RecorderKind kind)
    : WindowBase(dialogs, QString::fromUtf8(kindInfo(kind).caption),
                 QSize(kindInfo(kind).clientWidth, kindInfo(kind).clientHeight), FrameKind::Window),
      kind_(kind) {
    // The window grows and shrinks with the table the user sizes, whatever the screen.
    setScrollsWhenTooLarge(false);
}

RecorderWindow::~RecorderWindow() {
    if (!grid) return;
    // The store goes before the widgets do: the grid and its editor must not reach it after.
    disconnect(grid, nullptr, this, nullptr);
    grid->dropEditor();
    delete grid;
}

void RecorderWindow::buildContents() {
    createTitleAndTable();
    createStatusBars();
    createMenus();
    createGridMenu();
    applyLayout();
}

void RecorderWindow::createTitleAndTable() {
    titleLabel = new QLabel(QString::fromUtf8(info().name), client());
    titleLabel->setObjectName(QStringLiteral("title"));
    titleLabel->setAccessibleDescription(QStringLiteral("标题"));
    titleLabel->setFont(heitiFont(20));
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setTextFormat(Qt::PlainText);

    grid = new RecordGrid(client());
    grid->setObjectName(QStringLiteral("tavke"));
    grid->setAccessibleName(QStringLiteral("记录表格"));
    model_ = new RecordTableModel(document_.table, this);
    grid->setModel(model_);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid->setCornerButtonEnabled(false);
    grid->setWordWrap(false);

    QHeaderView* titles = grid->horizontalHeader();
    titles->setMinimumSectionSize(0);
    titles->setSectionResizeMode(QHeaderView::Interactive);
    titles->setSectionsClickable(false);
    titles->setHighlightSections(false);
    titles->setStretchLastSection(false);
    connect(titles, &QHeaderView::sectionResized, this,
            [this](int section, int, int width) { keepColumnWidth(section, width); });
    connect(grid, &RecordGrid::numberColumnDragged, this, [this](int width) {
        // Like the other columns' widths: the layout a save writes; the panels keep theirs.
        recordDrag([&] {
            document_.table.layout.columnWidths[0] = width;
            applyColumnWidths();
        });
    });

    QHeaderView* numbers = grid->verticalHeader();
    numbers->setMinimumSectionSize(0);
    numbers->setSectionResizeMode(QHeaderView::Fixed);
    numbers->setSectionsClickable(false);
    numbers->setHighlightSections(false);
    numbers->setDefaultAlignment(Qt::AlignCenter);

    connect(grid, &RecordGrid::cellEdited, this, [this](int column, int row, const QString& text) {
        run([&] { onCellEdited(column, row, text); });
    });
    grid->setCurrentIndex(model_->index(0, 0));
}

void RecorderWindow::createStatusBars() {
    const auto& layoutWidths = kLayoutPanelWidths;
    const auto& columnWidths = info().columnWidthPanelWidths;
    sizeBar = new PanelBar(client(), "stat1", QStringLiteral("表格尺寸状态栏"),
                           std::vector<int>(layoutWidths.begin(), layoutWidths.end()));
    columnWidthBar = new PanelBar(client(), "stat2", QStringLiteral("列宽状态栏"),
                                  std::vector<int>(columnWidths.begin(), columnWidths.end()));
    introBar = new PanelBar(client(), "stat3", QStringLiteral("简介状态栏"), {kIntroPanelWidth});
    columnWidthBar->setText(0, QString::fromUtf8(kColumnWidthCaption));
    introBar->setText(0, QString::fromUtf8(info().introStart));
    placeStatusBars();
}

void RecorderWindow::placeStatusBars() {
    const int width = client()->width();
    const int bottom = client()->height();
    titleLabel->setGeometry(0, kTitleTop, width, kTitleHeight);
    introBar->setGeometry(0, bottom - PanelBar::kHeight, width, PanelBar::kHeight);
    columnWidthBar->setGeometry(0, bottom - 2 * PanelBar::kHeight, width, PanelBar::kHeight);
    sizeBar->setGeometry(0, bottom - 3 * PanelBar::kHeight, width, PanelBar::kHeight);
}

// ---- layout -------------------------------------------------------------------------------

void RecorderWindow::applyLayout() {
    const TableLayout& layout = document_.table.layout;
    grid->setGeometry(kTableLeft, kTableTop, std::max(layout.width, 0), std::max(layout.height, 0));
    const int rowHeight = std::max(layout.defaultRowHeight, 0);
    grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    // The title row is one row of the table and has the same height.
    grid->horizontalHeader()->setFixedHeight(rowHeight);
    applyColumnWidths();
}

void RecorderWindow::applyColumnWidths() {
    const auto& widths = document_.table.layout.columnWidths;
    applyingLayout_ = true;
    QHeaderView* numbers = grid->verticalHeader();
    numbers->setVisible(widths[0] > 0);
    numbers->setFixedWidth(std::max(widths[0], 0));
    for (int column = 1; column < RecordTable::kColumns; ++column) {
        grid->horizontalHeader()->resizeSection(column - 1, std::max(widths[column], 0));
    }
    applyingLayout_ = false;
}

void RecorderWindow::keepColumnWidth(int section, int width) {
    // A width the user dragged belongs to the layout that a save writes.
    if (!applyingLayout_) recordDrag([&] { document_.table.layout.columnWidths[section + 1] = width; });
}

void RecorderWindow::recordDrag(const std::function<void()>& change) {
    // A drag reports every pixel; the pixels of drags with no other step between are one step.
    const bool sameDrag = history_.canUndo() && history_.generation() == dragGeneration_;
    run([&] { recordStep("调整列宽", change, sameDrag); });
    if (history_.undoName() == "调整列宽") dragGeneration_ = history_.generation();
}

void RecorderWindow::setOuterSize(int height, int width) {
    // The frame and the menu bar are what the outer size holds beyond the client area.
    const QMargins frame = windowFrame();
    const int menuHeight = menuBar()->sizeHint().height();
    resizeClient(
        QSize(width - frame.left() - frame.right(), height - frame.top() - frame.bottom() - menuHeight));
}

void RecorderWindow::resizeClient(QSize size) {
    setClientSize(size.expandedTo(QSize(1, 1)));
    layout()->activate();
    placeStatusBars();
    centreOnDesktop();
}

int RecorderWindow::outerHeight() const {
    return outerSize().height();
}
int RecorderWindow::outerWidth() const {
    return outerSize().width();
}

// ---- table and selection ------------------------------------------------------------------

void RecorderWindow::tableChanged() {
    const QModelIndex current = grid->currentIndex();
    const int row = current.isValid() ? current.row() : 0;
    const int column = current.isValid() ? current.column() : 0;
    grid->dropEditor();
    model_->refresh();
    grid->verticalHeader()->viewport()->update();
    const QModelIndex kept = model_->index(std::min(row, model_->rowCount() - 1), column);
    // When the current row went away the selection moves to the last data row.
    if (kept != grid->currentIndex() || !grid->selectionModel()->isSelected(kept)) {
        grid->selectionModel()->setCurrentIndex(kept, QItemSelectionModel::ClearAndSelect);
    }
    emit tableRewritten();
}

int RecorderWindow::currentRow() const {
    const QModelIndex current = grid->currentIndex();
    return current.isValid() ? std::clamp(current.row() + 1, 1, document_.table.dataRows()) : 1;
}

void RecorderWindow::setCurrentRow(int row) {
    const int column = std::max(grid->currentIndex().column(), 0);
    grid->setCurrentIndex(model_->index(std::clamp(row, 1, document_.table.dataRows()) - 1, column));
}

// ---- status panels ------------------------------------------------------------------------

void RecorderWindow::refreshRowTotalPanel() {
    sizeBar->setText(0, qt(rowTotalText(document_.table.dataRows())));
}
void RecorderWindow::refreshTableHeightPanel() {
    sizeBar->setText(1, qt(tableHeightText(document_.table.layout.height)));
}
void RecorderWindow::refreshTableWidthPanel() {
    sizeBar->setText(2, qt(tableWidthText(document_.table.layout.width)));
}
void RecorderWindow::refreshRowHeightPanel() {
    sizeBar->setText(3, qt(rowHeightText(document_.table.layout.defaultRowHeight)));
}

void RecorderWindow::refreshLayoutPanels() {
    refreshTableHeightPanel();
    refreshTableWidthPanel();
    refreshRowHeightPanel();
}

void RecorderWindow::refreshColumnWidthPanels() {
    const auto& widths = document_.table.layout.columnWidths;
    columnWidthBar->setText(1, qt(numberColumnText(widths[0])));
    for (int column = 1; column < RecordTable::kColumns; ++column) {
        columnWidthBar->setText(column + 1, qt(dataColumnText(info(), column, widths[column])));
    }
}

void RecorderWindow::refreshIntroPanel() {
    setIntroPanel(qt(introPanelText(document_.properties.intro)));
}

QString RecorderWindow::titleLine() const {
    return titleLabel->text();
}
void RecorderWindow::setTitleLine(const QString& text) {
    titleLabel->setText(text);
    if (chart_) chart_->setTitle(text);
}
QString RecorderWindow::introPanel() const {
    return introBar->text(0);
}
void RecorderWindow::setIntroPanel(const QString& text) {
    introBar->setText(0, text);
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
        refreshRowTotalPanel();
        refreshLayoutPanels();
        refreshColumnWidthPanels();
    };
    // Showing again resets the column widths a save writes: a step like any other change,
    // so that undoing the steps before it still leads back. The first showing only fills
    // the panels.
    if (shownBefore_)
        run([&] { recordStep("恢复列宽", resetWidths); });
    else
        resetWidths();
    shownBefore_ = true;
}

void RecorderWindow::clearData() {
    recordStep("清除", [this] {
        document_.table.clearData(1, document_.table.rowCount());
        tableChanged();
    });
}

void RecorderWindow::onCellEdited(int column, int row, const QString& text) {
    if (row < 1 || row > document_.table.dataRows()) return;
    // Each keystroke reports the cell; the keystrokes of one editor, and its closing report,
    // make one step, as long as no other step came between.
    CellEditor* editor = grid->openEditor();
    const bool sameEditing = editor && editor == stepEditor_ && history_.generation() == stepGeneration_;
    const unsigned generationBefore = history_.generation();
    auto rememberEditor = [&] {
        if (history_.generation() == generationBefore) return;
        stepEditor_ = editor;
        stepGeneration_ = history_.generation();
    };
    try {
        recordStep(
            "编辑单元格", [&] { editCell(column, row, text.toStdString()); }, sameEditing);
    } catch (...) {
        rememberEditor();
        throw;
    }
    rememberEditor();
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
    CellEditor* editor = grid->openEditor();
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
    chart_->setTitle(titleLine());
    chart_->showWindow();
}

// ---- row commands -------------------------------------------------------------------------

void RecorderWindow::finishRowCommand() {
    tableChanged();
    refreshRowTotalPanel();
}

void RecorderWindow::addRow() {
    recordStep("添加一行", [this] {
        document_.table.addRow(currentRow());
        finishRowCommand();
    });
}

void RecorderWindow::deleteRow() {
    recordStep("删除一行", [this] {
        document_.table.deleteRow(currentRow());
        finishRowCommand();
    });
}

void RecorderWindow::deleteAllRows() {
    recordStep("删除所有行", [this] {
        document_.table.deleteAllRows();
        finishRowCommand();
    });
}

// ---- number column and default format -----------------------------------------------------

void RecorderWindow::showNumbers() {
    recordStep("显示编号", [this] {
        showNumberColumn(document_.table.layout);
        applyColumnWidths();
    });
}

void RecorderWindow::hideNumbers() {
    recordStep("隐藏编号", [this] {
        hideNumberColumn(document_.table.layout);
        applyColumnWidths();
    });
}

void RecorderWindow::restoreDefaultFormat() {
    recordStep("恢复默认格式", [this] {
        setOuterSize(kDefaultOuterHeight, kDefaultOuterWidth);
        document_.table.layout = TableLayout{};
        applyLayout();
        document_.table.numberRows(1, document_.table.rowCount());
        grid->verticalHeader()->viewport()->update();
        refreshLayoutPanels();
        refreshColumnWidthPanels();
        centreOnDesktop();
    });
}

// ---- what the dialogs ask for ------------------------------------------------------------

RecorderDialogs& RecorderWindow::recorderDialogs() const {
    Q_ASSERT(recorderDialogs_);
    return *recorderDialogs_;
}

void RecorderWindow::insertRows(int at, int count) {
    recordStep("添加多行", [&] {
        document_.table.addRows(at, count);
        finishRowCommand();
    });
}

void RecorderWindow::deleteRows(int first, int last) {
    recordStep("删除多行", [&] {
        document_.table.deleteRows(first, last);
        finishRowCommand();
    });
}

void RecorderWindow::setColumnWidths(const std::array<int, 4>& widths) {
    recordStep("设置列宽", [&] {
        document_.table.layout.columnWidths = widths;
        applyLayout();
        refreshColumnWidthPanels();
    });
}

void RecorderWindow::setSize(SizeSetting setting, int pixels) {
    const char* const names[] = {"设置行高", "设置表格高度", "设置表格宽度"};
    recordStep(names[static_cast<int>(setting)], [&] { applySize(setting, pixels); });
}

void RecorderWindow::applySize(SizeSetting setting, int pixels) {
    TableLayout& layout = document_.table.layout;
    switch (setting) {
    case SizeSetting::RowHeight:
        layout.defaultRowHeight = pixels;
        applyLayout();
        refreshRowHeightPanel();
        break;
    case SizeSetting::TableHeight:
        layout.height = pixels;
        applyLayout();
        resizeClient(QSize(client()->width(), clientHeightForTable(info(), pixels)));
        refreshTableHeightPanel();
        break;
    case SizeSetting::TableWidth:
        layout.width = pixels;
        applyLayout();
        resizeClient(QSize(clientWidthForTable(info(), pixels), client()->height()));
        refreshTableWidthPanel();
        break;
    }
}

DocumentProperties RecorderWindow::shownProperties() const {
    DocumentProperties shown = document_.properties;
    shown.title = titleLine().toStdString();
    shown.intro = introFromPanel(introPanel().toStdString());
    return shown;
}

void RecorderWindow::setProperties(const DocumentProperties& properties) {
    recordStep("属性", [&] {
        document_.properties = properties;
        setTitleLine(qt(properties.title));
        refreshIntroPanel();
    });
}

void RecorderWindow::fill(const char* name, int rowTotal,
                          const std::function<void(const FillTarget&)>& fill) {
    ProgressDialog progress(this, QStringLiteral("正在添加数据……"));
    recordStep(name, [&] {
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
        if (document_.table.rowCount() != rowsBefore) refreshRowTotalPanel();
        throw;
    }
    tableChanged();
    if (document_.table.rowCount() != rowsBefore) refreshRowTotalPanel();
}

// ---- properties ---------------------------------------------------------------------------

void RecorderWindow::showProperties() {
    // Opening changes nothing: the dialog shows what the title line and the intro panel show,
    // and only its 确定 stores them, as one step when they differ from what is stored.
    recorderDialogs().openProperties(*this);
}

} // namespace vantrel
