/*
 * Turns the rungs of a ladder into number lines, with every position a fraction of its line. The
 * root is estimated once from the index and radicand, then the rungs are walked in order, because
 * a line takes its ends from the rung before it and sometimes from the length of the line before
 * it. All arithmetic stays in exact rationals until a finished fraction becomes a double. Without
 * a root the lines are still produced, just without a root position.
 */
#include "estimation/squeeze_ladder.h"

#include "common/failure.h"
#include "estimation/exact_decimal.h"
#include "estimation/power_text.h"
#include "estimation/rational_power.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace vantrel {
namespace {

constexpr double kNoRoot = std::numeric_limits<double>::quiet_NaN();
// The root is placed to this many places past the finest bracket: far below a pixel.
constexpr long kRootPlacesPastTheBrackets = 8;

struct Bracket {
    mpq_class low;
    mpq_class high;
    std::string lowText;
    std::string highText;
};

// Numbers and texts swap together: K "-2.1" and J "-2.2" give low -2.2 and high -2.1, each keeping
// the report's spelling.
Bracket bracketOf(const Rung& rung) {
    const mpq_class k = readExactDecimal(rung.kText).fraction();
    const mpq_class j = readExactDecimal(rung.jText).fraction();
    if (k <= j) return {k, j, rung.kText, rung.jText};
    return {j, k, rung.jText, rung.kText};
}

std::string textOf(const mpq_class& value) {
    return writeExactDecimal(decimalOf(value));
}

long placesOf(const std::string& text) {
    const ExactDecimal value = readExactDecimal(text);
    return value.sign() == 0 ? 0 : std::max(0L, -value.exponent);
}

// The root as a decimal close enough to place it, with the ladder's sign; none when the
// heading holds no root a ladder could squeeze (a zero, or a root far beyond the rungs).
struct Root {
    mpq_class near;
    std::string text;
};

std::optional<Root> rootOf(const SqueezeLadder& ladder, std::string_view indexText,
                           std::string_view radicandText) {
    try {
        const ExactDecimal index = readExactDecimal(indexText);
        const ExactDecimal radicand = readExactDecimal(radicandText);
        if (index.sign() == 0 || radicand.sign() == 0) return std::nullopt;
        const RationalPower magnitude = rootOf(radicand, index);
        // Bounds the work before scaling: past 2000 powers of ten either way the root counts as
        // unknown.
        if (std::fabs(magnitude.log10Estimate()) > 2000) return std::nullopt;
        long places = 0;
        for (const Rung& rung : ladder.rungs)
            places = std::max({places, placesOf(rung.kText), placesOf(rung.jText)});
        // The finest rung sets the precision, so rungs ending at 1.41 and 1.42 need 2 places and
        // the root gets 10.
        places += kRootPlacesPastTheBrackets;
        mpz_class scale;
        mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(places));
        mpq_class near(magnitude.floorScaled(places), scale);
        // GMP expects rationals in lowest terms, which building one from numerator and denominator
        // does not ensure.
        near.canonicalize();
        std::string text =
            writeRounded(magnitude.leadingDigits(kGeneralFormatDigits + 1), kGeneralFormatDigits);
        if (ladder.side == LadderSide::Negative) {
            near = -near;
            text = "-" + text;
        }
        return Root{near, text};
    } catch (const Failure&) {
        return std::nullopt;
    }
}

// Subtracts and divides before rounding, since ends that differ only in a far decimal place would
// become equal as doubles. Needs from < to, which each branch of drawLadder ensures.
double fractionOf(const mpq_class& value, const mpq_class& from, const mpq_class& to) {
    return mpq_class((value - from) / (to - from)).get_d();
}

} // namespace

LadderDrawing drawLadder(const SqueezeLadder& ladder, std::string_view indexText,
                         std::string_view radicandText) {
    LadderDrawing drawing;
    const std::optional<Root> root = rootOf(ladder, indexText, radicandText);
    if (root) drawing.rootText = root->text;
    mpq_class from, to;
    std::string fromText, toText;
    for (std::size_t i = 0; i < ladder.rungs.size(); ++i) {
        const Bracket around = bracketOf(ladder.rungs[i == 0 ? 0 : i - 1]);
        const mpq_class width = around.high - around.low;
        if (i == 0) {
            // A first bracket of no width: half the number either side, at least one.
            const mpq_class margin =
                width > 0 ? width : std::max(mpq_class(1), mpq_class(abs(around.low) / 2));
            // A bracket 1.4 to 1.5 is drawn on 1.3 to 1.6, so it sits at 1/3 and 2/3.
            from = around.low - margin;
            to = around.high + margin;
            fromText = textOf(from);
            toText = textOf(to);
        } else if (width > 0) {
            from = around.low;
            to = around.high;
            fromText = around.lowText;
            toText = around.highText;
        } else {
            // Here from and to still hold the previous line: after a line from 1 to 3 that closed
            // on 2, half is 0.1 and this line runs from 1.9 to 2.1.
            const mpq_class half = (to - from) / 20;
            from = around.low - half;
            to = around.high + half;
            fromText = textOf(from);
            toText = textOf(to);
        }
        const Bracket bracket = bracketOf(ladder.rungs[i]);
        double rootAt = kNoRoot;
        if (root && root->near >= from && root->near <= to) rootAt = fractionOf(root->near, from, to);
        drawing.lines.push_back({fromText, toText, fractionOf(bracket.low, from, to),
                                 fractionOf(bracket.high, from, to), bracket.lowText, bracket.highText,
                                 rootAt});
    }
    return drawing;
}

} // namespace vantrel
