// Conversion between the program's UTF-8 strings and the GBK code page of its files.
#pragma once

#include <string>
#include <string_view>

namespace vantrel {

// Characters that GBK cannot hold are written as "?".
std::string utf8ToGbk(std::string_view utf8);

// Bytes that are not valid GBK become U+FFFD.
std::string gbkToUtf8(std::string_view gbk);

// True when the byte starts a two-byte GBK character (its second byte may then be any of
// 0x40..0xFE, "[", "\", "]" and ASCII letters included).
inline bool isGbkLeadByte(unsigned char byte) {
    return byte >= 0x81 && byte <= 0xFE;
}

} // namespace vantrel
