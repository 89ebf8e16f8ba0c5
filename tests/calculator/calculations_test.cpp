/*
 * Tests the calculations without a window: each function takes the texts of its fields and returns
 * the result as text, or throws. A Warning stands for input the user is asked to correct, a
 * Failure for text that is no number or arithmetic that breaks down. The macro checks both the
 * type and the message, as the form shows the two differently.
 */
#include "calculator/calculations.h"
#include "common/failure.h"
#include "support/expect_message.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

PromptedText typed(const char* text) {
    return {text, "请输入"};
}
// A field counts as blank when its text equals its prompt, just as when it is empty.
const PromptedText untouched{"请输入", "请输入"};
const PromptedText empty{"", "请输入"};

// Roots are powers with the inverted index: index 0.5 gives 3^2 = 9, and -3 gives 8^(-1/3) = 0.5.
// For -32 and 2.5 the size is 32^0.4 = 4, and the sign is put back because the index counts as
// odd. Results carry up to 15 significant digits without trailing zeros, so the root of 2 ends in
// 731. The calls run while the table is being filled, so an exception in one ends the test before
// any comparison.
TEST(Calculations, Results) {
    const struct {
        const char* name;
        std::string result;
        const char* expected;
    } cases[] = {
        {"square root of 2", squareRootText(typed("2")), "1.4142135623731"},
        {"square root of 0", squareRootText(typed("0")), "0"},
        {"square root of 1e3", squareRootText(typed("1e3")), "31.6227766016838"},
        {"cube root of 27", cubeRootText(typed("27")), "3"},
        {"cube root of -8", cubeRootText(typed("-8")), "-2"},
        {"cube root of 0", cubeRootText(typed("0")), "0"},
        {"4th root of 16", nthRootText(typed("16"), typed("4")), "2"},
        {"cube root by index", nthRootText(typed("-8"), typed("3")), "-2"},
        {"index 0.5 squares", nthRootText(typed("3"), typed("0.5")), "9"},
        {"fractional index counts as odd", nthRootText(typed("-32"), typed("2.5")), "-4"},
        {"negative index", nthRootText(typed("8"), typed("-3")), "0.5"},
        {"square of -3", squareText(typed("-3")), "9"},
        {"cube of 1.5", cubeText(typed("1.5")), "3.375"},
        {"2 to the 10", powerText(typed("2"), typed("10")), "1024"},
        {"2 to the half", powerText(typed("2"), typed("0.5")), "1.4142135623731"},
        {"0.0 to the 0", powerText(typed("0.0"), typed("0")), "1"},
        {"point reads as zero", squareText(typed(".")), "0"},
        {"blanks around", squareText(typed(" 5 ")), "25"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.result, c.expected) << c.name;
}

TEST(Calculations, Warnings) {
    EXPECT_THROW_MSG(squareRootText(untouched), Warning, "被开方数不能为空！");
    EXPECT_THROW_MSG(squareRootText(empty), Warning, "被开方数不能为空！");
    EXPECT_THROW_MSG(squareRootText(typed("-1")), Warning, "底数不能小于0！");
    EXPECT_THROW_MSG(cubeRootText(untouched), Warning, "被开方数不能为空！");
    EXPECT_THROW_MSG(nthRootText(untouched, typed("2")), Warning, "被开方数不能为空！");
    EXPECT_THROW_MSG(nthRootText(typed("2"), untouched), Warning, "根指数不能为空！");
    EXPECT_THROW_MSG(nthRootText(typed("2"), typed("0")), Warning, "根指数不能为0！");
    EXPECT_THROW_MSG(nthRootText(typed("-16"), typed("4")), Warning, "当根指数为偶数时，被开方数不能小于0！");
    // The zero warning goes by the text "0", not by the value. "0.0" passes it, counts as even,
    // and so gives the warning for a negative radicand.
    EXPECT_THROW_MSG(nthRootText(typed("-1"), typed("0.0")), Warning,
                     "当根指数为偶数时，被开方数不能小于0！");
    EXPECT_THROW_MSG(squareText(untouched), Warning, "底数不能为空！");
    EXPECT_THROW_MSG(cubeText(empty), Warning, "底数不能为空！");
    EXPECT_THROW_MSG(powerText(untouched, typed("2")), Warning, "底数不能为空！");
    EXPECT_THROW_MSG(powerText(typed("2"), untouched), Warning, "指数不能为空！");
    EXPECT_THROW_MSG(powerText(typed("0"), typed("0")), Warning, "底数和指数不能同时为0！");
}

TEST(Calculations, Failures) {
    EXPECT_THROW_MSG(squareRootText(typed("-")), Failure, "'-' is not a valid floating point value");
    EXPECT_THROW_MSG(squareText(typed("12-")), Failure, "'12-' is not a valid floating point value");
    // With a radicand that is not negative, "0.0" and "00" get past both warnings and fail only
    // when the index is inverted.
    EXPECT_THROW_MSG(nthRootText(typed("2"), typed("0.0")), Failure, "Floating point division by zero");
    EXPECT_THROW_MSG(nthRootText(typed("2"), typed("00")), Failure, "Floating point division by zero");
    EXPECT_THROW_MSG(powerText(typed("-2"), typed("0.5")), Failure, "Invalid floating point operation");
    EXPECT_THROW_MSG(powerText(typed("0"), typed("-1")), Failure, "Floating point division by zero");
    EXPECT_THROW_MSG(powerText(typed("10"), typed("400")), Failure, "Floating point overflow");
    // 1E200 can be read, but its square, 1E400, is beyond a double's range of about 1.8E308. In
    // the next case the input itself is already too large.
    EXPECT_THROW_MSG(squareText(typed("1E200")), Failure, "Floating point overflow");
    EXPECT_THROW_MSG(squareText(typed("1E400")), Failure, "Floating point overflow");
    // The base is read before the exponent.
    EXPECT_THROW_MSG(powerText(typed("a"), typed("b")), Failure, "'a' is not a valid floating point value");
}

TEST(Calculations, AboutTextHasFiveLinesSeparatedByCarriageReturns) {
    const std::string text = aboutText();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 4);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    // rfind with position 0 can match only at the start, so this compares a prefix; what follows
    // the fourth line's label is left open.
    EXPECT_EQ(text.rfind("软件名称：Vantrel\r软件版本：V1.2\r作者：Orlisk\r作者邮箱：", 0), 0u);
}

} // namespace
} // namespace vantrel
