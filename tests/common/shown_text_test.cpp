/*
 * Checks how untrusted text is made fit for a message: bytes that cannot be shown are written as
 * escapes, and long input is cut with an ellipsis. Tables feed printableText and shownInput
 * directly, then readDouble and readInteger show both rules at work inside the messages of their
 * failures.
 */
#include "common/shown_text.h"

#include "common/failure.h"
#include "common/number_text.h"
#include "support/expect_message.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

using namespace std::string_literals;

// An octal escape takes at most three digits, so "1\0002" is 1, NUL, 2. The s suffix keeps the
// length, without which the string would end at the NUL.
TEST(ShownText, ControlCharactersAndStrayBytesAreWrittenOut) {
    const struct {
        const char* name;
        std::string text;
        std::string shown;
    } cases[] = {
        {"plain", "12.5e3", "12.5e3"},
        {"Chinese and emoji stay", "底数😀", "底数😀"},
        {"NUL", "1\0002"s, "1\\02"},
        {"line feed, tab, escape, DEL", "a\n\t\x1b\x7f", "a\\x0A\\x09\\x1B\\x7F"},
        {"a byte that is no UTF-8", "a\xFFz", "a\\xFFz"},
        {"a character cut short", "a\xE5\xBA", "a\\xE5\\xBA"},
        {"a GBK character", "\xB5\xD7", "\\xB5\\xD7"},
        {"an overlong slash", "\xC0\xAF", "\\xC0\\xAF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(printableText(c.text), c.shown) << c.name;
}

TEST(ShownText, InputIsCutTo64CharactersFollowedByAnEllipsis) {
    const struct {
        const char* name;
        std::string input;
        std::string shown;
    } cases[] = {
        {"64 characters stay whole", std::string(64, '7'), std::string(64, '7')},
        {"65 are cut", std::string(65, '7'), std::string(64, '7') + "…"},
        {"characters, not bytes", std::string(30, '1') + std::string(40 * 3, '\0'),
         std::string(30, '1') +
             [] {
                 // The input has 30 ones and 120 NULs. The cut at 64 leaves 34 NULs, each shown as
                 // two characters, so the limit counts input characters and not their escapes.
                 std::string nuls;
                 for (int i = 0; i < 34; ++i)
                     nuls += "\\0";
                 return nuls;
             }() +
             "…"},
        {"never within a character", std::string(63, '1') + "底数", std::string(63, '1') + "底…"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shownInput(c.input), c.shown) << c.name;
}

// A bad number of 100 MB, pasted or typed, is quoted by its start only.
TEST(ShownText, ABadNumberIsQuotedShortAndWhole) {
    const std::string huge = "1" + std::string(100 << 20, 'x');
    EXPECT_THROW_MSG(readDouble(huge), Failure,
                     "'1" + std::string(63, 'x') + "…' is not a valid floating point value");
    // The NUL must neither end the number early nor cut the message short after 12.
    EXPECT_THROW_MSG(readInteger("12\0003"s), Failure, "'12\\03' is not a valid integer value");
}

} // namespace
} // namespace vantrel
