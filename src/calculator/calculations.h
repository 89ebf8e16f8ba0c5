// The six computations of the calculator window, from field texts to result text.
// Each throws a Warning for an input problem and a Failure for a reading or arithmetic error.
#pragma once

#include "common/prompted_text.h"

#include <string>

namespace vantrel {

// The prompts of the operand fields, which a field shows while it is blank. The command line
// reads its arguments with the same prompts, so a prompt given as an operand is blank there too.
inline constexpr const char* kRadicandPrompt = "请输入被开方数";
inline constexpr const char* kBasePrompt = "请输入底数";
inline constexpr const char* kExponentPrompt = "请输入指数";
inline constexpr const char* kIndexPrompt = "请输入根指数";

std::string squareRootText(const PromptedText& radicand);
std::string cubeRootText(const PromptedText& radicand);
std::string nthRootText(const PromptedText& radicand, const PromptedText& index);
std::string squareText(const PromptedText& base);
std::string cubeText(const PromptedText& base);
std::string powerText(const PromptedText& base, const PromptedText& exponent);

// The text of the about box: five lines separated by a lone carriage return.
std::string aboutText();

} // namespace vantrel
