// The six computations of the calculator window, from field texts to result text.
// Each throws a Warning for an input problem and a Failure for a reading or arithmetic error.
#pragma once

#include "common/prompted_text.h"

#include <string>

namespace vantrel {

std::string squareRootText(const PromptedText& radicand);
std::string cubeRootText(const PromptedText& radicand);
std::string nthRootText(const PromptedText& radicand, const PromptedText& index);
std::string squareText(const PromptedText& base);
std::string cubeText(const PromptedText& base);
std::string powerText(const PromptedText& base, const PromptedText& exponent);

// The text of the about box: five lines separated by a lone carriage return.
std::string aboutText();

} // namespace vantrel
