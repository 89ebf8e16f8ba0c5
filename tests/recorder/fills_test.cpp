/*
 * Drives the three table fills, with a fixed value, an incrementing run and random draws, and
 * compares the cell texts they leave in a record table. A fill gets a target (table, kind, row
 * count) and the texts of a form, which small builders here assemble. It checks the texts in a
 * fixed order, writes the cells of the run, then recomputes results in column 3. Bad input raises
 * a Warning or a Failure, and the cases pin down what the table holds afterwards. Random fills
 * take their draws from a scripted source, so exact cells can be expected.
 */
#include "common/failure.h"
#include "recorder/fills.h"
#include "recorder/random_source.h"
#include "recorder/record_table.h"
#include "support/expect_message.h"
#include "table_fixture.h"

#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace vantrel {
namespace {

using testing::columnTexts;
using testing::fillTable;
using Strings = std::vector<std::string>;

// The kind decides how column 3 follows from columns 1 and 2: with Power a row of 3 and 2 gives 9,
// with Root a row of 9 and 2 gives 3.
constexpr auto Power = RecorderKind::Power;
constexpr auto Root = RecorderKind::Root;

// A field whose text equals its own prompt counts as empty, so these strings must match the ones
// used in the prompt cases of FillChecks exactly.
const std::string kValuePrompt = "请输入要添加的值";
const std::string kBasePrompt = "请输入要添加的值的基数";

// Pairs a field's text with the prompt belonging to that field, which lets a fill tell an
// untouched field from real input.
PromptedText typed(const char* text, const std::string& prompt) {
    return {text, prompt};
}

// Row numbers are passed as text, as they come from the form, so that cases can hold input such as
// "", "00" or "a". The default column name selects column 1.
ValueFill valueFill(const char* value, const char* begin, const char* end, const char* column = "底数") {
    return {typed(value, kValuePrompt), {begin, end, column}};
}

// The base carries a prompt, but operation and increment are plain texts and count as missing only
// when empty.
IncrementingFill incrementingFill(const char* base, const char* operation, const char* increment,
                                  const char* begin, const char* end, const char* column = "底数") {
    return {typed(base, kBasePrompt), operation, increment, {begin, end, column}};
}

// Each of the three texts gets its own prompt, so a minimum that still shows the minimum's prompt
// is reported as empty.
RandomFill randomFill(const char* minimum, const char* maximum, const char* precision, const char* begin,
                      const char* end, const char* column = "底数") {
    return {typed(minimum, "请输入最小值"),
            typed(maximum, "请输入最大值"),
            typed(precision, "请输入精确度"),
            {begin, end, column}};
}

// Hands out the draws a test scripts, and remembers what it was asked.
class ScriptedRandom final : public RandomSource {
  public:
    // Without a script each draw is 0, which suits tests that expect a fill to fail or to draw
    // nothing.
    explicit ScriptedRandom(std::deque<std::int64_t> draws = {}) : draws_(std::move(draws)) {}
    void reseed() override { ++reseeds; }
    // Takes the next scripted draw from the front, or 0 once the script has run out, and records
    // the requested count first.
    std::int64_t below(std::int64_t count) override {
        counts.push_back(count);
        std::int64_t draw = 0;
        if (!draws_.empty()) {
            draw = draws_.front();
            draws_.pop_front();
        }
        // A draw must lie in 0..count-1. This catches a script that doesn't fit the range, and a
        // count of 0 or less fails even for the default draw.
        EXPECT_LT(draw, count);
        return draw;
    }
    // Lets a test check that one fill reseeds the source once, however many rows it writes.
    int reseeds = 0;
    // One entry per draw, in order: the size shows how many draws a fill made, the values how many
    // outcomes it asked for.
    std::vector<std::int64_t> counts;

  private:
    std::deque<std::int64_t> draws_;
};

// Shared by the cases that must fail before the draws matter. It lives for the whole run and
// collects counts across cases, so no expectation may rest on its state.
RandomSource& dummy() {
    static ScriptedRandom random;
    return random;
}

// The answer depends on the text already present: a point passes after "10" but not after "0.1". A
// minus is refused even in an empty field, while the control characters 8 and 13 pass whatever the
// text holds.
TEST(PrecisionKeyFilter, DigitsAndOnePointOnly) {
    const struct {
        char32_t typed;
        const char* text;
        bool passes;
    } cases[] = {{'7', "0.0", true}, {'.', "10", true}, {'.', "0.1", false}, {'-', "", false},
                 {'-', "1", false},  {'e', "1", false}, {8, "0.1", true},    {13, "0.1", true},
                 {' ', "1", false},  {U'一', "", false}};
    for (const auto& c : cases)
        EXPECT_EQ(precisionKeyPasses(c.typed, c.text), c.passes) << int(c.typed) << c.text;
}

// Names of both kinds are accepted regardless of the kind in use. The result column's names and
// unknown names give 0, which is the number column and not an error.
TEST(ColumnForName, BothKindsNamesSelectTheSameColumns) {
    const struct {
        const char* name;
        int column;
    } cases[] = {{"底数", 1}, {"被开方数", 1}, {"指数", 2}, {"根指数", 2},
                 {"幂", 0},   {"开方根", 0},   {"abc", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(columnForName(c.name), c.column) << c.name;
}

// Every check of the three fills, in their order, against a table of 9 rows of which the
// last 3 were deleted after the dialog was opened.
TEST(FillChecks, WarningsInOrderAndNothingWritten) {
    const std::string rowsMissing = "添加值的起始行和结束行均不能为空或0！";
    const std::string rowsBeyond = "添加值的起始行和结束行均不能大于表格的总行数！";
    const std::string columnMissing = "要添加值的列不能为空！";
    // The order of the checks shows in the fields a case leaves bad on purpose. "increment 0" has
    // empty rows too, yet the increment's message is expected, so the increment is checked before
    // the rows. New cases should keep later fields bad where they are meant to prove order.
    const struct {
        const char* name;
        // The lambdas take auto&, which deduces a const FillTarget here. The fill still changes
        // the table, because the target refers to it and holds no copy.
        std::function<void(const FillTarget&)> fill;
        std::string message;
    } cases[] = {
        {"value empty", [](auto& t) { fillWithValue(t, valueFill("", "1", "2")); }, "添加的值不能为空！"},
        {"value prompt", [](auto& t) { fillWithValue(t, valueFill("请输入要添加的值", "", "")); },
         "添加的值不能为空！"},
        {"start empty", [](auto& t) { fillWithValue(t, valueFill("1", "", "2")); }, rowsMissing},
        {"start 0", [](auto& t) { fillWithValue(t, valueFill("1", "0", "2")); }, rowsMissing},
        {"start 00", [](auto& t) { fillWithValue(t, valueFill("1", "00", "2")); }, rowsMissing},
        {"start pasted -1", [](auto& t) { fillWithValue(t, valueFill("1", "-1", "2")); }, rowsMissing},
        {"end empty", [](auto& t) { fillWithValue(t, valueFill("1", "1", "")); }, rowsMissing},
        {"end 0", [](auto& t) { fillWithValue(t, valueFill("1", "1", "0")); }, rowsMissing},
        {"start 12 of 9", [](auto& t) { fillWithValue(t, valueFill("1", "12", "1")); }, rowsBeyond},
        {"end 10 of 9", [](auto& t) { fillWithValue(t, valueFill("1", "1", "10")); }, rowsBeyond},
        {"start past rows left", [](auto& t) { fillWithValue(t, valueFill("1", "7", "1")); }, rowsBeyond},
        {"column empty", [](auto& t) { fillWithValue(t, valueFill("1", "1", "6", "")); }, columnMissing},
        {"base prompt",
         [](auto& t) { fillIncrementing(t, incrementingFill("请输入要添加的值的基数", "", "", "", "")); },
         "添加的值的基数不能为空！"},
        {"base empty", [](auto& t) { fillIncrementing(t, incrementingFill("", "+", "1", "1", "2")); },
         "添加的值的基数不能为空！"},
        {"operator empty", [](auto& t) { fillIncrementing(t, incrementingFill("1", "", "", "", "")); },
         "请选择递增符号！"},
        {"increment empty", [](auto& t) { fillIncrementing(t, incrementingFill("1", "+", "", "", "")); },
         "请输入递增值！"},
        {"increment 0", [](auto& t) { fillIncrementing(t, incrementingFill("1", "+", "0", "", "")); },
         "递增值不能为0！"},
        {"increment 0.0", [](auto& t) { fillIncrementing(t, incrementingFill("1", "÷", "0.0", "1", "2")); },
         "递增值不能为0！"},
        {"increment -0", [](auto& t) { fillIncrementing(t, incrementingFill("1", "×", "-0", "1", "2")); },
         "递增值不能为0！"},
        {"increment point", [](auto& t) { fillIncrementing(t, incrementingFill("1", "+", ".", "1", "2")); },
         "递增值不能为0！"},
        {"incrementing rows", [](auto& t) { fillIncrementing(t, incrementingFill("1", "+", "1", "0", "2")); },
         rowsMissing},
        {"incrementing beyond",
         [](auto& t) { fillIncrementing(t, incrementingFill("1", "+", "1", "1", "9")); }, rowsBeyond},
        {"incrementing column",
         [](auto& t) { fillIncrementing(t, incrementingFill("1", "+", "1", "1", "2", "")); }, columnMissing},
        {"minimum prompt",
         [](auto& t) { fillRandom(t, randomFill("请输入最小值", "6", "1", "1", "2"), dummy()); },
         "随机数的最小值和最大值均不能为空！"},
        {"maximum empty", [](auto& t) { fillRandom(t, randomFill("1", "", "", "", ""), dummy()); },
         "随机数的最小值和最大值均不能为空！"},
        {"precision prompt",
         [](auto& t) { fillRandom(t, randomFill("1", "6", "请输入精确度", "", ""), dummy()); },
         "随机数精确度不能为空！"},
        {"precision empty", [](auto& t) { fillRandom(t, randomFill("1", "6", "", "1", "2"), dummy()); },
         "随机数精确度不能为空！"},
        {"precision 0", [](auto& t) { fillRandom(t, randomFill("1", "6", "0", "", ""), dummy()); },
         "随机数精确度不能为0！"},
        {"precision 0.00", [](auto& t) { fillRandom(t, randomFill("1", "6", "0.00", "1", "2"), dummy()); },
         "随机数精确度不能为0！"},
        {"random rows", [](auto& t) { fillRandom(t, randomFill("1", "6", "1", "1", ""), dummy()); },
         rowsMissing},
        {"random beyond", [](auto& t) { fillRandom(t, randomFill("1", "6", "1", "8", "1"), dummy()); },
         rowsBeyond},
        {"random column", [](auto& t) { fillRandom(t, randomFill("1", "6", "1", "1", "2", ""), dummy()); },
         columnMissing},
        {"whole precision, fractional minimum",
         [](auto& t) { fillRandom(t, randomFill("1.5", "10", "1", "1", "2"), dummy()); },
         "当精确值为整数时，最小值和最大值必须为整数！"},
        {"whole precision, fractional maximum",
         [](auto& t) { fillRandom(t, randomFill("1", "9.5", "10", "1", "2"), dummy()); },
         "当精确值为整数时，最小值和最大值必须为整数！"},
        {"minimum above maximum",
         [](auto& t) { fillRandom(t, randomFill("6", "1", "1", "1", "2"), dummy()); },
         "随机数的最小值不可大于最大值！"},
        {"minimum above maximum, fractions",
         [](auto& t) { fillRandom(t, randomFill("0.5", "0.4", "0.1", "1", "2"), dummy()); },
         "随机数的最小值不可大于最大值！"},
    };
    for (const auto& c : cases) {
        // A fresh table per case keeps a wrong write in one case from showing up in the next.
        RecordTable table;
        fillTable(table, 6, {{"2", "3", "old"}});
        // The target says 9 rows while the table was filled for 6. A start of 7 must therefore be
        // refused although it is below 9: the rows present now count, not the number taken
        // earlier.
        EXPECT_THROW_MSG(c.fill(FillTarget{table, Power, 9}), Warning, c.message);
        EXPECT_EQ(columnTexts(table, 1, 1, 3), (Strings{"2", "", ""})) << c.name;
        // Row 1 holds 2 and 3, so any refresh would replace "old" with 8. Its survival proves that
        // a warning comes before the refresh as well as before the writing.
        EXPECT_EQ(columnTexts(table, 3, 1, 1), (Strings{"old"})) << c.name;
    }
}

// Text that is present but cannot be parsed raises a Failure, not a Warning. Row numbers must fit
// a signed 32-bit integer, and 2147483648 is one too large. A lone "-" is no number either, as
// base or as increment.
TEST(FillChecks, PastedTextsThatAreNoNumbersFail) {
    RecordTable table;
    const FillTarget target{table, Power, 9};
    EXPECT_THROW_MSG(fillWithValue(target, valueFill("1", "a", "2")), Failure,
                     "'a' is not a valid integer value");
    EXPECT_THROW_MSG(fillWithValue(target, valueFill("1", "1", "2147483648")), Failure,
                     "'2147483648' is not a valid integer value");
    EXPECT_THROW_MSG(fillIncrementing(target, incrementingFill("1", "+", "-", "1", "2")), Failure,
                     "'-' is not a valid floating point value");
    EXPECT_THROW_MSG(fillIncrementing(target, incrementingFill("-", "+", "1", "1", "2")), Failure,
                     "'-' is not a valid floating point value");
    EXPECT_THROW_MSG(fillRandom(target, randomFill("1", "6", "1x", "1", "2"), dummy()), Failure,
                     "'1x' is not a valid floating point value");
    EXPECT_EQ(columnTexts(table, 1, 1, 2), (Strings{"", ""}));
}

// "1.50" goes into the cells unchanged, while the results are computed numbers with 15 significant
// digits. The run covers rows 1 to 3, yet row 5 gets 3 as the square root of 9. Row 4 has a
// negative base: its result stays "kept" and the refresh still goes on to row 5.
TEST(ValueFill, WritesTheTextAsTypedAndRefreshesTheWholeTable) {
    RecordTable table;
    fillTable(table, 9, {{"", "2", ""}, {"", "2", ""}, {"", "2", ""}, {"-4", "2", "kept"}, {"9", "2", ""}});
    fillWithValue(FillTarget{table, Root, 9}, valueFill("1.50", "1", "3", "被开方数"));
    EXPECT_EQ(columnTexts(table, 1, 1, 4), (Strings{"1.50", "1.50", "1.50", "-4"}));
    EXPECT_EQ(columnTexts(table, 3, 1, 5),
              (Strings{"1.22474487139159", "1.22474487139159", "1.22474487139159", "kept", "3"}));
}

// The written run and the refresh are independent. A start after the end (5 to 3) writes nothing,
// yet row 1 gets its 9 back. The unknown column "x" passes the checks and puts the 7s into column
// 0. Rows lacking a base or an exponent end with an empty result.
TEST(ValueFill, RunsThenEveryRowRefreshed) {
    const struct {
        const char* begin;
        const char* end;
        const char* column;
        int writtenColumn;
        Strings cells;   // rows 1..6 of the written column
        Strings results; // rows 1..6
    } cases[] = {
        {"4", "4", "指数", 2, {"2", "2", "2", "7", "2", "2"}, {"9", "", "", "", "", ""}},
        {"2", "5", "底数", 1, {"3", "7", "7", "7", "7", ""}, {"9", "49", "49", "49", "49", ""}},
        {"5", "3", "底数", 1, {"3", "", "", "", "", ""}, {"9", "", "", "", "", ""}},
        {"1", "2", "x", 0, {"7", "7", "", "", "", ""}, {"9", "", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        RecordTable table;
        // Row 1's result was emptied: the refresh puts it back whatever the run.
        fillTable(
            table, 6,
            {{"3", "2", ""}, {"", "2", ""}, {"", "2", ""}, {"", "2", ""}, {"", "2", ""}, {"", "2", ""}});
        fillWithValue(FillTarget{table, Power, 6}, valueFill("7", c.begin, c.end, c.column));
        EXPECT_EQ(columnTexts(table, c.writtenColumn, 1, 6), c.cells) << c.begin << "-" << c.end;
        EXPECT_EQ(columnTexts(table, 3, 1, 6), c.results) << c.begin << "-" << c.end;
    }
}

// "5-" isn't empty, so it passes the checks and is written to the whole run before the refresh
// tries to read it as a number. Row 2 is the only one with an exponent, hence the only complete
// row. Nothing is rolled back: the new bases stay beside the old results.
TEST(ValueFill, ARefreshFailureKeepsTheWrittenCells) {
    RecordTable table;
    fillTable(table, 3, {{"", "", "a"}, {"", "2", "b"}, {"", "", "c"}});
    EXPECT_THROW_MSG(fillWithValue(FillTarget{table, Power, 3}, valueFill("5-", "1", "3")), Failure,
                     "'5-' is not a valid floating point value");
    EXPECT_EQ(columnTexts(table, 1, 1, 3), (Strings{"5-", "5-", "5-"}));
    EXPECT_EQ(columnTexts(table, 3, 1, 3), (Strings{"a", "b", "c"}));
}

// The first row gets the base and each later row applies the operation to the run so far: 1 × 2
// gives 1, 2, 4, 8, 16. The base is rewritten as a number, so "1.50" becomes "1.5". A start after
// the end still writes the base into the start row, and an unknown operation such as "%" writes
// the base and leaves the rest of the run empty.
TEST(IncrementingFill, WorkedRuns) {
    const struct {
        const char* base;
        const char* operation;
        const char* increment;
        const char* begin;
        const char* end;
        Strings cells; // rows 1..12
    } cases[] = {
        {"1", "×", "2", "1", "5", {"1", "2", "4", "8", "16", "", "", "", "", "", "", ""}},
        {"100",
         "÷",
         "3",
         "1",
         "5",
         {"100", "33.3333333333333", "11.1111111111111", "3.7037037037037", "1.23456790123457", "", "", "",
          "", "", "", ""}},
        {"0.1",
         "+",
         "0.1",
         "1",
         "12",
         {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1", "1.1", "1.2"}},
        {"5", "-", "2.5", "1", "4", {"5", "2.5", "0", "-2.5", "", "", "", "", "", "", "", ""}},
        {"7", "+", "1", "5", "3", {"", "", "", "", "7", "", "", "", "", "", "", ""}},
        {"1.50", "+", "1", "2", "2", {"", "1.5", "", "", "", "", "", "", "", "", "", ""}},
        {"3", "%", "1", "1", "3", {"3", "", "", "", "", "", "", "", "", "", "", ""}},
        {"-1", "×", "-1", "10", "12", {"", "", "", "", "", "", "", "", "", "-1", "1", "-1"}},
    };
    for (const auto& c : cases) {
        RecordTable table;
        // The count includes the heading row 0, so 13 gives the data rows 1 to 12 that the target
        // names.
        table.setRowCount(13);
        fillIncrementing(FillTarget{table, Power, 12},
                         incrementingFill(c.base, c.operation, c.increment, c.begin, c.end));
        EXPECT_EQ(columnTexts(table, 1, 1, 12), c.cells) << c.base << c.operation << c.increment;
    }
}

// Bases of 2 with exponents 1, 2, 3 give 2, 4, 8. Row 4 lies outside the run and still gets 9, so
// this fill refreshes the whole table as the value fill does.
TEST(IncrementingFill, ExponentColumnThenResults) {
    RecordTable table;
    fillTable(table, 9, {{"2", "", ""}, {"2", "", ""}, {"2", "", ""}, {"3", "2", ""}});
    fillIncrementing(FillTarget{table, Power, 9}, incrementingFill("1", "+", "1", "1", "3", "指数"));
    EXPECT_EQ(columnTexts(table, 2, 1, 3), (Strings{"1", "2", "3"}));
    EXPECT_EQ(columnTexts(table, 3, 1, 4), (Strings{"2", "4", "8", "9"}));
}

// 1e300 × 1e10 would be 1e310, beyond the largest double of about 1.8e308. Row 1 is already
// written when row 2 fails. The exception leaves before the refresh, so both old results survive.
TEST(IncrementingFill, AnOverflowMidwayKeepsTheRowsWritten) {
    RecordTable table;
    fillTable(table, 5, {{"", "2", "old"}, {"", "2", "old"}});
    EXPECT_THROW_MSG(
        fillIncrementing(FillTarget{table, Power, 5}, incrementingFill("1e300", "×", "1e10", "1", "5")),
        Failure, "Floating point overflow");
    EXPECT_EQ(columnTexts(table, 1, 1, 3), (Strings{"1E300", "", ""}));
    EXPECT_EQ(columnTexts(table, 3, 1, 2), (Strings{"old", "old"}));
}

// What the generation makes of the first and the last draw, and of one in between.
TEST(RandomFill, DrawsMapOntoTheRange) {
    const struct {
        const char* minimum;
        const char* maximum;
        const char* precision;
        // The number of outcomes the fill must ask for. With a fractional precision it is (maximum
        // - minimum) / precision + 1, so -1.5 to 1.5 by 0.5 gives 3 / 0.5 + 1 = 7.
        std::int64_t count;
        std::deque<std::int64_t> draws;
        // Draw 2 of -1.5 to 1.5 by 0.5 gives -1.5 + 2 × 0.5 = -0.5. For 1 to 100 by 10 the draw
        // covers the 100 whole numbers and the tens are taken afterwards: draw 44 means 45 and is
        // written as 40, draw 0 means 1 and is written as 0, below the minimum.
        Strings cells;
    } cases[] = {
        {"1", "6", "1", 6, {0, 5, 2}, {"1", "6", "3"}},
        {"0", "1", "0.1", 11, {0, 10, 3}, {"0", "1", "0.3"}},
        {"-1.5", "1.5", "0.5", 7, {0, 6, 2}, {"-1.5", "1.5", "-0.5"}},
        {"1", "100", "10", 100, {0, 99, 44}, {"0", "100", "40"}},
        {"-5", "-5", "1", 1, {0, 0, 0}, {"-5", "-5", "-5"}},
        {"0", "1", "0.00001", 100001, {0, 100000, 7}, {"0", "1", "7E-5"}},
    };
    for (const auto& c : cases) {
        RecordTable table;
        ScriptedRandom random(c.draws);
        fillRandom(FillTarget{table, Power, 9}, randomFill(c.minimum, c.maximum, c.precision, "1", "3"),
                   random);
        EXPECT_EQ(columnTexts(table, 1, 1, 3), c.cells)
            << c.minimum << ".." << c.maximum << " by " << c.precision;
        // Three equal entries: one draw for each of the three rows, all from the same range.
        EXPECT_EQ(random.counts, std::vector<std::int64_t>(3, c.count)) << c.minimum << ".." << c.maximum;
        EXPECT_EQ(random.reseeds, 1);
    }
}

// Complements the scripted draws with the real source. The comparison works both ways: no cell may
// fall outside the set, and each member of the set has to turn up.
TEST(RandomFill, ValuesStayInTheAllowedSet) {
    const struct {
        const char* minimum;
        const char* maximum;
        const char* precision;
        std::set<std::string> allowed;
    } cases[] = {
        {"1", "6", "1", {"1", "2", "3", "4", "5", "6"}},
        {"0", "1", "0.1", {"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1"}},
        {"-1.5", "1.5", "0.5", {"-1.5", "-1", "-0.5", "0", "0.5", "1", "1.5"}},
        {"1", "100", "10", {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}},
    };
    ClockSeededRandom random;
    // Must agree with the end row "2000" given as text below. Fewer rows would make it more likely
    // that a rare value is missed and the test fails by chance.
    constexpr int kRows = 2000;
    for (const auto& c : cases) {
        RecordTable table;
        table.setRowCount(kRows + 1);
        fillRandom(FillTarget{table, Power, kRows},
                   randomFill(c.minimum, c.maximum, c.precision, "1", "2000"), random);
        std::set<std::string> seen;
        for (const std::string& cell : columnTexts(table, 1, 1, kRows)) {
            EXPECT_TRUE(c.allowed.count(cell)) << cell << " from " << c.minimum << ".." << c.maximum;
            seen.insert(cell);
        }
        // 2000 draws miss a value of weight 1/100 with a chance of 2E-9.
        EXPECT_EQ(seen, c.allowed) << c.minimum << ".." << c.maximum;
    }
}

// Draws 1, 2, 3 on a minimum of 1 write 2, 3, 4 and give 4, 9, 16. Row 5 is complete and would
// become 9, but keeps "e": unlike the other two fills, this one recomputes just the rows of its
// run.
TEST(RandomFill, RefreshesTheFilledRowsOnly) {
    RecordTable table;
    fillTable(table, 6, {{"", "2", "a"}, {"", "2", "b"}, {"", "2", "c"}, {"", "2", "d"}, {"3", "2", "e"}});
    ScriptedRandom random({1, 2, 3});
    fillRandom(FillTarget{table, Power, 6}, randomFill("1", "6", "1", "2", "4"), random);
    EXPECT_EQ(columnTexts(table, 1, 1, 5), (Strings{"", "2", "3", "4", "3"}));
    EXPECT_EQ(columnTexts(table, 3, 1, 5), (Strings{"a", "4", "9", "16", "e"}));
}

// With start 5 and end 3 the run is empty, and so is the refresh that follows the run. The rows
// are complete, so a refresh would replace "stale" with 9. The value fill differs here, as it
// refreshes even after an empty run.
TEST(RandomFill, StartAfterEndWritesAndRefreshesNothing) {
    RecordTable table;
    fillTable(table, 6,
              {{"3", "2", "stale"},
               {"3", "2", "stale"},
               {"3", "2", "stale"},
               {"3", "2", "stale"},
               {"3", "2", "stale"}});
    ScriptedRandom random;
    fillRandom(FillTarget{table, Power, 6}, randomFill("0", "1", "0.1", "5", "3"), random);
    EXPECT_EQ(columnTexts(table, 1, 1, 5), (Strings{"3", "3", "3", "3", "3"}));
    EXPECT_EQ(columnTexts(table, 3, 1, 5), (Strings{"stale", "stale", "stale", "stale", "stale"}));
    EXPECT_TRUE(random.counts.empty());
}

// The column check rejects an empty name only, so an unknown one is taken as column 0. Draw 5 on a
// minimum of 1 gives 6, which overwrites the row numbers 1 and 2, while row 3 keeps its number.
TEST(RandomFill, AnUnknownColumnNameFillsTheNumberColumn) {
    RecordTable table;
    table.numberRows(1, 9);
    ScriptedRandom random({5, 5});
    fillRandom(FillTarget{table, Root, 9}, randomFill("1", "6", "1", "1", "2", "第三列"), random);
    EXPECT_EQ(columnTexts(table, 0, 1, 3), (Strings{"6", "6", "3"}));
    EXPECT_EQ(columnTexts(table, 1, 1, 2), (Strings{"", ""}));
}

// The number of outcomes must come out whole: 1 / 0.3 + 1 is 4.33333333333333 and is refused. With
// a whole precision the limits must fit a 32-bit integer, and 3000000000 doesn't. A precision of
// 1e-30 makes the count itself too large. In each case the failure comes before the first cell is
// written.
TEST(RandomFill, Failures) {
    const struct {
        const char* minimum;
        const char* maximum;
        const char* precision;
        std::string message;
    } cases[] = {
        {"0", "1", "0.3", "'4.33333333333333' is not a valid integer value"},
        {"1", "3000000000", "1", "'3000000000' is not a valid integer value"},
        {"0", "1e30", "1", "Invalid floating point operation"},
        {"0", "1", "1e-30", "'1E30' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        RecordTable table;
        ScriptedRandom random;
        EXPECT_THROW_MSG(fillRandom(FillTarget{table, Power, 9},
                                    randomFill(c.minimum, c.maximum, c.precision, "1", "2"), random),
                         Failure, c.message);
        EXPECT_EQ(columnTexts(table, 1, 1, 2), (Strings{"", ""}));
    }
}

// Draws 3, 0, 8 write 4, 1, 9 before the refresh starts. Row 1 then gets the square root of 4, and
// row 2 has a root exponent of 0, which divides by zero. The refresh stops there, so row 3 keeps
// "c" beside its new base.
TEST(RandomFill, ARefreshFailureKeepsTheDrawnCells) {
    RecordTable table;
    fillTable(table, 3, {{"", "2", "a"}, {"", "0", "b"}, {"", "2", "c"}});
    ScriptedRandom random({3, 0, 8});
    EXPECT_THROW_MSG(fillRandom(FillTarget{table, Root, 3}, randomFill("1", "9", "1", "1", "3"), random),
                     Failure, "Floating point division by zero");
    EXPECT_EQ(columnTexts(table, 1, 1, 3), (Strings{"4", "1", "9"}));
    EXPECT_EQ(columnTexts(table, 3, 1, 3), (Strings{"2", "b", "c"}));
}

} // namespace
} // namespace vantrel
