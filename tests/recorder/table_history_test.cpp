// The undo history over every kind of change of a recorder's document: random sequences of
// steps, undone to the start and redone to the end, compared cell by cell (also beyond the
// row count) and through a save; the memory budget and the step that alone would pass it.
// A failing sequence names its seed:
//   VANTREL_HISTORY_SEED=5 tests/recorder/table_history_test
#include "recorder/table_history.h"

#include "common/failure.h"
#include "common/number_text.h"
#include "recorder/fills.h"
#include "recorder/layout_rules.h"
#include "recorder/random_source.h"
#include "recorder/record_file.h"
#include "recorder/recorder_kind.h"
#include "recorder/result_rules.h"
#include "recorder/table_paste.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>

namespace vantrel {
namespace {

// Draws from a seeded engine, so that a sequence can be replayed.
class SeededRandom final : public RandomSource {
  public:
    explicit SeededRandom(unsigned seed) : engine_(seed) {}
    void reseed() override {}
    std::int64_t below(std::int64_t count) override {
        return count < 1 ? 0 : std::uniform_int_distribution<std::int64_t>(0, count - 1)(engine_);
    }

  private:
    std::mt19937_64 engine_;
};

// Everything a document holds: every cell of every row up to `lastRow` (texts beyond the row
// count included), the row count and layout, the properties, and the bytes a save writes.
struct DocumentPicture {
    RecordTable cells;
    DocumentProperties properties;
    std::string saved;

    explicit DocumentPicture(const RecordDocument& document) : properties(document.properties) {
        cells.keepRowsOf(document.table, 1);
        cells.setRowCount(document.table.rowCount());
        cells.layout = document.table.layout;
        saved = recordFileBytes(document.table, document.properties, IniFile());
    }
};

// "" when the document holds what the picture shows, otherwise the first difference.
std::string difference(const RecordDocument& document, const DocumentPicture& picture, int lastRow) {
    if (document.table.rowCount() != picture.cells.rowCount())
        return "row count " + std::to_string(document.table.rowCount());
    if (!(document.table.layout == picture.cells.layout)) return "layout";
    if (!(document.properties == picture.properties)) return "properties";
    for (int row = 0; row <= lastRow; ++row)
        for (int column = 0; column < RecordTable::kColumns; ++column)
            if (document.table.cell(column, row) != picture.cells.cell(column, row))
                return "cell " + std::to_string(column) + "," + std::to_string(row) + " reads \"" +
                       std::string(document.table.cell(column, row)) + "\", not \"" +
                       std::string(picture.cells.cell(column, row)) + "\"";
    if (recordFileBytes(document.table, document.properties, IniFile()) != picture.saved)
        return "saved bytes";
    return "";
}

// Random steps of every kind on one power recorder's document, each recorded in the history.
class RandomSteps {
  public:
    explicit RandomSteps(unsigned seed) : engine_(seed), random_(seed) {}

    RecordDocument document;
    TableHistory history;

    // A table of up to `rows` data rows, some cells of them filled, the spare row numbered.
    void fillStart(int rows) {
        RecordTable& table = document.table;
        table.setRowCount(rows + 1);
        table.numberRows(0, rows + 1);
        for (int row = 1; row <= rows; ++row) {
            if (pick(4) == 0) continue;
            table.setCell(1, row, integerText(row % 50));
            table.setCell(2, row, row % 3 ? "2" : "0.5");
            table.setCell(3, row, "r" + integerText(row));
        }
        // Texts past the spare row that only a growing table shows again.
        for (int row = rows + 2; row < rows + 40; row += 3)
            table.setCell(1 + row % 3, row, "beyond");
    }

    // One step, or an undo or redo; returns what it was, for a failure's message.
    std::string act() {
        lastRow_ = std::max({lastRow_, document.table.rowCount() + 1, document.table.storedRows()});
        const int choice = pick(20);
        if (choice == 0) {
            history.undo(document);
            return "undo";
        }
        if (choice == 1) {
            history.redo(document);
            return "redo";
        }
        const int kind = pick(17);
        history.begin(document, nullptr);
        const std::string name = change(kind);
        // Steps that carry the same key join whatever each changed, and the joined step must
        // still undo as one; the steps' names play no part here.
        if (pick(2) == 0)
            history.commit(MergeKey{StepKind::EditCell});
        else
            history.commit(StepKind::EditCell);
        lastRow_ = std::max({lastRow_, document.table.rowCount() + 1, document.table.storedRows()});
        return name;
    }

    int lastRow() const { return lastRow_; }

  private:
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(engine_); }
    int dataRow() { return 1 + pick(document.table.dataRows()); }
    int count(int most) { return 1 + pick(pick(4) == 0 ? most : 20); }

    std::string text() {
        static const char* const texts[] = {"2", "3", "0.5", "-8", "10", "0", "", "-", "1.50", "7"};
        return texts[pick(10)];
    }

    // Runs one kind of change; warnings and failures end it where they occur, as in the window.
    std::string change(int kind) {
        RecordTable& table = document.table;
        const int n = table.dataRows();
        try {
            switch (kind) {
            case 0: {
                const int row = dataRow();
                const std::string typed = text();
                table.setCell(1 + pick(3), row, typed);
                applyResultRule(RecorderKind::Power, table, row, typed);
                return "输入";
            }
            case 1:
                table.addRow(dataRow());
                return "添加一行";
            case 2:
                table.deleteRow(dataRow());
                return "删除一行";
            case 3:
                table.deleteAllRows();
                return "删除所有行";
            case 4:
                table.clearData(1, table.rowCount());
                return "清除";
            case 5:
                table.addRows(dataRow(), count(60'000));
                return "添加多行";
            case 6: {
                const int first = dataRow();
                table.deleteRows(first, std::min(n, first + count(200'000) - 1));
                return "删除多行";
            }
            case 7:
                changeLayout();
                return "格式";
            case 8:
                fillWithValue(FillTarget{table, RecorderKind::Power, n},
                              {{text(), "请输入要添加的值"}, rows()});
                return "批量添加值";
            case 9:
                fillIncrementing(FillTarget{table, RecorderKind::Power, n},
                                 {{integerText(pick(9)), ""}, "+", "1.5", rows()});
                return "递增添加值";
            case 10:
                fillRandom(FillTarget{table, RecorderKind::Power, n},
                           {{"1", ""}, {"9", ""}, {"1", ""}, rows()}, random_);
                return "批量添加随机数";
            case 11:
                pasteTabSeparated(RecorderKind::Power, table, 1 + pick(3), dataRow(), pastedText());
                return "粘贴";
            case 12:
                RecordFile(fileBytes()).open(RecorderKind::Power, table, document.properties);
                return "打开";
            case 13: {
                const RecordFile file(fileBytes());
                file.checkAppend(table);
                if (pick(2)) file.applyLayout(table.layout);
                if (pick(2)) file.applyProperties(RecorderKind::Power, document.properties);
                file.appendRows(table);
                return "添加";
            }
            case 14:
                document.properties.title = "标题" + integerText(pick(100));
                return "属性";
            case 15:
                table.numberRows(1, table.rowCount());
                table.setCell(0, dataRow(), text());
                return "编号";
            default:
                table.addRowsAtEnd(count(30'000));
                return "粘贴到末尾";
            }
        } catch (const Warning&) {
            return "refused";
        } catch (const Failure&) {
            return "failed midway";
        }
    }

    void changeLayout() {
        TableLayout& layout = document.table.layout;
        switch (pick(6)) {
        case 0:
            layout.height = 100 + pick(400);
            break;
        case 1:
            layout.width = 200 + pick(400);
            break;
        case 2:
            layout.defaultRowHeight = 10 + pick(40);
            break;
        case 3:
            hideNumberColumn(layout);
            break;
        case 4:
            showNumberColumn(layout);
            break;
        default:
            layout = TableLayout{};
            document.table.numberRows(1, document.table.rowCount());
            break;
        }
    }

    RowFields rows() {
        const int first = dataRow();
        const int last =
            pick(8) == 0 ? first - 1 : std::min(document.table.dataRows(), first + count(100'000));
        const char* const columns[] = {"底数", "指数", "编号"};
        return {integerText(first), integerText(last), columns[pick(8) == 0 ? 2 : pick(2)]};
    }

    // Rows of numbers whose results never fail: a paste with one cell or row that would fail
    // pastes nothing, and would then change too little to test the history with.
    std::string pastedText() {
        static const char* const numbers[] = {"2", "3", "0.5", "10", "", "1.50", "7"};
        std::string pasted;
        for (int line = count(30'000); line > 0; --line)
            pasted += std::string(numbers[pick(7)]) + "\t" + numbers[pick(7)] + "\t" + text() + "\n";
        return pasted;
    }

    // A record file of its own rows and layout, sometimes without a row count.
    std::string fileBytes() {
        RecordTable source;
        const int rows = count(100'000);
        source.setRowCount(rows + 1);
        source.layout.height = 150 + pick(200);
        for (int row = 1; row <= rows; row += 1 + pick(3))
            source.setCell(1 + pick(3), row, text());
        DocumentProperties properties{"文件" + integerText(pick(9)), "", "", "简介"};
        std::string bytes = recordFileBytes(source, properties, IniFile());
        if (pick(4) == 0)
            bytes.erase(bytes.find("RowCount="),
                        bytes.find('\n', bytes.find("RowCount=")) + 1 - bytes.find("RowCount="));
        return bytes;
    }

    std::mt19937 engine_;
    SeededRandom random_;
    int lastRow_ = 0;
};

int environmentSeed() {
    const char* seed = std::getenv("VANTREL_HISTORY_SEED");
    return seed ? std::atoi(seed) : -1;
}

class HistorySequence : public ::testing::TestWithParam<unsigned> {};

// Undoing every step gives back the starting document, cell for cell and byte for byte
// through a save; redoing them all gives the last one back.
TEST_P(HistorySequence, UndoAllGivesTheStartAndRedoAllTheEnd) {
    const unsigned seed = environmentSeed() >= 0 ? static_cast<unsigned>(environmentSeed()) : GetParam();
    RandomSteps steps(seed);
    // From a single row to 200,000 rows.
    const int startRows[] = {200'000, 1, 9, 50'000, 120'000, 3'000};
    steps.fillStart(startRows[seed % 6]);
    const DocumentPicture start(steps.document);
    std::string actions;
    for (int i = 0; i < 40; ++i)
        actions += steps.act() + " ";
    SCOPED_TRACE("seed " + std::to_string(seed) + ": " + actions);
    while (steps.history.canRedo())
        steps.history.redo(steps.document);
    const DocumentPicture end(steps.document);

    while (steps.history.canUndo())
        steps.history.undo(steps.document);
    EXPECT_EQ(difference(steps.document, start, steps.lastRow()), "");
    while (steps.history.canRedo())
        steps.history.redo(steps.document);
    EXPECT_EQ(difference(steps.document, end, steps.lastRow()), "");
}

INSTANTIATE_TEST_SUITE_P(Seeds, HistorySequence, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

// A table of `rows` data rows, each with a base and an exponent.
void fillRows(RecordDocument& document, int rows) {
    document.table.setRowCount(rows + 1);
    document.table.numberRows(1, rows + 1);
    for (int row = 1; row <= rows; ++row) {
        document.table.setCell(1, row, integerText(row));
        document.table.setCell(2, row, "2");
    }
}

// Runs `change` as one step of `history`; the step that alone passes the budget is refused.
void step(TableHistory& history, RecordDocument& document, StepKind name, const std::function<void()>& change,
          bool goOnUnrecorded = false) {
    history.begin(document, [goOnUnrecorded] { return goOnUnrecorded; });
    try {
        change();
    } catch (const UndoLimitRefused&) {
        history.revert();
        throw;
    }
    history.commit(name);
}

// A step keeps what it changed, not the table: a few rows deleted out of 200,000 cost a few
// kilobytes, the deletion of most of them about what those rows hold.
TEST(TableHistory, AStepCostsWhatItChanged) {
    RecordDocument document;
    fillRows(document, 200'000);
    TableHistory history;
    step(history, document, StepKind::DeleteRows, [&] { document.table.deleteRows(10, 14); });
    EXPECT_LT(history.bytes(), std::size_t{64} << 10);
    step(history, document, StepKind::DeleteRows, [&] { document.table.deleteRows(1, 100'000); });
    EXPECT_GT(history.bytes(), std::size_t{100'000} * 32);
    EXPECT_LT(history.bytes(), std::size_t{100'000} * 200);
    EXPECT_EQ(history.undoName(), "删除多行");
    EXPECT_EQ(history.undoSteps(), 2);
    // What can no longer be redone costs nothing.
    history.undo(document);
    history.undo(document);
    step(history, document, StepKind::AddRow, [&] { document.table.addRow(1); });
    EXPECT_LT(history.bytes(), std::size_t{64} << 10);

    // Rows added at the end are empty and numbered: their step keeps almost nothing, and
    // undoing and redoing it still gives back their numbers.
    const int before = document.table.rowCount();
    step(history, document, StepKind::AddRows, [&] { document.table.addRowsAtEnd(1'000'000); });
    EXPECT_LT(history.bytes(), std::size_t{64} << 10);
    history.undo(document);
    EXPECT_EQ(document.table.rowCount(), before);
    EXPECT_EQ(document.table.cell(0, before + 500'000), "");
    history.redo(document);
    EXPECT_EQ(document.table.cell(0, before + 500'000), std::to_string(before + 500'000));
    EXPECT_EQ(document.table.cell(0, before + 1'000'000 - 1), std::to_string(before + 1'000'000 - 1));
}

// When the steps pass the budget the oldest go; the newer ones still undo.
TEST(TableHistory, TheOldestStepsGoWhenTheBudgetIsPassed) {
    RecordDocument document;
    fillRows(document, 30'000);
    TableHistory history;
    step(history, document, StepKind::Clear, [&] { document.table.clearData(1, 10'000); });
    const DocumentPicture afterFirst(document);
    const std::size_t oneStep = history.bytes();
    ASSERT_GT(oneStep, std::size_t{10'000} * 32);
    history.setBudget(oneStep * 5 / 2);
    step(history, document, StepKind::DeleteRows, [&] { document.table.deleteRows(10'001, 20'000); });
    step(history, document, StepKind::Clear, [&] { document.table.clearData(10'001, 20'000); });
    EXPECT_LE(history.bytes(), history.budget());
    EXPECT_EQ(history.undoSteps(), 2);
    history.undo(document);
    history.undo(document);
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(difference(document, afterFirst, 40'000), "");
    // A lower budget drops steps too, the furthest undone last.
    history.setBudget(0);
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.bytes(), 0u);
}

// A step that alone passes the budget is taken back when the user would rather not go on
// without undo, and leaves the history as it was; going on empties the history.
TEST(TableHistory, AStepPastTheBudgetIsRefusedOrDoneWithoutUndo) {
    RecordDocument document;
    fillRows(document, 50'000);
    TableHistory history(std::size_t{1} << 20);
    step(history, document, StepKind::AddRow, [&] { document.table.addRow(2); });
    const DocumentPicture before(document);

    EXPECT_THROW(step(history, document, StepKind::DeleteRows, [&] { document.table.deleteRows(1, 40'000); }),
                 UndoLimitRefused);
    EXPECT_EQ(difference(document, before, 60'000), "");
    EXPECT_FALSE(history.recording());
    EXPECT_EQ(history.undoName(), "添加一行");

    step(
        history, document, StepKind::DeleteRows, [&] { document.table.deleteRows(1, 40'000); }, true);
    EXPECT_EQ(document.table.dataRows(), 50'001 - 40'000);
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(history.bytes(), 0u);
}

// ---- joining steps by their key ------------------------------------------------------------

// What happens between two edits of cell (1, 1) in a case below.
enum class Between { Nothing, UnchangedStep, OtherStep, UndoRedo, Refusal, Clear };

struct JoinCase {
    const char* name;
    std::optional<MergeKey> first;
    Between between;
    std::optional<MergeKey> second;
    int steps; // what the history then holds
};

// A step joins the last one exactly when both carry the same key and nothing came between;
// a step that changed nothing, or one taken back after a refusal, is nothing.
TEST(TableHistory, AStepJoinsTheLastOneWhenTheirKeysMatchAndNothingCameBetween) {
    const MergeKey editor1{StepKind::EditCell, 1};
    const MergeKey editor2{StepKind::EditCell, 2};
    const MergeKey drag{StepKind::DragColumnWidth};
    const JoinCase cases[] = {
        {"one editor's keystrokes", editor1, Between::Nothing, editor1, 1},
        {"two editors", editor1, Between::Nothing, editor2, 2},
        {"drags", drag, Between::Nothing, drag, 1},
        {"an edit, then a drag", editor1, Between::Nothing, drag, 2},
        {"steps without a key", std::nullopt, Between::Nothing, std::nullopt, 2},
        {"a key after a step without one", std::nullopt, Between::Nothing, editor1, 2},
        {"a step without a key after a keyed one", editor1, Between::Nothing, std::nullopt, 2},
        {"a step that changed nothing between", editor1, Between::UnchangedStep, editor1, 1},
        {"a refused step between", editor1, Between::Refusal, editor1, 1},
        {"another step between", editor1, Between::OtherStep, editor1, 3},
        {"undo and redo between", editor1, Between::UndoRedo, editor1, 2},
        {"the history emptied between", editor1, Between::Clear, editor1, 1},
    };
    for (const JoinCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordDocument document;
        fillRows(document, 50'000);
        TableHistory history(std::size_t{1} << 20);
        auto edit = [&](const std::optional<MergeKey>& key, const char* text) {
            history.begin(document, nullptr);
            document.table.setCell(1, 1, text);
            if (key)
                history.commit(*key);
            else
                history.commit(StepKind::EditCell);
        };
        const DocumentPicture start(document);
        edit(c.first, "7");
        const DocumentPicture afterFirst(document);
        switch (c.between) {
        case Between::Nothing:
            break;
        case Between::UnchangedStep:
            step(history, document, StepKind::Clear, [] {});
            break;
        case Between::OtherStep:
            step(history, document, StepKind::AddRow, [&] { document.table.addRow(5); });
            break;
        case Between::UndoRedo:
            history.undo(document);
            history.redo(document);
            break;
        case Between::Refusal:
            EXPECT_THROW(
                step(history, document, StepKind::DeleteRows, [&] { document.table.deleteRows(1, 40'000); }),
                UndoLimitRefused);
            break;
        case Between::Clear:
            history.clear();
            break;
        }
        edit(c.second, "78");
        EXPECT_EQ(history.undoSteps(), c.steps);
        // Undoing every step leads back to the start, however the steps were joined, or to
        // where the emptied history began.
        while (history.canUndo())
            history.undo(document);
        EXPECT_EQ(difference(document, c.between == Between::Clear ? afterFirst : start, 20), "");
    }
}

// ---- what the window shows ------------------------------------------------------------------

// The shown state is part of a step: a step that changed only what is shown is kept, undo
// gives back the state before and redo the state after, a joined step runs from the first
// state before to the last after, and a refused step puts it back.
TEST(TableHistory, UndoGivesBackWhatWasShown) {
    RecordDocument document;
    fillRows(document, 50'000);
    document.shown = startShownDocument(kindInfo(RecorderKind::Power));
    const ShownDocument start = document.shown;
    TableHistory history(std::size_t{1} << 20);

    step(history, document, StepKind::SetTableHeight, [&] { document.shown.clientSize.height += 86; });
    ASSERT_EQ(history.undoSteps(), 1);
    const ShownDocument taller = document.shown;
    history.undo(document);
    EXPECT_EQ(document.shown, start);
    history.redo(document);
    EXPECT_EQ(document.shown, taller);

    history.clear();
    const MergeKey key{StepKind::EditCell, 1};
    for (const char* total : {"表格行数：10行", "表格行数：11行"}) {
        history.begin(document, nullptr);
        document.shown.rowTotal = total;
        history.commit(key);
    }
    EXPECT_EQ(history.undoSteps(), 1);
    history.undo(document);
    EXPECT_EQ(document.shown, taller);
    history.redo(document);
    EXPECT_EQ(document.shown.rowTotal, "表格行数：11行");

    const ShownDocument beforeRefusal = document.shown;
    EXPECT_THROW(step(history, document, StepKind::Open,
                      [&] {
                          document.shown.titleLine = "文件标题";
                          document.table.deleteRows(1, 40'000);
                      }),
                 UndoLimitRefused);
    EXPECT_EQ(document.shown, beforeRefusal);
}

} // namespace
} // namespace vantrel
