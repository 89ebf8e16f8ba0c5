// What a recording of a table's changes keeps, and that taking the changes back and making them
// again swaps the table between exactly the two states, as often as the user likes: every cell
// (also beyond the row count), the row count, the layout, the numbers the table knows it holds,
// and the memory the recording counts. table_history_test drives the same changes through the
// history at random; here each kind of change is taken on its own.
#include "recorder/table_changes.h"

#include "common/number_text.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace vantrel {
namespace {

// Rows 1..dataRows hold a number, an exponent and a result, every seventh a result too long to
// be kept inside the row, and a few texts lie past the spare row, where only a table that grows
// shows them again. Unless the table is to be `numbered` throughout, row 7's number is not its
// own and a number lies far past the spare row.
void fillStart(RecordTable& table, int dataRows, bool numbered = false) {
    table.setRowCount(dataRows + 1);
    table.numberRows(1, dataRows + 1);
    if (!numbered) table.setCell(0, 7, "x");
    for (int row = 1; row <= dataRows; ++row)
        table.setDataCells(
            row, {integerText(row), row % 3 ? "2" : "0.5",
                  row % 7 ? "r" : "a result far too long to be kept inside its row " + integerText(row)});
    for (int row = dataRows + 3; row < dataRows + 30; row += 5)
        table.setCell(1 + row % 3, row, "beyond " + integerText(row));
    if (!numbered) table.setCell(0, dataRows + 40, "far number");
}

// Everything a table shows, up to `lastRow`.
struct Picture {
    int rowCount;
    TableLayout layout;
    std::vector<std::string> cells;

    Picture(const RecordTable& table, int lastRow) : rowCount(table.rowCount()), layout(table.layout) {
        for (int row = 0; row <= lastRow; ++row)
            for (int column = 0; column < RecordTable::kColumns; ++column)
                cells.emplace_back(table.cell(column, row));
    }
};

// "" when the table shows what the picture holds, otherwise the first difference.
std::string difference(const RecordTable& table, const Picture& picture) {
    if (table.rowCount() != picture.rowCount) return "row count " + integerText(table.rowCount());
    if (!(table.layout == picture.layout)) return "layout";
    for (std::size_t at = 0; at < picture.cells.size(); ++at) {
        const int row = static_cast<int>(at) / RecordTable::kColumns;
        const int column = static_cast<int>(at) % RecordTable::kColumns;
        if (table.cell(column, row) != picture.cells[at])
            return "cell " + integerText(column) + "," + integerText(row) + " reads \"" +
                   std::string(table.cell(column, row)) + "\"";
    }
    return "";
}

struct Change {
    const char* name;
    int dataRows; // of the starting table
    std::function<void(RecordTable&)> make;
    bool numbered = false; // the starting table's rows all hold their own numbers
};

void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

// Runs of rows cross the store's blocks (some 32,000 rows each) in the larger tables.
const Change kChanges[] = {
    {"a cell", 40, [](RecordTable& t) { t.setCell(2, 5, "9"); }},
    {"one row written again and again", 40,
     [](RecordTable& t) {
         t.setCell(1, 5, "a");
         t.setCell(3, 5, "a longer text than a row keeps inside itself, written once");
         t.setCell(1, 5, "c");
     }},
    {"a row's three data cells", 40,
     [](RecordTable& t) {
         t.setDataCells(14, {"1", "2", "3"});
     }},
    {"a number", 40, [](RecordTable& t) { t.setCell(0, 3, "three"); }},
    {"a cell past the stored rows", 40, [](RecordTable& t) { t.setCell(3, 5000, "far"); }},
    {"renumbering", 40, [](RecordTable& t) { t.renumber(); }},
    {"rows numbered that had no number", 40, [](RecordTable& t) { t.numberRows(1, 300); }},
    {"a row added", 40, [](RecordTable& t) { t.addRow(10); }},
    {"a row deleted", 40, [](RecordTable& t) { t.deleteRow(10); }},
    {"the only row deleted", 1, [](RecordTable& t) { t.deleteRow(1); }},
    {"rows added in the middle", 100'000, [](RecordTable& t) { t.addRows(30'000, 40'000); }},
    {"rows added at the end", 40, [](RecordTable& t) { t.addRowsAtEnd(5'000); }},
    {"rows added at the end of a numbered table", 40, [](RecordTable& t) { t.addRowsAtEnd(5'000); }, true},
    {"rows added in a numbered table", 3'000, [](RecordTable& t) { t.addRows(10, 3'000); }, true},
    {"a run deleted at the start", 3'000, [](RecordTable& t) { t.deleteRows(1, 2'000); }},
    {"a run deleted across blocks", 100'000, [](RecordTable& t) { t.deleteRows(20'000, 90'000); }},
    {"a run deleted at the end", 3'000, [](RecordTable& t) { t.deleteRows(2'500, 3'000); }},
    {"a few rows cleared", 40, [](RecordTable& t) { t.clearData(3, 9); }},
    {"many rows cleared, moved out", 3'000, [](RecordTable& t) { t.clearData(1, 2'500); }},
    {"every row deleted", 3'000, [](RecordTable& t) { t.deleteAllRows(); }},
    {"the layout and the row count", 40,
     [](RecordTable& t) {
         t.layout.height = 99;
         t.layout.columnWidths[0] = 0;
         t.setRowCount(20);
     }},
    {"another table assigned", 3'000,
     [](RecordTable& t) {
         RecordTable other;
         fillStart(other, 60);
         other.layout.width = 300;
         t = std::move(other);
     }},
    {"writes around splices", 40,
     [](RecordTable& t) {
         t.setCell(1, 20, "before");
         t.deleteRows(5, 9);
         t.setCell(1, 15, "after");
         t.setCell(1, 20, "again");
         t.addRow(3);
         t.setCell(2, 20, "last");
         t.setCell(0, 8, "eight");
         t.addRowsAtEnd(3);
         t.setCell(0, 44, "numbered, then not");
     }},
};

// Far enough to see every row a change reaches.
int lastRowOf(const Change& change) {
    return std::max(2 * change.dataRows, change.dataRows + 5'100);
}

// The starting table with the change made, unrecorded.
void makeTwin(RecordTable& twin, const Change& change, bool changed) {
    fillStart(twin, change.dataRows, change.numbered);
    if (changed) change.make(twin);
}

class EveryChange : public ::testing::TestWithParam<Change> {};

TEST_P(EveryChange, SwapsBackAndForthBetweenExactlyTheTwoTables) {
    const Change& change = GetParam();
    RecordTable table;
    fillStart(table, change.dataRows, change.numbered);
    const int lastRow = lastRowOf(change);
    const Picture before(table, lastRow);

    TableChanges changes;
    changes.start(table, static_cast<std::size_t>(-1), nullptr);
    change.make(table);
    changes.finish();
    const Picture after(table, lastRow);
    EXPECT_FALSE(changes.empty());

    // A run of rows taken out again may sit in other blocks than the first time, so the memory
    // kept is compared from the first round on: swapping must not make it drift.
    std::size_t undone = 0;
    std::size_t redone = 0;
    for (int round = 0; round < 3; ++round) {
        changes.undo(table);
        ASSERT_EQ(difference(table, before), "") << round;
        if (round == 0) undone = changes.bytes();
        EXPECT_EQ(changes.bytes(), undone) << round;
        changes.redo(table);
        ASSERT_EQ(difference(table, after), "") << round;
        if (round == 0) redone = changes.bytes();
        EXPECT_EQ(changes.bytes(), redone) << round;
    }
}

// Which rows the table knows hold their own number decides what a later numbering rewrites:
// after an undo or a redo it must know no more than the table it stands for.
TEST_P(EveryChange, LeavesTheTableNumberingAsItsTwinWould) {
    const Change& change = GetParam();
    for (const bool redone : {false, true}) {
        RecordTable table;
        fillStart(table, change.dataRows, change.numbered);
        TableChanges changes;
        changes.start(table, static_cast<std::size_t>(-1), nullptr);
        change.make(table);
        changes.finish();
        changes.undo(table);
        if (redone) changes.redo(table);

        RecordTable twin;
        makeTwin(twin, change, redone);
        const int last = std::max(table.rowCount(), 300);
        table.numberRows(1, last);
        twin.numberRows(1, last);
        EXPECT_EQ(difference(table, Picture(twin, lastRowOf(change))), "") << (redone ? "redone" : "undone");
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryChange, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<Change>& info) {
                             // "a run deleted at the start": ARunDeletedAtTheStart
                             std::string name;
                             bool wordStart = true;
                             for (const char* c = info.param.name; *c; ++c) {
                                 const auto letter = static_cast<unsigned char>(*c);
                                 if (std::isalnum(letter))
                                     name += static_cast<char>(wordStart ? std::toupper(letter) : letter);
                                 wordStart = *c == ' ';
                             }
                             return name;
                         });

TEST(TableChanges, KeepWhatAChangeOverwroteOnceAndNothingOfWhatChangedNothing) {
    RecordTable table;
    fillStart(table, 40);
    TableChanges changes;
    changes.start(table, static_cast<std::size_t>(-1), nullptr);
    // Writing what a cell holds is no change.
    table.setCell(1, 5, "5");
    table.setCell(0, 5, "5");
    table.numberRows(8, 20);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(changes.bytes(), 0u);

    // A row holding a long text keeps it once, however often the row is written again.
    table.setCell(1, 14, "x");
    const std::size_t once = changes.bytes();
    EXPECT_GE(once, std::string_view("a result far too long to be kept inside its row 14").size());
    table.setCell(2, 14, "y");
    table.setDataCells(14, {"1", "2", "3"});
    EXPECT_EQ(changes.bytes(), once);
    // Another row keeps its own.
    table.setCell(1, 21, "z");
    EXPECT_GT(changes.bytes(), once);

    // Once finished, the table's later changes are no longer recorded.
    changes.finish();
    const std::size_t finished = changes.bytes();
    table.setCell(1, 28, "later");
    table.deleteRows(1, 30);
    EXPECT_EQ(changes.bytes(), finished);
}

TEST(TableChanges, ALayoutOrRowCountChangeAloneIsAChangeThatKeepsNoRows) {
    for (const bool layout : {true, false}) {
        RecordTable table;
        TableChanges changes;
        changes.start(table, static_cast<std::size_t>(-1), nullptr);
        if (layout)
            table.layout.defaultRowHeight = 30;
        else
            table.setRowCount(4);
        changes.finish();
        EXPECT_FALSE(changes.empty()) << layout;
        EXPECT_EQ(changes.bytes(), 0u) << layout;
        changes.undo(table);
        EXPECT_EQ(table.layout.defaultRowHeight, 20) << layout;
        EXPECT_EQ(table.rowCount(), RecordTable::kInitialRowCount) << layout;
    }
}

// Rows added at the end are empty and numbered: they keep their count, not their rows. A
// deletion keeps about what its rows hold; once undone, it keeps only what undoing took out,
// the empty rows that had stood in their place.
TEST(TableChanges, RunsOfRowsKeepWhatTheyHoldAndEmptyRowsOnlyTheirCount) {
    RecordTable table;
    fillStart(table, 200'000);
    TableChanges adding;
    adding.start(table, static_cast<std::size_t>(-1), nullptr);
    table.addRowsAtEnd(1'000'000);
    adding.finish();
    EXPECT_LT(adding.bytes(), std::size_t{64} << 10);
    adding.undo(table);
    EXPECT_EQ(table.dataRows(), 200'000);
    EXPECT_LT(adding.bytes(), std::size_t{64} << 10);

    TableChanges deletion;
    deletion.start(table, static_cast<std::size_t>(-1), nullptr);
    table.deleteRows(1, 150'000);
    deletion.finish();
    const std::size_t deleted = deletion.bytes();
    EXPECT_GT(deleted, std::size_t{150'000} * 32);
    EXPECT_LT(deleted, std::size_t{150'000} * 200);
    EXPECT_EQ(table.cell(1, 1), "150001");
    deletion.undo(table);
    EXPECT_EQ(table.cell(1, 1), "1");
    EXPECT_EQ(table.cell(1, 150'001), "150001");
    EXPECT_LT(deletion.bytes(), std::size_t{64} << 10);
    deletion.redo(table);
    EXPECT_EQ(table.cell(1, 1), "150001");
    EXPECT_GT(deletion.bytes(), std::size_t{150'000} * 32);
    EXPECT_LT(deletion.bytes(), std::size_t{150'000} * 200);
}

struct LimitCase {
    const char* name;
    // nullptr: nobody to ask, as when a window records without one.
    std::function<bool()> goOnUnrecorded;
    bool goesOn;
};

void PrintTo(const LimitCase& c, std::ostream* out) {
    *out << c.name;
}

class PastTheLimit : public ::testing::TestWithParam<LimitCase> {};

// The recording is checked as each row is handed over: the write that passes the limit asks,
// once, and is either refused before it changes its row, or made with every later change
// unrecorded.
TEST_P(PastTheLimit, TheWriteThatPassesItAsksOnceThenIsRefusedOrGoesOnUnrecorded) {
    const LimitCase& c = GetParam();
    auto writeRows = [](RecordTable& table, int first, int last) {
        for (int row = first; row <= last; ++row)
            table.setCell(3, row, "a new result far too long to be kept inside its row");
    };
    // Where the recording first keeps more than it did after ten rows.
    std::size_t limit = 0;
    int passing = 0;
    {
        RecordTable table;
        fillStart(table, 40);
        TableChanges changes;
        changes.start(table, static_cast<std::size_t>(-1), nullptr);
        writeRows(table, 1, 10);
        limit = changes.bytes();
        for (passing = 11; changes.bytes() == limit; ++passing)
            writeRows(table, passing, passing);
        --passing;
        changes.finish();
    }
    ASSERT_LE(passing, 40);

    RecordTable table;
    fillStart(table, 40);
    const Picture before(table, 80);
    int asked = 0;
    TableChanges changes;
    std::function<bool()> ask;
    if (c.goOnUnrecorded)
        ask = [&] {
            ++asked;
            return c.goOnUnrecorded();
        };
    changes.start(table, limit, ask);
    if (!c.goesOn) {
        EXPECT_THROW(writeRows(table, 1, 40), UndoLimitRefused);
        EXPECT_EQ(asked, c.goOnUnrecorded ? 1 : 0);
        EXPECT_EQ(table.cell(3, passing - 1), "a new result far too long to be kept inside its row");
        RecordTable untouched;
        fillStart(untouched, 40);
        EXPECT_EQ(table.cell(3, passing), untouched.cell(3, passing));
        changes.revert();
        EXPECT_EQ(difference(table, before), "");
        return;
    }
    writeRows(table, 1, 40);
    table.deleteRows(1, 20);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(changes.unrecorded());
    EXPECT_EQ(changes.bytes(), 0u);
    EXPECT_EQ(table.dataRows(), 20);
    EXPECT_EQ(table.cell(3, 20), "a new result far too long to be kept inside its row");
}

INSTANTIATE_TEST_SUITE_P(Answers, PastTheLimit,
                         ::testing::Values(LimitCase{"NobodyToAsk", nullptr, false},
                                           LimitCase{"Refused", [] { return false; }, false},
                                           LimitCase{"GoneOnWithout", [] { return true; }, true}),
                         [](const ::testing::TestParamInfo<LimitCase>& info) {
                             return std::string(info.param.name);
                         });

// The next keystrokes of one cell's editing join the step before: both then go back and come
// again as one, the row count and layout from before the first and after the last.
TEST(TableChanges, AppendedChangesAreUndoneAndRedoneAsOne) {
    RecordTable table;
    fillStart(table, 40);
    const Picture before(table, 100);
    TableChanges first;
    first.start(table, static_cast<std::size_t>(-1), nullptr);
    table.setCell(1, 5, "1");
    table.addRow(2);
    first.finish();
    TableChanges second;
    second.start(table, static_cast<std::size_t>(-1), nullptr);
    table.setCell(1, 6, "12");
    table.layout.width = 333;
    table.deleteRows(30, 35);
    second.finish();
    const Picture after(table, 100);
    const std::size_t both = first.bytes() + second.bytes();

    first.append(std::move(second));
    EXPECT_EQ(first.bytes(), both);
    first.undo(table);
    EXPECT_EQ(difference(table, before), "");
    first.redo(table);
    EXPECT_EQ(difference(table, after), "");
}

} // namespace
} // namespace vantrel
