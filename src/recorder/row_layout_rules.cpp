#include "recorder/row_layout_rules.h"

#include "common/failure.h"
#include "common/number_text.h"

#include <algorithm>
#include <cstdint>

namespace vantrel {
namespace {

// "Empty or 0": the field's text is tested, not its prompt, so a prompt still standing
// reaches the integer reading and fails there. A negative value can only be pasted in; it
// is no row and no width either and is refused like 0.
int positiveValue(std::string_view text, const char* message) {
    if (text.empty()) throw Warning(message);
    const int value = readInteger(text);
    if (value < 1) throw Warning(message);
    return value;
}

// The table's data rows, or the row total when no table is named.
int rowLimit(int rowtotal, const RecordTable* table) {
    return table ? std::min(rowtotal, table->dataRows()) : rowtotal;
}

} // namespace

RowInsertion checkRowInsertion(std::string_view countText, std::string_view atText, int rowtotal,
                               const RecordTable* table) {
    const int count = positiveValue(countText, "增加的行数不能为空或0！");
    const int at = positiveValue(atText, "增加行的起始位置不能为空或0！");
    if (at > rowLimit(rowtotal, table)) throw Warning("增加行的起始位置不能大于表格的总行数！");
    if (table && count > RecordTable::kMaxRowCount - table->rowCount()) {
        throw Warning(rowLimitWarning("添加后"));
    }
    return {at, count};
}

RowRange checkRowDeletion(std::string_view beginText, std::string_view endText, int rowtotal,
                          const RecordTable* table) {
    const char* const zero = "删除行的起始位置和结束位置均不能为空或0！";
    const char* const beyond = "删除行的起始位置和结束位置均不能大于表格的总行数！";
    const int first = positiveValue(beginText, zero);
    const int last = positiveValue(endText, zero);
    const int limit = rowLimit(rowtotal, table);
    if (first > limit || last > limit) throw Warning(beyond);
    if (last < first) throw Warning("删除行的起始位置不能大于结束位置！");
    return {first, last};
}

std::string rowTotalNotice(int rowtotal) {
    return "当前表格的总行数是" + integerText(rowtotal) + "行。";
}

namespace {

// Rows are laid end to end in int pixels: 200 px over the largest table stays below 2^31.
// A table larger than 30000 px would put the window beyond the 16-bit coordinates of X11.
const SizeSettingInfo kSettings[] = {
    {SizeSetting::RowHeight,
     "行高",
     "请输入行高",
     "在这里输入行高",
     {"行高的单位为像素，默认行高是20像素，建议您将行高设", "置在18-30之间。"},
     200},
    {SizeSetting::TableHeight,
     "表格高度",
     "请输入表格高度",
     "在这里输入表格高度",
     {"表格高度的单位为像素，默认行高是214像素，您可以根", "据您的需要调整表格高度。"},
     30000},
    {SizeSetting::TableWidth,
     "表格宽度",
     "请输入表格宽度",
     "在这里输入表格宽度",
     {"表格宽度的单位为像素，默认行高是478像素，您可以根", "据您的需要调整表宽高度。"},
     30000},
};

} // namespace

const SizeSettingInfo& sizeSettingInfo(SizeSetting setting) {
    return kSettings[static_cast<int>(setting)];
}

int checkSizeValue(const SizeSettingInfo& info, std::string_view text) {
    const std::string word = info.quantity;
    if (text.empty()) throw Warning(word + "不能为空！");
    const int value = readInteger(text);
    if (value == 0) throw Warning(word + "不能为0！");
    if (value < 1 || value > info.maximum) {
        throw Warning(word + "必须在1到" + integerText(info.maximum) + "像素之间！");
    }
    return value;
}

std::array<int, 4> checkColumnWidths(const std::array<PromptedText, 4>& fields, int tableWidth) {
    const char* const refused = "列宽不能为空或0！";
    std::array<int, 4> widths{};
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].blank()) throw Warning(refused);
        widths[i] = positiveValue(fields[i].text, refused);
        sum += widths[i];
    }
    if (sum > tableWidth) throw Warning("4列的列宽总和不可超过表格宽度！");
    return widths;
}

} // namespace vantrel
