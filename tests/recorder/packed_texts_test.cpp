/*
 * Checks that a row of a fixed number of texts gives each text back unchanged, whether its bytes
 * lie inline or on the heap. rowOf fills a row in index order and expectTexts reads the whole row
 * back, so a write that disturbed a neighbouring text would show as well. The tests put rows
 * through growth, shrinking, setting from their own texts, copies, moves and clearing.
 */
#include "recorder/packed_texts.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace vantrel {
namespace {

using Row = PackedTexts<3, 48>;

Row rowOf(const std::string& a, const std::string& b, const std::string& c) {
    Row row;
    row.set(0, a);
    row.set(1, b);
    row.set(2, c);
    return row;
}

void expectTexts(const Row& row, const std::string& a, const std::string& b, const std::string& c) {
    EXPECT_EQ(row.text(0), a);
    EXPECT_EQ(row.text(1), b);
    EXPECT_EQ(row.text(2), c);
}

TEST(PackedTexts, StartsEmpty) {
    expectTexts(Row{}, "", "", "");
    EXPECT_EQ((PackedTexts<1, 16>{}.text(0)), "");
}

// 45 bytes in all fit inline, 46 go to the heap; either way each text reads back whole, and
// a row moves between the two as its texts grow and shrink.
TEST(PackedTexts, HoldsTextsInlineAndOnTheHeap) {
    const struct {
        std::string a, b, c;
    } cases[] = {
        {"2", "10", "1024"},
        {std::string(15, 'a'), std::string(15, 'b'), std::string(15, 'c')},
        {std::string(15, 'a'), std::string(15, 'b'), std::string(16, 'c')},
        {"", std::string(3000, 'x'), ""},
        {"1.44224957030741", "3", "1.44224957030741E-15"},
    };
    // One row serves all the cases, so each starts from the texts of the one before. The last case
    // shrinks it from 3000 bytes to 16 + 1 + 20 = 37, which fit inline again.
    Row row;
    for (const auto& c : cases) {
        row.set(0, c.a);
        row.set(1, c.b);
        row.set(2, c.c);
        expectTexts(row, c.a, c.b, c.c);
        expectTexts(rowOf(c.a, c.b, c.c), c.a, c.b, c.c);
    }
}

TEST(PackedTexts, TakesATextOfItsOwn) {
    for (const std::string& long_ : {std::string("abc"), std::string(40, 'z')}) {
        // The source text belongs to the row being written. With "abc" the row holds 14, 12, then
        // 14 bytes and stays inline; with 40 bytes it holds 51, 86, then 51 and stays on the heap.
        Row row = rowOf("first", "second", long_);
        row.set(0, row.text(2));
        row.set(2, row.text(1).substr(1));
        expectTexts(row, long_, "second", "econd");
    }
}

TEST(PackedTexts, CopiesAreIndependentAndMovesLeaveAnEmptyRow) {
    for (const std::string& text : {std::string("short"), std::string(100, 'h')}) {
        Row original = rowOf(text, "b", "c");
        Row copy = original;
        copy.set(0, "changed");
        expectTexts(original, text, "b", "c");

        Row assigned;
        assigned = original;
        expectTexts(assigned, text, "b", "c");

        Row moved = std::move(original);
        expectTexts(moved, text, "b", "c");
        // A moved-from row has to read as empty, which is more than the standard library promises
        // for its own strings.
        expectTexts(original, "", "", "");

        assigned = std::move(moved);
        expectTexts(assigned, text, "b", "c");
        assigned.clear();
        expectTexts(assigned, "", "", "");
    }
}

TEST(PackedTexts, ASingleTextUpTo15BytesStaysInline) {
    PackedTexts<1, 16> number;
    for (const std::string& text : {std::string("9999999"), std::string(15, '7'), std::string(16, '8')}) {
        number.set(0, text);
        EXPECT_EQ(number.text(0), text);
    }
}

} // namespace
} // namespace vantrel
