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

} // namespace
} // namespace vantrel
