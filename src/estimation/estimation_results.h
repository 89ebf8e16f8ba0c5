// The estimation window's results: the text that is shown, saved, read and added to, and the
// squeeze reports it holds, which the results menu's 图示 pictures. The reports are found when
// first asked for, and afterwards only in the lines added since, so that reading a results
// file of hundreds of megabytes costs no reading of reports, and a right-click none either
// once they are found.
#pragma once

#include "estimation/report_reading.h"
#include "estimation/result_text.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace vantrel {

class EstimationResults {
  public:
    // A view of the text, told of each change so that it shows the text as it is.
    class Watcher {
      public:
        // Before the whole text gives way to another (one read, or none), while it still stands.
        virtual void textReplacing() = 0;
        virtual void textReplaced() = 0;
        // Lines from `firstNewLine` on were added at the end; those before stay as they were.
        virtual void linesAppended(std::size_t firstNewLine) = 0;

      protected:
        ~Watcher() = default;
    };

    EstimationResults() = default;
    // A watcher holds on to the results, so they stay in one place.
    EstimationResults(const EstimationResults&) = delete;
    EstimationResults& operator=(const EstimationResults&) = delete;

    // The lines as they are saved. The object stays the same one through every change.
    const ResultText& text() const { return text_; }

    // Adds the lines at the end; no lines change nothing.
    void append(ResultText lines);
    void replace(ResultText lines);
    void clear() { replace({}); }

    // Where each report of the text lies, in order, as readReports finds them.
    const std::vector<ReportSpan>& reportSpans() const;
    bool holdsReport() const { return !reportSpans().empty(); }
    // The report that holds line `line`, or the last one; none when the text holds none. Its
    // ladders are read from its own lines, which is all that is read: the results keep where
    // each report lies, not its ladders, which may take as many bytes as the text.
    std::optional<SqueezeReport> reportAt(std::size_t line) const;
    // What finding the reports has cost so far, in lines (ReportReader::linesReadInAll); the
    // lines of the one report reportAt reads are not counted.
    std::size_t reportLinesRead() const { return reader_.linesReadInAll(); }

    // The one view to tell of changes, or nullptr for none. Watching changes nothing of the
    // results, so a view given them read-only may watch them.
    void watch(Watcher* watcher) const { watcher_ = watcher; }

  private:
    ResultText text_;
    // Read on demand, from the text that does not change between the demands it serves.
    mutable ReportReader reader_;
    mutable Watcher* watcher_ = nullptr;
};

} // namespace vantrel
