// The names the grid menu's 撤销 and 重做 give each step: its menu item's or dialog's, exactly,
// and no two steps alike.
#include "recorder/history_steps.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace vantrel {
namespace {

// Checks the caption of each listed step against a literal text and collects the captions to show
// that no two are equal. The list is written by hand, so a new StepKind is covered only once it is
// added here.
TEST(HistorySteps, EachStepIsNamedAsTheCommandThatMakesIt) {
    const std::pair<StepKind, const char*> steps[] = {
        {StepKind::EditCell, "编辑单元格"},
        {StepKind::AddRow, "添加一行"},
        {StepKind::DeleteRow, "删除一行"},
        {StepKind::DeleteAllRows, "删除所有行"},
        {StepKind::Clear, "清除"},
        {StepKind::AddRows, "添加多行"},
        {StepKind::DeleteRows, "删除多行"},
        {StepKind::ValueFill, "批量添加值"},
        {StepKind::IncrementingFill, "递增添加值"},
        {StepKind::RandomFill, "批量添加随机数"},
        {StepKind::Paste, "粘贴"},
        {StepKind::Open, "打开"},
        {StepKind::Append, "添加"},
        {StepKind::SetRowHeight, "设置行高"},
        {StepKind::SetTableHeight, "设置表格高度"},
        {StepKind::SetTableWidth, "设置表格宽度"},
        {StepKind::SetColumnWidths, "设置列宽"},
        {StepKind::ShowNumbers, "显示编号"},
        {StepKind::HideNumbers, "隐藏编号"},
        {StepKind::RestoreDefaultFormat, "恢复默认格式"},
        {StepKind::Properties, "属性"},
        {StepKind::DragColumnWidth, "调整列宽"},
        {StepKind::ResetColumnWidths, "恢复列宽"},
    };
    // Holds std::string so that equal texts merge even when they lie at different addresses; 23
    // steps with one shared caption would give 22 names and fail the size check.
    std::set<std::string> names;
    for (const auto& [step, caption] : steps) {
        EXPECT_STREQ(stepCaption(step), caption);
        names.insert(stepCaption(step));
    }
    EXPECT_EQ(names.size(), std::size(steps));
}

} // namespace
} // namespace vantrel
