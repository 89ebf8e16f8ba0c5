#include "common/failure.h"
#include "common/number_text.h"
#include "support/expect_message.h"

#include <cmath>
#include <gtest/gtest.h>

namespace vantrel {
namespace {

// The value is a long double so that cases such as 9.9999999999999999L, which as a double would
// already be 10, reach the formatter unrounded.
struct FormatCase {
    const char* name;
    long double value;
    const char* expected;
};

class FormatNumber : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumber, WritesTheGeneralFormat) {
    EXPECT_EQ(formatNumber(GetParam().value), GetParam().expected);
}

// Fifteen significant digits are kept and trailing zeros dropped: the root of two rounds to
// 1.41421356237310 and is written 1.4142135623731. Fixed notation reaches down to 0.0001 and up to
// fifteen whole digits; past either end the exponent form takes over. The choice follows the
// rounded value, so 1e15 - 0.1 comes out as 1E15.
INSTANTIATE_TEST_SUITE_P(
    Examples, FormatNumber,
    ::testing::Values(FormatCase{"Two", 2, "2"}, FormatCase{"Half", 0.5, "0.5"},
                      FormatCase{"OneThird", 1.0 / 3.0, "0.333333333333333"},
                      FormatCase{"RootTwo", std::sqrt(2.0), "1.4142135623731"},
                      FormatCase{"TenThousandth", 0.0001, "0.0001"},
                      FormatCase{"HundredThousandth", 0.00001, "1E-5"},
                      FormatCase{"FifteenNines", 999999999999999.0, "999999999999999"},
                      FormatCase{"TenToFifteen", 1e15, "1E15"},
                      FormatCase{"TenToFifteenLessTenth", 1e15 - 0.1, "1E15"},
                      FormatCase{"OnePointFiveE17", 1.5e17, "1.5E17"},
                      FormatCase{"TwoThirdsE17", 2.0 / 3.0 * 1e17, "6.66666666666667E16"},
                      FormatCase{"MinusTwoPointFive", -2.5, "-2.5"}, FormatCase{"OnePointFive", 1.5, "1.5"},
                      FormatCase{"Hundred", 100, "100"}, FormatCase{"SmallFixed", 0.00012, "0.00012"},
                      FormatCase{"SmallScientific", 0.000012, "1.2E-5"}, FormatCase{"Zero", 0, "0"},
                      FormatCase{"MinusZero", -0.0, "0"}, FormatCase{"Thousand", 1024, "1024"},
                      // Ties at the fifteenth digit round away from zero, where printf would round to even.
                      FormatCase{"TieRoundsAway", 1000000000000005.0L, "1.00000000000001E15"},
                      FormatCase{"NegativeTieRoundsAway", -1000000000000005.0L, "-1.00000000000001E15"},
                      FormatCase{"HalfTie", 123456789012344.5L, "123456789012345"},
                      FormatCase{"QuarterTie", 12345678901234.25L, "12345678901234.3"},
                      FormatCase{"JustBelowTie", 1000000000000004.9L, "1E15"},
                      FormatCase{"CarryIntoNewDigit", 9.9999999999999999L, "10"},
                      FormatCase{"LargeScientific", 1.7976931348623157e308, "1.79769313486232E308"},
                      FormatCase{"TinyScientific", 4.9e-324, "4.94065645841247E-324"},
                      FormatCase{"NegativeExponentTwoDigits", 1.25e-10, "1.25E-10"},
                      FormatCase{"FixedWithFraction", 123456.789, "123456.789"}),
    [](const auto& info) { return std::string(info.param.name); });

// Missing digits count as zero as long as a point or a mantissa is there: "." is 0, "1e" is 1 and
// "2e+" is 2. Blanks may stand on both sides.
TEST(ReadNumber, AcceptsTheDecimalForms) {
    const struct {
        const char* text;
        long double expected;
    } cases[] = {{" 5 ", 5},      {"5", 5},   {".", 0},          {"-.", 0},         {"1e3", 1000},
                 {"1E-2", 0.01L}, {"+7", 7},  {"-12.5", -12.5L}, {"5.", 5},         {".25", 0.25L},
                 {"1e", 1},       {"2e+", 2}, {"007", 7},        {"  -3e2  ", -300}};
    for (const auto& c : cases)
        EXPECT_EQ(readNumber(c.text), c.expected) << c.text;
    // Minus zero equals zero, so the comparison above cannot show that the sign was kept.
    EXPECT_TRUE(std::signbit(readNumber("-.")));
}

// A sign alone is refused although "-." is accepted. 1e400000 is too large even for long double
// and gets the same message as malformed text, not the overflow one.
TEST(ReadNumber, RefusesWithTheFieldText) {
    for (const char* text :
         {"", "-", "12-", "1.2.3", "abc", "1 2", "e5", "--1", "+", "1e400000", "１", "五", "0x10", "1,5"}) {
        EXPECT_THROW_MSG(readNumber(text), Failure,
                         "'" + std::string(text) + "' is not a valid floating point value");
    }
    // A control character is written out (see shown_text_test).
    EXPECT_THROW_MSG(readNumber("\t1"), Failure, "'\\x091' is not a valid floating point value");
}

TEST(ReadNumber, KeepsExtendedRangeUntilStored) {
    const long double big = readNumber("1E400");
    EXPECT_GT(big, 1e308L);
    EXPECT_THROW_MSG(toDouble(big), Failure, "Floating point overflow");
    EXPECT_THROW_MSG(readDouble("-1E400"), Failure, "Floating point overflow");
    // Too small a value is no failure: it becomes zero when stored as a double.
    EXPECT_EQ(readDouble("1E-400"), 0.0);
}

// Both $ and 0x mark hexadecimal, after the sign if there is one: $1F is 16 + 15 = 31. INT32_MIN
// needs care, as its magnitude, 2147483648, does not fit a positive std::int32_t.
TEST(ReadInteger, AcceptsDecimalAndHexadecimal) {
    const struct {
        const char* text;
        std::int32_t expected;
    } cases[] = {{"007", 7},
                 {"  42", 42},
                 {"-5", -5},
                 {"+5", 5},
                 {"$1F", 31},
                 {"0x1f", 31},
                 {"0X10", 16},
                 {"2147483647", 2147483647},
                 {"-2147483648", INT32_MIN},
                 {"-$10", -16},
                 {"0", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(readInteger(c.text), c.expected) << c.text;
}

// Unlike readNumber, this takes leading blanks but no trailing one, so "12 " is refused. A prefix
// without digits is refused too.
TEST(ReadInteger, RefusesWithTheFieldText) {
    for (const char* text : {"", "2147483648", "-2147483649", "12 ", "1.5", "-", "$", "0x", "abc", "1e3",
                             "99999999999999999999", "请输入"}) {
        EXPECT_THROW_MSG(readInteger(text), Failure,
                         "'" + std::string(text) + "' is not a valid integer value");
    }
}

TEST(IntegerText, WritesPlainDigits) {
    EXPECT_EQ(integerText(0), "0");
    EXPECT_EQ(integerText(-12), "-12");
    EXPECT_EQ(integerText(1000000), "1000000");
}

// A negative base works with a whole exponent. The two roots are compared as formatted text, since
// rounding to fifteen digits hides the error of an inexact exponent such as 1.0L / 3.0L.
TEST(Power, SpecialCases) {
    EXPECT_EQ(Power(0, 0), 1);
    EXPECT_EQ(Power(5, 0), 1);
    EXPECT_EQ(Power(0, 5), 0);
    EXPECT_EQ(Power(0, 0.5L), 0);
    EXPECT_EQ(Power(-8, 2), 64);
    EXPECT_EQ(Power(-2, 3), -8);
    EXPECT_EQ(Power(2, 10), 1024);
    EXPECT_EQ(Power(2, -2), 0.25L);
    EXPECT_EQ(formatNumber(toDouble(Power(2, 0.5L))), "1.4142135623731");
    EXPECT_EQ(formatNumber(toDouble(Power(27, 1.0L / 3.0L))), "3");
}

// 10 to the 5000 passes even long double, whose largest value is about 1.19E4932, so Power itself
// fails, for whole and fractional exponents alike.
TEST(Power, Failures) {
    EXPECT_THROW_MSG(Power(-8, 0.5L), Failure, "Invalid floating point operation");
    EXPECT_THROW_MSG(Power(0, -1), Failure, "Floating point division by zero");
    EXPECT_THROW_MSG(Power(0, -0.5L), Failure, "Floating point division by zero");
    EXPECT_THROW_MSG(Power(10, 5000), Failure, "Floating point overflow");
    EXPECT_THROW_MSG(Power(10, 5000.5L), Failure, "Floating point overflow");
    // Within the extended range, beyond double: fails only when stored.
    EXPECT_THROW_MSG(toDouble(Power(10, 400)), Failure, "Floating point overflow");
}

// Here nearest sends ties to the even neighbour, 2.5 to 2 and 3.5 to 4, while formatNumber rounds
// them away from zero. integerPart cuts toward zero, so -2.7 gives -2 where a floor would give -3.
TEST(Rounding, Steps) {
    EXPECT_EQ(integerPart(2.7L), 2);
    EXPECT_EQ(integerPart(-2.7L), -2);
    EXPECT_TRUE(isWhole(4));
    EXPECT_FALSE(isWhole(1.25L));
    EXPECT_EQ(nearest(2.5L), 2);
    EXPECT_EQ(nearest(3.5L), 4);
    EXPECT_EQ(nearest(-2.5L), -2);
    EXPECT_EQ(nearest(1414.2135L), 1414);
    // 1e19 lies past the signed 64-bit range, which ends near 9.22e18.
    EXPECT_THROW_MSG(nearest(1e19L), Failure, "Invalid floating point operation");
    EXPECT_EQ(floorInt(-1.5L), -2);
    EXPECT_EQ(ceilInt(-1.5L), -1);
    EXPECT_EQ(floorInt(1414.0L), 1414);
    // 3e9 lies past 2147483647, the largest 32-bit int.
    EXPECT_THROW_MSG(floorInt(3e9L), Failure, "Invalid floating point operation");
}

// The numerator decides the message when the divisor is zero: 0 / 0 is an invalid operation, not a
// division by zero.
TEST(Divide, FailsLikeTheFloatingPointUnit) {
    EXPECT_EQ(divide(1, 4), 0.25L);
    EXPECT_THROW_MSG(divide(1, 0), Failure, "Floating point division by zero");
    EXPECT_THROW_MSG(divide(0, 0), Failure, "Invalid floating point operation");
}

// Digits and Chinese characters get the full stop as well; a text that already ends in "." or "!"
// stays as it is.
TEST(ErrorBoxText, AddsAFullStopAfterLetters) {
    EXPECT_EQ(errorBoxText("Floating point overflow"), "Floating point overflow.");
    EXPECT_EQ(errorBoxText("'12-' is not a valid floating point value"),
              "'12-' is not a valid floating point value.");
    EXPECT_EQ(errorBoxText("Done."), "Done.");
    EXPECT_EQ(errorBoxText("Stop!"), "Stop!");
    EXPECT_EQ(errorBoxText("Code 7"), "Code 7.");
    EXPECT_EQ(errorBoxText("中文"), "中文.");
}

} // namespace
} // namespace vantrel
