// Reading INI files: names matched without regard to case, values verbatim and cut, whole
// numbers, and GBK names whose second bytes look like ASCII.
#include "ini/ini_file.h"

#include "common/gbk.h"
#include "ini/ini_update.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

// The lookup stops at the first match at both levels: rowcount=99 never replaces 10, and the body
// of the second [MAIN] is never consulted.
TEST(IniFile, NamesMatchWithoutRegardToCaseAndTheFirstOneWins) {
    const IniFile file("stray=before any section\r\n"
                       "[Main]\r\n"
                       "RowCount=10\r\n"
                       "a line without an equals sign\r\n"
                       "rowcount=99\r\n"
                       "[MAIN]\r\n"
                       "Extra=in the repeated section\r\n");
    for (const char* key : {"RowCount", "rowcount", "ROWCOUNT"}) {
        EXPECT_EQ(file.readInteger("main", key, 0), 10) << key;
        EXPECT_EQ(file.readInteger("mAiN", key, 0), 10) << key;
    }
    // A lookup returns an empty optional here for three different reasons: "Extra" sits only under
    // the repeated header, "stray" comes before any header, and a line without "=" defines no key
    // at all.
    EXPECT_FALSE(file.readString("main", "Extra"));
    EXPECT_FALSE(file.readString("main", "stray"));
    EXPECT_FALSE(file.readString("main", "a line without an equals sign"));
    // The repeated header is still listed, so the number of sections can exceed the number of
    // names a lookup can reach.
    EXPECT_EQ(file.sections().size(), 2u);
}

TEST(IniFile, ValuesAreVerbatimAndEmptyDiffersFromMissing) {
    const IniFile file("[s]\n"
                       "  Key  = \"quoted\" \\n; not a comment \r\n"
                       "Empty=\r\n"
                       "Lf=only a line feed\n"
                       "Last=no line end");
    // Blanks are trimmed around the key name only. The value starts right after "=" and runs to
    // the line end, so its leading and trailing blanks, quotes, backslash and semicolon all stay.
    EXPECT_EQ(file.readString("s", "key"), " \"quoted\" \\n; not a comment ");
    // The default stands in for a missing key or section only; a key that is present with nothing
    // after "=" gives the empty string.
    EXPECT_EQ(file.readString("s", "Empty", "default"), "");
    EXPECT_EQ(file.readString("s", "Missing", "default"), "default");
    EXPECT_EQ(file.readString("nosuch", "Key", "default"), "default");
    EXPECT_EQ(file.readString("s", "Lf"), "only a line feed");
    EXPECT_EQ(file.readString("s", "Last"), "no line end");
}

TEST(IniFile, LongValuesAreCutTo2047BytesBetweenCharacters) {
    const std::string ascii(3000, '7');
    // 2045 ASCII bytes, then "开" (two bytes) would end at byte 2047, then "方" straddles it.
    const std::string gbk = std::string(2045, 'x') + utf8ToGbk("开方") + "yyy";
    const IniFile file("[s]\r\nascii=" + ascii + "\r\ngbk=" + gbk + "\r\n");
    EXPECT_EQ(file.readString("s", "ascii"), ascii.substr(0, 2047));
    // The limit counts the file's GBK bytes, not those of the UTF-8 text returned: 2045 + 2 = 2047
    // bytes fit, although "开" takes three bytes in UTF-8 and the returned string is 2048 bytes
    // long.
    EXPECT_EQ(file.readString("s", "gbk"), std::string(2045, 'x') + "开");
}

TEST(IniFile, WholeNumbers) {
    const struct {
        const char* text;
        std::int32_t expected;
    } cases[] = {
        {"10", 10},
        {"-5", -5},
        {"+7", 7},
        {"0x1F", 31},
        {"0X10", 16},
        {"  12", 12},
        {"0x", -1},
        {"0", 0},
        {"", -1},
        {"abc", -1},
        {"12 ", -1},
        {"1.5", -1},
        {"2147483647", 2147483647},
        {"2147483648", -1},
        {"-2147483648", INT32_MIN},
        {"0x7FFFFFFF", INT32_MAX},
        {"0x80000000", -1},
        {"-0x10", -1},
        {"$10", -1},
    };
    // -1 is the default handed in, so an expected -1 means that the text was refused. Leading
    // blanks and a sign before decimal digits are accepted; trailing blanks, a signed hexadecimal
    // number and anything outside 32 bits are not, so 2147483647 is read and 2147483648 gives the
    // default.
    for (const auto& c : cases) {
        const IniFile file(std::string("[s]\r\nn=") + c.text + "\r\n");
        EXPECT_EQ(file.readInteger("s", "N", -1), c.expected) << '"' << c.text << '"';
    }
    EXPECT_EQ(IniFile("[s]\r\n").readInteger("s", "n", 42), 42);
}

// 乕 乗 乚 癆 end in the bytes "[", "\", "]" and "A"; 癮 is 癆 with a lower-case second byte.
TEST(IniFile, ChineseNamesWhoseSecondBytesLookLikeAscii) {
    const std::string gbk = utf8ToGbk("[乕乗乚癆]\r\n乚癆=值\r\n[其他]\r\nx=1\r\n");
    // The literal is split before "A" because a hexadecimal escape takes in every hex digit that
    // follows, and "\xB0A" would be read as one character.
    ASSERT_EQ(gbk.substr(0, 9), "[\x81[\x81\\\x81]\xB0"
                                "A");
    const IniFile file(gbk);
    EXPECT_EQ(file.readString("乕乗乚癆", "乚癆"), "值");
    // The two names differ only in a last byte of "A" against "a", so folding case byte by byte
    // would wrongly find this section.
    EXPECT_FALSE(file.section("乕乗乚癮"));
    EXPECT_FALSE(file.readString("乕乗乚癆", "乚癮"));
    EXPECT_EQ(file.readString("其他", "X"), "1");

    IniUpdate update(file);
    // The second name must count as a new key and be added after the first, not replace its line.
    const IniEntry entries[] = {{"乚癆", "新"}, {"乚癮", "另"}};
    update.writeSection("乕乗乚癆", entries);
    EXPECT_EQ(gbkToUtf8(update.finish()), "[乕乗乚癆]\r\n乚癆=新\r\n乚癮=另\r\n[其他]\r\nx=1\r\n");
}

} // namespace
} // namespace vantrel
