#include "estimation/rational_power.h"

#include "common/failure.h"
#include "support/expect_message.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

// The exponent's parts are text because some tests need values such as 10^30, which no long holds.
RationalPower power(long u, long v, const char* e, const char* f) {
    return RationalPower(u, v, mpz_class(e), mpz_class(f));
}

TEST(RationalPower, FloorsTheValueAtAnyScale) {
    EXPECT_EQ(power(2, 1, "1", "2").floorScaled(10), mpz_class("14142135623"));
    EXPECT_EQ(power(2, 1, "1", "2").floorScaled(0), 1);
    // A negative scale drops whole digits: 12345 * 10^-2 is 123.45, and the floor is 123.
    EXPECT_EQ(power(12345, 1, "1", "1").floorScaled(-2), 123);
    EXPECT_EQ(power(1, 3, "1", "1").floorScaled(5), 33333);
    // (1/2)^(-3) reads as 2^3: u/v in lowest terms, the exponent's sign in the fraction.
    EXPECT_EQ(power(10, 7, "5", "2").floorScaled(6), mpz_class("2439242")); // (10/7)^2.5 = 2.4392420…
}

// Exponents whose whole-number powers would run to millions of bits take the interval path;
// the digits are those of 10^3.000001 = 1000.00230258774394513560298054590000979… and of
// 1.5^3.000001 = 3.37500136844501729338947972776238991732353…
TEST(RationalPower, IntervalsGiveTheSameDigitsAsExactArithmetic) {
    // Worked exactly, this would need 10^3000001, a number of nearly ten million bits.
    EXPECT_EQ(power(10, 1, "3000001", "1000000").floorScaled(30),
              mpz_class("1000002302587743945135602980545900"));
    EXPECT_EQ(power(3, 2, "3000001", "1000000").floorScaled(40),
              mpz_class("33750013684450172933894797277623899173235"));
}

TEST(RationalPower, KnowsWhichValuesAreDecimalsThatEnd) {
    EXPECT_TRUE(power(121, 100, "1", "2").isTerminatingDecimal()); // √1.21 = 1.1
    EXPECT_TRUE(power(1, 4, "1", "1").isTerminatingDecimal());     // 0.25
    EXPECT_TRUE(power(1, 16, "1", "4").isTerminatingDecimal());    // 0.5
    EXPECT_TRUE(power(8, 1, "2", "3").isTerminatingDecimal());     // 8^(2/3) = 4
    EXPECT_FALSE(power(2, 1, "1", "2").isTerminatingDecimal());
    EXPECT_FALSE(power(1, 3, "1", "1").isTerminatingDecimal()); // 1/3 is a fraction that never ends
    EXPECT_FALSE(power(4, 9, "1", "2").isTerminatingDecimal()); // 2/3
    // No whole number but 0 and 1 can be a perfect power of order 10^30 at this size, so 2 fails
    // and 1 passes, whatever the numerator.
    EXPECT_FALSE(power(2, 1, "1", "1000000000000000000000000000000").isTerminatingDecimal());
    EXPECT_TRUE(power(1, 1, "7", "1000000000000000000000000000000").isTerminatingDecimal());
}

TEST(RationalPower, LeadingDigitsAndTheirExponent) {
    const LeadingDigits root = power(2, 1, "1", "2").leadingDigits(20);
    // Only the first digits are compared, so more than were asked for may come back. The exponent
    // belongs to the first digit: 1/3 is 3.3333 * 10^-1.
    EXPECT_EQ(root.digits.substr(0, 20), "14142135623730950488");
    EXPECT_EQ(root.exponent, 0);
    const LeadingDigits third = power(1, 3, "1", "1").leadingDigits(5);
    EXPECT_EQ(third.digits.substr(0, 5), "33333");
    EXPECT_EQ(third.exponent, -1);
    const LeadingDigits large = power(10, 1, "400", "1").leadingDigits(3);
    EXPECT_EQ(large.digits.substr(0, 3), "100");
    EXPECT_EQ(large.exponent, 400);
}

// Powers hundreds of billions of places from 1, whose 10^s no whole number could hold: the
// digits of 2^844690297412 = 2.194553642978402695533…E254277116567 and of its reciprocal
// 4.556735275984508…E-254277116568, worked out from logarithms to sixty digits.
TEST(RationalPower, LeadingDigitsOfPowersFarFromOne) {
    const LeadingDigits huge = power(2, 1, "844690297412", "1").leadingDigits(16);
    EXPECT_EQ(huge.digits.substr(0, 16), "2194553642978402");
    EXPECT_EQ(huge.exponent, 254277116567);
    const LeadingDigits tiny = power(1, 2, "844690297412", "1").leadingDigits(16);
    EXPECT_EQ(tiny.digits.substr(0, 16), "4556735275984508");
    EXPECT_EQ(tiny.exponent, -254277116568);
}

TEST(RationalPower, AValueNoNumberCanHoldIsAnOverflow) {
    // The decimal exponent would be about 3 * 10^22, more than a 64-bit integer holds, so the call
    // must throw instead of returning a wrapped exponent.
    EXPECT_THROW_MSG(power(2, 1, "100000000000000000000000", "1").leadingDigits(15), Failure, kOverflow);
}

} // namespace
} // namespace vantrel
