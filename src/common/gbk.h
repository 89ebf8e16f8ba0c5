// Conversion between the program's UTF-8 strings and the GBK code page of its files.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// Characters that GBK cannot hold are written as "?".
std::string utf8ToGbk(std::string_view utf8);

// utf8ToGbk appending to `gbk`; false when a character was written as "?".
bool appendUtf8AsGbk(std::string_view utf8, std::string& gbk);

// The characters of `utf8` that GBK cannot hold, in order and each once, at most `most` of
// them (a byte that is no UTF-8 counts as a character of its own); `more` tells whether
// there are others.
std::vector<std::string> charactersGbkCannotHold(std::string_view utf8, std::size_t most, bool& more);

// Bytes that are not valid GBK become U+FFFD.
std::string gbkToUtf8(std::string_view gbk);

// True when the byte starts a two-byte GBK character (its second byte may then be any of
// 0x40..0xFE, "[", "\", "]" and ASCII letters included).
inline bool isGbkLeadByte(unsigned char byte) {
    return byte >= 0x81 && byte <= 0xFE;
}

// The length in bytes of the character at text[at]: 2 for a lead byte followed by a byte
// that can trail it (0x40..0xFE but 0x7F), else 1. A lead byte before a byte that cannot
// trail it, or at the end of the text, spoils only itself.
inline std::size_t gbkCharacterLength(std::string_view text, std::size_t at) {
    if (!isGbkLeadByte(static_cast<unsigned char>(text[at])) || at + 1 >= text.size()) return 1;
    const auto trail = static_cast<unsigned char>(text[at + 1]);
    return (trail >= 0x40 && trail <= 0xFE && trail != 0x7F) ? 2 : 1;
}

} // namespace vantrel
