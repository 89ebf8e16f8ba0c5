#include "estimation/squeeze_estimation.h"

#include "common/failure.h"
#include "support/expect_message.h"

#include <gtest/gtest.h>

#include <optional>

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

// A sentence says K<x<J and P(K)<a<P(J), all in fifteen significant digits. A squeeze that
// runs finer than that is refused before any line is written; one that stays within it is
// written exactly as before.
struct PrecisionCase {
    const char* name;
    EstimationFields fields;
    std::size_t lineCount; // 0: refused
    const char* lastLine;
};
void PrintTo(const PrecisionCase& c, std::ostream* out) {
    *out << c.name;
}

class EstimationPrecision : public ::testing::TestWithParam<PrecisionCase> {};

TEST_P(EstimationPrecision, RefusesOnlyWhatFifteenDigitsCannotWrite) {
    const PrecisionCase& c = GetParam();
    if (c.lineCount == 0) {
        EXPECT_THROW_MSG(estimateRoot(c.fields), Warning, kEstimationTooFine);
        return;
    }
    const Lines lines = estimateRoot(c.fields);
    EXPECT_EQ(lines.size(), c.lineCount);
    EXPECT_EQ(lines.back(), c.lastLine);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EstimationPrecision,
    ::testing::Values(
        // <1/0.3> is "3.33333333333333": 17 steps, the last ones past fifteen digits, where
        // K and J both read 1.4142135623731.
        PrecisionCase{"BoundPointThree", {"2", "2", "0.3"}, 0, nullptr},
        // K and J still read differently at the last step, but both squares read 2.
        PrecisionCase{"PowersReadAlike", {"2", "2", "0.00000000000001"}, 0, nullptr},
        PrecisionCase{"PowersOfALargeRootReadAlike", {"1000001", "1.5", "0.0000000001"}, 0, nullptr},
        // <1/1E-15> is "1E15", as long as "1000": both squeeze to four decimals.
        PrecisionCase{"BoundOneE15", {"2", "2", "1e-15"}, 16, "→因此x大约是-1.4142或-1.4143。"},
        PrecisionCase{"BoundOneThousandth", {"2", "2", "0.001"}, 16, "→因此x大约是-1.4142或-1.4143。"},
        // 1E30 to the ninth root, 2154.43469003188…: fifteen digits reach ten decimals.
        PrecisionCase{"LargeRadicandWithinFifteenDigits",
                      {"1e30", "9", "1e-10"},
                      18,
                      "因此x大约是2154.43469003188或2154.43469003189。"},
        // To the seventh root, 19306.9772888325…: ten decimals need sixteen digits.
        PrecisionCase{"LargeRadicandBeyondFifteenDigits", {"1e30", "7", "1e-10"}, 0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// K, J, P(K) and P(J) as a first or step line writes them; nothing for other lines.
struct WrittenSides {
    std::string lower, upper, lowerPower, upperPower;
};
std::optional<WrittenSides> sidesOf(const std::string& line, const std::string& radicand) {
    const std::string so = "，所以", comma = "，", stop = "。";
    const std::size_t at = line.find(so);
    if (at == std::string::npos) return std::nullopt;
    // "K<x<J。", or "-K>x>-J。" in the negative forms.
    const std::string conclusion = line.substr(at + so.size(), line.size() - at - so.size() - stop.size());
    std::size_t x = conclusion.find("<x<");
    if (x == std::string::npos) x = conclusion.find(">x>");
    // "…=P(K)<a，…=P(J)>a": each power runs from "=" to the sign before the radicand.
    const std::string claims = line.substr(0, at);
    const std::size_t split = claims.find(comma);
    const auto power = [&](const std::string& clause) {
        const std::size_t equals = clause.find('=');
        return clause.substr(equals + 1, clause.size() - equals - 2 - radicand.size());
    };
    return WrittenSides{conclusion.substr(0, x), conclusion.substr(x + 3), power(claims.substr(0, split)),
                        power(claims.substr(split + comma.size()))};
}

// None of these roots is rounded onto a grid, where K = J is written on purpose.
TEST(SqueezeEstimation, EveryWrittenSentenceTellsItsTwoSidesApart) {
    int reports = 0, refused = 0;
    for (const char* radicand : {"2", "3", "10", "0.5", "123.456", "-10", "1e30"})
        for (const char* index : {"2", "3", "9", "-2", "2.5"})
            for (const char* bound :
                 {"1", "0.1", "0.001", "0.000001", "1e-9", "1e-12", "1e-14", "0.3", "0.37", "0.0101"}) {
                Lines lines;
                try {
                    lines = estimateRoot({radicand, index, bound});
                } catch (const Warning& w) {
                    refused += std::string(w.what()) == kEstimationTooFine;
                    continue;
                } catch (const Failure&) {
                    continue;
                }
                ++reports;
                // The heading "x^n=a.\n" gives a as the sentences write it.
                const std::size_t equals = lines[1].find('=');
                const std::string written = lines[1].substr(equals + 1, lines[1].size() - equals - 3);
                for (const std::string& line : lines) {
                    const std::optional<WrittenSides> sides = sidesOf(line, written);
                    if (!sides) continue;
                    EXPECT_NE(sides->lower, sides->upper) << line;
                    EXPECT_NE(sides->lowerPower, sides->upperPower) << line;
                }
            }
    EXPECT_GE(reports, 150);
    EXPECT_GE(refused, 60);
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

TEST(Bracket, NextIsTheGridPointAfterTheLowerOne) {
    EXPECT_EQ(bracketAt(1.414, 100).next, 1.42);
    EXPECT_EQ(bracketAt(3, 1000).next, 3.001); // the bracket closes on H; the grid goes on
}

TEST(Bracket, WorksUpToTheSixtyFourBitLimitAndRefusesBeyond) {
    const Bracket wide = bracketAt(922337.2036854, 1e13); // 9223372036854000000 < 2^63
    EXPECT_DOUBLE_EQ(wide.lower, 922337.2036854);
    EXPECT_THROW_MSG(bracketAt(922337.2036855, 1e13), Warning, kEstimationTooFine);
    EXPECT_THROW_MSG(bracketAt(1e300, 1e10), Warning, kEstimationTooFine);
}

} // namespace
} // namespace vantrel
