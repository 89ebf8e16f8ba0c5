// Key filters: which typed characters reach a field. A filter sees the typed character and
// the field's whole text before the keystroke (a selection that the key would replace is
// still part of it). Text pasted from a context menu never passes through a filter.
#pragma once

#include <string_view>

namespace vantrel {

inline constexpr char32_t kBackspace = 8;
inline constexpr char32_t kEnter = 13;

using KeyFilter = bool (*)(char32_t typed, std::string_view currentText);

// Operands that may be negative or fractional: digits, one "-" and one "." anywhere,
// Enter and Backspace.
bool decimalKeyPasses(char32_t typed, std::string_view currentText);

// Row numbers, counts and sizes in pixels: digits and Backspace only.
bool integerKeyPasses(char32_t typed, std::string_view currentText);

// Lists that are chosen from and never typed into.
bool blockedKeyPasses(char32_t typed, std::string_view currentText);

} // namespace vantrel
