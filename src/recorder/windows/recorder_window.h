// The recorder window, one implementation for both kinds (乘方记录器 and 开方记录器): a record
// table over the window's own document, three status bars and the full menu bar. What differs
// between the two is the kind's table (recorder_kind.h). The window's controls are built on
// first showing (see WindowBase::ensureBuilt); they carry the design's short names as object
// names (title, tavke, stat1, stat2, stat3, tavkeMenu), by which tests find them.
//
// The window coordinates: each command changes the document as one step of its history, names
// the parts of the shown state it refreshes (shown_document.h), and the panels show them. The
// dialogs the menus open act on the recorder only through the intent methods below.
//
// Its parts are spread over files of their own: the menus (recorder_menus.cpp), the record-file
// commands (record_file_commands.cpp), the clipboard (recorder_clipboard.cpp) and undo and redo
// (recorder_history.cpp); the title line and status bars are RecorderPanels.
#pragma once

#include "recorder/fills.h"
#include "recorder/history_steps.h"
#include "recorder/record_document.h"
#include "recorder/recorder_kind.h"
#include "recorder/row_layout_rules.h"
#include "recorder/table_history.h"
#include "ui/window_base.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

class QMenu;

namespace vantrel {

struct CellRange;
class ChartWindow;
class HistoryItems;
class RecordGrid;
class RecordTableModel;
class RecorderDialogs;
class RecorderPanels;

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
    // what it wrote, also when it fails midway. `step` names it in the history.
    void fill(StepKind step, int rowTotal, const std::function<void(const FillTarget&)>& fill);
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
    // Rebuilds the named parts of the shown state from the document and shows them; the
    // other parts keep what they showed.
    void refreshPanels(ShownParts parts);

    // The row of the current cell, always a data row; setting it clamps to 1..n.
    int currentRow() const;
    void setCurrentRow(int row);

    // ---- undo and redo (recorder_history.cpp) ----------------------------------------------

    // Every command that changes the document is one step of its history; the grid's context
    // menu and Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z take the steps back and forth.
    const TableHistory& history() const { return history_; }
    void setUndoBudget(std::size_t bytes);
    void clearHistory();
    void undo(); // 撤销
    void redo(); // 重做

    // The chart of the table (图表, from the grid's context menu), made on first use.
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
    void createTable();
    void createMenus();
    void createGridMenu();
    RecorderDialogs& recorderDialogs() const;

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
    void showChart();            // 图表
    // The grid's context menu and its shortcuts, which act while the grid itself has the
    // focus: in an open cell editor the key filter discards Ctrl+C, Ctrl+V and Ctrl+A.
    void copyCells();      // 复制: the selected cells as tab-separated text and as an HTML table
    void pasteCells();     // 粘贴: the clipboard's text from the selected cell on
    void selectAllCells(); // 全选: every data cell

    // A row command's end: the table shows its rows, the row total is refreshed.
    void finishRowCommand();
    // Runs a command that writes the table itself and shows what it wrote, also when it fails
    // midway; a Warning means nothing was written.
    void changeTable(const std::function<void()>& change);
    void applyColumnWidths();
    void applySize(SizeSetting setting, int pixels);
    // The user's edit of a cell: the kind's result rule runs on it.
    void onCellEdited(int column, int row, const QString& text);
    void editCell(int column, int row, const std::string& edited);
    // The user dragged a column's border (RecordGrid::columnDragged).
    void keepDraggedWidth(int column, int width);

    // The client area a window of this outer size, frame and menu bar included, has.
    ClientSize clientSizeForOuter(int height, int width) const;
    // Sets the shown client size and sizes the window to it, centred again.
    void resizeTo(ClientSize size);
    // Sizes the window to a size the shown state already holds (after undo, redo or a refusal).
    void resizeClient(ClientSize size);

    // ---- undo and redo (recorder_history.cpp) ----------------------------------------------

    // Runs `change` as one step of the history; inside another step it is part of that one.
    // With a key it may join the last step (see MergeKey).
    void recordStep(StepKind step, const std::function<void()>& change);
    void recordStep(const MergeKey& key, const std::function<void()>& change);
    void runStep(StepKind step, std::optional<MergeKey> key, const std::function<void()>& change);
    // Shows the document as undo, redo or a refused step left it; `before` is what was shown.
    void showAgain(const ShownDocument& before);
    void createUndoItems();
    void refreshUndoItems();

    RecorderKind kind_;
    RecordDocument document_;
    RecorderDialogs* recorderDialogs_ = nullptr;
    RecordGrid* grid_ = nullptr;
    QMenu* gridMenu_ = nullptr;
    RecordTableModel* model_ = nullptr;
    std::unique_ptr<RecorderPanels> panels_;
    // The recorder owns its chart: the chart reads this window's table and must not outlive it,
    // and the window set keeps its fixed fifteen windows.
    std::unique_ptr<ChartWindow> chart_;

    bool shownBefore_ = false;
    TableHistory history_;
    std::unique_ptr<HistoryItems> historyItems_;
};

} // namespace vantrel
