/*
 * Checks the filters that judge a typed key against the text already in a field. Decimal and
 * integer fields let different keys through, and a blocked field refuses even Enter and Backspace.
 */
#include "common/key_filters.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

struct KeyCase {
    char32_t typed;
    const char* text;
    bool passes;
};

// The filter is given no caret position: a minus passes into "12" but not into "5-", which has one
// already. A second point is refused likewise.
TEST(DecimalKeyFilter, JudgesTheWholeTextBeforeTheKey) {
    const KeyCase cases[] = {
        {U'-', "12", true},      {U'-', "-5", false}, {U'-', "5-", false}, {U'.', "1", true},
        {U'.', "1.5", false},    {U'.', "-", true},   {U'7', "1.5", true}, {kEnter, "", true},
        {kBackspace, "1", true}, {U'a', "", false},   {U'e', "1", false},  {U' ', "", false},
        {U'+', "", false},       {U'中', "", false},  {0x16, "", false}, /* Ctrl+V */
        {0x03, "", false},       {U'\t', "", false},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(decimalKeyPasses(c.typed, c.text), c.passes) << int(c.typed) << " into " << c.text;
}

// Enter is refused here, though the decimal filter lets it through.
TEST(IntegerKeyFilter, DigitsAndBackspaceOnly) {
    const KeyCase cases[] = {{U'0', "", true},  {U'9', "12", true}, {kBackspace, "1", true},
                             {U'-', "", false}, {U'.', "", false},  {kEnter, "", false},
                             {U'x', "", false}, {U'五', "", false}};
    for (const KeyCase& c : cases)
        EXPECT_EQ(integerKeyPasses(c.typed, c.text), c.passes) << int(c.typed);
}

TEST(BlockedKeyFilter, SwallowsEverything) {
    for (char32_t c : {U'1', U'a', kBackspace, kEnter})
        EXPECT_FALSE(blockedKeyPasses(c, ""));
}

} // namespace
} // namespace vantrel
