// The batch result refresh: how the three fills bring the result column up to date after
// writing cells themselves. Unlike the cell-edit rules it has no clearing test: it computes
// every row whose operand and exponent (or index) cells both hold text.
#pragma once

#include "common/progress.h"
#include "recorder/recorder_kind.h"

#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

class RecordTable;

// The batch power rule. A negative base gets "-" and the power of its magnitude for an
// exponent that does not halve to a whole number; when it does, the positive power, as the
// cell-edit rule gives it ("-2", "2" -> "4").
std::string batchPowerResult(std::string_view a, std::string_view b);

// The result text the kind's batch rule writes for operands a and b; nothing when the row is
// left as it is (an operand missing, or a negative radicand under an even index).
std::optional<std::string> batchResult(RecorderKind kind, std::string_view a, std::string_view b);

// Throws what the kind's batch rule throws for operands of these values, without making the
// result's text: how a paste makes sure, before it writes anything, that its refresh will not
// fail.
void checkBatchValues(RecorderKind kind, double a, double b);

// Refreshes the result cells of rows first..last in ascending order, never past the table's
// current last data row. A reading or arithmetic Failure ends the refresh at that row; rows
// before it keep their new results.
void refreshResults(RecorderKind kind, RecordTable& table, int first, int last,
                    Progress& progress = noProgress());

} // namespace vantrel
