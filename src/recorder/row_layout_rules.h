// The checks of the row and layout dialogs (add rows, delete rows, row height and table
// size, column widths) and the texts of the three size settings. Each check reads its field
// texts in the dialog's fixed order and throws a Warning with the first problem, or the
// integer-reading Failure for a text that is no whole number.
#pragma once

#include "common/prompted_text.h"
#include "recorder/record_table.h"

#include <array>
#include <string>
#include <string_view>

namespace vantrel {

// ---- add and delete several rows ----------------------------------------------------------

struct RowInsertion {
    int at;    // the data row the new rows go before
    int count; // how many empty rows
};

struct RowRange {
    int first;
    int last;
};

// `rowtotal` is the row total the dialog was told when it opened; `table` is the table the
// caller tag names, or nullptr for none. A position is checked against the row total and,
// since the dialog is modeless, against the table's current data rows too.
RowInsertion checkRowInsertion(std::string_view countText, std::string_view atText, int rowtotal,
                               const RecordTable* table);
RowRange checkRowDeletion(std::string_view beginText, std::string_view endText, int rowtotal,
                          const RecordTable* table);

// What the row dialogs' Label2 says at opening: "当前表格的总行数是9行。"
std::string rowTotalNotice(int rowtotal);

// ---- row height, table height and table width ---------------------------------------------

enum class SizeSetting { RowHeight, TableHeight, TableWidth };

struct SizeSettingInfo {
    SizeSetting setting;
    const char* quantity;   // "行高": what the dialog asks for, in its warnings and to screen readers
    const char* caption;    // the dialog's window caption
    const char* groupTitle; // its group box caption
    const char* noteLines[2];
    int maximum; // the largest value accepted, in pixels
};

const SizeSettingInfo& sizeSettingInfo(SizeSetting setting);

// The value of the single-value field: refuses an empty text, 0 and values outside
// 1..maximum, each with the setting's own wording.
int checkSizeValue(const SizeSettingInfo& info, std::string_view text);

// ---- column widths ------------------------------------------------------------------------

// The four widths, for a table `tableWidth` pixels wide. A field that is empty, still holds
// its prompt, or reads below 1 is refused; so is a sum beyond the table's width.
std::array<int, 4> checkColumnWidths(const std::array<PromptedText, 4>& fields, int tableWidth);

} // namespace vantrel
