#include "common/gbk.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

TEST(Gbk, RoundTripsChineseText) {
    const std::string text = "开方估算，乘方记录器：x^2=2.";
    const std::string gbk = utf8ToGbk(text);
    EXPECT_EQ(gbk.substr(0, 4), "\xBF\xAA\xB7\xBD"); // 开方
    EXPECT_EQ(gbkToUtf8(gbk), text);
}

TEST(Gbk, CharactersGbkCannotHoldBecomeQuestionMarks) {
    EXPECT_EQ(utf8ToGbk("a😀b"), "a?b");
    EXPECT_EQ(utf8ToGbk("\xFF"
                        "1"),
              "?1"); // not UTF-8 at all
}

TEST(Gbk, InvalidBytesReadAsReplacementCharacters) {
    EXPECT_EQ(gbkToUtf8("a\xFF"
                        "b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(gbkToUtf8("x\xBF"), "x\xEF\xBF\xBD"); // a lead byte cut off at the end
    EXPECT_EQ(gbkToUtf8("\x81\x0A"
                        "z"),
              "\xEF\xBF\xBD\nz"); // a lead byte before a line feed
}

TEST(Gbk, SecondBytesMayLookLikeAscii) {
    // 乕 乗 乚 癆 end in "[", "\", "]" and "A": a byte-wise scan would split them.
    const std::string gbk = utf8ToGbk("乕乗乚癆");
    EXPECT_EQ(gbk, "\x81[\x81\\\x81]\xB0"
                   "A");
    EXPECT_TRUE(isGbkLeadByte(static_cast<unsigned char>(gbk[0])));
    EXPECT_EQ(gbkToUtf8(gbk), "乕乗乚癆");
}

TEST(Gbk, CharacterLengths) {
    const struct {
        std::string_view text;
        std::size_t at;
        std::size_t expected;
    } cases[] = {
        {"a\x81", 0, 1},    // ASCII, whatever follows
        {"\x81\x40", 0, 2}, // the lowest lead and trail bytes
        {"\xFE\xFE", 0, 2}, // the highest
        {"\x80\x40", 0, 1}, // 0x80 leads nothing
        {"\xFF\x40", 0, 1}, // nor does 0xFF
        {"\x81\x3F", 0, 1}, // a trail byte too low
        {"\x81\x7F", 0, 1}, // 0x7F, the one gap among the trail bytes
        {"\x81\xFF", 0, 1}, // a trail byte too high
        {"\x81\n", 0, 1},   // a line end never ends a character
        {"x\x81", 1, 1},    // a lead byte at the end of the text
        {"x\x81[y", 1, 2},  // a trail byte that looks like ASCII
    };
    for (const auto& c : cases)
        EXPECT_EQ(gbkCharacterLength(c.text, c.at), c.expected)
            << testing::PrintToString(c.text) << " at " << c.at;
}

} // namespace
} // namespace vantrel
