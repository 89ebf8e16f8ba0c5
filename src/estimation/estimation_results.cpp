/*
 * Carries changes of the results text to its watcher and finds the reports in it only when they
 * are asked for.
 */
#include "estimation/estimation_results.h"

#include <utility>

namespace vantrel {

void EstimationResults::append(ResultText lines) {
    if (lines.empty()) return;
    // Taken before the append: with 10 lines present, the first added line is 10.
    const std::size_t firstNewLine = text_.size();
    text_.append(std::move(lines));
    if (watcher_) watcher_->linesAppended(firstNewLine);
}

void EstimationResults::replace(ResultText lines) {
    if (watcher_) watcher_->textReplacing();
    text_ = std::move(lines);
    // The spans found so far point into the old text.
    reader_.clear();
    if (watcher_) watcher_->textReplaced();
}

const std::vector<ReportSpan>& EstimationResults::reportSpans() const {
    reader_.extend(text_);
    return reader_.spans();
}

std::optional<SqueezeReport> EstimationResults::reportAt(std::size_t line) const {
    const ReportSpan* span = spanAt(reportSpans(), line);
    if (!span) return std::nullopt;
    return readReport(text_, span->firstLine);
}

} // namespace vantrel
