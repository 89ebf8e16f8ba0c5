#include "recorder/row_store.h"

#include <gtest/gtest.h>
#include <string>

namespace vantrel {
namespace {

// More than two full blocks, so that runs start, end and lie wholly within blocks.
constexpr int kRows = 100'000;

std::string textOf(int tag) {
    return "r" + std::to_string(tag);
}

// Rows 0..count-1 hold "r<tag>" in their first text, the tag starting at `firstTag`.
void fill(RowStore& store, int count, int firstTag = 0) {
    for (int row = 0; row < count; ++row)
        store.at(row).set(0, textOf(firstTag + row));
}

// The first rows whose text is not the expected one, or "" when all are.
std::string firstMismatch(const RowStore& store, const std::vector<std::string>& expected) {
    if (store.size() != static_cast<int>(expected.size())) return "size " + std::to_string(store.size());
    for (int row = 0; row < store.size(); ++row)
        if (store.find(row)->text(0) != expected[static_cast<std::size_t>(row)])
            return "row " + std::to_string(row) + ": " + std::string(store.find(row)->text(0));
    return "";
}

std::vector<std::string> texts(const RowStore& store) {
    std::vector<std::string> all;
    for (int row = 0; row < store.size(); ++row)
        all.emplace_back(store.find(row)->text(0));
    return all;
}

TEST(RowStore, TakingRowsAndPuttingThemBackGivesTheSameRows) {
    const struct {
        int first, count;
    } cases[] = {{0, 1}, {5, 3}, {0, kRows}, {1, kRows - 2}, {43'000, 2'000}, {10, 90'000}, {kRows - 1, 1}};
    for (const auto& c : cases) {
        RowStore store;
        fill(store, kRows);
        const std::vector<std::string> before = texts(store);
        RowStore::Run run = store.take(c.first, c.count);
        ASSERT_EQ(run.size(), c.count);
        ASSERT_EQ(store.size(), kRows - c.count);
        if (c.first < store.size()) {
            EXPECT_EQ(store.find(c.first)->text(0), textOf(c.first + c.count)) << c.first << "+" << c.count;
        }
        store.put(c.first, std::move(run));
        EXPECT_EQ(firstMismatch(store, before), "") << c.first << "+" << c.count;
    }
}

// A run can land elsewhere: taking rows 10..59,999 and putting them at the end moves them
// there.
TEST(RowStore, PutsARunElsewhere) {
    RowStore store;
    fill(store, kRows);
    RowStore::Run run = store.take(10, 59'990);
    store.put(store.size(), std::move(run));
    std::vector<std::string> expected;
    for (int tag = 0; tag < 10; ++tag)
        expected.push_back(textOf(tag));
    for (int tag = 60'000; tag < kRows; ++tag)
        expected.push_back(textOf(tag));
    for (int tag = 10; tag < 60'000; ++tag)
        expected.push_back(textOf(tag));
    EXPECT_EQ(firstMismatch(store, expected), "");
}

TEST(RowStore, TakingIsClampedToTheStoredRows) {
    RowStore store;
    fill(store, 20);
    EXPECT_EQ(store.take(15, 100).size(), 5);
    EXPECT_EQ(store.take(15, 1).size(), 0);
    EXPECT_EQ(store.size(), 15);
}

// Empty rows are kept as their number: undoing the insertion of a million of them keeps
// nothing, and putting them back gives as many empty rows.
TEST(RowStore, ARunOfEmptyRowsHoldsNoMemory) {
    RowStore store;
    fill(store, 10);
    store.insertEmpty(5, 1'000'000);
    RowStore::Run empty = store.take(5, 1'000'000);
    EXPECT_EQ(empty.size(), 1'000'000);
    EXPECT_EQ(empty.bytes(), 0u);
    store.put(3, std::move(empty));
    EXPECT_EQ(store.size(), 1'000'010);
    EXPECT_EQ(store.find(2)->text(0), "r2");
    EXPECT_EQ(store.find(500'000)->text(0), "");
    EXPECT_EQ(store.find(1'000'003)->text(0), "r3");
}

// A run holds its rows' memory and the longer texts on the heap, in proportion to its rows.
TEST(RowStore, ARunCountsTheMemoryItHolds) {
    RowStore store;
    fill(store, kRows);
    store.at(7).set(1, std::string(1000, 'x'));
    const RowStore::Run few = store.take(5, 10);
    EXPECT_GE(few.bytes(), 10 * sizeof(RowStore::Row) + 1000);
    EXPECT_LT(few.bytes(), 100 * sizeof(RowStore::Row) + 1000);
    const RowStore::Run many = store.take(0, 90'000);
    EXPECT_GE(many.bytes(), 90'000 * sizeof(RowStore::Row));
    EXPECT_LT(many.bytes(), 2 * 90'000 * sizeof(RowStore::Row));
}

} // namespace
} // namespace vantrel
