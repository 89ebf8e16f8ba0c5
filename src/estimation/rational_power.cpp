#include "estimation/rational_power.h"

#include "common/failure.h"

#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vantrel {
namespace {

// Whole numbers up to about this many bits are cheap to raise and to root (a few
// milliseconds); past them the interval evaluation costs less.
constexpr double kWholeNumberBits = 4'000'000;
// An interval that is still undecided at this precision would be one whose value is a decimal
// that ends within the digits asked for, which the whole-number path has ruled out wherever
// the value can be that; refusing then is safer than going on for ever.
constexpr mpfr_prec_t kMostBits = mpfr_prec_t{1} << 26;
constexpr double kLog10Of2 = 0.30102999566398119521;

// An MPFR number that frees itself.
struct Real {
    explicit Real(mpfr_prec_t bits) { mpfr_init2(value, bits); }
    ~Real() { mpfr_clear(value); }
    Real(const Real&) = delete;
    Real& operator=(const Real&) = delete;
    mpfr_t value;
};

// Powers far beyond a double's range are still numbers a sentence can write; only the limits
// of MPFR itself are too far.
void useWidestExponents() {
    mpfr_set_emax(mpfr_get_emax_max());
    mpfr_set_emin(mpfr_get_emin_min());
}

double bitsOf(const mpz_class& n) {
    return static_cast<double>(mpz_sizeinbase(n.get_mpz_t(), 2));
}

mpz_class powerOfTen(long exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
    return power;
}

mpz_class raised(const mpz_class& base, const mpz_class& exponent) {
    mpz_class power;
    mpz_pow_ui(power.get_mpz_t(), base.get_mpz_t(), exponent.get_ui());
    return power;
}

// Whether n is a whole number to the power `degree`.
bool isPerfectPower(const mpz_class& n, const mpz_class& degree) {
    if (n <= 1 || degree == 1) return true;
    if (degree > bitsOf(n)) return false;
    mpz_class root;
    return mpz_root(root.get_mpz_t(), n.get_mpz_t(), degree.get_ui()) != 0;
}

bool hasOnlyFactorsTwoAndFive(mpz_class n) {
    mpz_remove(n.get_mpz_t(), n.get_mpz_t(), mpz_class(2).get_mpz_t());
    mpz_remove(n.get_mpz_t(), n.get_mpz_t(), mpz_class(5).get_mpz_t());
    return n == 1;
}

// [lower, upper] around the fraction numerator/denominator.
void fractionBounds(Real& lower, Real& upper, const mpz_class& numerator, const mpz_class& denominator,
                    mpfr_prec_t bits) {
    Real down(bits), up(bits);
    mpfr_set_z(down.value, numerator.get_mpz_t(), MPFR_RNDD);
    mpfr_set_z(up.value, denominator.get_mpz_t(), MPFR_RNDU);
    mpfr_div(lower.value, down.value, up.value, MPFR_RNDD);
    mpfr_set_z(up.value, numerator.get_mpz_t(), MPFR_RNDU);
    mpfr_set_z(down.value, denominator.get_mpz_t(), MPFR_RNDD);
    mpfr_div(upper.value, up.value, down.value, MPFR_RNDU);
}

// log10 of a positive whole number of any size, from its leading bits.
double log10Of(const mpz_class& n) {
    long exponent = 0;
    const double mantissa = mpz_get_d_2exp(&exponent, n.get_mpz_t());
    return std::log10(mantissa) + static_cast<double>(exponent) * kLog10Of2;
}

} // namespace

// Kept as given: only the test for a decimal that ends needs lowest terms, and the reports'
// powers, made by the hundred, need none.
RationalPower::RationalPower(mpz_class u, mpz_class v, mpz_class e, mpz_class f)
    : u_(std::move(u)), v_(std::move(v)), e_(std::move(e)), f_(std::move(f)) {}

bool RationalPower::isTerminatingDecimal() const {
    // In lowest terms, (u/v)^(e/f) is a fraction only when u and v are f-th powers, and then it
    // ends only when the root of v, and so v, has no prime factor but 2 and 5.
    const mpz_class base = gcd(u_, v_), exponent = gcd(e_, f_);
    const mpz_class u = u_ / base, v = v_ / base, f = f_ / exponent;
    return isPerfectPower(u, f) && isPerfectPower(v, f) && hasOnlyFactorsTwoAndFive(v);
}

double RationalPower::log10Estimate() const {
    // e/f from their leading bits too: either may be far beyond a double.
    long eExponent = 0, fExponent = 0;
    const double eMantissa = mpz_get_d_2exp(&eExponent, e_.get_mpz_t());
    const double fMantissa = mpz_get_d_2exp(&fExponent, f_.get_mpz_t());
    const double ratio =
        std::ldexp(eMantissa / fMantissa, static_cast<int>(std::clamp(eExponent - fExponent, -4000L, 4000L)));
    const double logBase = log10Of(u_) - log10Of(v_);
    return logBase == 0 ? 0 : ratio * logBase;
}

bool RationalPower::fitsWholeNumbers(long scale) const {
    if (!e_.fits_ulong_p() || !f_.fits_ulong_p()) return false;
    const double bits =
        e_.get_d() * (bitsOf(u_) + bitsOf(v_)) + std::fabs(static_cast<double>(scale)) * f_.get_d() * 3.33;
    return bits <= kWholeNumberBits;
}

mpz_class RationalPower::floorScaled(long scale) const {
    return fitsWholeNumbers(scale) ? floorScaledWhole(scale) : floorScaledInterval(scale);
}

// floor(y · 10^s) is the whole f-th root of floor(y^f · 10^(s·f)), since the floor of a root
// is the floor of the root of the floor; y^f = u^e / v^e.
mpz_class RationalPower::floorScaledWhole(long scale) const {
    mpz_class numerator = raised(u_, e_);
    mpz_class denominator = raised(v_, e_);
    const long shift = scale * static_cast<long>(f_.get_ui());
    if (shift >= 0)
        numerator *= powerOfTen(shift);
    else
        denominator *= powerOfTen(-shift);
    mpz_class whole;
    mpz_fdiv_q(whole.get_mpz_t(), numerator.get_mpz_t(), denominator.get_mpz_t());
    if (f_ == 1) return whole;
    mpz_class root;
    mpz_root(root.get_mpz_t(), whole.get_mpz_t(), f_.get_ui());
    return root;
}

// y lies in [pow(b, x)] over the corners of the intervals around b = u/v and x = e/f, since
// a power of a positive base is monotonic in the base and in the exponent.
mpz_class RationalPower::floorScaledInterval(long scale) const {
    useWidestExponents();
    const double digits = std::max(0.0, log10Estimate() + static_cast<double>(scale));
    if (!std::isfinite(digits) || digits > 1e15) throw Failure(kOverflow);
    for (auto bits = static_cast<mpfr_prec_t>(digits / kLog10Of2) + 64; bits <= kMostBits; bits *= 2) {
        Real baseLow(bits), baseHigh(bits), exponentLow(bits), exponentHigh(bits);
        fractionBounds(baseLow, baseHigh, u_, v_, bits);
        fractionBounds(exponentLow, exponentHigh, e_, f_, bits);
        Real low(bits), high(bits), corner(bits);
        mpfr_set_inf(low.value, 1);
        mpfr_set_inf(high.value, -1);
        for (const Real* base : {&baseLow, &baseHigh}) {
            for (const Real* exponent : {&exponentLow, &exponentHigh}) {
                mpfr_pow(corner.value, base->value, exponent->value, MPFR_RNDD);
                mpfr_min(low.value, low.value, corner.value, MPFR_RNDD);
                mpfr_pow(corner.value, base->value, exponent->value, MPFR_RNDU);
                mpfr_max(high.value, high.value, corner.value, MPFR_RNDU);
            }
        }
        // 10^|s| rounded both ways rather than as a whole number: a power whose leading
        // digits are asked for may lie hundreds of billions of places from 1, where the
        // whole number 10^|s| would not fit in memory.
        Real tenLow(bits), tenHigh(bits);
        const auto places = static_cast<unsigned long>(std::labs(scale));
        mpfr_ui_pow_ui(tenLow.value, 10, places, MPFR_RNDD);
        mpfr_ui_pow_ui(tenHigh.value, 10, places, MPFR_RNDU);
        if (scale >= 0) {
            mpfr_mul(low.value, low.value, tenLow.value, MPFR_RNDD);
            mpfr_mul(high.value, high.value, tenHigh.value, MPFR_RNDU);
        } else {
            mpfr_div(low.value, low.value, tenHigh.value, MPFR_RNDD);
            mpfr_div(high.value, high.value, tenLow.value, MPFR_RNDU);
        }
        if (mpfr_inf_p(high.value) || mpfr_inf_p(low.value)) throw Failure(kOverflow);
        mpz_class lowFloor, highFloor;
        mpfr_get_z(lowFloor.get_mpz_t(), low.value, MPFR_RNDD);
        mpfr_get_z(highFloor.get_mpz_t(), high.value, MPFR_RNDD);
        if (lowFloor == highFloor) return lowFloor;
    }
    throw Failure(kOverflow);
}

LeadingDigits RationalPower::leadingDigits(std::size_t count) const {
    const double estimate = log10Estimate();
    if (!std::isfinite(estimate) || std::fabs(estimate) > 1e15) throw Failure(kOverflow);
    const long wanted = static_cast<long>(count);
    long scale = wanted - static_cast<long>(std::floor(estimate)) + 1;
    for (;;) {
        const std::string digits = floorScaled(scale).get_str();
        const long length = digits == "0" ? 0 : static_cast<long>(digits.size());
        if (length >= wanted) return {digits, length - 1 - scale};
        scale += wanted - length + 1;
    }
}

RationalPower rootOf(const ExactDecimal& radicand, const ExactDecimal& index) {
    mpz_class a, aDenominator, p, q;
    radicand.magnitudeFraction(a, aDenominator);
    index.magnitudeFraction(p, q);
    if (index.sign() < 0) std::swap(a, aDenominator);
    return RationalPower(a, aDenominator, q, p);
}

} // namespace vantrel
