// The automatic result column: the rules that the cell-edit notification runs for the
// user's own edits, and the two computations that the batch fills reuse.
// Number reading and arithmetic failures propagate as Failure with their exact messages.
#pragma once

#include "recorder/recorder_kind.h"

#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

class RecordTable;

// The record table's key filter (tavkeKeyPress): digits, ".", "-" and Backspace pass,
// wherever they stand; every other character is discarded.
bool cellKeyPasses(char32_t typed, std::string_view currentText);

// The clearing test of an edited text: empty, a lone "-", or a "-" that is not its first
// character ("5-", "1-2"); a text that begins with "-" never meets the last condition.
bool callsForClearing(std::string_view edited);

// Power(base, exponent) as a double; a negative whole exponent divides 1 by the positive
// power, which must itself fit a double.
double powerValue(double base, double exponent);
// |radicand| to the power 1/index. An even index has no real root of a negative number
// (nothing); a fractional index counts as odd.
std::optional<double> rootMagnitude(double radicand, double index);

// Power(value of a, value of b) in the general number format.
std::string powerComputation(std::string_view a, std::string_view b);
// The same for values already read; the batch power rule takes negative bases through it.
std::string powerOfValues(double base, double exponent);
// The root of the value of a with index the value of b; nothing for a negative radicand
// with an even index (the result cell then keeps what it held).
std::optional<std::string> rootComputation(std::string_view a, std::string_view b);

// The kind's result for operands already read: Power(a, b), or the root of a with index b;
// nothing for a negative radicand with an even index. Throws the arithmetic failures as the
// rules do. The chart draws its curves with it.
std::optional<double> resultValue(RecorderKind kind, double a, double b);

// What the kind's cell-edit rule does with the result cell when the text `edited` was just
// typed into a row holding operands a and b: nothing (the cell keeps its text) or the new
// text, "" clearing it.
std::optional<std::string> editedResult(RecorderKind kind, std::string_view a, std::string_view b,
                                        std::string_view edited);

// Runs the kind's rule for the edited row of the table, whose cell already holds `edited`.
void applyResultRule(RecorderKind kind, RecordTable& table, int row, std::string_view edited);

} // namespace vantrel
