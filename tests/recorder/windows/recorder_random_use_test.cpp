// Long random use of both recorders and all their dialogs through the real widgets, checking
// after every action that the tables stay consistent, and that undoing every step gives back
// the tables they started with. A failure names its seed and action so it can be replayed:
//   VANTREL_RANDOM_SEED=7 VANTREL_RANDOM_ACTIONS=20000 tests/recorder/windows/recorder_random_use_test
#include "calculator/calculator_window.h"
#include "recorder/dialogs/column_widths_dialog.h"
#include "recorder/dialogs/fill_dialog.h"
#include "recorder/dialogs/incrementing_fill_dialog.h"
#include "recorder/dialogs/properties_dialog.h"
#include "recorder/dialogs/random_fill_dialog.h"
#include "recorder/dialogs/rows_dialog.h"
#include "recorder/dialogs/size_dialog.h"
#include "recorder/dialogs/value_fill_dialog.h"
#include "recorder/record_file.h"
#include "recorder/windows/chart_window.h"
#include "recorder/windows/panel_bar.h"
#include "recorder/windows/record_grid.h"
#include "recorder/windows/recorder_window.h"
#include "support/recorder_controls.h"
#include "support/ui_driver.h"
#include "ui/prompted_field.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace vantrel {
namespace {

using namespace testing;

// The fallback is used both when the variable is unset and when its text is no int, so
// VANTREL_RANDOM_ACTIONS=20k runs with the built-in count and gives no warning.
int environmentNumber(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// What a recorder's table and layout hold, to compare a table before saving and after opening.
struct Snapshot {
    // Counts one row more than the grid shows, as checkInvariants() confirms, so the last row
    // compared is one the user cannot see.
    int rowCount;
    std::vector<std::string> cells;
    TableLayout layout;

    // Column 0 is left out because it holds only the row number, which checkInvariants() checks by
    // itself. A table with rowCount() 2 gives 2 x 3 = 6 cells, stored row by row.
    explicit Snapshot(const RecordTable& table) : rowCount(table.rowCount()), layout(table.layout) {
        for (int row = 1; row <= rowCount; ++row)
            for (int column = 1; column < RecordTable::kColumns; ++column)
                cells.emplace_back(table.cell(column, row));
    }
    // The layout is compared field by field, so a field added to TableLayout goes unchecked in
    // round trips until it is added here.
    bool operator==(const Snapshot& other) const {
        return rowCount == other.rowCount && cells == other.cells && layout.height == other.layout.height &&
               layout.width == other.layout.width &&
               layout.defaultRowHeight == other.layout.defaultRowHeight &&
               layout.columnWidths == other.layout.columnWidths;
    }
};

// All a recorder shows of its document and the bytes a save writes: what undoing every step
// must give back.
struct Picture {
    // Built in memory with a default-constructed IniFile, so two pictures differ here only through
    // the table or the properties, and taking one needs no file dialog.
    std::string saved;
    std::vector<std::string> cells; // all four columns, a few rows past the spare row too
    QStringList texts;              // the title line and the status panels

    explicit Picture(const RecorderWindow& recorder)
        : saved(recordFileBytes(recorder.table(), recorder.document().properties, IniFile())) {
        const RecordTable& table = recorder.table();
        // Reading past rowCount() catches text that an undone step left behind the end of the
        // table, where neither the grid nor the row count would show it.
        for (int row = 0; row <= table.rowCount() + 5; ++row)
            for (int column = 0; column < RecordTable::kColumns; ++column)
                cells.emplace_back(table.cell(column, row));
        texts << titleLabel(recorder)->text();
        for (const PanelBar* bar : {sizeBar(recorder), columnWidthBar(recorder), introBar(recorder)})
            for (int panel = 0; panel < bar->panelCount(); ++panel)
                texts << bar->text(panel);
    }
    bool operator==(const Picture&) const = default;
};

// Every choice is drawn from one seeded generator, so a seed replays the same actions only while
// the calls of pick() keep their number and order. Adding a pick() anywhere changes all that
// follows for every seed. The object also remembers, from act() to the next checkInvariants(),
// what the last action promised about the row total and a refused file.
class RandomUse {
  public:
    explicit RandomUse(unsigned seed) : random_(seed) {
        app_.windows->calculator().showWindow();
        recorders_[0]->showWindow();
        recorders_[1]->showWindow();
        makeHostileFiles();
    }

    // Runs one random action and returns its name, for the failure message.
    std::string act() {
        RecorderWindow& recorder = *recorders_[pick(2)];
        // The ranges are weights out of 110: 35 for typing, 25 each for menu commands and dialogs,
        // 7 for files, 8 for showing and hiding, 10 for undo and redo.
        const int choice = pick(110);
        // Forgotten before each action, so the row total is checked only after an action that
        // names a recorder here itself.
        refreshedRowTotal_ = nullptr;
        // Has to come before the last return, which takes whatever the other ranges leave and
        // would swallow 100 to 109 too.
        if (choice >= 100) return undoOrRedo(recorder);
        if (choice < 35) return typeIntoCell(recorder);
        if (choice < 60) return menuCommand(recorder);
        if (choice < 85) return confirmDialog(recorder);
        if (choice < 92) return fileCommand(recorder);
        return showAndHide(recorder);
    }

    // The invariants every action must keep, for both recorders.
    void checkInvariants() {
        // Both recorders are checked though an action picks one, because a dialog can act for the
        // other. A failed ASSERT leaves only this function, so the caller must ask
        // HasFatalFailure() before going on.
        for (RecorderWindow* recorder : recorders_) {
            const RecordTable& table = recorder->table();
            const int rows = table.rowCount();
            // With two rows the grid still shows one, so there is always a row for the current
            // cell and for typeIntoCell() to pick.
            ASSERT_GE(rows, 2) << recorder->windowTitle().toStdString();
            for (int row = 1; row <= rows; ++row)
                ASSERT_EQ(table.cell(0, row), std::to_string(row)) << "number of row " << row;
            // typeIntoCell() pastes text with line breaks on purpose; they must be gone by the
            // time the text is in the table.
            for (int row = 1; row <= rows; ++row)
                for (int column = 1; column < RecordTable::kColumns; ++column)
                    ASSERT_EQ(table.cell(column, row).find_first_of("\r\n"), std::string_view::npos)
                        << "line break in cell " << column << "," << row;
            ASSERT_EQ(recordGrid(*recorder)->model()->rowCount(), rows - 1);
            const QModelIndex current = recordGrid(*recorder)->currentIndex();
            // Deleting rows or opening a shorter file must move the current cell back inside the
            // grid, not leave it on a row that is gone.
            ASSERT_TRUE(current.isValid());
            ASSERT_LT(current.row(), rows - 1);
        }
        if (refreshedRowTotal_) {
            const int rows = refreshedRowTotal_->table().rowCount();
            // The panel counts the rows of the grid, so a table with rowCount() 11 reads 10 here.
            ASSERT_EQ(sizeBar(*refreshedRowTotal_)->text(0), QString("表格行数：%1行").arg(rows - 1));
        }
        for (RecorderWindow* recorder : recorders_)
            checkChart(*recorder);
        checkHostileFiles();
        if (unchanged_) {
            // The exchange empties the member, so the snapshot is compared once, right after the
            // command it was taken for, and not after later actions that may change the table.
            const auto [recorder, before] = *std::exchange(unchanged_, std::nullopt);
            ASSERT_TRUE(Snapshot(recorder->table()) == before) << "a refused file changed the table";
        }
    }

    // A chart that is shown holds what reading the table now gives, however it got there.
    static void checkChart(const RecorderWindow& recorder) {
        const ChartWindow* chart = recorder.chart();
        if (!chart || !chart->isVisible()) return;
        // A second ChartData is filled from the table from scratch and compared with the one on
        // show, so a change that reached the table without reaching the chart fails here, undo and
        // redo included.
        ChartData fresh(recorder.kind());
        fresh.readTable(recorder.table());
        ASSERT_EQ(chart->data().chartedRows(), fresh.chartedRows()) << "rows in the chart";
        ASSERT_EQ(chart->data().series(), fresh.series()) << "series of the chart";
        for (int row = 1; row <= recorder.table().dataRows(); ++row)
            ASSERT_EQ(chart->data().point(row), fresh.point(row)) << "point of row " << row;
        // The span is compared apart from the points, since a chart can hold the right points and
        // still keep the range of values since removed.
        const ValueSpan& span = chart->data().ySpan();
        ASSERT_EQ(span.min, fresh.ySpan().min);
        ASSERT_EQ(span.max, fresh.ySpan().max);
    }

    // Saves a recorder's table and opens the file again: the same table comes back.
    void checkRoundTrip() {
        RecorderWindow& recorder = *recorders_[pick(2)];
        // Holds cells and layout only, so a title or introduction lost in the file would not be
        // noticed here.
        const Snapshot before(recorder.table());
        const QString path = folder_.filePath("round-trip.cfini");
        // One answer for each of the two commands below, so the file just written is the one
        // opened.
        app_.dialogs.fileAnswers = {path, path};
        trigger(&recorder, "saving");
        trigger(&recorder, "reading");
        ASSERT_TRUE(Snapshot(recorder.table()) == before) << "save then open changed the table";
    }

  private:
    // Gives 0 to count - 1. The count must be at least 1, as the distribution has no valid range
    // otherwise.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    // Returns a reference into the vector, which must not be empty. When the vector is a
    // temporary, the item has to be copied within the same expression, as fileCommand() does.
    template <typename T> const T& pick(const std::vector<T>& items) {
        return items[pick(int(items.size()))];
    }

    // The largest value is included and so is zero: number(30) gives "0" to "30", which makes the
    // dialogs meet zero rows, widths and steps as well.
    QString number(int largest) { return QString::number(pick(largest + 1)); }

    // Mostly digits, with points and minus signs, sometimes letters the filters refuse.
    QString randomText() {
        // 16 of the 24 characters are digits, so about two in three typed characters are.
        static const QString characters = QStringLiteral("0123456789012345.-.-ae+ ");
        QString text;
        // Counts down to 0 inclusive, so the text has one to six characters and is never empty.
        for (int i = pick(6); i >= 0; --i)
            text += characters[pick(int(characters.size()))];
        return text;
    }

    std::string typeIntoCell(RecorderWindow& recorder) {
        recorder.showWindow();
        const int rows = recorder.table().rowCount() - 1;
        // The model has rowCount() - 1 rows and its three columns stand for table columns 1 to 3;
        // the row number cannot be picked.
        recordGrid(recorder)->setCurrentIndex(recordGrid(recorder)->model()->index(pick(rows), pick(3)));
        focus(recordGrid(recorder));
        QTest::keyClick(recordGrid(recorder), Qt::Key_F2);
        CellEditor* editor = recordGrid(recorder)->openEditor();
        // Returned as the name of the action and not reported as a failure; the invariants are
        // still checked after it.
        if (!editor) return "cell editor did not open";
        if (pick(2)) editor->selectAll();
        // One time in eight the text comes from the clipboard instead of keys, with a line break
        // of either kind in it.
        if (pick(8) == 0) {
            QApplication::clipboard()->setText(pick(2) ? "12\n34" : "5\r\n-6");
            editor->paste();
        } else {
            type(editor, randomText());
        }
        // Character 8 is the backspace, sent as text to see that no control character upsets the
        // editor.
        if (pick(4) == 0) type(editor, QString(QChar(8)));
        // The editor is asked for again, not taken from the pointer above, because the typing may
        // already have ended the edit. Moving the focus to the grid leaves the cell before the
        // next action.
        if (recordGrid(recorder)->openEditor()) focus(recordGrid(recorder));
        return "typing into a cell";
    }

    std::string menuCommand(RecorderWindow& recorder) {
        // These names serve both recorders. The two added below differ between them and so come
        // from info().
        static const std::vector<const char*> commands = {
            "clearing",         "addrow",           "delrow",          "showid",
            "hideid",           "resume",           "addmorerow",      "delmorerow",
            "setrowheight",     "setcolwidth",      "settableheight",  "settablewidth",
            "valaddconbybatch", "valaddvarbybatch", "propertyshowing", "showchart"};
        std::vector<const char*> names = commands;
        names.push_back(recorder.info().deleteAllItem);
        names.push_back(recorder.info().randomFillItem);
        const char* name = pick(names);
        trigger(&recorder, name);
        // Made a std::string so that the comparisons below look at the text and not at the
        // addresses of the literals.
        const std::string command = name;
        if (command == "addrow" || command == "delrow" || command == recorder.info().deleteAllItem)
            refreshedRowTotal_ = &recorder;
        return "menu " + command;
    }

    // Fills a dialog's fields (typed, or pasted past the key filter) and confirms it; the
    // dialog may have been opened by the other recorder.
    std::string confirmDialog(RecorderWindow& recorder) {
        WindowSet& windows = *app_.windows;
        auto fill = [this](PromptedField* field, const QString& text) {
            if (pick(5) == 0) {
                field->setValue(text); // pasted
            } else {
                focus(field);
                field->selectAll();
                type(field, text);
            }
        };
        switch (pick(9)) {
        case 0: {
            RowsDialog& dialog = windows.addRowsDialog();
            dialog.openFrom(recorder);
            fill(dialog.firstField, number(30));
            // For a table with rowCount() 11 this gives 0 to 11 while the grid shows rows 1 to 10,
            // so both ends lie just outside it.
            fill(dialog.secondField, number(recorder.table().rowCount()));
            click(dialog.actionButton);
            refreshedRowTotal_ = &recorder;
            return "adding several rows";
        }
        case 1: {
            RowsDialog& dialog = windows.deleteRowsDialog();
            dialog.openFrom(recorder);
            // The two rows are drawn independently, so the first can be larger than the second,
            // such as 8 and 3.
            fill(dialog.firstField, number(recorder.table().rowCount()));
            fill(dialog.secondField, number(recorder.table().rowCount()));
            click(dialog.actionButton);
            refreshedRowTotal_ = &recorder;
            return "deleting several rows";
        }
        case 2: {
            SizeDialog& dialog = windows.sizeDialog();
            dialog.openFrom(recorder, SizeSetting(pick(3)));
            fill(dialog.valueField, number(400));
            click(dialog.okButton);
            return "single value";
        }
        case 3: {
            ColumnWidthsDialog& dialog = windows.columnWidthsDialog();
            dialog.openFrom(recorder);
            for (PromptedField* field : dialog.widthFields)
                fill(field, number(200));
            click(pick(4) ? dialog.okButton : dialog.defaultButton);
            return "column widths";
        }
        case 4: {
            ValueFillDialog& dialog = windows.valueFillDialog();
            dialog.openFrom(recorder);
            fill(dialog.valueField, randomText());
            return confirmFill(dialog, recorder, "one-value fill");
        }
        case 5: {
            IncrementingFillDialog& dialog = windows.incrementingFillDialog();
            dialog.openFrom(recorder);
            fill(dialog.baseField, number(50));
            dialog.operatorList->setCurrentIndex(pick(dialog.operatorList->count()));
            fill(dialog.incrementField, number(3));
            return confirmFill(dialog, recorder, "incrementing fill");
        }
        case 6: {
            RandomFillDialog& dialog = windows.randomFillDialog();
            dialog.openFrom(recorder);
            // The ranges overlap, so the minimum can exceed the maximum: 8 and 3 is a possible
            // pair.
            fill(dialog.minimumField, number(10));
            fill(dialog.maximumField, number(100));
            dialog.precisionList->setCurrentIndex(pick(dialog.precisionList->count()));
            return confirmFill(dialog, recorder, "random fill");
        }
        case 7: {
            trigger(&recorder, "propertyshowing");
            PropertiesDialog& properties = windows.propertiesDialog();
            properties.titleField->setText(randomText());
            properties.introField->setPlainText(pick(2) ? "一行\n两行" : "简介");
            // Okay is clicked two times in three; cancel and reset share the rest equally.
            click(pick(3) ? properties.okButton
                          : (pick(2) ? properties.cancelButton : properties.resetButton));
            return "properties";
        }
        default: {
            // The other recorder opens the same dialog last: the confirm acts for it.
            RowsDialog& dialog = windows.addRowsDialog();
            dialog.openFrom(recorder);
            // The index expression gives whichever recorder was not passed in. No row total is
            // claimed for this action, so only the other invariants are checked.
            dialog.openFrom(*recorders_[&recorder == recorders_[0] ? 1 : 0]);
            fill(dialog.firstField, number(3));
            fill(dialog.secondField, "1");
            click(dialog.actionButton);
            return "adding rows after a second opener";
        }
        }
    }

    std::string confirmFill(FillDialog& dialog, RecorderWindow& recorder, const char* name) {
        // Both ends of the range run from 0 to rowCount() and may be reversed. They are set
        // directly, past the key filter, whatever way the dialog's own fields were filled.
        const int rows = recorder.table().rowCount();
        dialog.firstRowField->setValue(number(rows));
        dialog.lastRowField->setValue(number(rows));
        click(dialog.addButton);
        return name;
    }

    std::string fileCommand(RecorderWindow& recorder) {
        const char* const names[] = {"saving", "reading", "adding"};
        const char* name = names[pick(3)];
        const std::string command = name;
        QString path;
        // Of eight choices, 0 to 4 take one of three ordinary files, 5 leaves the path empty, 6
        // takes a hostile file and 7 a link. With only three names, saves soon meet existing files
        // and reads find saved ones.
        const int choice = pick(8);
        if (choice < 5) path = folder_.filePath(QString("file-%1.cfini").arg(pick(3)));
        if (choice == 6) path = QString::fromStdString(pick(hostileNames()));
        // The links point to file-0.cfini and file-2.cfini, which the ordinary choice also writes,
        // so whether a link has a target depends on the saves so far.
        if (choice == 7) path = folder_.filePath(pick(std::vector<QString>{"link.cfini", "dangling.cfini"}));
        app_.dialogs.fileAnswers = {path};
        app_.dialogs.questionAnswers = {pick(2) == 0, pick(2) == 0};
        // Something that is no file to read, or too large to read, leaves the table as it was.
        if (choice == 6) unchanged_.emplace(&recorder, Snapshot(recorder.table()));
        trigger(&recorder, name);
        if (command != "saving") refreshedRowTotal_ = &recorder;
        return "file " + command + (choice == 6 ? " of " + path.toStdString() : "");
    }

    // What the file commands meet besides ordinary files: what is no file, a file too large
    // to open, and links. Of the special nodes only those this system lets us make are made.
    void makeHostileFiles() {
        const auto at = [this](const char* name) { return folder_.filePath(name).toStdString(); };
        if (::mkfifo(at("pipe.cfini").c_str(), 0644) == 0) hostile_.push_back({at("pipe.cfini"), S_IFIFO, 0});
        // Making a device node usually needs privilege, so an ordinary run goes on without this
        // one.
        if (::mknod(at("zero.cfini").c_str(), S_IFCHR | 0666, makedev(1, 5)) == 0)
            hostile_.push_back({at("zero.cfini"), S_IFCHR, 0});
        if (::mkdir(at("folder.cfini").c_str(), 0755) == 0)
            hostile_.push_back({at("folder.cfini"), S_IFDIR, 0});
        const auto tooLarge = static_cast<off_t>(kMaxRecordFileBytes + 1);
        // The temporary stream is closed at the end of this statement, so the text is on file
        // before the size is changed. One byte over the limit is the smallest size that must be
        // refused.
        std::ofstream(at("big.cfini")) << "[main]";
        std::filesystem::resize_file(at("big.cfini"), tooLarge); // sparse: takes no disk
        hostile_.push_back({at("big.cfini"), S_IFREG, tooLarge});
        // The targets are relative and resolve within the temporary folder, where the links lie.
        std::filesystem::create_symlink("file-0.cfini", at("link.cfini"));
        std::filesystem::create_symlink("file-2.cfini", at("dangling.cfini"));
    }

    std::vector<std::string> hostileNames() const {
        std::vector<std::string> names;
        for (const HostileFile& file : hostile_)
            names.push_back(file.path);
        return names;
    }

    // No command replaces a special node, or writes over a file it refused to open, or a link.
    void checkHostileFiles() const {
        for (const HostileFile& file : hostile_) {
            struct stat status {};
            // lstat looks at the entry itself, so a node replaced by a link is noticed instead of
            // followed.
            ASSERT_EQ(::lstat(file.path.c_str(), &status), 0) << file.path;
            ASSERT_EQ(status.st_mode & S_IFMT, file.type) << file.path;
            if (file.type == S_IFREG) {
                ASSERT_EQ(status.st_size, file.size) << file.path;
            }
        }
        // is_symlink does not follow the link, so this holds without a target too. A save that
        // renamed a new file over the link would fail here.
        for (const char* link : {"link.cfini", "dangling.cfini"})
            ASSERT_TRUE(std::filesystem::is_symlink(folder_.filePath(link).toStdString())) << link;
    }

    std::string undoOrRedo(RecorderWindow& recorder) {
        refreshedRowTotal_ = &recorder;
        // 0 to 2 use the keyboard and 3 and 4 the menu, so both ways into the history are tried.
        // Nothing ensures that there is a step left to undo or redo.
        const int way = pick(5);
        if (way >= 3) {
            trigger(&recorder, way == 3 ? "undo" : "redo");
            return way == 3 ? "menu undo" : "menu redo";
        }
        recorder.showWindow();
        recorder.activateWindow();
        // Qt runs a window's shortcuts only while it is active, so without this wait the key could
        // be lost. A window that never becomes active is named in the action and fails nothing.
        if (!QTest::qWaitForWindowActive(&recorder)) return "recorder not active";
        focus(recordGrid(recorder));
        const Qt::Key key = way == 0 ? Qt::Key_Z : (way == 1 ? Qt::Key_Y : Qt::Key_Z);
        const Qt::KeyboardModifiers modifiers =
            way == 2 ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
        QTest::keyClick(recordGrid(recorder), key, modifiers);
        return way == 0 ? "Ctrl+Z" : (way == 1 ? "Ctrl+Y" : "Ctrl+Shift+Z");
    }

    std::string showAndHide(RecorderWindow& recorder) {
        if (recorder.chart() && recorder.chart()->isVisible() && pick(2)) {
            recorder.chart()->close();
            return "closing the chart";
        }
        // The recorder is opened again from the calculator's menu, as a user would. The pointers
        // in recorders_ stay in use, so closing must hide the window and not delete it.
        recorder.close();
        trigger(&app_.windows->calculator(), &recorder == recorders_[0] ? "cfrecord" : "kfrecord");
        refreshedRowTotal_ = &recorder;
        return "closing and showing a recorder";
    }

  public:
    const std::array<RecorderWindow*, 2>& recorders() const { return recorders_; }

  private:
    App app_;
    std::mt19937 random_;
    // Initialised from app_, so app_ must stay declared before it. The order matches the menu
    // names in showAndHide(): index 0 goes with cfrecord.
    std::array<RecorderWindow*, 2> recorders_{&app_.windows->powerRecorder(), &app_.windows->rootRecorder()};
    QTemporaryDir folder_;
    RecorderWindow* refreshedRowTotal_ = nullptr;
    struct HostileFile {
        std::string path;
        mode_t type;
        off_t size;
    };
    std::vector<HostileFile> hostile_;
    // Filled by fileCommand() and emptied by the next checkInvariants().
    std::optional<std::pair<RecorderWindow*, Snapshot>> unchanged_;
};

// Qt's item views warn when asked to commit or close an editor they no longer hold: the sign
// of an editor that a command dropped while a key's late close of it was still on its way.
int strayEditorWarnings = 0;
QtMessageHandler passOn = nullptr;
// Qt takes a plain function as handler, so the count and the previous handler live outside the
// fixture. A counted warning is not printed; every other message goes on to the previous handler.
void countStrayEditorWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QStringLiteral("does not belong to this view")))
        ++strayEditorWarnings;
    else if (passOn)
        passOn(type, context, message);
}

class RandomSequence : public ::testing::TestWithParam<unsigned> {
  protected:
    void SetUp() override {
        strayEditorWarnings = 0;
        passOn = qInstallMessageHandler(countStrayEditorWarnings);
    }
    void TearDown() override {
        qInstallMessageHandler(passOn);
        // The RandomUse of a test is destroyed when its body ends, before this, so warnings raised
        // while its windows close are counted too.
        EXPECT_EQ(strayEditorWarnings, 0);
    }
};

TEST_P(RandomSequence, KeepsBothTablesConsistent) {
    // A seed given in the environment replaces the three built in: it runs once, not three times.
    const bool seedGiven = !qEnvironmentVariableIsEmpty("VANTREL_RANDOM_SEED");
    if (seedGiven && GetParam() != 1u) GTEST_SKIP() << "VANTREL_RANDOM_SEED runs in the first instance only";
    const unsigned seed = static_cast<unsigned>(environmentNumber("VANTREL_RANDOM_SEED", int(GetParam())));
    const int actions = environmentNumber("VANTREL_RANDOM_ACTIONS", 2000);
    RandomUse use(seed);
    for (int i = 1; i <= actions; ++i) {
        const std::string action = use.act();
        // Set after the action because it needs its name, so it marks failures of the checks, not
        // any from within act().
        SCOPED_TRACE("seed " + std::to_string(seed) + ", action " + std::to_string(i) + ": " + action);
        use.checkInvariants();
        // With the default of 2000 actions this makes 40 round trips. They draw from the same
        // generator, so a replay must keep this interval.
        if (i % 50 == 0) use.checkRoundTrip();
        if (::testing::Test::HasFatalFailure()) {
            // The failing action's number is given as the count, so the replay ends at the
            // failure.
            std::fprintf(stderr, "replay with VANTREL_RANDOM_SEED=%u VANTREL_RANDOM_ACTIONS=%d\n", seed, i);
            return;
        }
    }
}

// After random use, undoing every step of a recorder gives back the table it started with, byte
// for byte through a save, with its panels; redoing them all gives back where the use ended.
TEST_P(RandomSequence, UndoingEveryStepGivesBackTheStart) {
    const bool seedGiven = !qEnvironmentVariableIsEmpty("VANTREL_RANDOM_SEED");
    if (seedGiven && GetParam() != 1u) GTEST_SKIP() << "VANTREL_RANDOM_SEED runs in the first instance only";
    const unsigned seed = static_cast<unsigned>(environmentNumber("VANTREL_RANDOM_SEED", int(GetParam())));
    RandomUse use(seed);
    // Taken before the first action, in the order of recorders(), so the index below matches each
    // start to its recorder.
    std::vector<Picture> start;
    for (const RecorderWindow* recorder : use.recorders())
        start.emplace_back(*recorder);
    for (int i = 1; i <= 400; ++i) {
        const std::string action = use.act();
        SCOPED_TRACE("seed " + std::to_string(seed) + ", action " + std::to_string(i) + ": " + action);
        use.checkInvariants();
        if (::testing::Test::HasFatalFailure()) return;
    }
    for (std::size_t index = 0; index < start.size(); ++index) {
        RecorderWindow& recorder = *use.recorders()[index];
        SCOPED_TRACE(recorder.windowTitle().toStdString());
        // The use may have ended with some steps undone. Redoing them first makes this picture the
        // true end of the history, the one the last redo must reach again.
        while (recorder.history().canRedo())
            recorder.redo();
        const Picture end(recorder);
        // This and the next check keep the test from passing on an empty history or on a use that
        // changed nothing.
        EXPECT_GT(recorder.history().undoSteps(), 10);
        EXPECT_FALSE(end == start[index]);
        while (recorder.history().canUndo())
            recorder.undo();
        EXPECT_TRUE(Picture(recorder) == start[index]);
        // Already part of the comparison above; repeated because EXPECT_EQ prints both texts when
        // they differ.
        EXPECT_EQ(Picture(recorder).saved, start[index].saved);
        use.checkInvariants();
        while (recorder.history().canRedo())
            recorder.redo();
        EXPECT_TRUE(Picture(recorder) == end);
        use.checkInvariants();
    }
}

// Seed 1 must stay in the list: it is the instance that runs when the environment gives a seed,
// and the others skip.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomSequence, ::testing::Values(1u, 2u, 3u));

} // namespace
} // namespace vantrel
