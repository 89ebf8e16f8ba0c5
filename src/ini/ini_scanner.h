// The byte-level reading of INI text in GBK, shared by the section index and the in-place
// update: lines and their ends, key lines, section headers, names compared the way the
// classic INI readers compare them (ASCII letters without regard to case), and whole numbers.
//
// Line ends, "=" and blanks are below 0x40, so they can never be the second byte of a
// double-byte character: lines and keys are found byte by byte. The small pieces are
// inline: reading a large file calls them for every line, and they must compile into their
// callers' loops.
#pragma once

#include "common/gbk.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

// The most a text value reads as, in bytes of the file; longer values are cut, never in the
// middle of a double-byte character.
inline constexpr std::size_t kMaxIniValueBytes = 2047;

inline bool isIniBlank(char c) {
    return c == ' ' || c == '\t';
}

inline std::string_view trimIniBlanks(std::string_view text) {
    while (!text.empty() && isIniBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isIniBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

inline char foldAsciiCase(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

inline bool isAsciiText(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// A name or value in GBK; ASCII, the usual case, needs no conversion and no copy.
inline std::string_view asGbk(std::string_view utf8, std::string& buffer) {
    if (isAsciiText(utf8)) return utf8;
    buffer = utf8ToGbk(utf8);
    return buffer;
}

// A value cut to kMaxIniValueBytes.
inline std::string_view cutIniValue(std::string_view value) {
    if (value.size() <= kMaxIniValueBytes) return value;
    std::size_t end = 0;
    while (end < value.size()) {
        const std::size_t next = end + gbkCharacterLength(value, end);
        if (next > kMaxIniValueBytes) break;
        end = next;
    }
    return value.substr(0, end);
}

// True when two GBK names are equal apart from the case of ASCII letters. Double-byte
// characters compare exactly, so a second byte such as "A" or "]" is never folded.
bool gbkNamesEqualIgnoringCase(std::string_view a, std::string_view b);
inline bool gbkNamesEqual(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The usual case, a name written as it is asked for, is settled here: names are short,
    // so a loop beats calling memcmp.
    std::size_t same = 0;
    while (same < a.size() && a[same] == b[same])
        ++same;
    if (same == a.size()) return true;
    // Bytes that differ beyond case settle it, whether they are letters or part of a
    // double-byte character; only a difference of case needs the careful comparison.
    return foldAsciiCase(a[same]) == foldAsciiCase(b[same]) && gbkNamesEqualIgnoringCase(a, b);
}

// Reads a whole number: optional blanks, then either "0x"/"0X" and hexadecimal digits, or an
// optional sign and decimal digits, within 32 bits. Nothing for any other text.
std::optional<std::int32_t> readIniInteger(std::string_view text);

// One line of a file: [begin, contentEnd) is its text, [contentEnd, end) its line end.
struct IniLine {
    std::size_t begin;
    std::size_t contentEnd;
    std::size_t end;
};

// The line that starts at `begin`, ending at the next LF or at `limit`; a CR before its LF
// is part of the line end, not of the text.
inline IniLine iniLineAt(std::string_view bytes, std::size_t begin, std::size_t limit) {
    const void* found = std::memchr(bytes.data() + begin, '\n', limit - begin);
    const std::size_t newline = found ? static_cast<const char*>(found) - bytes.data() : limit;
    std::size_t contentEnd = newline;
    if (contentEnd > begin && bytes[contentEnd - 1] == '\r') --contentEnd;
    return {begin, contentEnd, found ? newline + 1 : limit};
}

inline std::string_view iniLineContent(std::string_view bytes, const IniLine& line) {
    return {bytes.data() + line.begin, line.contentEnd - line.begin};
}

// The key line's name, or nothing for a line without "=".
inline std::optional<std::string_view> iniKeyName(std::string_view content, std::size_t* equalsAt) {
    const std::size_t equals = content.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    *equalsAt = equals;
    return trimIniBlanks(content.substr(0, equals));
}

// A section's place in the file: its name and the lines after its header, up to the next
// header.
struct IniSection {
    std::size_t nameBegin = 0;
    std::size_t bodyBegin = 0;
    std::size_t bodyEnd = 0;
    std::uint32_t nameSize = 0;
    // False for a later section of a name that an earlier one already has; the walk below
    // cannot know, and leaves it true.
    bool firstOfName = true;
};

// Calls visit(section) for the sections of `bytes` in file order, until it returns false.
void forEachIniSection(std::string_view bytes, const std::function<bool(const IniSection&)>& visit);

} // namespace vantrel
