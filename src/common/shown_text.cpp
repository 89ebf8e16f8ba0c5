#include "common/shown_text.h"

#include <limits>

namespace vantrel {
namespace {

// The length of the UTF-8 character at text[at], or 0 when the bytes there are not one
// (a stray continuation byte, a cut or overlong sequence, a surrogate, past U+10FFFF).
std::size_t utf8Length(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char least = 0x80, most = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) least = 0xA0;
        if (lead == 0xED) most = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) least = 0x90;
        if (lead == 0xF4) most = 0x8F;
    } else {
        return 0;
    }
    if (at + length > text.size() || byte(1) < least || byte(1) > most) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80) return 0;
    return length;
}

void appendHex(std::string& out, unsigned char byte) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    out += "\\x";
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0x0F];
}

// Appends the printable form of at most `characters` characters of `text`; true when the
// text had more.
bool appendPrintable(std::string& out, std::string_view text, std::size_t characters) {
    std::size_t at = 0;
    for (std::size_t shown = 0; at < text.size(); ++shown) {
        if (shown == characters) return true;
        const auto byte = static_cast<unsigned char>(text[at]);
        const std::size_t length = utf8Length(text, at);
        if (byte == 0) {
            out += "\\0";
        } else if (length == 0 || byte < 0x20 || byte == 0x7F) {
            appendHex(out, byte);
        } else {
            out.append(text, at, length);
        }
        at += length == 0 ? 1 : length;
    }
    return false;
}

} // namespace

std::string printableText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    appendPrintable(out, text, std::numeric_limits<std::size_t>::max());
    return out;
}

std::string shownInput(std::string_view input) {
    std::string out;
    if (appendPrintable(out, input, kShownInputCharacters)) out += "…";
    return out;
}

} // namespace vantrel
