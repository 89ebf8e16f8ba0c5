/*
 * Checks that decimal text is held exactly, as units times a power of ten, and that nothing is
 * lost on the way back to text. Each test reads its text with readExactDecimal, then looks at the
 * two fields directly or passes the value to writeExactDecimal, compare or magnitudeFraction. Many
 * inputs have more digits or larger exponents than a double can hold, so a detour through doubles
 * would show.
 */
#include "estimation/exact_decimal.h"

#include "common/failure.h"
#include "common/number_text.h"
#include "support/expect_message.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

// The value is units * 10^exponent with the trailing zeros moved out of units: "00012.3400" is
// 123400 * 10^-4 and must be held as 1234 and -2. Zero is 0 and 0, without a sign.
struct ReadCase {
    const char* text;
    const char* units;
    long exponent;
    const char* written;
};

TEST(ExactDecimal, ReadsWhatWasTypedAndWritesEverySignificantDigit) {
    const ReadCase cases[] = {
        {"0.1", "1", -1, "0.1"},
        {"00012.3400", "1234", -2, "12.34"},
        {"-0", "0", 0, "0"},
        {".", "0", 0, "0"},
        {"-2.50", "-25", -1, "-2.5"},
        {" +5e-3 ", "5", -3, "0.005"},
        {"1e", "1", 0, "1"},
        {"1000", "1", 3, "1000"},
        {"0.00001", "1", -5, "1E-5"},
        {"1e400", "1", 400, "1E400"},
        {"1.23456789012345678", "123456789012345678", -17, "1.23456789012345678"},
        {"123456789012345678", "123456789012345678", 0, "1.23456789012345678E17"},
        {"0.000123456789012345678", "123456789012345678", -21, "0.000123456789012345678"},
    };
    for (const ReadCase& c : cases) {
        const ExactDecimal value = readExactDecimal(c.text);
        EXPECT_EQ(value.units, mpz_class(c.units)) << c.text;
        EXPECT_EQ(value.exponent, c.exponent) << c.text;
        EXPECT_EQ(writeExactDecimal(value), c.written) << c.text;
    }
}

// Up to fifteen significant digits the exact value is written as the general number format
// writes the double nearest to it: reports that were right keep their text.
TEST(ExactDecimal, WritesAsTheGeneralFormatUpToFifteenDigits) {
    for (const char* text : {"2", "-10", "0.5", "8.3E-7", "1.7423", "123456789012345", "0.0001", "1e14",
                             "1e15", "-336.72", "99999999999999.9", "1.5E-300", "2.25", "0.30000000000000"})
        EXPECT_EQ(writeExactDecimal(readExactDecimal(text)), formatNumber(readNumber(text))) << text;
}

TEST(ExactDecimal, FailsOnTextThatIsNoNumberAsNumberReadingDoes) {
    // "e5" fails for want of a digit before the exponent, though "." and "1e" are read above. The
    // message must quote the text unchanged.
    for (const char* text : {"", "-", "abc", "1.2.3", "e5", "12-", "1 2"})
        EXPECT_THROW_MSG(readExactDecimal(text), Failure,
                         "'" + std::string(text) + "' is not a valid floating point value");
}

TEST(ExactDecimal, ComparesAcrossAnyRange) {
    const auto order = [](const char* a, const char* b) {
        return compare(readExactDecimal(a), readExactDecimal(b));
    };
    EXPECT_EQ(order("1.4", "1.41"), -1);
    EXPECT_EQ(order("2", "19"), -1);
    EXPECT_EQ(order("-2", "-19"), 1);
    EXPECT_EQ(order("0.10", "0.1"), 0);
    EXPECT_EQ(order("-0.1", "0"), -1);
    // 1e-400 would be zero as a double; here it must stay above zero.
    EXPECT_EQ(order("1e-400", "0"), 1);
    // An exponent past every limit is held, not wrapped round.
    EXPECT_EQ(order("1e99999999999999999999999", "1e1000"), 1);
    EXPECT_EQ(order("1e-99999999999999999999999", "1e-1000"), -1);
}

TEST(ExactDecimal, GivesItsMagnitudeAsAFractionInLowestTerms) {
    mpz_class numerator, denominator;
    readExactDecimal("-2.5").magnitudeFraction(numerator, denominator);
    EXPECT_EQ(numerator, 5);
    EXPECT_EQ(denominator, 2);
    // 15 * 10^2 is whole, so the denominator left at 2 by the call before must be overwritten with
    // 1.
    readExactDecimal("1.5e3").magnitudeFraction(numerator, denominator);
    EXPECT_EQ(numerator, 1500);
    EXPECT_EQ(denominator, 1);
}

} // namespace
} // namespace vantrel
