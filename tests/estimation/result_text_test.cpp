/*
 * Tests how a ResultText splits raw text, grows by whole lines or by pieces, and gives a range
 * back as one string. Splitting drops the line ends, while a line feed inside a line handed over
 * whole stays part of it.
 */
#include "estimation/result_text.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

using namespace std::string_literals;

std::vector<std::string> linesOf(const ResultText& text) {
    return {text.begin(), text.end()};
}

TEST(ResultText, FromTextSplitsAtEveryKindOfLineEnd) {
    // An end closes a line and opens none, so "\r\n\n\r" holds three ends and gives three empty
    // lines, not four.
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"empty", "", {}},
        {"last line without an end", "a", {"a"}},
        {"CR LF, CR and LF", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"empty lines", "\r\n\n\r", {"", "", ""}},
        {"LF CR is two ends", "a\n\rb", {"a", "", "b"}},
        {"CR at the very end", "a\r", {"a"}},
        {"bytes kept as they are", "因为\x01\r\n", {"因为\x01"}},
    };
    for (const auto& c : cases) {
        const ResultText text = ResultText::fromText(c.text);
        EXPECT_EQ(linesOf(text), c.lines) << c.name;
        EXPECT_EQ(text.size(), c.lines.size()) << c.name;
    }
}

TEST(ResultText, AppendingKeepsEveryLine) {
    ResultText text;
    text.append(ResultText::fromText("a\r\nb"));
    text.push_back("");
    text.append(ResultText{"c", "d\n"});
    // A file is read in pieces, cut within a line where it can be.
    text.appendText("e\r\nf");
    // The f is still open here, so the empty piece changes nothing and the g that follows makes it
    // "fg".
    text.appendText("");
    text.appendText("g\rh", true);
    EXPECT_EQ(linesOf(text), (std::vector<std::string>{"a", "b", "", "c", "d\n", "e", "fg", "h"}));
    EXPECT_EQ(text.back(), "h");
    // Feeds inside lines count, joins do not: 1+1+0+1+2+1+2+1 = 9.
    EXPECT_EQ(text.textSize(), 9u);
    EXPECT_EQ(text, (ResultText{"a", "b", "", "c", "d\n", "e", "fg", "h"}));
    text.clear();
    EXPECT_TRUE(text.empty());
}

// What copying a selection gives: the lines between two places, joined by line feeds.
TEST(ResultText, BetweenTwoPlacesJoinsTheLinesWithLineFeeds) {
    const ResultText text{"因为abc", "", "x^2=2.\n", "end"};
    // A place is a line and a byte offset: 因为 takes six bytes, so {0, 6} stands before abc.
    // Reversed places give an empty string.
    const struct {
        ResultText::Place from;
        ResultText::Place to;
        std::string expected;
    } cases[] = {
        {{0, 0}, {0, 6}, "因为"},  {{0, 6}, {3, 1}, "abc\n\nx^2=2.\n\ne"},
        {{2, 7}, {3, 3}, "\nend"}, {{0, 0}, {3, 3}, "因为abc\n\nx^2=2.\n\nend"},
        {{1, 0}, {1, 0}, ""},      {{3, 1}, {0, 0}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text.between(c.from, c.to), c.expected) << c.expected;
}

} // namespace
} // namespace vantrel
