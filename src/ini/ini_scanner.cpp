// The out-of-line parts of the INI scanning: the careful name comparison, whole numbers and
// the walk over section headers.
#include "ini/ini_scanner.h"

#include <stdexcept>

namespace vantrel {

bool gbkNamesEqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size();) {
        const std::size_t length = gbkCharacterLength(a, i);
        if (length == 2) {
            if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
        } else if (foldAsciiCase(a[i]) != foldAsciiCase(b[i])) {
            return false;
        }
        i += length;
    }
    return true;
}

std::optional<std::int32_t> readIniInteger(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    int base = 10;
    bool negative = false;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    } else if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    constexpr std::int64_t kLimit = 2147483648ll; // magnitude of the most negative value
    std::int64_t magnitude = 0;
    for (const char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0) return std::nullopt;
        magnitude = magnitude * base + digit;
        if (magnitude > kLimit) return std::nullopt;
    }
    if (!negative && magnitude == kLimit) return std::nullopt;
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

void forEachIniSection(std::string_view bytes, const std::function<bool(const IniSection&)>& visit) {
    const std::size_t size = bytes.size();
    const char* data = bytes.data();
    // A section is passed on when the next header, or the file's end, ends its body.
    std::optional<IniSection> pending;
    // Jumping from "[" to "[" is much faster than walking every line. A "[" starts a header
    // when only blanks stand between it and the line start; a "[" that is the second byte of
    // a double-byte character has its first byte there, so it never does.
    for (std::size_t at = 0; at < size;) {
        const void* found = std::memchr(data + at, '[', size - at);
        if (!found) break;
        const std::size_t bracket = static_cast<const char*>(found) - data;
        at = bracket + 1;
        std::size_t lineBegin = bracket;
        while (lineBegin > 0 && isIniBlank(data[lineBegin - 1]))
            --lineBegin;
        if (lineBegin > 0 && data[lineBegin - 1] != '\n') continue;

        const IniLine line = iniLineAt(bytes, lineBegin, size);
        // The name ends at the first "]" that is a character of its own, not the second
        // byte of a double-byte one; without a "]" it runs to the line end.
        const std::string_view content = iniLineContent(bytes, line);
        const std::size_t nameBegin = bracket + 1 - line.begin;
        std::size_t end = nameBegin;
        while (end < content.size() && content[end] != ']')
            end += gbkCharacterLength(content, end);
        const std::string_view name = trimIniBlanks(content.substr(nameBegin, end - nameBegin));

        if (name.size() > UINT32_MAX) throw std::length_error("section name too long");
        if (pending) {
            pending->bodyEnd = line.begin;
            if (!visit(*pending)) return;
        }
        pending = IniSection{static_cast<std::size_t>(name.data() - data), line.end, size,
                             static_cast<std::uint32_t>(name.size())};
        at = line.end;
    }
    if (pending) visit(*pending);
}

} // namespace vantrel
