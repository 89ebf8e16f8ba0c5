/*
 * Pins which characters GBK would lose from a text and how the user is asked about them before a
 * save. The scan collects the characters, codePageLoss ties them to a place, and codePageQuestion
 * words the result. A text that GBK holds whole gives no loss, and so no question.
 */
#include "common/code_page_loss.h"

#include "common/gbk.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

TEST(CharactersGbkCannotHold, AreFoundInOrderEachOnce) {
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> found;
        bool more;
    } cases[] = {
        {"ASCII", "1.5e3 abc", {}, false},
        {"Chinese and GBK symbols", "标题：底数→。", {}, false},
        {"emoji, snowman, n with tilde", "标题 😀 ☃ ñ", {"😀", "☃", "ñ"}, false},
        {"each once", "😀a😀b☃", {"😀", "☃"}, false},
        {"the replacement character of a bad GBK byte", "x\xEF\xBF\xBDy", {"\xEF\xBF\xBD"}, false},
        {"a byte that is no UTF-8", "a\xFFz", {"\xFF"}, false},
        {"no more than asked", "😀☃ñ🎉★♞🍎", {"😀", "☃", "ñ", "🎉", "♞"}, true},
    };
    for (const auto& c : cases) {
        bool more = false;
        // In the last case GBK holds ★, so six of the seven characters are lost: five fill the
        // limit and `more` tells of 🍎.
        EXPECT_EQ(charactersGbkCannotHold(c.text, 5, more), c.found) << c.name;
        EXPECT_EQ(more, c.more) << c.name;
    }
}

TEST(CodePageLoss, NothingToAskWhenGbkHoldsEverything) {
    EXPECT_FALSE(codePageLoss("乘方记录器", "标题"));
    EXPECT_FALSE(codePageLoss("", "简介"));
}

// The second text loses six characters, one past the five that are listed, so 等 follows them.
TEST(CodePageLoss, TheQuestionNamesTheCharactersAndWhereTheyAre) {
    const struct {
        std::string text;
        std::string place;
        std::string question;
    } cases[] = {
        {"标题 😀 ☃ ñ", "标题",
         "标题中的字符“😀”（U+1F600）、“☃”（U+2603）、“ñ”（U+00F1）不能用GBK编码保存，保存后会变成“?”。\n"
         "是否仍然保存？"},
        {"😀☃ñ🎉♞♜", rowPlace(12),
         "第12行中的字符“😀”（U+1F600）、“☃”（U+2603）、“ñ”（U+00F1）、“🎉”（U+1F389）、“♞”（U+265E）等"
         "不能用GBK编码保存，保存后会变成“?”。\n是否仍然保存？"},
        // Invisible, it is told by its number.
        {"a\u200Bb", "作者",
         "作者中的字符“\u200B”（U+200B）不能用GBK编码保存，保存后会变成“?”。\n是否仍然保存？"},
    };
    for (const auto& c : cases) {
        const auto loss = codePageLoss(c.text, c.place);
        // Ends the test on an empty result, which the next line would dereference.
        ASSERT_TRUE(loss) << c.text;
        EXPECT_EQ(codePageQuestion(*loss), c.question);
    }
}

} // namespace
} // namespace vantrel
