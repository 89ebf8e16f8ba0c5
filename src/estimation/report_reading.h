// Squeeze reports read back from the lines of a results text, so that the picture of a squeeze
// can be drawn from any report the text holds, also one read from a results file. The heading
// gives n and a; each step line gives its bracket through its conclusion, "所以K<x<J。" or
// "所以-K>x>-J。".
#pragma once

#include "estimation/result_text.h"
#include "estimation/squeeze_ladder.h"

#include <cstddef>
#include <optional>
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
    friend bool operator==(const SqueezeReport&, const SqueezeReport&) = default;
};

// Every report in the lines, in order. A report is a separator line, a heading (with its line
// feed, or followed by the empty line it becomes in a file) and at least one step line; it
// ends at the first line that does not belong to it. Text that is no report is passed over.
std::vector<SqueezeReport> readReports(const ResultText& lines);

// The report whose separator is line `firstLine`, if one begins there.
std::optional<SqueezeReport> readReport(const ResultText& lines, std::size_t firstLine);

// Where a report lies: its lines from its separator up to endLine (excluded). A few bytes,
// where its ladders may take as many as its lines.
struct ReportSpan {
    std::size_t firstLine;
    std::size_t endLine;
    friend bool operator==(const ReportSpan&, const ReportSpan&) = default;
};

// The span that holds line `line`, or the last one when none does; nullptr when there are no
// spans at all.
const ReportSpan* spanAt(const std::vector<ReportSpan>& spans, std::size_t line);

// Where the reports of a text lie, for a text that grows only at its end, read a piece at a
// time: each reading goes on from where the last one stopped, so that however often they are
// asked for, a text's reports are read once. A report that reaches the text's end may go on
// in the lines added next, and so may a separator whose report the end cuts short: those are
// read again, from their separator, when lines come. The spans are always those of the
// reports readReports finds.
class ReportReader {
  public:
    // Reads what `lines` added since the last reading. The lines read before must be the
    // first lines of `lines`, unchanged; after anything else, clear first.
    void extend(const ResultText& lines);
    void clear();
    const std::vector<ReportSpan>& spans() const { return spans_; }
    // What the readings cost: the lines from where each began to the end of its text.
    std::size_t linesReadInAll() const { return linesReadInAll_; }

  private:
    std::vector<ReportSpan> spans_;
    // The lines of the text the last reading saw.
    std::size_t readThrough_ = 0;
    // Where the next reading begins, and how many spans lie before it: those stay as they are.
    std::size_t resumeLine_ = 0;
    std::size_t settledSpans_ = 0;
    std::size_t linesReadInAll_ = 0;
};

} // namespace vantrel
