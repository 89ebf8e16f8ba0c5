// The squeeze estimation from any three field texts (the input split at its first two line
// feeds): it may refuse or fail, but never crash, and a report it gives has the report's shape.
#include "common/failure.h"
#include "estimation/squeeze_estimation.h"

#include <cstdlib>
#include <string_view>

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

// The two sides of a first or step line, "…=P(K)<a，…=P(J)>a，所以K<x<J。" (with the signs of
// the negative forms): K, J, P(K) and P(J) as written. False for the other lines.
struct Sides {
    std::string_view lower, upper, lowerPower, upperPower;
};
bool sidesOf(std::string_view line, std::string_view radicand, Sides& sides) {
    const std::string_view so = "，所以", comma = "，", stop = "。";
    const std::size_t at = line.find(so);
    if (at == std::string_view::npos) return false;
    std::string_view conclusion = line.substr(at + so.size());
    check(conclusion.size() > stop.size());
    conclusion.remove_suffix(stop.size());
    std::size_t x = conclusion.find("<x<");
    if (x == std::string_view::npos) x = conclusion.find(">x>");
    check(x != std::string_view::npos);
    sides.lower = conclusion.substr(0, x);
    sides.upper = conclusion.substr(x + 3);
    const std::string_view claims = line.substr(0, at);
    const std::size_t split = claims.find(comma);
    check(split != std::string_view::npos);
    const auto power = [&](std::string_view clause) {
        const std::size_t equals = clause.find('=');
        check(equals != std::string_view::npos && clause.size() >= equals + 2 + radicand.size());
        return clause.substr(equals + 1, clause.size() - equals - 2 - radicand.size());
    };
    sides.lowerPower = power(claims.substr(0, split));
    sides.upperPower = power(claims.substr(split + comma.size()));
    return true;
}

std::string_view field(std::string_view& rest) {
    const std::size_t end = rest.find('\n');
    const std::string_view text = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    vantrel::EstimationFields fields;
    fields.radicand = field(rest);
    fields.index = field(rest);
    fields.bound = rest;
    try {
        const std::vector<std::string> lines = vantrel::estimateRoot(fields);
        // Separator, heading, and at least a first line, one step and an end line.
        check(lines.size() >= 5);
        check(lines[0] == std::string(50, '*'));
        check(lines[1].size() >= 2 && lines[1].compare(lines[1].size() - 2, 2, ".\n") == 0);
        for (std::size_t i = 2; i < lines.size(); ++i)
            check(lines[i].find_first_of("\r\n") == std::string::npos);
        // Every sentence tells its two sides apart, in K and J and in their powers: the
        // brackets are exact and the powers take the digits they need.
        const std::string_view heading(lines[1]);
        const std::size_t equals = heading.find('=');
        check(equals != std::string_view::npos && heading.size() >= equals + 3);
        const std::string_view radicand = heading.substr(equals + 1, heading.size() - equals - 3);
        Sides sides;
        for (std::size_t i = 2; i < lines.size(); ++i)
            if (sidesOf(lines[i], radicand, sides))
                check(sides.lower != sides.upper && sides.lowerPower != sides.upperPower);
    } catch (const vantrel::Warning&) {
    } catch (const vantrel::Failure&) {
    }
    return 0;
}
