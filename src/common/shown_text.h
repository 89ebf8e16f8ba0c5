// What a message shows of text the user gave it. A message box cuts a text at its first NUL
// and a terminal obeys the control characters written to it, so neither kind reaches a
// message as it is; and a number a hundred megabytes long must not become a message of
// the same size.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vantrel {

// Quoted input longer than this many characters is cut to them, followed by "…".
inline constexpr std::size_t kShownInputCharacters = 64;

// The text with NUL shown as \0, every other control character (below a space, and DEL) as
// \xNN, and each byte that is not part of a UTF-8 character as \xNN too.
std::string printableText(std::string_view text);

// printableText of the first kShownInputCharacters characters of the input, followed by "…"
// when it is longer: for a number or a cell quoted in a message.
std::string shownInput(std::string_view input);

} // namespace vantrel
