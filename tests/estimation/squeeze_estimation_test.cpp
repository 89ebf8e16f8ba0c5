/*
 * Checks the report that estimateRoot writes when it squeezes the real root of x^n=a between
 * decimals. The first tests compare whole reports or chosen lines with literal text, the next
 * count steps for different bounds, and one compares stored reports byte for byte. A random run
 * then passes thousands of reports to test::falseStatements, which is itself tested on lines known
 * to be false. The rest covers progress and cancelling, and two tables of refused input: those
 * ending in a Warning and those ending in a Failure, each with its exact message.
 */
#include "estimation/squeeze_estimation.h"

#include "common/failure.h"
#include "support/expect_message.h"
#include "true_sentences.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

namespace vantrel {
namespace {

using Lines = std::vector<std::string>;
// The parentheses matter: braces would pick the initializer-list constructor and give a string of
// two characters instead of fifty asterisks.
const std::string kSeparator(50, '*');

// An even index has two real roots, so the report has two parts, each under its own heading with
// an arrow before every sentence. The negative part mirrors the positive one: the powers stay the
// same, while the brackets are written with falling bounds, as in -1>x>-2.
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
    // The fields are radicand, index and bound, in that order and as text. A bound of 0.1 ends
    // with a bracket 0.01 wide, two steps after the first one.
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

// For a root below 1 the first bracket is already a tenth wide, 0.7 to 0.8, which is the single
// place a bound of 1 asks for. One refining step is still made, so no part ends on its first
// bracket.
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

// With a negative index the powers fall as K grows, so K<x<J goes with K^n>a>J^n.
TEST(SqueezeEstimation, NegativeIndexTurnsTheRelationsAround) {
    const Lines lines = estimateRoot({"2", "-2", "0.1"});
    // Four shared lines and three in each part: the root 0.7071… lies below 1, so the first
    // bracket already gives the first of the two places that 0.1 asks for, and one step gives the
    // second. The indexes used below rely on this count.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[1], "x^-2=2.\n");
    EXPECT_EQ(lines[3], "→因为0.7^(-2)=2.04081632653061>2，0.8^(-2)=1.5625<2，所以0.7<x<0.8。");
    EXPECT_EQ(lines[4], "→又因为0.7^(-2)=2.04081632653061>2，0.71^(-2)=1.98373338623289<2，所以0.7<x<0.71。");
    EXPECT_EQ(lines[7], "→因为(-0.7)^(-2)=2.04081632653061>2，(-0.8)^(-2)=1.5625<2，所以-0.7>x>-0.8。");
    // The expected text is not uniform: in the negative part the first bracket writes the index as
    // ^(-2), while the later step writes ^-2. A change to how powers are formatted has to keep
    // this difference or change it here.
    EXPECT_EQ(lines[8],
              "→又因为(-0.7)^-2=2.04081632653061>2，(-0.71)^-2=1.98373338623289<2，所以-0.7>x>-0.71。");
    EXPECT_EQ(estimateRoot({"-10", "-3", "0.1"})[2],
              "因为(-0.4)^(-3)=-15.625<-10，(-0.5)^(-3)=-8>-10，所以-0.4>x>-0.5。");
}

// With a fractional index a negative base takes the power of its magnitude and a minus sign:
// (-2)^2.5 is -5.65685424949238. The report is therefore laid out like that of an odd index, with
// no headings: two opening lines, three brackets and the end line make six.
TEST(SqueezeEstimation, FractionalIndexOfANegativeRadicandIsNotEven) {
    const Lines lines = estimateRoot({"-4", "2.5", "0.1"});
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], "x^2.5=-4.\n");
    EXPECT_EQ(lines[2], "因为(-1)^2.5=-1>-4，(-2)^2.5=-5.65685424949238<-4，所以-1>x>-2。");
    EXPECT_EQ(lines.back(), "因此x大约是-1.74或-1.75。");
}

// Reports that wrote something false, each with the true line that takes its place.
struct TrueLineCase {
    const char* name;
    EstimationFields fields;
    std::size_t line;
    const char* text;
};
// GoogleTest finds this overload through the namespace of the argument and prints the case's name
// instead of a dump of its bytes, so it has to stay in the same namespace as the type.
void PrintTo(const TrueLineCase& c, std::ostream* out) {
    *out << c.name;
}

class TrueLines : public ::testing::TestWithParam<TrueLineCase> {};

TEST_P(TrueLines, StateWhatIsTrue) {
    const Lines lines = estimateRoot(GetParam().fields);
    // An ASSERT, not an EXPECT: the test must stop here when the report is too short, or the next
    // line would index past its end.
    ASSERT_GT(lines.size(), GetParam().line);
    EXPECT_EQ(lines[GetParam().line], GetParam().text);
}

// The last argument names each test after its case. GoogleTest requires such names to be unique
// within the suite and made of letters and digits, so a new case needs a name of that form.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrueLines,
    ::testing::Values(
        // √1.7423 = 1.31996…: the root rounded to 1.320 put the bracket above it.
        TrueLineCase{"RootRoundedAcrossAGridLine",
                     {"1.7423", "2", "0.1"},
                     5,
                     "→又因为1.31^2=1.7161<1.7423，1.32^2=1.7424>1.7423，所以1.31<x<1.32。"},
        // √558 = 23.62202…
        TrueLineCase{"SquareRootOf558",
                     {"558", "2", "0.01"},
                     7,
                     "→又因为23.622^2=557.998884<558，23.623^2=558.046129>558，所以23.622<x<23.623。"},
        TrueLineCase{"CubeRootOfANegative",
                     {"-336.72", "3", "0.01"},
                     5,
                     "又因为(-6.957)^3=-336.717749493>-336.72，(-6.958)^3=-336.862969912<-336.72，"
                     "所以-6.957>x>-6.958。"},
        // The root rounded to 3 closed every bracket on it: 3^2=9<8.9976.
        TrueLineCase{"RootRoundedToAWholeNumber",
                     {"8.9976", "2", "0.1"},
                     4,
                     "→又因为2.9^2=8.41<8.9976，3^2=9>8.9976，所以2.9<x<3。"},
        // A root below 0.1 starts at 0, which the negative part writes as 0, never as -0.
        TrueLineCase{"ZeroOnTheNegativeSide",
                     {"0.00000083", "2", "1e-16"},
                     22,
                     "→因为0^2=0<8.3E-7，(-0.1)^2=0.01>8.3E-7，所以0>x>-0.1。"},
        TrueLineCase{"ZeroOnTheNegativeSideOfAnOddRoot",
                     {"-0.0000002", "3", "0.1"},
                     2,
                     "因为0^3=0>-2E-7，(-0.1)^3=-0.001<-2E-7，所以0>x>-0.1。"},
        TrueLineCase{"ZeroAtTheEnd", {"-0.0000002", "3", "0.1"}, 4, "因此x大约是0或-0.01。"},
        // A bound below 1E-15 asks for as many places as it has: seventeen for 1E-16.
        TrueLineCase{"BoundBelowOneE15",
                     {"0.00000083", "2", "1e-16"},
                     20,
                     "→因此x大约是0.00091104335791442或0.00091104335791443。"},
        // Fifteen digits of 2.0000000000000028 read 2: the power is written as far as it takes.
        TrueLineCase{
            "PowersWrittenWithTheDigitsThatTellThemApart",
            {"2", "2", "0.3"},
            19,
            "→又因为1.414213562373095^2=1.9999999999999999<2，1.4142135623730951^2=2.0000000000000001>2，"
            "所以1.414213562373095<x<1.4142135623730951。"},
        TrueLineCase{"LongRadicandWrittenInFull",
                     {"123456789012345678", "2", "0.1"},
                     1,
                     "x^2=1.23456789012345678E17.\n"},
        TrueLineCase{
            "LongRadicandSqueezed",
            {"123456789012345678", "2", "0.1"},
            11,
            "→又因为351364182^2=1.23456788392529E17<1.23456789012345678E17，351364183^2=1.23456789095257E17>"
            "1.23456789012345678E17，所以351364182<x<351364183。"},
        // A huge index puts the powers hundreds of billions of places from 1, where only their
        // leading digits can be worked out; this ended the program when 10^254277116567 was
        // made as a whole number.
        TrueLineCase{"HugeIndex",
                     {"5", "844690297412", "1"},
                     3,
                     "→因为1^844690297412=1<5，2^844690297412=2.1945536429784E254277116567>5，所以1<x<2。"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqueezeEstimation, BoundsAskForTheirPlaces) {
    // Steps per part: the first bracket, p + d steps, the end line.
    const auto partLines = [](EstimationFields fields) { return (estimateRoot(fields).size() - 4) / 2; };
    // The lambda takes off the separator, the equation and the two headings, then halves the rest.
    // Here twelve lines give (12 - 4) / 2 = 4. It fits only reports in two parts, so the index has
    // to be even and the radicand positive.
    EXPECT_EQ(partLines({"2", "2", "0.1"}), 1u + 2 + 1);
    EXPECT_EQ(partLines({"2", "2", "1"}), 1u + 1 + 1);
    EXPECT_EQ(partLines({"2", "2", "0.5"}),
              1u + 1 + 1); // <1/0.5> is "2": the last bracket, 0.1, is within 0.5
    EXPECT_EQ(partLines({"2", "2", "0.3"}), 1u + 16 + 1); // "3.33333333333333": fifteen places
    EXPECT_EQ(partLines({"2", "2", "1e-15"}), 1u + 16 + 1);
    EXPECT_EQ(partLines({"2", "2", "1e-16"}), 1u + 17 + 1);
    // 1/2e-16 is 5E15, which has sixteen digits, yet seventeen steps are expected, the same as for
    // 1e-16: below 1E-15 the place of the bound's own digit sets the count.
    EXPECT_EQ(partLines({"2", "2", "2e-16"}), 1u + 17 + 1);
}

// The square root of 2 to 1,001 places, every digit as the whole square root of 2·10^2002 has it.
TEST(SqueezeEstimation, SquaresTheRootOfTwoToAThousandPlaces) {
    // The bound is 1E-1000: 999 zeros after the point and then a 1. That asks for 1,001 places, so
    // each part has a first bracket, 1,001 steps and an end line.
    const Lines lines = estimateRoot({"2", "2", "0." + std::string(999, '0') + "1"});
    ASSERT_EQ(lines.size(), 4u + 2 * (1 + 1001 + 1));
    mpz_class root;
    mpz_class scaled = mpz_class(2) * mpz_class("1" + std::string(2002, '0'));
    // mpz_sqrt rounds down, so root is the floor of √2·10^1001. That makes root the lower end of
    // the last bracket in units of 10^-1001, and root + 1 the upper end.
    mpz_sqrt(root.get_mpz_t(), scaled.get_mpz_t());
    // Written without trailing zeros, as every number is.
    const auto decimal = [](const mpz_class& units) {
        // The whole part of √2 is the single digit 1, so the point goes after the first digit.
        // This lambda would be wrong for a root of 2 or more.
        std::string text = "1." + units.get_str().substr(1);
        return text.erase(text.find_last_not_of('0') + 1);
    };
    const std::string k = decimal(root), j = decimal(root + 1);
    EXPECT_EQ(lines[2 + 1 + 1002], "→因此x大约是" + k + "或" + j + "。");
    EXPECT_EQ(lines.back(), "→因此x大约是-" + k + "或-" + j + "。");
}

// Reports that stated nothing false keep every byte. The file holds reports as the estimation
// wrote them before its brackets were decided exactly, each after a line ">>> a n ε".
TEST(SqueezeEstimation, ReportsThatWereTrueStayByteForByte) {
    std::ifstream file(std::string(VANTREL_ESTIMATION_FIXTURES) + "/reports_already_true.txt");
    ASSERT_TRUE(file) << "fixture missing";
    std::stringstream all;
    all << file.rdbuf();
    const std::string text = all.str();
    int reports = 0;
    for (std::size_t at = text.find(">>> "); at != std::string::npos; ++reports) {
        // The body begins after the line feed of the header line. Since each header is found by
        // searching for its marker, that marker must not occur inside a report.
        const std::size_t body = text.find('\n', at) + 1;
        const std::size_t next = text.find(">>> ", body);
        // Takes the header without its marker and its line feed: for ">>> 2 2 0.1" at position 0
        // the body starts at 12, and 12 - 0 - 5 = 7 characters remain, "2 2 0.1".
        std::istringstream inputs(text.substr(at + 4, body - at - 5));
        EstimationFields fields;
        inputs >> fields.radicand >> fields.index >> fields.bound;
        std::string expected = text.substr(body, (next == std::string::npos ? text.size() : next) - body);
        std::string written;
        // Every line gets a line feed, so the equation, which already ends in one, is followed by
        // an empty line in the stored reports.
        for (const std::string& line : estimateRoot(fields))
            written += line + "\n";
        EXPECT_EQ(written, expected) << fields.radicand << " " << fields.index << " " << fields.bound;
        at = next;
    }
    // Without this count an empty or shortened fixture would pass, since the loop would have
    // little or nothing to compare.
    EXPECT_EQ(reports, 30);
}

// Inputs of every form, each report checked sentence by sentence with exact whole numbers.
struct RandomInputs {
    // A fixed seed repeats the same inputs on every run with a given standard library. Another
    // library may map the generator's numbers to ranges differently and so draw other inputs.
    // Adding or removing a draw changes all the inputs after it.
    std::mt19937 random{20261216};

    // A number from 0 to n - 1. The distribution includes both ends, hence n - 1, and n must be at
    // least 1.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    // The first digit is never 0, so a whole part built this way has no leading zero. A count of 0
    // gives an empty string, which radicand relies on for a single decimal.
    std::string digits(int count) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += static_cast<char>('0' + (i == 0 ? 1 + below(9) : below(10)));
        return text;
    }

    // A radicand of one to four decimals below `whole`, sometimes a long one.
    std::string radicand(bool negative, int whole = 1000) {
        // About one in eight has a whole part of 20 to 49 digits and ignores `whole`, so callers
        // can't take that limit as strict.
        std::string text = below(8) == 0 ? digits(20 + below(30)) : std::to_string(below(whole));
        if (below(5) != 0) text += "." + std::to_string(below(10)) + digits(below(4));
        return (negative ? "-" : "") + text;
    }

    std::string bound() {
        static const char* const ordinary[] = {"1", "0.1", "0.01", "0.001", "0.0001", "0.5", "0.3", "0.011"};
        // Exponents from 16 to 40: bounds below 1E-15, where the places come from the bound
        // itself.
        if (below(6) == 0) return "1e-" + std::to_string(16 + below(25));
        return ordinary[below(8)];
    }

    // Braces evaluate their elements from left to right, so the draws for radicand, index and
    // bound come in a fixed order. The number given to below must match the length of the table it
    // indexes.
    EstimationFields next(int form) {
        static const char* const whole[] = {"2", "3", "4", "5", "7"};
        static const char* const odd[] = {"3", "5", "7", "1.5", "2.5"};
        static const char* const fractional[] = {"2.5", "1.5", "0.5", "0.8", "1.25", "3.5", "2.25"};
        static const char* const negative[] = {"-1", "-2", "-3", "-0.5", "-1.5"};
        switch (form) {
        case 0:
            return {radicand(false), whole[below(5)], bound()};
        case 1:
            return {radicand(false), fractional[below(7)], bound()};
        case 2:
            return {radicand(true), odd[below(5)], bound()};
        // Roots of a negative index from 0.1 up: below, the squeeze would start at 0^n.
        default:
            return {radicand(false, 10), negative[below(5)], bound()};
        }
    }
};

TEST(SqueezeEstimation, EverySentenceOfThousandsOfReportsIsTrue) {
    RandomInputs inputs;
    int reports[4] = {};
    for (int i = 0; i < 2400; ++i) {
        const int form = i % 4;
        const EstimationFields fields = inputs.next(form);
        Lines lines;
        try {
            lines = estimateRoot(fields);
        } catch (const Warning& w) {
            EXPECT_EQ(std::string(w.what()), "不能对有理数进行估算！")
                << fields.radicand << " " << fields.index;
            // A refused input isn't counted as a report. Exact roots do turn up among the random
            // inputs, for example radicand 4 with index 2.
            continue;
        } catch (const Failure& f) {
            // Only 0^n with a negative n has no value: a root below 0.1 starts its squeeze at 0.
            EXPECT_EQ(std::string(f.what()), kDivisionByZero) << fields.radicand << " " << fields.index;
            // Form 3 is the one with negative indexes. Radicand 7 with index -0.5, for example,
            // has the root 1/49, about 0.02, so its first bracket would need 0^(-0.5).
            EXPECT_EQ(form, 3);
            continue;
        }
        ++reports[form];
        const std::vector<std::string> faults =
            test::falseStatements(lines, fields.radicand, fields.index, fields.bound);
        // GoogleTest evaluates the streamed values only when the check fails, so front() is
        // reached only when there is at least one fault.
        EXPECT_TRUE(faults.empty()) << fields.radicand << " " << fields.index << " " << fields.bound << ": "
                                    << faults.front();
    }
    // Each form gets 600 of the 2,400 inputs. At least 400 must end in a report, or the run could
    // pass while most inputs were being refused.
    for (const int count : reports)
        EXPECT_GE(count, 400);
}

// The checker itself: it must see what the old reports got wrong.
TEST(SqueezeEstimation, TheCheckerCatchesFalseSentences) {
    const Lines rounded{"→又因为1.32^2=1.7424<1.7423，1.33^2=1.7689>1.7423，所以1.32<x<1.33。"};
    EXPECT_FALSE(test::falseStatements(rounded, "1.7423", "2", "0.1").empty());
    const Lines fixedSigns{"→因为0.7^(-2)=2.04081632653061<2，0.8^(-2)=1.5625>2，所以0.7<x<0.8。"};
    EXPECT_FALSE(test::falseStatements(fixedSigns, "2", "-2", "0.1").empty());
    // The inequalities hold as printed, 999.51… < 1000.6 < 1000.93…, so comparing the written
    // numbers alone would let this line pass. The checker has to test the digits of the powers as
    // well.
    const Lines misrounded{
        "又因为5620^0.8=999.514393273184<1000.6，5630^0.8=1000.93693657596>1000.6，所以5620<x<5630。"};
    EXPECT_FALSE(test::falseStatements(misrounded, "1000.6", "0.8", "1").empty());
    const Lines minusZero{"→因为(-0)^2=0<8.3E-7，(-0.1)^2=0.01>8.3E-7，所以-0>x>-0.1。"};
    EXPECT_FALSE(test::falseStatements(minusZero, "0.00000083", "2", "1e-16").empty());
    // A true line must pass, or a checker that rejected everything would satisfy the checks above.
    // It also shows that a single line can be checked without the rest of its report.
    const Lines right{"→又因为1.31^2=1.7161<1.7423，1.32^2=1.7424>1.7423，所以1.31<x<1.32。"};
    EXPECT_TRUE(test::falseStatements(right, "1.7423", "2", "0.1").empty());
}

// A long report tells how far it has come, and 取消 stops it with nothing written.
TEST(SqueezeEstimation, ReportsProgressAndStopsWhenCancelled) {
    struct CancelHalfWay final : Progress {
        std::uint64_t seen = 0;
        void reach(std::uint64_t done, std::uint64_t total) override {
            seen = std::max(seen, done);
            // The count is recorded before the throw, so `seen` includes the call that cancels.
            if (2 * done > total) throw Cancelled();
        }
    } progress;
    EXPECT_THROW(estimateRoot({"2", "2", "1e-100"}, progress), Cancelled);
    // 52 is the first count past half of a total of 102 or 103: 2·51 = 102 does not exceed 102,
    // 2·52 = 104 does. A higher value would mean that work went on after the cancel.
    EXPECT_EQ(progress.seen, 52u);
}

struct WarningCase {
    // A std::string here, unlike the other tables, though the generator below turns every name
    // into one anyway.
    std::string name;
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

// An index written "0" is refused by its text, while "0.0" goes on as a number: it ends in a
// Failure in the later table, or in the even-index warning when the radicand is negative. The
// prompts of the input fields count as empty, and the radicand is checked first, so the index "x"
// beside its prompt is never reported.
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
        // Roots that are decimals with an end, whatever their length: 1.1, 0.0000000000000001.
        WarningCase{"OnePointOneSquared", {"1.21", "2", "0.1"}, kRational},
        WarningCase{"TinyExactRoot", {"1e-32", "2", "0.1"}, kRational},
        // x = a^(1/0.5) = 867.8043^2, x = 25.6^-2 = 0.00152587890625.
        WarningCase{"FractionalIndexGivingADecimal", {"867.8043", "0.5", "0.1"}, kRational},
        WarningCase{"NegativeIndexGivingADecimal", {"25.6", "-0.5", "0.1"}, kRational},
        WarningCase{"HugeExactRoot", {"1e400", "2", "0.1"}, kRational},
        WarningCase{"ExactRootOfAHugeRadicand", {"1000000.5", "1", "0.1"}, kRational},
        // The limits, each named.
        WarningCase{"RadicandTooLong",
                    {"1." + std::string(1000, '3'), "2", "0.1"},
                    "被开方数的有效数字不能超过1000位！"},
        WarningCase{
            "IndexTooLong", {"2", "1." + std::string(1000, '3'), "0.1"}, "根指数的有效数字不能超过1000位！"},
        WarningCase{"RadicandTooLarge", {"2e1000", "2", "0.1"}, "被开方数的绝对值不能超过1E1000！"},
        WarningCase{"RadicandTooSmall", {"-3e-1001", "3", "0.1"}, "被开方数的绝对值不能小于1E-1000！"},
        WarningCase{"IndexTooLarge", {"2", "1e1001", "0.1"}, "根指数的绝对值不能超过1E1000！"},
        WarningCase{"IndexTooSmall", {"2", "-1e-1001", "0.1"}, "根指数的绝对值不能小于1E-1000！"},
        WarningCase{"BoundTooSmall", {"2", "2", "1e-1001"}, "误差不能小于1E-1000！"},
        WarningCase{"BoundTooLarge", {"2", "2", "2.0365500E500000002248813"}, "误差不能超过1E1000！"},
        WarningCase{"NegativeBoundTooLarge", {"2", "2", "-1e1001"}, "误差不能超过1E1000！"},
        WarningCase{"RootTooLarge", {"10", "0.0009", "0.1"}, "方根的绝对值不能超过1E1000！"},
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

// Together with the table above this fixes the order of checks. {"4", "2", "abc"} fails on its
// bound because all fields are read before the root is tested, but {"4", "2", "0"} gets the
// exact-root warning because the division by the bound comes later. In the last case the root is
// about 0.0007, so the first bracket starts at 0 and needs 0^-2.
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
        FailureCase{"ZeroToANegativePower", {"0", "-2", "0.1"}, "Floating point division by zero"},
        FailureCase{
            "ZeroBracketToANegativePower", {"2000000", "-2", "0.1"}, "Floating point division by zero"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vantrel
