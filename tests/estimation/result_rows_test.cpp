#include "estimation/result_rows.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

// A heading holds its own line feed and shows as two rows; so does every line feed in a line.
TEST(ResultRows, ALineShowsARowMoreForEachLineFeed) {
    const ResultText text{"a", "x^2=2.\n", "b", "c\nd\ne", ""};
    ResultRows rows;
    rows.extend(text);
    ASSERT_EQ(rows.size(), 8u);
    const struct {
        std::size_t row;
        std::size_t line;
        const char* shown;
    } cases[] = {{0, 0, "a"}, {1, 1, "x^2=2."}, {2, 1, ""}, {3, 2, "b"},    {4, 3, "c"},
                 {5, 3, "d"}, {6, 3, "e"},      {7, 4, ""}, {8, 5, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        EXPECT_EQ(rows.lineOf(c.row), c.line);
        if (c.shown) {
            EXPECT_EQ(rows.rowText(text, c.row), c.shown);
        }
    }
    for (const auto& [line, row] :
         {std::pair<std::size_t, std::size_t>{0, 0}, {1, 1}, {2, 3}, {3, 4}, {4, 7}})
        EXPECT_EQ(rows.firstRowOf(line), row) << "line " << line;
}

// A line too long to lay out at once shows in rows of at most kMaxRowBytes, cut between
// characters; the rows together are the line.
TEST(ResultRows, ALongLineShowsInRowsOfBoundedSize) {
    constexpr std::size_t kMax = ResultRows::kMaxRowBytes;
    const std::string chinese = "因为"; // three bytes a character
    std::string longLine;
    while (longLine.size() < 2 * kMax + 100)
        longLine += chinese;
    const std::string digits(kMax, '9');
    const ResultText text{"a", longLine, digits, digits + "9", "x^2=2.\n" + digits + "99"};
    ResultRows rows;
    rows.extend(text);
    ASSERT_EQ(rows.size(), 1u + 3u + 1u + 2u + 3u);
    const struct {
        std::size_t line;
        std::size_t firstRow;
        std::size_t rows;
    } cases[] = {{0, 0, 1}, {1, 1, 3}, {2, 4, 1}, {3, 5, 2}, {4, 7, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE("line " + std::to_string(c.line));
        EXPECT_EQ(rows.firstRowOf(c.line), c.firstRow);
        std::string joined;
        for (std::size_t row = c.firstRow; row < c.firstRow + c.rows; ++row) {
            EXPECT_EQ(rows.lineOf(row), c.line);
            const std::string_view shown = rows.rowText(text, row);
            EXPECT_LE(shown.size(), kMax);
            // Each row begins with a whole character.
            EXPECT_TRUE(shown.empty() || (static_cast<unsigned char>(shown[0]) & 0xC0) != 0x80);
            if (row > c.firstRow && c.line == 4 && row == c.firstRow + 1) joined += '\n';
            joined += shown;
        }
        EXPECT_EQ(joined, text[c.line]);
    }
}

// Every place of a line is found in the row that shows it: a line feed ends the row before
// it, and the place where a long line is cut begins the later row.
TEST(ResultRows, APlaceIsFoundInTheRowThatShowsIt) {
    constexpr std::size_t kMax = ResultRows::kMaxRowBytes;
    std::string chinese;
    while (chinese.size() < kMax + 100)
        chinese += "因为";
    const ResultText text{"a", "x^2=2.\n", "", chinese, "c\n" + std::string(kMax + 1, '9') + "\nd"};
    ResultRows rows;
    rows.extend(text);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::size_t line = rows.lineOf(row);
        const std::string_view shown = rows.rowText(text, row);
        const auto start = static_cast<std::size_t>(shown.data() - text[line].data());
        for (std::size_t byte = start; byte < start + shown.size(); ++byte) {
            if ((static_cast<unsigned char>(text[line][byte]) & 0xC0) == 0x80) continue;
            ASSERT_EQ(rows.rowOf(text, {line, byte}), row) << "line " << line << " byte " << byte;
        }
        const std::size_t end = start + shown.size();
        const bool cut = row + 1 < rows.size() && rows.lineOf(row + 1) == line && text[line][end] != '\n';
        EXPECT_EQ(rows.rowOf(text, {line, end}), cut ? row + 1 : row) << "row " << row;
    }
}

TEST(ResultRows, ExtendingCountsOnlyTheNewLines) {
    ResultText text{"x^2=2.\n"};
    ResultRows rows;
    rows.extend(text);
    text.append(ResultText{"a", "b\n"});
    rows.extend(text);
    EXPECT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows.lineOf(3), 2u);
    EXPECT_EQ(rows.rowText(text, 3), "b");
    EXPECT_EQ(rows.rowText(text, 4), "");
    rows.clear();
    EXPECT_EQ(rows.size(), 0u);
    EXPECT_EQ(rows.lineOf(0), 0u);
}

} // namespace
} // namespace vantrel
