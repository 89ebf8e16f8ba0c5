// Telling UTF-8 from other bytes, for texts whose encoding is not known: text that arrives
// from other programs, which may be GBK, and bytes that a message must not pass on raw.
#pragma once

#include <cstddef>
#include <string_view>

namespace vantrel {

// The length in bytes of the well-formed UTF-8 character at text[at] (1 to 4), or 0 when the
// bytes there are none: a stray continuation byte, a sequence cut short, an overlong form, a
// surrogate or a code point past U+10FFFF.
std::size_t utf8CharacterLength(std::string_view text, std::size_t at);

// True when the whole text is well-formed UTF-8.
bool isValidUtf8(std::string_view text);

} // namespace vantrel
