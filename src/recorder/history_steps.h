// The steps of a recorder's undo history: what each command that changes the document is
// called in the grid menu's 撤销 and 重做 items, and the key by which the next keystrokes of
// one cell's editing, or the next pixels of a column drag, join the step they belong to.
#pragma once

namespace vantrel {

// One per command that changes the document; each is named as its menu item or dialog names
// it (stepCaption).
enum class StepKind {
    EditCell,
    AddRow,
    DeleteRow,
    DeleteAllRows,
    Clear,
    AddRows,
    DeleteRows,
    ValueFill,
    IncrementingFill,
    RandomFill,
    Paste,
    Open,
    Append,
    SetRowHeight,
    SetTableHeight,
    SetTableWidth,
    SetColumnWidths,
    ShowNumbers,
    HideNumbers,
    RestoreDefaultFormat,
    Properties,
    DragColumnWidth,
    ResetColumnWidths,
};

// The step's name after 撤销 and 重做: "编辑单元格" for EditCell.
const char* stepCaption(StepKind step);

// A step that carries a key joins the last step kept when that one carried the same key and
// no other step, undo or redo came between: one cell editor's keystrokes (the session tells
// editors apart) or the pixels of column drags make one step.
struct MergeKey {
    StepKind step;
    unsigned session = 0;

    bool operator==(const MergeKey&) const = default;
};

} // namespace vantrel
