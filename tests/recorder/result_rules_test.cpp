/*
 * Checks, without any window, how the texts of a row's two operands become its result. Most tests
 * hand editedResult the recorder kind, both operands and the text just edited, and expect a text
 * to write, an empty text to clear the cell, nothing at all to leave it, or a thrown Failure. The
 * remaining ones apply the same calculation to a table row and to plain numbers, and cover the key
 * filter and the status panel texts.
 */
#include "recorder/result_rules.h"

#include "common/failure.h"
#include "recorder/record_table.h"
#include "recorder/status_texts.h"
#include "support/expect_message.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace vantrel {
namespace {

constexpr auto Power = RecorderKind::Power;
constexpr auto Root = RecorderKind::Root;
// Not the same as an empty string: this leaves the result cell as it is, while "" clears it.
const std::optional<std::string> kUnchanged = std::nullopt;

// The name becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores, so signs and points are spelled out. Names must be unique within the suite.
struct WorkedValue {
    const char* name;
    RecorderKind kind;
    const char* a;
    const char* b;
    std::optional<std::string> result;
};

class WorkedValues : public ::testing::TestWithParam<WorkedValue> {};

// Typing the exponent or index as the last edit, as the user fills a row left to right.
TEST_P(WorkedValues, GiveTheResultCell) {
    const WorkedValue& value = GetParam();
    EXPECT_EQ(editedResult(value.kind, value.a, value.b, value.b), value.result);
}

// Results carry up to 15 significant digits without trailing zeros: the root of 2 rounds to
// 1.41421356237310 and is written 1.4142135623731. The power rule tells zero by its text, so "0"
// to "0" leaves the cell while "0.0" to "0" gives 1. A negative radicand keeps its sign for index
// 2.5, where -8 gives -(8^0.4), but with index 4 there is no result.
INSTANTIATE_TEST_SUITE_P(ResultRules, WorkedValues,
                         ::testing::Values(WorkedValue{"Power2To10", Power, "2", "10", "1024"},
                                           WorkedValue{"Power2ToHalf", Power, "2", "0.5", "1.4142135623731"},
                                           WorkedValue{"PowerMinus2Cubed", Power, "-2", "3", "-8"},
                                           WorkedValue{"Power5To0", Power, "5", "0", "1"},
                                           WorkedValue{"Power0To5", Power, "0", "5", "0"},
                                           WorkedValue{"Power0To0", Power, "0", "0", kUnchanged},
                                           WorkedValue{"Power0Point0To0", Power, "0.0", "0", "1"},
                                           WorkedValue{"Root8Index3", Root, "8", "3", "2"},
                                           WorkedValue{"RootMinus8Index3", Root, "-8", "3", "-2"},
                                           WorkedValue{"RootMinus8IndexMinus3", Root, "-8", "-3", "-0.5"},
                                           WorkedValue{"RootMinus8Index2Point5", Root, "-8", "2.5",
                                                       "-2.29739670999407"},
                                           WorkedValue{"Root2Index2", Root, "2", "2", "1.4142135623731"},
                                           WorkedValue{"Root16IndexHalf", Root, "16", "0.5", "256"},
                                           WorkedValue{"RootMinus16Index4", Root, "-16", "4", kUnchanged}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ClearingCase {
    const char* name;
    const char* text;
    bool clears;
};

class ClearingTest : public ::testing::TestWithParam<ClearingCase> {};

TEST_P(ClearingTest, DecidesOnTheEditedText) {
    EXPECT_EQ(callsForClearing(GetParam().text), GetParam().clears);
}

// The first minus decides. Alone or behind another character it calls for clearing, as in "-" or
// "1-2"; at the front of a longer text it does not, so "-1-" is kept despite its second minus. A
// lone point does not count here, though the root rule clears on it as a zero value.
INSTANTIATE_TEST_SUITE_P(
    ResultRules, ClearingTest,
    ::testing::Values(ClearingCase{"Empty", "", true}, ClearingCase{"LoneMinus", "-", true},
                      ClearingCase{"TrailingMinus", "5-", true}, ClearingCase{"InnerMinus", "1-2", true},
                      ClearingCase{"LeadingMinus", "-5", false},
                      ClearingCase{"LeadingAndLaterMinus", "-1-", false}, ClearingCase{"Number", "12", false},
                      ClearingCase{"LonePoint", ".", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PowerRule, ClearsOnlyWhenAnOperandIsEmpty) {
    // The edited text is the emptied operand itself, so the clearing test and the missing operand
    // come together.
    EXPECT_EQ(editedResult(Power, "2", "", ""), "");
    EXPECT_EQ(editedResult(Power, "", "3", ""), "");
    // B typed as "-" while A and B are both present: the result stays.
    EXPECT_EQ(editedResult(Power, "2", "-", "-"), kUnchanged);
    // A leading minus with a digit behind it passes the clearing test, so 2^-1 is calculated.
    EXPECT_EQ(editedResult(Power, "2", "-1", "-1"), "0.5");
}

TEST(PowerRule, LeavesTheResultWhenAnOperandIsMissing) {
    // The same missing exponent as above, but "2" does not call for clearing, so the cell is left
    // alone instead of being emptied.
    EXPECT_EQ(editedResult(Power, "2", "", "2"), kUnchanged);
    // Text typed into the result cell of a row with a missing operand stays.
    EXPECT_EQ(editedResult(Power, "", "3", "77"), kUnchanged);
}

TEST(PowerRule, TypingIntoTheResultCellRecomputesIt) {
    // The 77 only starts the rule; the value comes from the operands, 2^3 = 8.
    EXPECT_EQ(editedResult(Power, "2", "3", "77"), "8");
    // "7-" calls for clearing, but both operands are present, and then the power rule neither
    // clears nor calculates.
    EXPECT_EQ(editedResult(Power, "2", "3", "7-"), kUnchanged);
}

TEST(RootRule, ClearsAtTheClearingTestOrAZeroValue) {
    // The operands 8 and 3 would give 2, so an empty result can only come from the edited text.
    // "00", "0.0" and "." all read as zero.
    for (const char* edited : {"", "-", "5-", "0", "00", "0.0", "."}) {
        EXPECT_EQ(editedResult(Root, "8", "3", edited), "") << edited;
    }
    EXPECT_EQ(editedResult(Root, "-", "2", "-"), "");
    // "-9" does not call for clearing and is not zero. It reaches the calculation, where a
    // negative number has no root of index 2.
    EXPECT_EQ(editedResult(Root, "-9", "2", "-9"), kUnchanged);
}

struct FailureCase {
    const char* name;
    RecorderKind kind;
    const char* a;
    const char* b;
    // Kept apart from a and b because it decides whether the calculation is reached at all, and
    // the root rule reads it as a number too.
    const char* edited;
    const char* message;
};

class RuleFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(RuleFailures, ReportTheExactMessage) {
    const FailureCase& c = GetParam();
    EXPECT_THROW_MSG(editedResult(c.kind, c.a, c.b, c.edited), Failure, c.message);
}

// "-1-" passes the clearing test and so fails only when it is read. 1E200 to -2 would be close to
// zero, but the positive power is taken first, and 1E400 is beyond a double, so it reports
// overflow. RootIndexZero edits the 6, since an edited "0" would clear the cell instead of
// dividing. In RootEditedNotANumber both operands are readable, so the failure comes from the
// edited text.
INSTANTIATE_TEST_SUITE_P(
    ResultRules, RuleFailures,
    ::testing::Values(
        FailureCase{"PowerNotANumber", Power, "1.2.3", "2", "1.2.3",
                    "'1.2.3' is not a valid floating point value"},
        FailureCase{"PowerMinusNumberMinus", Power, "-1-", "2", "-1-",
                    "'-1-' is not a valid floating point value"},
        FailureCase{"PowerLoneMinusOperand", Power, "-", "3", "3", "'-' is not a valid floating point value"},
        FailureCase{"PowerZeroNegative", Power, "0", "-1", "-1", "Floating point division by zero"},
        FailureCase{"PowerNegativeFraction", Power, "-8", "0.5", "0.5", "Invalid floating point operation"},
        FailureCase{"PowerOverflow", Power, "10", "400", "400", "Floating point overflow"},
        FailureCase{"PowerNegativeExponentOverflow", Power, "1E200", "-30", "-30", "Floating point overflow"},
        FailureCase{"PowerBeyondDoubleBeforeDividing", Power, "1E200", "-2", "-2", "Floating point overflow"},
        FailureCase{"RootIndexZero", Root, "6", "0", "6", "Floating point division by zero"},
        FailureCase{"RootEditedNotANumber", Root, "8", "3", "1.2.3",
                    "'1.2.3' is not a valid floating point value"},
        FailureCase{"RootOperandMinus", Root, "-", "3", "3", "'-' is not a valid floating point value"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResultRule, WritesIntoTheTableRowAndLeavesItOnFailure) {
    RecordTable table;
    table.setCell(1, 2, "2");
    table.setCell(2, 2, "10");
    applyResultRule(Power, table, 2, "10");
    EXPECT_EQ(table.cell(3, 2), "1024");
    // -8 to the power 0.5 has no real value, so the second call throws, and the 1024 of the first
    // must still be there.
    table.setCell(2, 2, "0.5");
    table.setCell(1, 2, "-8");
    EXPECT_THROW(applyResultRule(Power, table, 2, "-8"), Failure);
    EXPECT_EQ(table.cell(3, 2), "1024");
}

TEST(RootComputation, IsWhatTheBatchFillsUse) {
    // Without an edited text the special cases for typing fall away: "0" gives "0" where typing it
    // would clear, and "0" to "0" gives "1" where typing it would leave the cell.
    EXPECT_EQ(rootComputation("0", "2"), "0");
    EXPECT_EQ(rootComputation("-4", "2"), kUnchanged);
    EXPECT_EQ(powerComputation("0", "0"), "1");
}

// The values behind the rules' texts, which the chart draws its curves with.
TEST(ResultValue, IsTheRulesResultAsANumber) {
    const struct {
        RecorderKind kind;
        double a;
        double b;
        // Empty where the operands have no result, as with -16 and index 4; a failed calculation
        // throws instead.
        std::optional<double> value;
    } cases[] = {
        {Power, 2, 10, 1024}, {Power, -2, 3, -8},   {Root, 8, 3, 2},
        {Root, -8, 3, -2},    {Root, -8, -3, -0.5}, {Root, -16, 4, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b));
        // Compared without tolerance, so 8 with index 3 has to come out as exactly 2.
        EXPECT_EQ(resultValue(c.kind, c.a, c.b), c.value);
    }
    EXPECT_THROW_MSG(resultValue(Power, -8, 0.5), Failure, kInvalidOperation);
    EXPECT_THROW_MSG(resultValue(Root, 5, 0), Failure, kDivisionByZero);
}

TEST(CellKeyFilter, PassesDigitsPointMinusAndBackspaceOnly) {
    // The cell already holds a point in "1.2", and a second one still passes. Character 8 is
    // backspace, without which nothing could be erased.
    for (char32_t typed : {U'0', U'9', U'.', U'-', char32_t{8}})
        EXPECT_TRUE(cellKeyPasses(typed, "1.2")) << static_cast<unsigned>(typed);
    // 13, 9 and 27 are Enter, Tab and Escape. The last entry is a full-width comma, which must not
    // pass for a point.
    for (char32_t typed :
         {U'a', U'e', U'E', U'+', U' ', char32_t{13}, char32_t{9}, char32_t{27}, char32_t{22}, U'，'}) {
        EXPECT_FALSE(cellKeyPasses(typed, "")) << static_cast<unsigned>(typed);
    }
}

TEST(StatusTexts, FollowTheTemplates) {
    EXPECT_EQ(rowTotalText(9), "表格行数：9行");
    EXPECT_EQ(tableHeightText(214), "表格高度：214像素");
    EXPECT_EQ(tableWidthText(478), "表格宽度：478像素");
    EXPECT_EQ(rowHeightText(20), "行高：20像素");
    EXPECT_EQ(numberColumnText(0), "编号列：0像素");
    // Data columns count from 1, and their names come from the recorder kind: column 1 is the
    // radicand for roots and column 3 the result for powers.
    EXPECT_EQ(dataColumnText(kindInfo(Root), 1, 120), "被开方数列：120像素");
    EXPECT_EQ(dataColumnText(kindInfo(Power), 3, 180), "幂列：180像素");
    EXPECT_EQ(introPanelText(""), "简介：");
}

TEST(StatusTexts, IntroLosesOnlyItsFirstPrefix) {
    // The second prefix belongs to the user's own text, so stripping in a loop would lose it.
    EXPECT_EQ(introFromPanel("简介：简介：x"), "简介：x");
    EXPECT_EQ(introFromPanel("简介：乘方记录器 "), "乘方记录器 ");
    // A text without the prefix comes back whole.
    EXPECT_EQ(introFromPanel("无前缀"), "无前缀");
}

} // namespace
} // namespace vantrel
