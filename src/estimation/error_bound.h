// The error bound field of the estimation window: what may be typed into it and what it
// falls back to when it is left without a usable bound.
#pragma once

#include <string>
#include <string_view>

namespace vantrel {

// Bounds are written with ones and zeros only ("0.01", "1"): one ".", the digits 0 and 1,
// Enter and Backspace. A minus and the digits 2 to 9 are swallowed.
bool errorBoundKeyPasses(char32_t typed, std::string_view currentText);

// The text the field shows after it is left: "0" and nothing become the default "0.1";
// anything else (even "0.0") stays as typed.
std::string errorBoundAfterLeaving(const std::string& text);

} // namespace vantrel
