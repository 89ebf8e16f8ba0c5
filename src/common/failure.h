// The two ways a command stops early. A Warning is an expected input problem that the
// command reports itself in the "警告" box; a Failure is an error that ends the command
// where it occurs and is reported in the error box. Both carry the exact text shown.
#pragma once

#include <stdexcept>
#include <string>

namespace vantrel {

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Warning : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The arithmetic failures, worded as the floating-point unit reports them.
inline constexpr const char* kDivisionByZero = "Floating point division by zero";
inline constexpr const char* kInvalidOperation = "Invalid floating point operation";
inline constexpr const char* kOverflow = "Floating point overflow";

// The error box text: the message, with "." added when its last character sorts after ".",
// so "...value" becomes "...value." while a text ending in "." or "!" is left alone.
std::string errorBoxText(const std::string& message);

} // namespace vantrel
