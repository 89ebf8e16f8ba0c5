/*
 * Checks how squeeze reports are found in lines of text and how their ladders of brackets become
 * drawings. Most texts come from estimateRoot, so the reader is held to the wording that the
 * estimation really writes. Reading a whole text gives full reports, while ReportReader follows a
 * growing text and keeps only where each report lies; the tests hold the two to the same spans. A
 * span's end is one past its last line. Ladders then go to drawLadder with an index and a
 * radicand, which gives positions as fractions of each drawn line.
 */
#include "estimation/report_reading.h"

#include "estimation/report_printing.h"
#include "estimation/results_file.h"
#include "estimation/squeeze_estimation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vantrel {
namespace {

using Lines = std::vector<std::string>;

// The ends stand in the order the report writes them, so a negative bracket has the end nearer
// zero first: -1, then -2.
struct ExpectedRung {
    const char* k;
    const char* j;
};

// Brackets are compared as texts, so 1.40 in place of 1.4 would fail. The check of the size is
// fatal because the loop indexes by the expected count, but it leaves only this helper and not the
// test.
void expectRungs(const SqueezeLadder& ladder, LadderSide side, const std::vector<ExpectedRung>& expected) {
    EXPECT_EQ(ladder.side, side);
    ASSERT_EQ(ladder.rungs.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("rung " + std::to_string(i));
        EXPECT_EQ(ladder.rungs[i].kText, expected[i].k);
        EXPECT_EQ(ladder.rungs[i].jText, expected[i].j);
    }
}

// The brackets are those the report's conclusions write: 「所以1.4<x<1.5。」 and
// 「所以-1.4>x>-1.5。」.
TEST(ReportReading, EvenExampleGivesBothLaddersWithTheReportsBrackets) {
    // The arguments are radicand, index and bound. A bound of 0.1 squeezes to two places, which
    // makes three rungs: whole numbers, tenths, hundredths.
    const Lines lines = estimateRoot({"2", "2", "0.1"});
    const auto reports = readReports(lines);
    ASSERT_EQ(reports.size(), 1u);
    const SqueezeReport& report = reports[0];
    EXPECT_EQ(report.indexText, "2");
    EXPECT_EQ(report.radicandText, "2");
    EXPECT_EQ(report.firstLine, 0u);
    EXPECT_EQ(report.endLine, 12u);
    ASSERT_EQ(report.ladders.size(), 2u);
    expectRungs(report.ladders[0], LadderSide::Positive, {{"1", "2"}, {"1.4", "1.5"}, {"1.41", "1.42"}});
    expectRungs(report.ladders[1], LadderSide::Negative,
                {{"-1", "-2"}, {"-1.4", "-1.5"}, {"-1.41", "-1.42"}});
}

TEST(ReportReading, NegativeOddExampleGivesOneNegativeLadder) {
    const auto reports = readReports(estimateRoot({"-10", "3", "0.1"}));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].indexText, "3");
    EXPECT_EQ(reports[0].radicandText, "-10");
    // An odd root of a negative number has one real value, so there is no positive ladder.
    ASSERT_EQ(reports[0].ladders.size(), 1u);
    expectRungs(reports[0].ladders[0], LadderSide::Negative,
                {{"-2", "-3"}, {"-2.1", "-2.2"}, {"-2.15", "-2.16"}});
}

// In a file the heading's own line feed becomes an empty line after it.
TEST(ReportReading, AReportReadFromAResultsFileReadsTheSame) {
    const Lines written = estimateRoot({"10", "3", "0.1"});
    // Goes through the bytes of a results file in memory, without touching the disk.
    const ResultText read = resultsFileLines(resultsFileBytes(written));
    ASSERT_EQ(read[2], "");
    const auto fromText = readReports(written);
    const auto fromFile = readReports(read);
    ASSERT_EQ(fromText.size(), 1u);
    ASSERT_EQ(fromFile.size(), 1u);
    expectRungs(fromFile[0].ladders[0], LadderSide::Positive, {{"2", "3"}, {"2.1", "2.2"}, {"2.15", "2.16"}});
    // The heading takes two lines here, so the report ends one line later.
    EXPECT_EQ(fromFile[0].endLine, fromText[0].endLine + 1);
}

TEST(ReportReading, ReportsAmongOtherTextAndTheReportOfALine) {
    Lines lines{"前面的文字", ""};
    const Lines first = estimateRoot({"2", "2", "0.1"});
    const Lines second = estimateRoot({"-10", "3", "0.1"});
    lines.insert(lines.end(), first.begin(), first.end());
    lines.push_back("中间的文字");
    lines.insert(lines.end(), second.begin(), second.end());
    lines.push_back("后面的文字");

    const auto reports = readReports(lines);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].firstLine, 2u);
    EXPECT_EQ(reports[0].endLine, 14u);
    EXPECT_EQ(reports[1].firstLine, 15u);
    EXPECT_EQ(reports[1].endLine, 21u);

    // A line inside a report gives that report. Lines before, between and after the reports, even
    // far past the end, give the last one.
    const struct {
        std::size_t line;
        std::size_t report;
    } cases[] = {{2, 0}, {8, 0}, {13, 0}, {15, 1}, {20, 1}, {0, 1}, {14, 1}, {21, 1}, {1000, 1}};
    const std::vector<ReportSpan> spans = spansOf(reports);
    for (const auto& c : cases) {
        SCOPED_TRACE("line " + std::to_string(c.line));
        // Compared by address: the result points into the given vector, which must outlive it.
        EXPECT_EQ(spanAt(spans, c.line), &spans[c.report]);
    }
    EXPECT_EQ(spanAt({}, 0), nullptr);
}

TEST(ReportReading, TextThatIsNoReportGivesNone) {
    const std::string separator = kReportSeparator;
    // Each case lacks one thing a report needs: a separator, then a heading with a numeric
    // radicand, then at least one step that concludes with a bracket between two numbers.
    const struct {
        const char* name;
        Lines lines;
    } cases[] = {
        {"empty", {}},
        {"separator only", {separator}},
        {"heading without steps", {separator, "x^2=2.\n", "如果x为正数："}},
        {"no heading", {separator, "→因为1^2=1<2，2^2=4>2，所以1<x<2。"}},
        {"heading not a number", {separator, "x^2=a.\n", "因为1^2=1<2，2^2=4>2，所以1<x<2。"}},
        {"bracket not a number", {separator, "x^2=2.\n", "因为1^2=1<2，2^2=4>2，所以1<x<z。"}},
        {"no conclusion", {separator, "x^2=2.\n", "因为1^2=1<2，2^2=4>2。"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(readReports(c.lines).empty());
    }
}

// A report cut short still draws the steps it has; it ends at the first line not its own.
TEST(ReportReading, AReportEndsAtTheFirstLineThatIsNotItsOwn) {
    Lines lines = estimateRoot({"2", "2", "0.1"});
    lines.erase(lines.begin() + 7, lines.end());
    lines.push_back("别的文字");
    lines.push_back("→又因为1.41^2=1.9881<2，1.42^2=2.0164>2，所以1.41<x<1.42。");
    const auto reports = readReports(lines);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].endLine, 7u);
    ASSERT_EQ(reports[0].ladders.size(), 1u);
    EXPECT_EQ(reports[0].ladders[0].rungs.size(), 3u);
}

// Lines that begin reports, end them, cut them short and lie between them: each place where
// a reading may stop and go on.
Lines linesOfEveryKind() {
    const std::string separator = kReportSeparator;
    // This separator is followed directly by the separator of a real report, so it begins none
    // itself.
    Lines lines{"前面的文字", separator};
    const auto add = [&lines](const Lines& more) { lines.insert(lines.end(), more.begin(), more.end()); };
    add(estimateRoot({"2", "2", "0.1"}));
    // The loop variable only views text of a temporary that ends with the loop, so each line is
    // copied.
    for (const std::string_view line : resultsFileLines(resultsFileBytes(estimateRoot({"-10", "3", "0.1"}))))
        lines.emplace_back(line);
    // A heading without steps, then two bare separators: none of these may count as a report.
    add({separator, "x^2=2.\n", "", "", "别的文字", separator, separator});
    Lines cut = estimateRoot({"10", "3", "0.1"});
    // Five lines keep the separator, the heading and the three steps, and lose the conclusion.
    cut.resize(5);
    add(cut);
    add({"→又因为2.1^3=9.261<10，2.2^3=10.648>10，所以2.1<x<2.2。", "中间的文字"});
    cut = estimateRoot({"2", "2", "0.1"});
    // Nine lines end just after the first negative step, so the text stops in the middle of a
    // ladder.
    cut.resize(9);
    add(cut);
    return lines;
}

// The count must not be larger than the number of lines.
ResultText firstLines(const Lines& lines, std::size_t count) {
    ResultText text;
    for (std::size_t line = 0; line < count; ++line)
        text.push_back(lines[line]);
    return text;
}

// However the text grows, line by line or from any line on at once, the reader finds the
// reports where reading the whole text finds them, and each reads back whole from its first line.
TEST(ReportReading, AReaderOfAGrowingTextFindsWhatReadingItWholeFinds) {
    const Lines lines = linesOfEveryKind();
    const ResultText whole = firstLines(lines, lines.size());
    const std::vector<SqueezeReport> expected = readReports(whole);
    // The four are the whole report, the one in file form and the two that were cut.
    ASSERT_EQ(expected.size(), 4u);
    for (const SqueezeReport& report : expected)
        EXPECT_EQ(readReport(whole, report.firstLine), report);
    // Neither a line where no report begins nor the position past the end gives a report.
    EXPECT_EQ(readReport(whole, 0), std::nullopt);
    EXPECT_EQ(readReport(whole, lines.size()), std::nullopt);

    // Grows by one line each round. Every round passes a new text object that is gone by the next,
    // so the reader cannot depend on views into an earlier one.
    ReportReader byLines;
    for (std::size_t count = 0; count <= lines.size(); ++count) {
        SCOPED_TRACE("lines " + std::to_string(count));
        const ResultText text = firstLines(lines, count);
        byLines.extend(text);
        ASSERT_EQ(byLines.spans(), spansOf(readReports(text)));

        // Split at every possible place: a report cut by the first text must come out whole after
        // the second.
        ReportReader inTwo;
        inTwo.extend(text);
        inTwo.extend(whole);
        EXPECT_EQ(inTwo.spans(), spansOf(expected));
    }
    // Clearing must also forget how far the reader got, as the next text is shorter than the last.
    byLines.clear();
    byLines.extend(firstLines(lines, 2));
    EXPECT_TRUE(byLines.spans().empty());
}

// Asking again reads nothing; lines added after a text whose end no report reaches are all
// that is read.
TEST(ReportReading, AReaderReadsEachLineOfAGrowingTextOnce) {
    ResultText text = estimateRoot({"2", "2", "0.1"});
    // Closes the report inside the text. A report that reached the end might still go on in lines
    // added later.
    text.push_back("后面的文字");
    ReportReader reader;
    reader.extend(text);
    EXPECT_EQ(reader.linesReadInAll(), text.size());
    reader.extend(text);
    EXPECT_EQ(reader.linesReadInAll(), text.size());

    const ResultText more = estimateRoot({"-10", "3", "0.1"});
    text.append(more);
    reader.extend(text);
    // The total over all calls equals the length of the text, so the first thirteen lines were not
    // read a second time.
    EXPECT_EQ(reader.linesReadInAll(), text.size());
    EXPECT_EQ(reader.spans().size(), 2u);
}

// Where each line's bracket and root lie, as fractions of the line, with the texts of its ends.
struct ExpectedLine {
    const char* from;
    const char* to;
    double low;
    double high;
};

// Positions may differ by a few units in the last place. The root is left to the callers, which
// allow it a wider tolerance.
void expectLines(const LadderDrawing& drawing, const std::vector<ExpectedLine>& expected) {
    ASSERT_EQ(drawing.lines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i));
        EXPECT_EQ(drawing.lines[i].fromText, expected[i].from);
        EXPECT_EQ(drawing.lines[i].toText, expected[i].to);
        EXPECT_DOUBLE_EQ(drawing.lines[i].low, expected[i].low);
        EXPECT_DOUBLE_EQ(drawing.lines[i].high, expected[i].high);
    }
}

TEST(ReportReading, EachLadderZoomsIntoTheBracketBeforeIt) {
    const auto even = readReports(estimateRoot({"2", "2", "0.1"}));
    ASSERT_EQ(even.size(), 1u);
    const LadderDrawing positive = drawLadder(even[0].ladders[0], "2", "2");
    // The first line has no bracket before it, so it adds the bracket's own width on both sides: 1
    // to 2 is drawn on 0 to 3. The second line spans 1 to 2, which puts 1.4 at 0.4, and the third
    // spans 1.4 to 1.5, which puts 1.41 at 0.1.
    expectLines(positive, {{"0", "3", 1.0 / 3, 2.0 / 3}, {"1", "2", 0.4, 0.5}, {"1.4", "1.5", 0.1, 0.2}});
    EXPECT_EQ(positive.rootText, "1.4142135623731");
    EXPECT_NEAR(positive.lines[2].root, 0.142135623730950, 1e-8); // placed within 1E-8 of a line
    const LadderDrawing negative = drawLadder(even[0].ladders[1], "2", "2");
    // Drawn lines run from the smaller number to the larger, so negative brackets turn round: on
    // -2 to -1, the end -1.5 lies at 0.5 and -1.4 at 0.6.
    expectLines(negative,
                {{"-3", "0", 1.0 / 3, 2.0 / 3}, {"-2", "-1", 0.5, 0.6}, {"-1.5", "-1.4", 0.8, 0.9}});
    EXPECT_EQ(negative.rootText, "-1.4142135623731");
    // (-1.41421356 + 1.5) / 0.1 = 0.8578644.
    EXPECT_NEAR(negative.lines[2].root, 0.857864376269050, 1e-8);
}

// A thousand places down, every line still shows its bracket a tenth of the line wide, with
// the root inside it: the positions come from the decimals, not from doubles.
TEST(ReportReading, DeepLaddersKeepEveryStepReadable) {
    const auto reports = readReports(estimateRoot({"2", "2", "1e-1000"}));
    ASSERT_EQ(reports.size(), 1u);
    const LadderDrawing drawing = drawLadder(reports[0].ladders[0], "2", "2");
    // One line for whole numbers and 1001 for decimal places, one place more than the bound asks.
    ASSERT_EQ(drawing.lines.size(), 1002u);
    // Starts at the second line, because on the first the bracket takes a third of the width.
    for (std::size_t i = 1; i < drawing.lines.size(); ++i) {
        const LinePlace& line = drawing.lines[i];
        SCOPED_TRACE("line " + std::to_string(i));
        EXPECT_NEAR(line.high - line.low, 0.1, 1e-12);
        EXPECT_LT(line.low, line.root);
        EXPECT_LT(line.root, line.high);
    }
    // The last line spans the bracket before it, whose ends have 1000 places after the two
    // characters "1.".
    EXPECT_EQ(drawing.lines.back().toText.size(), 2u + 1000);
}

// Reports written before the brackets were exact could close a bracket on the root: 3<x<3.
TEST(ReportReading, ClosedBracketsZoomTenfoldAroundTheRoot) {
    const std::string separator = kReportSeparator;
    const auto reports = readReports(Lines{
        separator, "x^2=8.9976.\n", "因为3^2=9<8.9976，3^2=9>8.9976，所以3<x<3。",
        "又因为3^2=9<8.9976，3^2=9>8.9976，所以3<x<3。", "又因为3^2=9<8.9976，3^2=9>8.9976，所以3<x<3。"});
    ASSERT_EQ(reports.size(), 1u);
    const LadderDrawing drawing = drawLadder(reports[0].ladders[0], "2", "8.9976");
    // A bracket of no width cannot set the next scale, so each line is centred on 3 and a tenth as
    // wide as the one before: 3, then 0.3, then 0.03. Both ends of the bracket fall at 0.5.
    expectLines(drawing,
                {{"1.5", "4.5", 0.5, 0.5}, {"2.85", "3.15", 0.5, 0.5}, {"2.985", "3.015", 0.5, 0.5}});
    EXPECT_NEAR(drawing.lines[1].root, (2.99959997332621 - 2.85) / 0.3, 1e-7);
}

TEST(ReportReading, AHeadingWithoutARootDrawsTheBracketsAlone) {
    const auto reports = readReports(estimateRoot({"2", "2", "0.1"}));
    // There is no zeroth root to place, but the brackets come from the ladder, so all three lines
    // are still drawn.
    const LadderDrawing drawing = drawLadder(reports[0].ladders[0], "0", "2");
    EXPECT_EQ(drawing.rootText, "");
    ASSERT_EQ(drawing.lines.size(), 3u);
    // The missing root is marked by NaN, which equals nothing, itself included, so it has to be
    // tested with isnan.
    EXPECT_TRUE(std::isnan(drawing.lines[0].root));
}

} // namespace
} // namespace vantrel
