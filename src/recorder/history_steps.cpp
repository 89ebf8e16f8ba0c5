/*
 * Maps each kind of history step to the caption it is shown under. The captions are string
 * literals, so the returned pointer stays valid for the whole run and must not be freed.
 */
#include "recorder/history_steps.h"

namespace vantrel {

// The one table of the steps' names: a switch, so that a new step without a name does not
// build.
const char* stepCaption(StepKind step) {
    // Leave out a default label: it would silence the compiler's check for enumerators without a
    // case.
    switch (step) {
    case StepKind::EditCell:
        return "编辑单元格";
    case StepKind::AddRow:
        return "添加一行";
    case StepKind::DeleteRow:
        return "删除一行";
    case StepKind::DeleteAllRows:
        return "删除所有行";
    case StepKind::Clear:
        return "清除";
    case StepKind::AddRows:
        return "添加多行";
    case StepKind::DeleteRows:
        return "删除多行";
    case StepKind::ValueFill:
        return "批量添加值";
    case StepKind::IncrementingFill:
        return "递增添加值";
    case StepKind::RandomFill:
        return "批量添加随机数";
    case StepKind::Paste:
        return "粘贴";
    case StepKind::Open:
        return "打开";
    case StepKind::Append:
        return "添加";
    case StepKind::SetRowHeight:
        return "设置行高";
    case StepKind::SetTableHeight:
        return "设置表格高度";
    case StepKind::SetTableWidth:
        return "设置表格宽度";
    case StepKind::SetColumnWidths:
        return "设置列宽";
    // Showing and hiding are separate kinds, so the caption alone tells which way the step went.
    case StepKind::ShowNumbers:
        return "显示编号";
    case StepKind::HideNumbers:
        return "隐藏编号";
    case StepKind::RestoreDefaultFormat:
        return "恢复默认格式";
    case StepKind::Properties:
        return "属性";
    case StepKind::DragColumnWidth:
        return "调整列宽";
    case StepKind::ResetColumnWidths:
        return "恢复列宽";
    }
    // Reached only by a value that no case lists; callers then get an empty text, not a null
    // pointer.
    return "";
}

} // namespace vantrel
