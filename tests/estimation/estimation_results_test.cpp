/*
 * Checks the object that keeps the estimation output as lines of text and finds the reports within
 * them. One test records what a watcher is told as the text changes; the other two compare the
 * reports found with a fresh reading of the whole text and count how many lines that search reads.
 * Real estimates, whole, cut into pieces or passed through the results file format, serve as
 * input.
 */
#include "estimation/estimation_results.h"

#include "estimation/report_printing.h"
#include "estimation/results_file.h"
#include "estimation/squeeze_estimation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vantrel {
namespace {

using Lines = std::vector<std::string>;

// What a view is told, with the number of lines the text holds at that moment.
class RecordingWatcher final : public EstimationResults::Watcher {
  public:
    // Registers itself for its whole lifetime, so it must be declared after the results it
    // watches: the destructor still calls them to unregister.
    explicit RecordingWatcher(const EstimationResults& results) : results_(results) { results.watch(this); }
    ~RecordingWatcher() { results_.watch(nullptr); }
    // The line count shows the moment of the call: here the old text is still in place, in
    // textReplaced the new one is.
    void textReplacing() override { told.push_back("replacing " + lines()); }
    void textReplaced() override { told.push_back("replaced " + lines()); }
    void linesAppended(std::size_t firstNewLine) override {
        told.push_back("appended from " + std::to_string(firstNewLine) + " " + lines());
    }
    std::vector<std::string> told;

  private:
    std::string lines() const { return std::to_string(results_.text().size()); }
    const EstimationResults& results_;
};

TEST(EstimationResults, TellsItsWatcherOfEveryChangeInTheOneTextItKeeps) {
    EstimationResults results;
    const ResultText* const text = &results.text();
    RecordingWatcher watcher(results);
    results.append({"a", "b"});
    // Appending nothing tells the watcher nothing, so the expected list has no entry between the
    // first two appends.
    results.append(ResultText{});
    results.append({"c"});
    results.replace({"x"});
    // Clearing is told as a replacement by an empty text: one line before, none after.
    results.clear();
    EXPECT_EQ(watcher.told, (std::vector<std::string>{"appended from 0 2", "appended from 2 3", "replacing 3",
                                                      "replaced 1", "replacing 1", "replaced 0"}));
    // The text stays the same object through every change, so a pointer taken at the start remains
    // good.
    EXPECT_EQ(&results.text(), text);
}

Lines operator+(Lines lines, const Lines& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

// The count must not exceed the number of lines, or resize would pad the result with empty lines.
Lines firstOf(Lines lines, std::size_t count) {
    lines.resize(count);
    return lines;
}

Lines from(const Lines& lines, std::size_t first) {
    return Lines(lines.begin() + static_cast<std::ptrdiff_t>(first), lines.end());
}

ResultText asInAFile(const Lines& lines) {
    return resultsFileLines(resultsFileBytes(lines));
}

// Changes made one after the other, the reports asked for after each, as a right-click
// between them would: the reports kept up to date are those of reading the text whole.
TEST(EstimationResults, ReportsKeptUpToDateAreThoseOfTheWholeText) {
    const Lines even = estimateRoot({"2", "2", "0.1"});
    const Lines odd = estimateRoot({"-10", "3", "0.1"});
    using Change = std::function<void(EstimationResults&)>;
    // The lines are captured by value, since the change runs only later, from the table of cases.
    const auto append = [](Lines lines) {
        return Change([lines](EstimationResults& r) { r.append(lines); });
    };
    const auto replace = [](ResultText lines) {
        return Change([lines](EstimationResults& r) { r.replace(lines); });
    };
    const Change clear = [](EstimationResults& r) { r.clear(); };
    const struct {
        const char* name;
        std::vector<Change> changes;
        // Reports expected after the last change, not after each one.
        std::size_t reports;
    } cases[] = {
        {"one report", {append(even)}, 1},
        {"two reports", {append(even), append(odd)}, 2},
        {"two reports at once", {append(even + odd)}, 2},
        {"a report with text around it", {append({"前面的文字"}), append(even), append({"后面的文字"})}, 1},
        {"a report in pieces",
         {append(firstOf(even, 1)), append(from(firstOf(even, 3), 1)), append(from(even, 3))},
         1},
        {"a ladder cut and gone on", {append(firstOf(even, 5)), append(from(even, 5)), append(odd)}, 2},
        {"a report cut by other text",
         {append(firstOf(even, 5)), append({"别的文字"}), append(from(even, 5))},
         1},
        {"a file, then a report", {replace(asInAFile(odd + even)), append(even)}, 3},
        {"a file cut short, then the rest", {replace(asInAFile(firstOf(odd, 2))), append(from(odd, 2))}, 1},
        {"a report, another file", {append(even), replace(asInAFile(odd))}, 1},
        {"cleared, then a report", {append(even), append(odd), clear, append(odd)}, 1},
        {"cleared", {append(even), clear}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EstimationResults results;
        for (const Change& change : c.changes) {
            change(results);
            // Asking after every change makes the next one start from reports already found, which
            // is where keeping them up to date could go wrong.
            EXPECT_EQ(results.reportSpans(), spansOf(readReports(results.text())));
        }
        const std::vector<SqueezeReport> whole = readReports(results.text());
        ASSERT_EQ(results.reportSpans().size(), c.reports);
        // endLine is one past the report, so endLine - 1 is its last line.
        for (const SqueezeReport& report : whole)
            EXPECT_EQ(results.reportAt(report.endLine - 1), report);
        EXPECT_EQ(results.holdsReport(), c.reports > 0);
    }
}

// A text that is read is not searched for reports until they are asked for, and asking again
// searches nothing.
TEST(EstimationResults, FindsReportsWhenFirstAskedAndOnce) {
    EstimationResults results;
    results.replace(asInAFile(Lines{"前面的文字"} + estimateRoot({"2", "2", "0.1"}) + Lines{"后面的文字"}));
    EXPECT_EQ(results.reportLinesRead(), 0u);
    const auto report = results.reportAt(4);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->radicandText, "2");
    EXPECT_EQ(report->firstLine, 1u);
    const std::size_t read = results.reportLinesRead();
    EXPECT_EQ(read, results.text().size());
    EXPECT_EQ(results.reportAt(0), report);
    EXPECT_TRUE(results.holdsReport());
    EXPECT_EQ(results.reportLinesRead(), read);
    results.clear();
    // Clearing also drops the reports already found.
    EXPECT_EQ(results.reportAt(0), std::nullopt);
    EXPECT_FALSE(results.holdsReport());
}

} // namespace
} // namespace vantrel
