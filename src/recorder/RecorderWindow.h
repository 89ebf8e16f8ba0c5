// The twin recorder windows' one implementation: a record table over the core store, three
// status bars and the full menu bar. TForm3 and TForm4 only choose the kind. All of these
// are built on first showing (see FormBase::ensureBuilt).
#pragma once

#include "app/form_base.h"
#include "recorder/record_table.h"
#include "recorder/recorder_kind.h"

class QLabel;

namespace vantrel {

struct Forms;
struct DocumentProperties;
class PanelBar;
class RecordGrid;
class RecordTableModel;

class RecorderWindow : public FormBase {
    Q_OBJECT
  public:
    RecorderWindow(AppContext& context, RecorderKind kind);
    ~RecorderWindow() override;

    RecorderKind kind() const { return kind_; }
    const RecorderKindInfo& info() const { return kindInfo(kind_); }
    RecordTable& table() { return table_; }
    const RecordTable& table() const { return table_; }

    // Tells the view that a command wrote the store directly: cells, RowCount or both.
    // The current cell stays on a data row.
    void tableChanged();
    // Pushes table().layout (height, width, row height, column widths) to the view.
    void applyLayout();
    // The window's outer size, frame included; the window is centred again.
    void setOuterSize(int height, int width);
    int outerHeight() const;
    int outerWidth() const;

    // The row of the current cell, always a data row; setting it clamps to 1..n.
    int currentRow() const;
    void setCurrentRow(int row);

    // Status panels, each rebuilt from the current values.
    void refreshRowTotalPanel();     // stat1 0
    void refreshTableHeightPanel();  // stat1 1
    void refreshTableWidthPanel();   // stat1 2
    void refreshRowHeightPanel();    // stat1 3
    void refreshLayoutPanels();      // stat1 1..3
    void refreshColumnWidthPanels(); // stat2 1..4
    void refreshIntroPanel();        // stat3 0 from the kind's Intro property

    // The kind's four document properties, owned by the properties dialog.
    DocumentProperties& properties();

    // The title line and the intro panel: what the properties and file commands write.
    QString titleLine() const;
    void setTitleLine(const QString& text);
    QString introPanel() const;
    void setIntroPanel(const QString& text);

    // The controls, named as in the designs.
    QLabel* title = nullptr;
    RecordGrid* tavke = nullptr;
    PanelBar *stat1 = nullptr, *stat2 = nullptr, *stat3 = nullptr;

    // Menu handlers.
    void readingClick(); // defined with the record files
    void savingClick();  // defined with the record files
    void addingClick();  // defined with the record files
    void propertyshowingClick();
    void clearingClick();
    void addrowClick();
    void delrowClick();
    void deleteAllRowsClick(); // delcolallClick / delrowallClick
    void addmorerowClick();
    void delmorerowClick();
    void setrowheightClick();
    void setcolwidthClick();
    void showidClick();
    void hideidClick();
    void settableheightClick();
    void settablewidthClick();
    void resumeClick();
    void valaddconbybatchClick();
    void valaddvarbybatchClick();
    void randomFillClick(); // valaddrandomClick / varaddrandomClick

    // The cell-edit notification: runs the kind's result rule for the user's edit of a cell.
    void tavkeSetEditText(int column, int row, const QString& text);

  protected:
    void buildContents() override;
    void FormShow() override;
    bool event(QEvent* event) override;

  private:
    void createTitleAndTable();
    void createStatusBars();
    void createMenus();
    void placeStatusBars();
    void applyColumnWidths();
    void keepColumnWidth(int section, int width);
    void finishRowCommand();

    RecorderKind kind_;
    RecordTable table_;
    RecordTableModel* model_ = nullptr;
    bool applyingLayout_ = false;
};

// The recorder that a dialog's callerunit names: exactly "Unit3" or "Unit4", else nullptr.
RecorderWindow* recorderFor(Forms& forms, const QString& callerunit);
// The recorder of a kind.
RecorderWindow* recorderOf(Forms& forms, RecorderKind kind);

} // namespace vantrel
