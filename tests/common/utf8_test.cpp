/*
 * Checks the UTF-8 rules on single characters and on whole texts. A length of 0 is the answer for
 * bytes that start no well-formed character, so NUL, a real character, must give 1.
 */
#include "common/utf8.h"

#include <gtest/gtest.h>
#include <string>

namespace vantrel {
namespace {

// The NUL case passes its size because a plain literal would give an empty view. "\xE5" and "a"
// are separate literals because a hex escape would take the a as another digit.
TEST(Utf8, CharacterLengthsOfWellFormedAndMalformedBytes) {
    const struct {
        const char* name;
        std::string_view bytes;
        std::size_t length;
    } cases[] = {
        {"ASCII", "a", 1},
        {"NUL", std::string_view("\0", 1), 1},
        {"two bytes", "ñ", 2},
        {"three bytes", "底", 3},
        {"four bytes", "😀", 4},
        {"a stray continuation byte", "\x80", 0},
        {"an overlong two-byte form", "\xC0\xAF", 0},
        {"an overlong three-byte form", "\xE0\x80\xAF", 0},
        {"a surrogate", "\xED\xA0\x80", 0},
        {"past U+10FFFF", "\xF4\x90\x80\x80", 0},
        {"cut short", "\xE5\xBA", 0},
        {"a lead byte before ASCII",
         "\xE5"
         "a",
         0},
        {"GBK", "\xB5\xD7\xCA\xFD", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf8CharacterLength(c.bytes, 0), c.length) << c.name;
}

TEST(Utf8, ValidTextWhateverItsLengthAndWhereTheBadByteStands) {
    // The bad pair goes in at all 21 positions, from before the first character to after the last.
    const std::string ascii(20, 'x');
    EXPECT_TRUE(isValidUtf8(""));
    EXPECT_TRUE(isValidUtf8(ascii + "底数,指数😀" + ascii));
    for (std::size_t at = 0; at <= ascii.size(); ++at) {
        std::string bad = ascii;
        bad.insert(at, "\xCE\xE5");
        EXPECT_FALSE(isValidUtf8(bad)) << at;
    }
}

} // namespace
} // namespace vantrel
