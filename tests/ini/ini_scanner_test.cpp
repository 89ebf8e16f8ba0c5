// The byte-level INI scanning: lines and key names, section headers among GBK text, and names
// compared without regard to the case of ASCII letters only.
#include "ini/ini_scanner.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantrel {
namespace {

// Each case gives the line's content without its line end, the offset where the next line starts,
// and the key with the value behind it. In the first case the content is 10 bytes and CR LF brings
// the end to 12.
TEST(IniScanner, LinesAndKeyNames) {
    const struct {
        std::string_view bytes;
        std::string_view content;
        std::size_t end;
        std::optional<std::string_view> key;
        std::string_view value;
    } cases[] = {
        {"  Key\t= v \r\nnext=1", "  Key\t= v ", 12, "Key", " v "},
        {"a=b=c\n", "a=b=c", 6, "a", "b=c"},
        {"=v", "=v", 2, "", "v"},
        {"k=v\r", "k=v", 4, "k", "v"}, // a CR at the very end ends the line too
        {"k=v\r\r\n", "k=v\r", 6, "k", "v\r"},
        {"no equals sign\r\n", "no equals sign", 16, std::nullopt, ""},
        {"\r\n", "", 2, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        const IniLine line = iniLineAt(c.bytes, 0, c.bytes.size());
        // At most one CR goes with the line end: "k=v\r\r\n" keeps its first CR as part of the
        // value.
        const std::string_view content = iniLineContent(c.bytes, line);
        EXPECT_EQ(content, c.content) << testing::PrintToString(c.bytes);
        EXPECT_EQ(line.end, c.end) << testing::PrintToString(c.bytes);
        // Set by iniKeyName to the offset of the first "=" within the content, which is why
        // "a=b=c" has the value "b=c". It is used only when a key was found; "=v" does have one,
        // the empty name, unlike a line without "=".
        std::size_t equals = 0;
        const auto key = iniKeyName(content, &equals);
        EXPECT_EQ(key, c.key) << testing::PrintToString(c.bytes);
        if (key) {
            EXPECT_EQ(content.substr(equals + 1), c.value) << testing::PrintToString(c.bytes);
        }
    }
}

// A header may be indented, its name is trimmed, and text after its closing bracket is ignored. A
// header that is never closed takes its name up to the line end, as "[Open" does.
TEST(IniScanner, SectionHeadersStartLinesAndEndAtTheirOwnBracket) {
    const std::string_view bytes = "stray=1\r\n"
                                   " \t[ First ] after\r\n"
                                   "a=[not a header]\r\n"
                                   "\x81[=a \"[\" that is a second byte\r\n"
                                   "[\x81]x]\r\n" // the first "]" is a second byte
                                   "[Open\n"
                                   "[Last]";
    std::vector<std::pair<std::string_view, std::string_view>> found;
    forEachIniSection(bytes, [&](const IniSection& section) {
        // No name occurs twice in these bytes, so each section is the first of its name.
        EXPECT_TRUE(section.firstOfName);
        // The sections hold offsets into the scanned bytes. A body starts on the line after its
        // header and ends where the next header line starts, or at the end of the bytes.
        found.emplace_back(bytes.substr(section.nameBegin, section.nameSize),
                           bytes.substr(section.bodyBegin, section.bodyEnd - section.bodyBegin));
        return true;
    });
    const std::vector<std::pair<std::string_view, std::string_view>> expected = {
        {"First", "a=[not a header]\r\n\x81[=a \"[\" that is a second byte\r\n"},
        {"\x81]x", ""},
        {"Open", ""},
        {"Last", ""},
    };
    EXPECT_EQ(found, expected);

    int visited = 0;
    // Returning false ends the scan at once: the second section is visited, the third and fourth
    // are not.
    forEachIniSection(bytes, [&](const IniSection&) { return ++visited < 2; });
    EXPECT_EQ(visited, 2);
}

// Folding has to walk the names character by character, since the same byte is a letter on its own
// but not as the second half of a GBK pair. In "\x81[x" the bracket completes the pair, so the "x"
// after it is a letter again and matches "X".
TEST(IniScanner, NamesCompareWithoutRegardToTheCaseOfAsciiLettersOnly) {
    const struct {
        std::string_view a;
        std::string_view b;
        bool equal;
    } cases[] = {
        {"RowCount", "RowCount", true},
        {"RowCount", "rOWcOUNT", true},
        {"", "", true},
        {"main", "mains", false},
        {"main", "maim", false},
        {"a[", "A{", false},       // "[" and "{" differ by the bit that case does
        {"\xB0Z", "\xB0z", false}, // a second byte is never folded
        {"x\xB0Z", "X\xB0Z", true},
        {"\xB0Zy", "\xB0ZY", true},
        {"\x81[x", "\x81[X", true},
        {"\x81\x7FZ", "\x81\x7Fz", true}, // 0x7F trails nothing, so "Z" is a letter
    };
    for (const auto& c : cases) {
        // Both comparisons must give the same answer for every pair, whether the names are
        // identical, differ in case or differ altogether.
        EXPECT_EQ(gbkNamesEqual(c.a, c.b), c.equal)
            << testing::PrintToString(c.a) << " " << testing::PrintToString(c.b);
        EXPECT_EQ(gbkNamesEqualIgnoringCase(c.a, c.b), c.equal)
            << testing::PrintToString(c.a) << " " << testing::PrintToString(c.b);
    }
}

} // namespace
} // namespace vantrel
