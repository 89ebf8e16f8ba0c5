#include "estimation/power_text.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

// A decimal power given by its digits: units/10^places, to the first power.
RationalPower decimalValue(const char* units, unsigned long places) {
    mpz_class ten;
    mpz_ui_pow_ui(ten.get_mpz_t(), 10, places);
    return RationalPower(mpz_class(units), ten, 1, 1);
}

struct PowerCase {
    const char* compared;
    RationalPower power;
    bool below;
    const char* written;
};

TEST(PowerWriter, WritesFifteenDigitsOrAsManyAsTellThePowerFromTheNumber) {
    const PowerCase cases[] = {
        // Short and exact: all its digits.
        {"2", RationalPower(141, 100, 2, 1), true, "1.9881"},
        // Fifteen digits tell: rounded half away from zero.
        {"2", RationalPower(14142135623731, 10000000000000, 2, 1), false, "2.00000000000001"},
        // 1.414213562373096^2 = 2.000000000000002776…: fifteen digits read 2, sixteen do not.
        {"2", RationalPower(1414213562373096, 1000000000000000, 2, 1), false, "2.000000000000003"},
        // 1.414213562373095^2 = 1.99999999999999986…: sixteen digits round up to 2 as well.
        {"2", RationalPower(1414213562373095, 1000000000000000, 2, 1), true, "1.9999999999999999"},
        // Fewer digits can tell where more cannot: fifteen put 1.9999999999999994999 above
        // 1.9999999999999995, sixteen put it below.
        {"1.9999999999999995", decimalValue("19999999999999994999", 19), true, "1.999999999999999"},
        // A carry through nines to the next power of ten, which is the compared number.
        {"10", decimalValue("99999999999999999", 16), true, "9.9999999999999999"},
        // Powers one order of magnitude off are told apart by fifteen digits, even rounded up.
        {"10", decimalValue("9999999999999999", 16), true, "1"},
        {"0.5", RationalPower(1, 3, 1, 1), true, "0.333333333333333"},
        // A long compared number: every rounding short of all 21 digits reaches it.
        {"1.23456789012345678", decimalValue("123456789012345677999", 20), true, "1.23456789012345677999"},
    };
    for (const PowerCase& c : cases) {
        PowerWriter writer(readExactDecimal(c.compared));
        EXPECT_EQ(writer.write(c.power, c.below), c.written) << c.compared << " " << c.written;
    }
}

TEST(PowerWriter, RoundsHalfAwayFromZeroAndCarries) {
    EXPECT_EQ(writeRounded({"9999999999999995", 0}, 15), "10");
    EXPECT_EQ(writeRounded({"1234567890123455", 3}, 15), "1234.56789012346");
    EXPECT_EQ(writeRounded({"1234567890123454", -7}, 15), "1.23456789012345E-7");
}

} // namespace
} // namespace vantrel
