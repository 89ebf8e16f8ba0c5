/*
 * Decides by comparing characters and strings, never by numeric value, which keys the bound field
 * takes and when its text gives way to the default.
 */
#include "estimation/error_bound.h"

#include "common/key_filters.h"
#include "estimation/squeeze_estimation.h"

namespace vantrel {

bool errorBoundKeyPasses(char32_t typed, std::string_view currentText) {
    if (typed == U'.') return currentText.find('.') == std::string_view::npos;
    return typed == kEnter || typed == kBackspace || typed == U'0' || typed == U'1';
}

std::string errorBoundAfterLeaving(const std::string& text) {
    return text.empty() || text == "0" ? kDefaultErrorBound : text;
}

} // namespace vantrel
