// The six computations of the calculator window, from field texts to result text.
// Each throws a Warning for an input problem and a Failure for a reading or arithmetic error.
#pragma once

#include <string>

namespace vantrel {

// A field's text together with its prompt, which a blank field may still be showing.
struct Operand {
    std::string text;
    std::string prompt;
    bool blank() const { return text.empty() || text == prompt; }
};

std::string squareRootText(const Operand& radicand);
std::string cubeRootText(const Operand& radicand);
std::string nthRootText(const Operand& radicand, const Operand& index);
std::string squareText(const Operand& base);
std::string cubeText(const Operand& base);
std::string powerText(const Operand& base, const Operand& exponent);

// The text of the about box: five lines separated by a lone carriage return.
std::string aboutText();

} // namespace vantrel
