/*
 * Judges a keystroke by the typed character alone, except for "-" and ".", which also depend on
 * the field's current text.
 */
#include "common/key_filters.h"

namespace vantrel {
namespace {
bool isDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
} // namespace

bool decimalKeyPasses(char32_t typed, std::string_view currentText) {
    // With "1-2" in the field another "-" is refused, wherever the caret stands.
    if (typed == U'-') return currentText.find('-') == std::string_view::npos;
    if (typed == U'.') return currentText.find('.') == std::string_view::npos;
    return typed == kEnter || typed == kBackspace || isDigit(typed);
}

bool integerKeyPasses(char32_t typed, std::string_view) {
    return typed == kBackspace || isDigit(typed);
}

bool blockedKeyPasses(char32_t, std::string_view) {
    return false;
}

} // namespace vantrel
