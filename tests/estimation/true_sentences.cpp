/*
 * Checks the recognised sentences of a report on x^n = a in exact rational arithmetic and collects
 * a text for each false statement. Checker turns the inputs into fractions once, then walks the
 * lines in order, because a step is judged against the width of the bracket before it and a
 * closing line against the last bracket. Both ends of a bracket have their clause split into a
 * Clause, and RealPower, which stands for a power that may be irrational, tells on which side of
 * |a| it lies. Text that decimal cannot read throws instead of being recorded as a fault.
 */
#include "true_sentences.h"

#include <gmpxx.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <regex>

namespace vantrel::test {
namespace {

// A decimal as the report or the user writes it: "-1.5", "8.3E-7", "1e-16", "0.".
mpq_class decimal(const std::string& text) {
    static const std::regex form(R"(^\s*([+-]?)(\d*)(?:\.(\d*))?(?:[eE]([+-]?\d+))?\s*$)");
    std::smatch m;
    if (!std::regex_match(text, m, form)) throw std::invalid_argument("not a decimal: " + text);
    // Joining the digits around the point and lowering the exponent by the count of decimals
    // avoids any rounding: "1.25e3" becomes 125 with exponent 3 - 2 = 1, so 1250. Empty digits
    // count as zero.
    const std::string digits = m[2].str() + m[3].str();
    long exponent = m[4].matched ? std::stol(m[4].str()) : 0;
    exponent -= static_cast<long>(m[3].str().size());
    mpq_class value(mpz_class(digits.empty() ? "0" : digits, 10));
    mpz_class ten;
    mpz_ui_pow_ui(ten.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(exponent)));
    if (exponent >= 0)
        value *= ten;
    else
        value /= ten;
    return m[1].str() == "-" ? mpq_class(-value) : value;
}

mpz_class wholePower(const mpz_class& base, unsigned long exponent) {
    mpz_class result;
    mpz_pow_ui(result.get_mpz_t(), base.get_mpz_t(), exponent);
    return result;
}

// base^exponent for a whole exponent of either sign; base > 0.
mpq_class power(const mpq_class& base, long exponent) {
    const auto e = static_cast<unsigned long>(std::labs(exponent));
    mpq_class result(wholePower(base.get_num(), e), wholePower(base.get_den(), e));
    result.canonicalize();
    // A negative exponent takes the reciprocal, which is why a zero base must be kept out by the
    // callers.
    return exponent >= 0 ? result : mpq_class(1 / result);
}

int sign(const mpq_class& v) {
    return sgn(v);
}

// The real K^(p/q) for K >= 0, known through whole numbers only.
struct RealPower {
    mpq_class base;
    long p;
    long q;

    // sign(K^(p/q) - c) for c > 0: K^(p/q) against c is K^p against c^q.
    int compareWith(const mpq_class& c) const {
        // Zero counts as below c for either sign of p, which also keeps power from dividing by
        // zero.
        if (base == 0) return -1;
        // Raising both sides to the positive q keeps their order, so no root is needed: 2^(1/2)
        // against 1.5 becomes 2 against 2.25, giving -1.
        return sign(power(base, p) - power(c, q));
    }

    // floor(K^(p/q) · 10^t): the floor of the q-th root of the floor of K^p · 10^(t·q).
    mpz_class floorScaled(long t) const {
        const mpq_class kp = power(base, p);
        mpz_class numerator = kp.get_num(), denominator = kp.get_den(), ten;
        mpz_ui_pow_ui(ten.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(t * q)));
        if (t >= 0)
            numerator *= ten;
        else
            denominator *= ten;
        mpz_class whole = numerator / denominator, root;
        mpz_root(root.get_mpz_t(), whole.get_mpz_t(), static_cast<unsigned long>(q));
        return root;
    }

    // Rounded half away from zero to m significant digits.
    mpq_class rounded(std::size_t m) const {
        if (base == 0) return 0;
        const double log10 = (std::log10(base.get_d()) * static_cast<double>(p)) / static_cast<double>(q);
        // The scale aims at m + 1 digits, one more than is kept. The double is only a first guess:
        // near a power of ten it may be off, and the loop then moves t until the exact digit count
        // fits.
        long t = static_cast<long>(m) - static_cast<long>(std::floor(log10));
        for (;;) {
            const std::string digits = floorScaled(t).get_str();
            if (digits.size() < m + 1) {
                ++t;
                continue;
            }
            if (digits.size() > m + 1) {
                --t;
                continue;
            }
            mpz_class kept(digits.substr(0, m), 10);
            // The floor's last digit alone decides the rounding, as the digits cut off after it
            // cannot change which side of the half it is on. For 141.42 and m = 3, t is 1, the
            // digits are 1414 and 141 is kept. A carry such as 999 to 1000 needs no care because
            // kept is a number.
            if (digits[m] >= '5') kept += 1;
            mpz_class ten;
            // One digit was dropped, so the scale is now 10^(t-1), not 10^t.
            mpz_ui_pow_ui(ten.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(t - 1)));
            mpq_class value = t - 1 >= 0 ? mpq_class(kept, ten) : mpq_class(kept * ten);
            value.canonicalize();
            return value;
        }
    }
};

// Signs are held apart from the numbers: "(-1.5)^3=-3.375<-3" gives base "1.5" and power "3.375"
// with both flags set, while compared keeps its own minus.
struct Clause {
    bool negativeBase;
    std::string base;
    bool negativePower;
    std::string power;
    char relation;
    std::string compared;
};

// "(-K)^n=-P<a", "K^(n)=P>a", "0^n=0<a".
std::optional<Clause> readClause(const std::string& text) {
    static const std::regex form(
        R"(^(?:\(-([^)]+)\)|([0-9.E+-]+))\^(\(-[^)]+\)|[^=]+)=(-?)([0-9.E+-]+)([<>])(.+)$)");
    std::smatch m;
    if (!std::regex_match(text, m, form)) return std::nullopt;
    return Clause{m[1].matched,      m[1].matched ? m[1].str() : m[2].str(),
                  m[4].str() == "-", m[5].str(),
                  m[6].str()[0],     m[7].str()};
}

class Checker {
  public:
    Checker(const std::string& radicand, const std::string& index, const std::string& bound)
        : a_(decimal(radicand)), n_(decimal(index)), bound_(abs(decimal(bound))) {
        // In lowest terms with a positive denominator, 0.5 gives p_ = 1 and q_ = 2. RealPower
        // relies on q_ being positive.
        n_.canonicalize();
        p_ = n_.get_num().get_si();
        q_ = n_.get_den().get_si();
        even_ = n_.get_den() == 1 && mpz_even_p(n_.get_num().get_mpz_t());
    }

    std::vector<std::string> check(const std::vector<std::string>& lines) {
        static const std::regex step(R"(^(?:→)?(?:又)?因为(.+)，(.+)，所以(.+)([<>])x([<>])(.+)。$)");
        static const std::regex end(R"(^(?:→)?因此x大约是(.+)或(.+)。$)");
        // Width of the previous bracket in the current series; empty before the first step and
        // again after a closing line.
        std::optional<mpq_class> gap;
        mpq_class lastLow, lastHigh;
        for (const std::string& line : lines) {
            if (line.find("-0") != std::string::npos) {
                // Matches a minus before a bare zero, as in "(-0)^3", but leaves "-0.5" alone.
                static const std::regex minusZero(R"(-0(?![.0-9]))");
                if (std::regex_search(line, minusZero)) fault("writes -0", line);
            }
            std::smatch m;
            if (std::regex_match(line, m, end)) {
                if (decimal(m[1].str()) != lastLow || decimal(m[2].str()) != lastHigh)
                    fault("end line is not the last bracket", line);
                if (gap && *gap > bound_) fault("the last bracket is wider than the bound", line);
                // The next step may open a bracket around another root, so it must not be measured
                // against this one.
                gap.reset();
                continue;
            }
            if (!std::regex_match(line, m, step)) continue;
            const mpq_class low = decimal(m[3].str()), high = decimal(m[6].str());
            const bool negativeSide = m[4].str() == ">";
            // "K<x<J" or "-K>x>-J": the bracket around |x| is K..J.
            if (m[4].str() != m[5].str()) fault("relation signs of the conclusion disagree", line);
            const mpq_class k = abs(low), j = abs(high);
            // Either end may be zero, as in "0>x>-1", so one negative end is enough to show the
            // negative side.
            if (negativeSide != (sign(low) < 0 || sign(high) < 0)) fault("conclusion sides", line);
            checkBracket(k, j, line);
            const bool first = line.find("又因为") == std::string::npos;
            // Later steps must narrow the bracket exactly tenfold: after 1<x<2 comes a width of
            // 0.1, such as 1.4<x<1.5. Fractions make the equality exact.
            if (gap && !first && j - k != *gap / 10) fault("step is not one place finer", line);
            gap = j - k;
            lastLow = low;
            lastHigh = high;
            checkClause(m[1].str(), k, negativeSide, line);
            checkClause(m[2].str(), j, negativeSide, line);
        }
        return faults_;
    }

  private:
    void fault(const std::string& what, const std::string& line) { faults_.push_back(what + ": " + line); }

    RealPower powerOf(const mpq_class& k) const { return {k, p_, q_}; }

    // K < |x| < J, decided by their powers: with a negative index the powers fall as K grows.
    void checkBracket(const mpq_class& k, const mpq_class& j, const std::string& line) {
        const mpq_class magnitude = abs(a_);
        const int below = p_ > 0 ? -1 : 1;
        // K = 0 is skipped because compareWith reports it as below even for a negative index,
        // where smaller numbers have larger powers. Equality gives 0 and counts as a fault, so
        // neither end may be the root itself.
        if (k != 0 && powerOf(k).compareWith(magnitude) != below) fault("K is not below the root", line);
        if (powerOf(j).compareWith(magnitude) != -below) fault("J is not above the root", line);
        if (j <= k) fault("J is not above K", line);
    }

    void checkClause(const std::string& text, const mpq_class& k, bool negativeSide,
                     const std::string& line) {
        const std::optional<Clause> clause = readClause(text);
        if (!clause) return fault("unreadable clause '" + text + "'", line);
        if (decimal(clause->compared) != a_) fault("compares with another number", line);
        if (abs(decimal(clause->base)) != k) fault("power of another number than the bracket's", line);
        if (clause->negativeBase != (negativeSide && k != 0)) fault("base sign", line);
        // The value the clause states: (-K)^n is -(K^n) for an index that is not even.
        const bool negated = clause->negativeBase && !even_;
        if (clause->negativePower != (negated && k != 0)) fault("power sign", line);
        const RealPower truePower = powerOf(k);
        const mpq_class magnitude = abs(a_);
        // The stated value against a: for a negated power, -K^n < a where K^n > |a|.
        const int powerSide = truePower.compareWith(magnitude);
        const int stated = clause->relation == '<' ? -1 : 1;
        // Negation mirrors the order: for x^3 = -3 and K = 1.5, 3.375 is above 3, yet -3.375 is
        // below -3.
        const int truth = negated ? -powerSide : powerSide;
        if (stated != truth) fault("false relation", line);
        // The written number on the same side, with the fewest digits from fifteen on that
        // put it there, rounded half away from zero.
        const mpq_class written = decimal(clause->power);
        if (sign(written - magnitude) != powerSide && !(k == 0 && written == 0))
            fault("written power's side", line);
        if (k == 0) return;
        // A rounding may land on |a| or beyond it: 2.00000000000000004 against 2 becomes plain 2
        // until 18 digits are kept. The first m that shows the right side is the sole one
        // accepted, so extra digits are faults too. The upper limit ends the search.
        for (std::size_t m = 15; m < 2000; ++m) {
            const mpq_class r = truePower.rounded(m);
            if (sign(r - magnitude) == powerSide) {
                if (r != written) fault("power not rounded to the fewest telling digits", line);
                return;
            }
        }
        fault("no rounding tells the power apart", line);
    }

    mpq_class a_, n_, bound_;
    long p_ = 1, q_ = 1;
    bool even_ = false;
    std::vector<std::string> faults_;
};

} // namespace

std::vector<std::string> falseStatements(const std::vector<std::string>& report, const std::string& radicand,
                                         const std::string& index, const std::string& bound) {
    return Checker(radicand, index, bound).check(report);
}

} // namespace vantrel::test
