#include "estimation/squeeze_estimation.h"

#include "common/failure.h"
#include "support/expect_message.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

using Lines = std::vector<std::string>;
const std::string kSeparator(50, '*');

TEST(SqueezeEstimation, EvenIndexGivesBothSignsStepByStep) {
    const Lines expected{
        kSeparator,
        "x^2=2.\n",
        "如果x为正数：",
        "→因为1^2=1<2，2^2=4>2，所以1<x<2。",
        "→又因为1.4^2=1.96<2，1.5^2=2.25>2，所以1.4<x<1.5。",
        "→又因为1.41^2=1.9881<2，1.42^2=2.0164>2，所以1.41<x<1.42。",
        "→因此x大约是1.41或1.42。",
        "如果x为负数：",
        "→因为(-1)^2=1<2，(-2)^2=4>2，所以-1>x>-2。",
        "→又因为(-1.4)^2=1.96<2，(-1.5)^2=2.25>2，所以-1.4>x>-1.5。",
        "→又因为(-1.41)^2=1.9881<2，(-1.42)^2=2.0164>2，所以-1.41>x>-1.42。",
        "→因此x大约是-1.41或-1.42。",
    };
    EXPECT_EQ(estimateRoot({"2", "2", "0.1"}), expected);
}

TEST(SqueezeEstimation, OddIndexOfANegativeRadicandPutsTheSignInTheText) {
    const Lines expected{
        kSeparator,
        "x^3=-10.\n",
        "因为(-2)^3=-8>-10，(-3)^3=-27<-10，所以-2>x>-3。",
        "又因为(-2.1)^3=-9.261>-10，(-2.2)^3=-10.648<-10，所以-2.1>x>-2.2。",
        "又因为(-2.15)^3=-9.938375>-10，(-2.16)^3=-10.077696<-10，所以-2.15>x>-2.16。",
        "因此x大约是-2.15或-2.16。",
    };
    EXPECT_EQ(estimateRoot({"-10", "3", "0.1"}), expected);
}

TEST(SqueezeEstimation, OddIndexOfAPositiveRadicandHasNoSignsOrArrows) {
    const Lines expected{
        kSeparator,
        "x^3=10.\n",
        "因为2^3=8<10，3^3=27>10，所以2<x<3。",
        "又因为2.1^3=9.261<10，2.2^3=10.648>10，所以2.1<x<2.2。",
        "又因为2.15^3=9.938375<10，2.16^3=10.077696>10，所以2.15<x<2.16。",
        "因此x大约是2.15或2.16。",
    };
    EXPECT_EQ(estimateRoot({"10", "3", "0.1"}), expected);
}

TEST(SqueezeEstimation, BoundOneBelowOneMakesExactlyOneStepPerPart) {
    const Lines expected{
        kSeparator,
        "x^2=0.5.\n",
        "如果x为正数：",
        "→因为0.7^2=0.49<0.5，0.8^2=0.64>0.5，所以0.7<x<0.8。",
        "→又因为0.7^2=0.49<0.5，0.71^2=0.5041>0.5，所以0.7<x<0.71。",
        "→因此x大约是0.7或0.71。",
        "如果x为负数：",
        "→因为(-0.7)^2=0.49<0.5，(-0.8)^2=0.64>0.5，所以-0.7>x>-0.8。",
        "→又因为(-0.7)^2=0.49<0.5，(-0.71)^2=0.5041>0.5，所以-0.7>x>-0.71。",
        "→因此x大约是-0.7或-0.71。",
    };
    EXPECT_EQ(estimateRoot({"0.5", "2", "1"}), expected);
}

TEST(SqueezeEstimation, NegativeIndexIsParenthesisedExceptInHeadingAndEvenNegativeSteps) {
    const Lines lines = estimateRoot({"2", "-2", "0.1"});
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[1], "x^-2=2.\n");
    EXPECT_EQ(lines[3], "→因为0.7^(-2)=2.04081632653061<2，0.8^(-2)=1.5625>2，所以0.7<x<0.8。");
    EXPECT_EQ(lines[4], "→又因为0.7^(-2)=2.04081632653061<2，0.71^(-2)=1.98373338623289>2，所以0.7<x<0.71。");
    EXPECT_EQ(lines[7], "→因为(-0.7)^(-2)=2.04081632653061<2，(-0.8)^(-2)=1.5625>2，所以-0.7>x>-0.8。");
    EXPECT_EQ(lines[8],
              "→又因为(-0.7)^-2=2.04081632653061<2，(-0.71)^-2=1.98373338623289>2，所以-0.7>x>-0.71。");
}

TEST(SqueezeEstimation, WholeRoundedRootGivesEqualBrackets) {
    const Lines lines = estimateRoot({"8.9976", "2", "0.1"});
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[3], "→因为3^2=9<8.9976，3^2=9>8.9976，所以3<x<3。");
    EXPECT_EQ(lines[5], "→又因为3^2=9<8.9976，3^2=9>8.9976，所以3<x<3。");
    EXPECT_EQ(lines[6], "→因此x大约是3或3。");
    EXPECT_EQ(lines[11], "→因此x大约是-3或-3。");
}

TEST(SqueezeEstimation, FractionalIndexOfANegativeRadicandIsNotEven) {
    const Lines lines = estimateRoot({"-4", "2.5", "0.1"});
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[1], "x^2.5=-4.\n");
    EXPECT_EQ(lines[2].rfind("因为(-1)^2.5=-1>-4，", 0), 0u) << lines[2];
    EXPECT_EQ(lines.back().rfind("因此x大约是-", 0), 0u) << lines.back();
}

// Brackets beyond 32 bits: the last step of a bound of 1E-12 works at H·10^13.
TEST(SqueezeEstimation, FineBoundsAreSqueezedWithSixtyFourBitBrackets) {
    const Lines lines = estimateRoot({"2", "2", "0.000000000001"});
    ASSERT_EQ(lines.size(), 2u + 2 * (1 + 1 + 13 + 1));
    EXPECT_EQ(lines[17], "→因此x大约是1.4142135623731或1.4142135623732。");
    EXPECT_EQ(estimateRoot({"10", "2", "0.00000001"})[12], "→又因为3.16227766^2=9.99999999893508<10，"
                                                           "3.162277661^2=10.0000000052596>10，"
                                                           "所以3.16227766<x<3.162277661。");
}

struct WarningCase {
    const char* name;
    EstimationFields fields;
    const char* warning;
};
void PrintTo(const WarningCase& c, std::ostream* out) {
    *out << c.name;
}

class EstimationWarnings : public ::testing::TestWithParam<WarningCase> {};

TEST_P(EstimationWarnings, RefuseWithTheirText) {
    EXPECT_THROW_MSG(estimateRoot(GetParam().fields), Warning, GetParam().warning);
}

const char* const kRational = "不能对有理数进行估算！";

INSTANTIATE_TEST_SUITE_P(
    Cases, EstimationWarnings,
    ::testing::Values(
        WarningCase{"EmptyRadicand", {"", "2", "0.1"}, "被开方数不能为空！"},
        WarningCase{"RadicandPrompt", {"请输入被开方数", "x", "0.1"}, "被开方数不能为空！"},
        WarningCase{"EmptyIndex", {"2", "", "0.1"}, "根指数不能为空！"},
        WarningCase{"IndexPrompt", {"2", "请输入根指数", "0.1"}, "根指数不能为空！"},
        WarningCase{"IndexZeroText", {"2", "0", "0.1"}, "根指数不能为0！"},
        WarningCase{"EvenIndexNegativeRadicand", {"-4", "2", "0.1"}, "当根指数为偶数时，底数不能小于0！"},
        WarningCase{"ZeroIndexNegativeRadicand", {"-4", "0.0", "0.1"}, "当根指数为偶数时，底数不能小于0！"},
        WarningCase{"SquareOfFour", {"4", "2", "0.1"}, kRational},
        WarningCase{"CubeOfEight", {"8", "3", "0.1"}, kRational},
        WarningCase{"OneAndAHalf", {"2.25", "2", "0.1"}, kRational},
        WarningCase{"Zero", {"0", "2", "0.1"}, kRational},
        // 1/ε is "9.98990021078699" unrounded but "9.989900210787" as a double: 15 decimals
        // steps at only 15 rounding places, so the last bracket needs H·10^16, beyond 64 bits.
        WarningCase{"BracketsBeyond64Bits", {"1000001", "2", "0.100101100001"}, kEstimationTooFine},
        // Read first: the exact root is refused even when the bound would fail.
        WarningCase{"ExactBeforeBound", {"4", "2", "0"}, kRational}),
    [](const auto& info) { return std::string(info.param.name); });

struct FailureCase {
    const char* name;
    EstimationFields fields;
    const char* failure;
};
void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class EstimationFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(EstimationFailures, EndWithTheirMessage) {
    EXPECT_THROW_MSG(estimateRoot(GetParam().fields), Failure, GetParam().failure);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EstimationFailures,
    ::testing::Values(
        FailureCase{"MalformedRadicand", {"12-", "2", "0.1"}, "'12-' is not a valid floating point value"},
        FailureCase{"MalformedIndex", {"2", "-", "0.1"}, "'-' is not a valid floating point value"},
        // All three are read before the root is tested.
        FailureCase{"MalformedBound", {"4", "2", "abc"}, "'abc' is not a valid floating point value"},
        FailureCase{"IndexZeroValue", {"2", "0.0", "0.1"}, "Floating point division by zero"},
        FailureCase{"IndexDoubleZero", {"2", "00", "0.1"}, "Floating point division by zero"},
        FailureCase{"BoundZeroPoint", {"2", "2", "0."}, "Floating point division by zero"},
        FailureCase{"BoundDoubleZero", {"2", "2", "00"}, "Floating point division by zero"},
        FailureCase{"RootTooLargeToTest", {"1000000.5", "1", "0.1"}, "Invalid floating point operation"},
        FailureCase{"RoundingBeyond64Bits", {"10000.5", "2", "0.3"}, "Invalid floating point operation"},
        FailureCase{
            "ZeroBracketToANegativePower", {"1000000", "-2", "0.1"}, "Floating point division by zero"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Bracket, FloorAndCeilingAtTheScale) {
    const Bracket b = bracketAt(1.414, 100);
    EXPECT_EQ(b.lower, 1.41);
    EXPECT_EQ(b.upper, 1.42);
    const Bracket whole = bracketAt(3, 1000);
    EXPECT_EQ(whole.lower, 3);
    EXPECT_EQ(whole.upper, 3);
}

TEST(Bracket, WorksUpToTheSixtyFourBitLimitAndRefusesBeyond) {
    const Bracket wide = bracketAt(922337.2036854, 1e13); // 9223372036854000000 < 2^63
    EXPECT_DOUBLE_EQ(wide.lower, 922337.2036854);
    EXPECT_THROW_MSG(bracketAt(922337.2036855, 1e13), Warning, kEstimationTooFine);
    EXPECT_THROW_MSG(bracketAt(1e300, 1e10), Warning, kEstimationTooFine);
}

} // namespace
} // namespace vantrel
