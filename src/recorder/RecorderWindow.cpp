/*
 * Keeps a store (table_), the grid over it and three status bars in step for one recorder kind.
 * Commands change table_ or its layout first, then push the change out: tableChanged for cells and
 * rows, applyLayout or applyColumnWidths for sizes, and the refresh methods for the panels. Edits
 * come back through tavkeSetEditText and dragged widths through keepColumnWidth. The store counts
 * titles as row 0 and row numbers as column 0, while the model counts data cells from 0, so
 * indexes shift by one between them.
 */
#include "recorder/RecorderWindow.h"

#include "app/forms.h"
#include "common/fonts.h"
#include "common/qt_text.h"
#include "recorder/RecordGrid.h"
#include "recorder/RecordTableModel.h"
#include "recorder/TForm3.h"
#include "recorder/TForm4.h"
#include "recorder/dialogs/TForm12.h"
#include "recorder/layout_rules.h"
#include "recorder/panel_bar.h"
#include "recorder/result_rules.h"
#include "recorder/status_texts.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>

namespace vantrel {
namespace {

constexpr int kTitleTop = 2;
constexpr int kTitleHeight = 20;
constexpr int kTableLeft = 16;
// The title ends at 2 + 20 = 22, which leaves two pixels above the table.
constexpr int kTableTop = 24;

} // namespace

// kindInfo(kind) stands here instead of info(), because the base is constructed before kind_ has
// its value.
RecorderWindow::RecorderWindow(AppContext& context, RecorderKind kind)
    : FormBase(context, QString::fromUtf8(kindInfo(kind).caption),
               QSize(kindInfo(kind).clientWidth, kindInfo(kind).clientHeight), FrameKind::Window),
      kind_(kind) {}

RecorderWindow::~RecorderWindow() {
    if (!tavke) return;
    // The store goes before the widgets do: the grid and its editor must not reach it after.
    disconnect(tavke, nullptr, this, nullptr);
    tavke->dropEditor();
    delete tavke;
}

void RecorderWindow::buildContents() {
    // The title and grid come first: createStatusBars places the title along with the bars, and
    // applyLayout sizes the grid.
    createTitleAndTable();
    createStatusBars();
    createMenus();
    applyLayout();
}

void RecorderWindow::createTitleAndTable() {
    title = new QLabel(QString::fromUtf8(info().name), client());
    title->setObjectName(QStringLiteral("title"));
    title->setAccessibleName(QStringLiteral("标题"));
    title->setFont(heitiFont(20));
    title->setAlignment(Qt::AlignCenter);
    // Qt would otherwise guess the format, and a title that holds tags would be drawn as rich
    // text.
    title->setTextFormat(Qt::PlainText);

    tavke = new RecordGrid(client());
    tavke->setObjectName(QStringLiteral("tavke"));
    tavke->setAccessibleName(QStringLiteral("记录表格"));
    model_ = new RecordTableModel(table_, this);
    tavke->setModel(model_);
    tavke->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tavke->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    tavke->setSelectionMode(QAbstractItemView::ContiguousSelection);
    tavke->setSelectionBehavior(QAbstractItemView::SelectItems);
    tavke->setCornerButtonEnabled(false);
    tavke->setWordWrap(false);

    QHeaderView* titles = tavke->horizontalHeader();
    // Without this Qt stops a drag at a minimum taken from the style; here a column can be dragged
    // down to nothing.
    titles->setMinimumSectionSize(0);
    titles->setSectionResizeMode(QHeaderView::Interactive);
    titles->setSectionsClickable(false);
    titles->setHighlightSections(false);
    // Stretching would let Qt resize the last column itself, and keepColumnWidth would store that
    // width as the user's.
    titles->setStretchLastSection(false);
    connect(titles, &QHeaderView::sectionResized, this,
            [this](int section, int, int width) { keepColumnWidth(section, width); });

    QHeaderView* numbers = tavke->verticalHeader();
    numbers->setMinimumSectionSize(0);
    numbers->setSectionResizeMode(QHeaderView::Fixed);
    numbers->setSectionsClickable(false);
    numbers->setHighlightSections(false);
    numbers->setDefaultAlignment(Qt::AlignCenter);

    connect(tavke, &RecordGrid::cellEdited, this, [this](int column, int row, const QString& text) {
        run([&] { tavkeSetEditText(column, row, text); });
    });
    tavke->setCurrentIndex(model_->index(0, 0));
}

void RecorderWindow::createStatusBars() {
    const auto& layoutWidths = kLayoutPanelWidths;
    const auto& columnWidths = info().columnWidthPanelWidths;
    stat1 = new PanelBar(client(), "stat1", QStringLiteral("表格尺寸状态栏"),
                         std::vector<int>(layoutWidths.begin(), layoutWidths.end()));
    stat2 = new PanelBar(client(), "stat2", QStringLiteral("列宽状态栏"),
                         std::vector<int>(columnWidths.begin(), columnWidths.end()));
    stat3 = new PanelBar(client(), "stat3", QStringLiteral("简介状态栏"), {kIntroPanelWidth});
    stat2->setText(0, QString::fromUtf8(kColumnWidthCaption));
    stat3->setText(0, QString::fromUtf8(info().introStart));
    placeStatusBars();
}

void RecorderWindow::placeStatusBars() {
    // Nothing here follows a resize by itself, so a change of the client size must be followed by
    // this call, as in setOuterSize. The bars stack upwards from the bottom edge: stat3, stat2,
    // stat1.
    const int width = client()->width();
    const int bottom = client()->height();
    title->setGeometry(0, kTitleTop, width, kTitleHeight);
    stat3->setGeometry(0, bottom - PanelBar::kHeight, width, PanelBar::kHeight);
    stat2->setGeometry(0, bottom - 2 * PanelBar::kHeight, width, PanelBar::kHeight);
    stat1->setGeometry(0, bottom - 3 * PanelBar::kHeight, width, PanelBar::kHeight);
}

// ---- layout -------------------------------------------------------------------------------

void RecorderWindow::applyLayout() {
    const TableLayout& layout = table_.layout;
    tavke->setGeometry(kTableLeft, kTableTop, std::max(layout.width, 0), std::max(layout.height, 0));
    const int rowHeight = std::max(layout.defaultRowHeight, 0);
    tavke->verticalHeader()->setDefaultSectionSize(rowHeight);
    // The title row is one row of the table and has the same height.
    tavke->horizontalHeader()->setFixedHeight(rowHeight);
    applyColumnWidths();
}

void RecorderWindow::applyColumnWidths() {
    const auto& widths = table_.layout.columnWidths;
    // The flag keeps the resizes below from being written back: a stored width of -5 is shown as
    // 0, and without the flag keepColumnWidth would replace the -5 with 0.
    applyingLayout_ = true;
    QHeaderView* numbers = tavke->verticalHeader();
    numbers->setVisible(widths[0] > 0);
    numbers->setFixedWidth(std::max(widths[0], 0));
    for (int column = 1; column < RecordTable::kColumns; ++column) {
        tavke->horizontalHeader()->resizeSection(column - 1, std::max(widths[column], 0));
    }
    applyingLayout_ = false;
}

void RecorderWindow::keepColumnWidth(int section, int width) {
    // A width the user dragged belongs to the layout that a save writes.
    if (!applyingLayout_) table_.layout.columnWidths[section + 1] = width;
}

void RecorderWindow::setOuterSize(int height, int width) {
    // The frame and the menu bar are what the outer size holds beyond the client area.
    const QMargins frame = windowFrame();
    const int menuHeight = menuBar()->sizeHint().height();
    // An outer width of 800 with 8 pixels of frame on either side gives a client width of 784; a
    // request smaller than the frame gives 1.
    setClientSize(QSize(std::max(width - frame.left() - frame.right(), 1),
                        std::max(height - frame.top() - frame.bottom() - menuHeight, 1)));
    // Runs the pending layout now, so that placeStatusBars reads the new client size and not the
    // old one.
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
    // Read before the refresh, which may leave the view without a current cell.
    const QModelIndex current = tavke->currentIndex();
    const int row = current.isValid() ? current.row() : 0;
    const int column = current.isValid() ? current.column() : 0;
    tavke->dropEditor();
    model_->refresh();
    tavke->verticalHeader()->viewport()->update();
    // With model row 9 current and 5 rows left, min(9, 4) gives model row 4. The model must keep
    // at least one row, or the index is invalid.
    const QModelIndex kept = model_->index(std::min(row, model_->rowCount() - 1), column);
    // When the current row went away the selection moves to the last data row.
    if (kept != tavke->currentIndex() || !tavke->selectionModel()->isSelected(kept)) {
        // Skipped when the cell is already current and selected, so a wider selection stays as it
        // is.
        tavke->selectionModel()->setCurrentIndex(kept, QItemSelectionModel::ClearAndSelect);
    }
}

int RecorderWindow::currentRow() const {
    const QModelIndex current = tavke->currentIndex();
    // Model row 0 is row 1 here. std::clamp needs dataRows() to be at least 1.
    return current.isValid() ? std::clamp(current.row() + 1, 1, table_.dataRows()) : 1;
}

void RecorderWindow::setCurrentRow(int row) {
    const int column = std::max(tavke->currentIndex().column(), 0);
    tavke->setCurrentIndex(model_->index(std::clamp(row, 1, table_.dataRows()) - 1, column));
}

// ---- status panels ------------------------------------------------------------------------

void RecorderWindow::refreshRowTotalPanel() {
    stat1->setText(0, qt(rowTotalText(table_.dataRows())));
}
void RecorderWindow::refreshTableHeightPanel() {
    stat1->setText(1, qt(tableHeightText(table_.layout.height)));
}
void RecorderWindow::refreshTableWidthPanel() {
    stat1->setText(2, qt(tableWidthText(table_.layout.width)));
}
void RecorderWindow::refreshRowHeightPanel() {
    stat1->setText(3, qt(rowHeightText(table_.layout.defaultRowHeight)));
}

void RecorderWindow::refreshLayoutPanels() {
    refreshTableHeightPanel();
    refreshTableWidthPanel();
    refreshRowHeightPanel();
}

void RecorderWindow::refreshColumnWidthPanels() {
    const auto& widths = table_.layout.columnWidths;
    stat2->setText(1, qt(numberColumnText(widths[0])));
    for (int column = 1; column < RecordTable::kColumns; ++column) {
        // Panel 0 holds the caption and panel 1 the number column, so data column 1 goes to panel
        // 2.
        stat2->setText(column + 1, qt(dataColumnText(info(), column, widths[column])));
    }
}

DocumentProperties& RecorderWindow::properties() {
    return forms().Form12->properties(kind_);
}

void RecorderWindow::refreshIntroPanel() {
    setIntroPanel(qt(introPanelText(properties().intro)));
}

QString RecorderWindow::titleLine() const {
    return title->text();
}
void RecorderWindow::setTitleLine(const QString& text) {
    title->setText(text);
}
QString RecorderWindow::introPanel() const {
    return stat3->text(0);
}
void RecorderWindow::setIntroPanel(const QString& text) {
    stat3->setText(0, text);
}

// ---- show, clear and the cell-edit notification ---------------------------------------------

void RecorderWindow::FormShow() {
    table_.setCell(0, 0, "");
    for (int column = 1; column < RecordTable::kColumns; ++column) {
        table_.setCell(column, 0, info().columnTitles[static_cast<std::size_t>(column - 1)]);
    }
    // Only the column widths return to their defaults; table size and row height stay as the
    // layout has them.
    table_.layout.columnWidths = kDefaultColumnWidths;
    applyColumnWidths();
    // The spare row is numbered too, so that adding a row finds its number in place.
    table_.numberRows(1, table_.rowCount());
    tableChanged();
    refreshRowTotalPanel();
    refreshLayoutPanels();
    refreshColumnWidthPanels();
}

void RecorderWindow::clearingClick() {
    table_.clearData(1, table_.rowCount());
    tableChanged();
}

void RecorderWindow::tavkeSetEditText(int column, int row, const QString& text) {
    // With 5 data rows, rows 1 to 5 are taken; the titles in row 0 and the spare row after the
    // data are ignored.
    if (row < 1 || row > table_.dataRows()) return;
    const std::string edited = text.toStdString();
    // The user's edit stays in its cell even when the rule below fails.
    table_.setCell(column, row, edited);
    // Announced before the rule runs, so the view has the edit even if the rule throws.
    model_->rowChanged(row);
    // A copy, taken after the edit is stored: for an edit of column 3 itself, only a change made
    // by the rule counts as one.
    const std::string resultBefore(table_.cell(3, row));
    applyResultRule(kind_, table_, row, edited);
    if (table_.cell(3, row) == resultBefore) return;
    model_->rowChanged(row);
    CellEditor* editor = tavke->openEditor();
    // An editor open on the result cell holds its own text, so the new result is put there too.
    if (editor && editor->column() == 3 && editor->row() == row) editor->setText(qt(table_.cell(3, row)));
}

// ---- row commands -------------------------------------------------------------------------

void RecorderWindow::finishRowCommand() {
    tableChanged();
    refreshRowTotalPanel();
}

void RecorderWindow::addrowClick() {
    table_.addRow(currentRow());
    finishRowCommand();
}

void RecorderWindow::delrowClick() {
    table_.deleteRow(currentRow());
    finishRowCommand();
}

void RecorderWindow::deleteAllRowsClick() {
    table_.deleteAllRows();
    finishRowCommand();
}

// ---- number column and default format -----------------------------------------------------

void RecorderWindow::showidClick() {
    showNumberColumn(table_.layout);
    // Shows or hides the number header by whether widths[0] is now above 0.
    applyColumnWidths();
}

void RecorderWindow::hideidClick() {
    hideNumberColumn(table_.layout);
    applyColumnWidths();
}

void RecorderWindow::resumeClick() {
    setOuterSize(kDefaultOuterHeight, kDefaultOuterWidth);
    // A fresh layout replaces the table size, row height and column widths together; cell texts
    // are kept outside it, so the data stay.
    table_.layout = TableLayout{};
    applyLayout();
    table_.numberRows(1, table_.rowCount());
    tavke->verticalHeader()->viewport()->update();
    refreshLayoutPanels();
    refreshColumnWidthPanels();
    centreOnDesktop();
}

// ---- properties ---------------------------------------------------------------------------

void RecorderWindow::propertyshowingClick() {
    TForm12& dialog = *forms().Form12;
    dialog.recordkind = QString::fromUtf8(info().recordKind);
    // The window is the source for title and intro: both are copied into the properties before the
    // form shows, and introFromPanel takes the intro out of the panel's text.
    properties().title = titleLine().toStdString();
    properties().intro = introFromPanel(introPanel().toStdString());
    dialog.setWindowTitle(QStringLiteral("文件属性 - %1 - Vantrel V1.2").arg(QString::fromUtf8(info().name)));
    dialog.showForm();
}

// ---- registry -----------------------------------------------------------------------------

RecorderWindow* recorderOf(Forms& forms, RecorderKind kind) {
    // Every kind other than Power gets Form4, so a third kind needs its own line here and a place
    // in recorderFor's list.
    if (kind == RecorderKind::Power) return forms.Form3;
    return forms.Form4;
}

RecorderWindow* recorderFor(Forms& forms, const QString& callerunit) {
    for (RecorderKind kind : {RecorderKind::Power, RecorderKind::Root}) {
        if (callerunit == QString::fromUtf8(kindInfo(kind).callerUnit)) return recorderOf(forms, kind);
    }
    return nullptr;
}

} // namespace vantrel
