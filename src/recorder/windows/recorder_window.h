// The recorder window, one implementation for both kinds (乘方记录器 and 开方记录器): a record
// table over the window's own document, three status bars and the full menu bar. What differs
// between the two is the kind's table (recorder_kind.h). The window's controls are built on
// first showing (see WindowBase::ensureBuilt).
//
// The dialogs the menus open act on the recorder only through the intent methods below;
// each updates the document and refreshes the panels it concerns.
#pragma once

#include "recorder/fills.h"
#include "recorder/record_document.h"
#include "recorder/recorder_kind.h"
#include "recorder/row_layout_rules.h"
#include "recorder/table_history.h"
#include "ui/window_base.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <string_view>

class QAction;
class QLabel;
class QMenu;

namespace vantrel {

struct CellRange;
class CellEditor;
class ChartWindow;
class PanelBar;
class RecordGrid;
class RecordTableModel;
class RecorderDialogs;

class RecorderWindow : public WindowBase {
    Q_OBJECT
  public:
    RecorderWindow(UserDialogs& dialogs, RecorderKind kind);
    ~RecorderWindow() override;

    // The dialogs the row, format, data and properties commands open.
    void setRecorderDialogs(RecorderDialogs& dialogs) { recorderDialogs_ = &dialogs; }

    RecorderKind kind() const { return kind_; }
    const RecorderKindInfo& info() const { return kindInfo(kind_); }
    RecordDocument& document() { return document_; }
    const RecordDocument& document() const { return document_; }
    // The document's table. A command that writes it directly calls tableChanged() after.
    RecordTable& table() { return document_.table; }
    const RecordTable& table() const { return document_.table; }

    // ---- what the dialogs ask for --------------------------------------------------------

    // Inserts `count` empty rows before data row `at`.
    void insertRows(int at, int count);
    // Deletes data rows first..last.
    void deleteRows(int first, int last);
    void setColumnWidths(const std::array<int, 4>& widths);
    // A row height, or a table height or width: the window grows or shrinks with its table.
    void setSize(SizeSetting setting, int pixels);
    // The properties as they stand in the title line and the intro panel, which is what the
    // properties dialog shows and resets to.
    DocumentProperties shownProperties() const;
    void setProperties(const DocumentProperties& properties);
    // Runs a fill on the table, told the row total the dialog was opened with, and shows
    // what it wrote, also when it fails midway. `name` names the step in the history.
    void fill(const char* name, int rowTotal, const std::function<void(const FillTarget&)>& fill);
    // Pastes tab-separated text into the selected cells (pasteTabSeparated): columns 1 and 2
    // take the text, a single value fills every selected operand cell, rows past the end are
    // added up to the row limit, and the pasted rows' results are refreshed, all as one step.
    // A paste that would fail anywhere pastes nothing and says why. The pasted cells are
    // selected afterwards.
    void pasteRows(const CellRange& selection, std::string_view text);
    // The paste with its top left field at cell (column, row).
    void pasteRows(int column, int row, std::string_view text);

    // ---- keeping the view in step --------------------------------------------------------

    // Tells the view that a command wrote the store directly: cells, RowCount or both.
    // The current cell stays on a data row.
    void tableChanged();
    // Pushes the layout (height, width, row height, column widths) to the view.
    void applyLayout();
    // The window's outer size, frame included, or its client area's; the window is centred
    // again.
    void setOuterSize(int height, int width);
    void resizeClient(QSize size);
    int outerHeight() const;
    int outerWidth() const;

    // The row of the current cell, always a data row; setting it clamps to 1..n.
    int currentRow() const;
    void setCurrentRow(int row);

    // Status panels, each rebuilt from the current values.
    void refreshRowTotalPanel();     // sizeBar 0
    void refreshTableHeightPanel();  // sizeBar 1
    void refreshTableWidthPanel();   // sizeBar 2
    void refreshRowHeightPanel();    // sizeBar 3
    void refreshLayoutPanels();      // sizeBar 1..3
    void refreshColumnWidthPanels(); // columnWidthBar 1..4
    void refreshIntroPanel();        // introBar 0, from the Intro property

    // The title line and the intro panel, as the properties and file commands write them.
    QString titleLine() const;
    void setTitleLine(const QString& text);
    QString introPanel() const;
    void setIntroPanel(const QString& text);

    // The controls; their object names are the design's short names.
    QLabel* titleLabel = nullptr;       // title
    RecordGrid* grid = nullptr;         // tavke
    PanelBar* sizeBar = nullptr;        // stat1: row total, table height and width, row height
    PanelBar* columnWidthBar = nullptr; // stat2: the four column widths
    PanelBar* introBar = nullptr;       // stat3: the intro

    // ---- the menu commands ---------------------------------------------------------------

    void openRecordFile();       // 打开
    void saveRecordFile();       // 保存
    void appendRecordFile();     // 添加
    void showProperties();       // 属性
    void clearData();            // 清除
    void addRow();               // 添加一行
    void deleteRow();            // 删除一行
    void deleteAllRows();        // 删除所有行
    void showNumbers();          // 显示编号
    void hideNumbers();          // 隐藏编号
    void restoreDefaultFormat(); // 恢复默认格式

    // The grid's context menu and its shortcuts, which act while the grid itself has the
    // focus: in an open cell editor the key filter discards Ctrl+C, Ctrl+V and Ctrl+A.
    void copyCells();      // 复制: the selected cells as tab-separated text and as an HTML table
    void pasteCells();     // 粘贴: the clipboard's text from the selected cell on
    void selectAllCells(); // 全选: every data cell
    QMenu* gridMenu = nullptr;

    // ---- undo and redo (recorder_history.cpp) ----------------------------------------------

    // Every command that changes the document is one step of its history; the grid's context
    // menu and Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z take the steps back and forth.
    const TableHistory& history() const { return history_; }
    void setUndoBudget(std::size_t bytes);
    void clearHistory();
    void undo(); // 撤销
    void redo(); // 重做

    // The cell-edit notification: runs the kind's result rule for the user's edit of a cell.
    void onCellEdited(int column, int row, const QString& text);

    // ---- the chart -----------------------------------------------------------------------

    // 图表, from the grid's context menu: the chart of the table, made on first use.
    void showChart();
    ChartWindow* chart() const { return chart_.get(); }

  signals:
    // The user edited a cell of data row `row`; the row holds the edit and what the result
    // rule made of it, also when the rule failed.
    void rowEdited(int row);
    // A command wrote the table directly (see tableChanged): any cell and the row count may
    // have changed.
    void tableRewritten();

  protected:
    void buildContents() override;
    void onShow() override;
    bool event(QEvent* event) override;

  private:
    void createTitleAndTable();
    void createStatusBars();
    void createMenus();
    void createGridMenu();
    // Runs a command that writes the table itself and shows what it wrote, also when it fails
    // midway; a Warning means nothing was written.
    void changeTable(const std::function<void()>& change);
    void placeStatusBars();
    void applyColumnWidths();
    void keepColumnWidth(int section, int width);
    void finishRowCommand();
    RecorderDialogs& recorderDialogs() const;

    // Runs `change` as one step of the history named `name`, or with `joinLast` as more of
    // the last step. Inside another step it is part of that one.
    void recordStep(const char* name, const std::function<void()>& change, bool joinLast = false);
    void editCell(int column, int row, const std::string& edited);
    void applySize(SizeSetting setting, int pixels);
    void recordDrag(const std::function<void()>& change);
    ShownDocument shownDocument() const;
    void showAgain(const ShownAgain& shown);
    void createUndoItems();
    void refreshUndoItems();

    RecorderKind kind_;
    RecordDocument document_;
    RecorderDialogs* recorderDialogs_ = nullptr;
    RecordTableModel* model_ = nullptr;
    bool applyingLayout_ = false;
    // The recorder owns its chart: the chart reads this window's table and must not outlive it,
    // and the window set keeps its fixed fifteen windows.
    std::unique_ptr<ChartWindow> chart_;

    bool shownBefore_ = false;
    TableHistory history_;
    QAction* undoItem_ = nullptr;
    QAction* redoItem_ = nullptr;
    // The editor whose typing made the last step, and that step's generation: the next
    // keystrokes in the same editor join it, so that one editing session is one step.
    QPointer<CellEditor> stepEditor_;
    unsigned stepGeneration_ = 0;
    // The generation of the last step a column drag made.
    unsigned dragGeneration_ = 0;
};

} // namespace vantrel
