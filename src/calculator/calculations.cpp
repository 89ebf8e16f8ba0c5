#include "calculator/calculations.h"

#include "common/failure.h"
#include "common/number_text.h"

#include <cmath>

namespace vantrel {
namespace {

void refuseBlank(const PromptedText& operand, const char* warning) {
    if (operand.blank()) throw Warning(warning);
}

// A power rounded to double, as every result is stored, and written out.
std::string powerResult(long double base, long double exponent) {
    return formatNumber(toDouble(Power(base, exponent)));
}

// Odd roots of negative numbers: the sign goes in front of the root of the magnitude.
std::string signedRoot(double radicand, long double reciprocal) {
    if (radicand >= 0) return powerResult(radicand, reciprocal);
    return "-" + powerResult(std::fabs(radicand), reciprocal);
}

const char* const kRadicandBlank = "被开方数不能为空！";
const char* const kBaseBlank = "底数不能为空！";

} // namespace

std::string squareRootText(const PromptedText& radicand) {
    refuseBlank(radicand, kRadicandBlank);
    const double x = readDouble(radicand.text);
    if (x < 0) throw Warning("底数不能小于0！");
    return powerResult(x, divide(1, 2));
}

std::string cubeRootText(const PromptedText& radicand) {
    refuseBlank(radicand, kRadicandBlank);
    return signedRoot(readDouble(radicand.text), divide(1, 3));
}

std::string nthRootText(const PromptedText& radicand, const PromptedText& index) {
    refuseBlank(radicand, kRadicandBlank);
    refuseBlank(index, "根指数不能为空！");
    // A text test: "00" or "0.0" pass here and fail later as a division by zero.
    if (index.text == "0") throw Warning("根指数不能为0！");
    if (readDouble(radicand.text) < 0 && isWhole(readDouble(index.text) / 2.0L))
        throw Warning("当根指数为偶数时，被开方数不能小于0！");

    const double x = readDouble(radicand.text);
    const double n = readDouble(index.text);
    const long double reciprocal = divide(1, n);
    const bool even = static_cast<long double>(nearest(n / 2.0L)) == n / 2.0L;
    if (even) return powerResult(x, reciprocal);
    // Odd and fractional indexes: a negative radicand has a negative root.
    return signedRoot(x, reciprocal);
}

std::string squareText(const PromptedText& base) {
    refuseBlank(base, kBaseBlank);
    return powerResult(readDouble(base.text), 2);
}

std::string cubeText(const PromptedText& base) {
    refuseBlank(base, kBaseBlank);
    return powerResult(readDouble(base.text), 3);
}

std::string powerText(const PromptedText& base, const PromptedText& exponent) {
    refuseBlank(base, kBaseBlank);
    refuseBlank(exponent, "指数不能为空！");
    // Compared as texts: "0.0" with "0" is computed and gives 1.
    if (base.text == "0" && exponent.text == "0") throw Warning("底数和指数不能同时为0！");
    const double b = readDouble(base.text);
    const double x = readDouble(exponent.text);
    return powerResult(b, x);
}

std::string aboutText() {
    return "软件名称：Vantrel\r"
           "软件版本：V1.2\r"
           "作者：Orlisk\r"
           "作者邮箱：orlisk@example.com\r"
           "版权所有 © 2026 Orlisk";
}

} // namespace vantrel
