// Squeeze reports read back from the lines of a results text, so that the picture of a squeeze
// can be drawn from any report the text holds, also one read from a results file. The heading
// gives n and a; each step line gives its bracket through its conclusion, "所以K<x<J。" or
// "所以-K>x>-J。".
#pragma once

#include "estimation/result_text.h"
#include "estimation/squeeze_ladder.h"

#include <cstddef>
#include <string>
#include <vector>

namespace vantrel {

struct SqueezeReport {
    // ⟨n⟩ and ⟨a⟩ as the heading writes them.
    std::string indexText;
    std::string radicandText;
    // One ladder for the positive and the negative form; the even form's positive ladder, then
    // its negative one.
    std::vector<SqueezeLadder> ladders;
    // The report's lines in the results text, from its separator up to endLine (excluded).
    std::size_t firstLine;
    std::size_t endLine;
};

// Every report in the lines, in order. A report is a separator line, a heading (with its line
// feed, or followed by the empty line it becomes in a file) and at least one step line; it
// ends at the first line that does not belong to it. Text that is no report is passed over.
std::vector<SqueezeReport> readReports(const ResultText& lines);

// The report that holds line `line`, or the last one when none does; nullptr when there is no
// report at all.
const SqueezeReport* reportAt(const std::vector<SqueezeReport>& reports, std::size_t line);

} // namespace vantrel
