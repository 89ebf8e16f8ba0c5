/*
 * Drives the estimation window as a user would, with focus changes, keystrokes, clicks and menu
 * items, then checks the fields, the result lines, the recorded dialogs and the bytes of saved
 * files. Each test gets its own application and temporary folder, and the window is shown before
 * the test body runs. Answers to dialogs must be queued before the action that opens them. Two
 * counts run through the tests: stored lines and displayed rows. They differ because a report's
 * heading carries a line feed of its own, so a report of twelve lines takes thirteen rows.
 */
#include "estimation/estimation_window.h"

#include "estimation/results_area.h"
#include "support/ui_driver.h"
#include "ui/prompted_field.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vantrel {
namespace {

using namespace testing;

// Spelled out here and not taken from the report code, so a changed separator makes these tests
// fail.
const QString kSeparator(50, QLatin1Char('*'));

class EstimationWindowTest : public ::testing::Test {
  protected:
    // Must stay the first member: members are initialised in the order of their declaration, and
    // the reference below is taken from this object.
    App app;
    EstimationWindow& estimation = app.windows->estimation();
    QTemporaryDir folder;

    // A fatal failure here keeps the test body from running, so no test works with a folder that
    // was not created.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        estimation.showWindow();
    }

    // Nothing is cleared first. A field that already holds input needs clearField before this, or
    // the new keys are added to the old text.
    void enter(PromptedField* field, const QString& text) {
        focus(field);
        type(field, text);
    }
    // The error bound is used as it stands, so a test that needs another bound sets it before this
    // call. With the untouched 0.1, the square root of 2 gives a report of twelve lines.
    void estimate(const QString& radicand, const QString& index) {
        enter(estimation.radicandField, radicand);
        enter(estimation.indexField, index);
        click(estimation.startButton);
    }
    // Character 8 is a backspace, and one is typed for each character: "0.1" takes three. The
    // length is read after the focus has moved, so it is the length of what the field holds once
    // focused.
    void clearField(PromptedField* field) {
        focus(field);
        type(field, QString(field->text().size(), QChar(8)));
    }

    // Decoded as UTF-8 because some of the names hold Chinese characters.
    QString file(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }
    // A file that cannot be opened gives a marker and not empty bytes, so a missing file cannot
    // pass for an empty one where a test expects no content.
    static QByteArray contents(const QString& path) {
        QFile in(path);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<unreadable>");
    }
    // ASSERT_TRUE returns from this helper only; after a failed open the calling test runs on,
    // already marked as failed. The file is closed when the helper returns, so the bytes are on
    // disk before the window reads them.
    static void write(const QString& path, const QByteArray& bytes) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    // Runs a menu item that shows a file dialog, answering it with `answer` (empty cancels).
    void withFile(const char* item, const QString& answer) {
        app.dialogs.fileAnswers.push_back(answer);
        trigger(&estimation, item);
    }
    const ResultText& lines() const { return estimation.resultsModel().text(); }
};

TEST_F(EstimationWindowTest, OpensWithTheRadicandFocusedAndTheDefaults) {
    // The offscreen platform activates nothing by itself; a desktop activates the new window.
    QApplication::setActiveWindow(&estimation);
    // Delivers the pending activation events, so that the focus is settled before it is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(estimation.focusWidget(), estimation.radicandField);
    EXPECT_EQ(estimation.radicandField->text(), "");
    EXPECT_EQ(estimation.indexField->text(), "请输入根指数");
    EXPECT_EQ(estimation.indexField->palette().color(QPalette::Text), PromptedField::promptColor());
    EXPECT_EQ(estimation.boundField->text(), "0.1");
    EXPECT_EQ(estimation.boundCaption->text(), "误差小于");
    EXPECT_TRUE(estimation.boundCaption->isReadOnly());
    // Typing into the results changes nothing.
    type(estimation.results, "7\b");
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(estimation.results->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(estimation.results->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(estimation.results->width(), 577);
    EXPECT_EQ(estimation.client()->size(), QSize(643, 346));
}

TEST_F(EstimationWindowTest, TabGoesThroughTheFieldsInOrder) {
    // The read-only caption is a stop as well, so tabbing from the index to the bound passes
    // through it.
    const QWidget* expected[] = {estimation.indexField, estimation.boundCaption, estimation.boundField,
                                 estimation.startButton, estimation.results};
    // Tab skips the children that take no focus, such as the scroll bars.
    auto nextTabStop = [](const QWidget* widget) {
        QWidget* next = widget->nextInFocusChain();
        // The focus policy is a set of bits, so testing the Tab bit also accepts policies that
        // combine Tab with clicking. The chain is circular: the loop ends as long as one widget in
        // it takes Tab.
        while (!(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        return next;
    };
    const QWidget* current = estimation.radicandField;
    for (const QWidget* next : expected) {
        EXPECT_EQ(nextTabStop(current), next) << "after " << current->objectName().toStdString();
        current = next;
    }
}

TEST_F(EstimationWindowTest, StartingWithUntouchedFieldsWarnsAboutTheRadicand) {
    click(estimation.startButton);
    // Exactly one dialog: the index is untouched too, but only the radicand is reported.
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.last().title, "警告");
    EXPECT_EQ(app.dialogs.last().text, "被开方数不能为空！");
    EXPECT_TRUE(lines().empty());
}

TEST_F(EstimationWindowTest, EachStartAppendsOneReport) {
    estimate("2", "2");
    ASSERT_EQ(lines().size(), 12u);
    EXPECT_EQ(lines()[1], "x^2=2.\n");
    EXPECT_EQ(lines()[11], "→因此x大约是-1.41或-1.42。");
    // The heading's own line feed shows as an empty line.
    EXPECT_EQ(estimation.results->rowCount(), 13u);
    const QStringList firstRows{estimation.results->rowText(0), estimation.results->rowText(1),
                                estimation.results->rowText(2), estimation.results->rowText(3)};
    EXPECT_EQ(firstRows, (QStringList{kSeparator, "x^2=2.", "", "如果x为正数："}));

    click(estimation.startButton);
    EXPECT_EQ(lines().size(), 24u);
    EXPECT_EQ(lines()[12], kSeparator.toStdString());
    EXPECT_TRUE(app.dialogs.shown.empty());
}

TEST_F(EstimationWindowTest, ANewReportIsShownFromItsSeparator) {
    estimate("2", "2");
    click(estimation.startButton);
    QCoreApplication::processEvents();
    ResultsArea& area = *estimation.results;
    EXPECT_GT(area.verticalScrollBar()->value(), 0);
    // Rows, not lines: the first report fills rows 0 to 12, its heading taking two of them.
    EXPECT_EQ(area.topRow(), 13u); // the second report's separator
    EXPECT_EQ(area.rowText(area.topRow()), kSeparator);
    EXPECT_EQ(area.lineAt(QPoint(4, 4)), 12u);
}

TEST_F(EstimationWindowTest, FailuresAndWarningsAppendNothing) {
    estimate("2", "2");
    clearField(estimation.radicandField);
    // The field accepts this text; it is refused only when the estimation starts.
    type(estimation.radicandField, "12-");
    click(estimation.startButton);
    EXPECT_EQ(app.dialogs.last().title, "Vantrel");
    EXPECT_EQ(app.dialogs.last().text, "'12-' is not a valid floating point value.");
    clearField(estimation.radicandField);
    // The index is still 2 from the first estimate, and the square root of 4 is the rational
    // number 2.
    enter(estimation.radicandField, "4");
    click(estimation.startButton);
    EXPECT_EQ(app.dialogs.last().text, "不能对有理数进行估算！");
    EXPECT_EQ(lines().size(), 12u);
}

TEST_F(EstimationWindowTest, ErrorBoundTakesOnesZerosAndOnePoint) {
    // None of the three keys is taken: 2 and the minus are not allowed, and 0.1 already has its
    // point.
    enter(estimation.boundField, "2-.");
    EXPECT_EQ(estimation.boundField->text(), "0.1");
    clearField(estimation.boundField);
    // The second point and the 2 are dropped, which leaves 0, point, 0, 1.
    type(estimation.boundField, "0.0.21");
    EXPECT_EQ(estimation.boundField->text(), "0.01");

    struct Leave {
        const char* typed;
        const char* shown;
    };
    // Leaving the field replaces an empty text and a plain "0" by the default, but keeps "0.0".
    // The replacement therefore does not go by the value being zero, and the division by zero test
    // below depends on that.
    for (const Leave& c : {Leave{"0", "0.1"}, Leave{"", "0.1"}, Leave{"0.0", "0.0"}, Leave{"1", "1"}}) {
        clearField(estimation.boundField);
        type(estimation.boundField, QString::fromUtf8(c.typed));
        focus(estimation.startButton);
        EXPECT_EQ(estimation.boundField->text(), c.shown) << "left with '" << c.typed << "'";
        EXPECT_EQ(estimation.boundField->palette().color(QPalette::Text), QColor(Qt::black));
    }
}

// Fourteen places squeeze √2 to fifteen, each power written with the digits that tell it
// from 2; the report before it stays as it was.
TEST_F(EstimationWindowTest, AFineBoundSqueezesAsDeepAsItAsks) {
    estimate("2", "2");
    ASSERT_EQ(lines().size(), 12u);
    clearField(estimation.boundField);
    type(estimation.boundField, "0.00000000000001");
    click(estimation.startButton);
    // A report has a separator and a heading, then for each sign an opening line, its steps and a
    // conclusion. Steps run from whole numbers to one place more than the bound: fourteen places
    // give 16 steps, so 2 + 2 * 18 = 38 lines. The bound 0.1 gives 3 steps, so 2 + 2 * 5 = 12.
    ASSERT_EQ(lines().size(), 12u + 38);
    EXPECT_EQ(lines()[11], "→因此x大约是-1.41或-1.42。");
    // Offset 18 is the last positive step, as the 16 steps take offsets 3 to 18. The lower square
    // needs seventeen digits, since sixteen would round it up to 2; the upper one needs sixteen,
    // since fifteen would read 2.
    EXPECT_EQ(lines()[12 + 18],
              "→又因为1.414213562373095^2=1.9999999999999999<2，1.414213562373096^2=2.000000000000003>2，"
              "所以1.414213562373095<x<1.414213562373096。");
    EXPECT_EQ(lines().back(), "→因此x大约是-1.414213562373095或-1.414213562373096。");
}

TEST_F(EstimationWindowTest, ABoundPastTheLimitIsRefusedWithAWarningNamingIt) {
    clearField(estimation.boundField);
    // A thousand zeros after the point and then a 1 make 1E-1001, ten times smaller than the
    // limit. The message names the limit, not the bound that was typed.
    type(estimation.boundField, QString::fromStdString("0." + std::string(1000, '0') + "1"));
    estimate("2", "2");
    EXPECT_EQ(app.dialogs.last().title, "警告");
    EXPECT_EQ(app.dialogs.last().text, "误差不能小于1E-1000！");
    EXPECT_TRUE(lines().empty());
}

TEST_F(EstimationWindowTest, ABoundOfZeroPointZeroEndsInADivisionByZero) {
    clearField(estimation.boundField);
    // This text survives leaving the field, so the zero reaches the calculation.
    type(estimation.boundField, "0.0");
    estimate("2", "2");
    EXPECT_EQ(app.dialogs.last().text, "Floating point division by zero.");
    EXPECT_TRUE(lines().empty());
}

TEST_F(EstimationWindowTest, PassingThroughTheCaptionLeavesTheIndexPrompt) {
    // Nothing is typed into the index on the way, so it must show its prompt again. The colour is
    // checked with the text, because the words alone would not tell a prompt from input.
    focus(estimation.indexField);
    focus(estimation.boundCaption);
    focus(estimation.boundField);
    EXPECT_EQ(estimation.indexField->text(), "请输入根指数");
    EXPECT_EQ(estimation.indexField->palette().color(QPalette::Text), PromptedField::promptColor());
}

TEST_F(EstimationWindowTest, MenuItemsHaveTheirCaptionsAndShortcuts) {
    struct Item {
        const char* name;
        const char* caption;
        const char* shortcut;
    };
    for (const Item& item : {Item{"reading", "读取(&R)", "F5"}, Item{"saving", "保存(&S)", "F3"},
                             Item{"adding", "添加(&A)", "F6"}, Item{"clearing", "清除(&C)", "F4"}}) {
        QAction* found = action(&estimation, item.name);
        // Fatal, because the checks below dereference the action.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->text(), QString::fromUtf8(item.caption));
        EXPECT_EQ(found->shortcut(), QKeySequence(QString::fromLatin1(item.shortcut)));
    }
}

TEST_F(EstimationWindowTest, CancellingAFileDialogChangesNothing) {
    estimate("2", "2");
    for (const char* item : {"reading", "saving", "adding"})
        withFile(item, QString());
    EXPECT_EQ(lines().size(), 12u);
    EXPECT_TRUE(app.dialogs.shown.empty());
    const QStringList filters{"求根结果文件(*.rtresult)", "文本文件(*.txt)"};
    // Reading and adding share the open dialog, so three menu items make two open requests and one
    // save request.
    ASSERT_EQ(app.dialogs.openRequests.size(), 2u);
    ASSERT_EQ(app.dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(app.dialogs.openRequests[0].filters, filters);
    // The dialog may hand back a path that does not exist; the error then comes from reading the
    // file.
    EXPECT_FALSE(app.dialogs.openRequests[0].mustExist);
    EXPECT_EQ(app.dialogs.saveRequests[0].filters, filters);
    EXPECT_EQ(app.dialogs.saveRequests[0].fileName, "求根结果.rtresult");
    EXPECT_EQ(app.dialogs.saveRequests[0].defaultSuffix, "rtresult");
}

TEST_F(EstimationWindowTest, EachFileDialogKeepsTheFilterTheUserLeftSelected) {
    estimate("2", "2");
    // One filter answer for three dialogs: the first save takes it, and the second must offer it
    // again.
    app.dialogs.filterAnswers = {"文本文件(*.txt)"};
    withFile("saving", folder.path() + "/report.txt");
    withFile("saving", QString());
    withFile("reading", QString());
    ASSERT_EQ(app.dialogs.saveRequests.size(), 2u);
    EXPECT_EQ(app.dialogs.saveRequests[0].selectedFilter, "");
    EXPECT_EQ(app.dialogs.saveRequests[1].selectedFilter, "文本文件(*.txt)");
    // The open dialog, used by reading and appending, keeps its own.
    EXPECT_EQ(app.dialogs.openRequests.at(0).selectedFilter, "");
}

TEST_F(EstimationWindowTest, SavingWritesTwelveLinesThatReadBackAsThirteen) {
    estimate("2", "2");
    const QString saved = file("结果.rtresult");
    withFile("saving", saved);
    EXPECT_EQ(app.dialogs.last().icon, MessageIcon::Information);
    EXPECT_EQ(app.dialogs.last().title, "保存成功");
    EXPECT_EQ(app.dialogs.last().text, "求根结果保存成功！");
    const QByteArray bytes = contents(saved);
    // One line end for each stored line. The heading's own line feed is written bare before its
    // line end, so it is not counted here, but reading splits at it, which makes thirteen lines of
    // twelve.
    EXPECT_EQ(bytes.count("\r\n"), 12);
    EXPECT_TRUE(bytes.startsWith(kSeparator.toLatin1() + "\r\nx^2=2.\n\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));

    withFile("reading", saved);
    ASSERT_EQ(lines().size(), 13u);
    EXPECT_EQ(lines()[1], "x^2=2.");
    EXPECT_EQ(lines()[2], "");
    // Read replaces: a second read leaves one copy.
    withFile("reading", saved);
    EXPECT_EQ(lines().size(), 13u);
    EXPECT_EQ(estimation.results->rowCount(), 13u);
}

TEST_F(EstimationWindowTest, AddingTwiceAppendsTwoCopiesAfterThePresentText) {
    const QString added = file("added.txt");
    // The first four bytes are 因为 in GBK, two for each character. The last line has no line end,
    // so the second copy must still begin a line of its own and not run on from it.
    write(added, "\xD2\xF2\xCE\xAA\r\nlast line without an end");
    estimate("2", "2");
    withFile("adding", added);
    withFile("adding", added);
    // Twelve lines of the report and two for each copy. The rows number one more, for the heading.
    ASSERT_EQ(lines().size(), 16u);
    EXPECT_EQ(lines()[12], "因为");
    EXPECT_EQ(lines()[15], "last line without an end");
    EXPECT_EQ(estimation.results->rowCount(), 17u);
    EXPECT_TRUE(app.dialogs.shown.empty());
}

TEST_F(EstimationWindowTest, EmptyLinesStayVisibleWhenMoreAreAdded) {
    const QString blank = file("blank.txt");
    write(blank, "\r\n");
    withFile("adding", blank);
    withFile("adding", blank);
    // A file with nothing but a line end counts as one empty line, so adding it twice gives two.
    EXPECT_EQ(lines(), (ResultText{"", ""}));
    EXPECT_EQ(estimation.results->rowCount(), 2u);
}

TEST_F(EstimationWindowTest, AFileThatCannotBeReadLeavesTheResultsAsTheyWere) {
    estimate("2", "2");
    const QString missing = file("missing.rtresult");
    for (const char* item : {"reading", "adding"}) {
        withFile(item, missing);
        EXPECT_EQ(app.dialogs.last().title, "Vantrel");
        EXPECT_EQ(app.dialogs.last().icon, MessageIcon::Error);
        EXPECT_EQ(app.dialogs.last().text,
                  "Cannot open file \"" + missing + "\". No such file or directory.");
        // Reading replaces the text, yet here it stays: the old lines may go only once the file
        // has been read.
        EXPECT_EQ(lines().size(), 12u) << item;
    }
}

TEST_F(EstimationWindowTest, AFailedSaveShowsTheErrorAndNoSuccess) {
    estimate("2", "2");
    const QString target = file("no-folder/结果.rtresult");
    withFile("saving", target);
    // One dialog in all, the error. Saving does not create the missing folder.
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.last().text, "Cannot create file \"" + target + "\". No such file or directory.");
    EXPECT_EQ(lines().size(), 12u);
}

// A file read with bytes that are no GBK holds U+FFFD, which a save would write as "?": the
// save asks first, naming the line, and 否 writes nothing.
TEST_F(EstimationWindowTest, ASaveThatWouldLoseCharactersAsksFirst) {
    const QString source = file("bad.txt");
    // The escape ends before the z, which is no hexadecimal digit; a digit or a letter from a to f
    // there would be taken into it.
    write(source, "ok\r\n\xFFz\r\n");
    withFile("reading", source);
    const QString saved = file("bad.rtresult");
    // Drops whatever the reading recorded, so that the count below covers the save alone.
    app.dialogs.clear();
    app.dialogs.questionAnswers = {false};
    withFile("saving", saved);
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.last().title, "警告");
    EXPECT_EQ(app.dialogs.last().icon, MessageIcon::Warning);
    EXPECT_EQ(app.dialogs.last().text,
              "第2行中的字符“\uFFFD”（U+FFFD）不能用GBK编码保存，保存后会变成“?”。\n是否仍然保存？");
    EXPECT_FALSE(QFile::exists(saved));

    app.dialogs.questionAnswers = {true};
    withFile("saving", saved);
    EXPECT_EQ(app.dialogs.last().text, "求根结果保存成功！");
    // Only the lost character becomes a question mark; the z after it is kept.
    EXPECT_EQ(contents(saved), QByteArray("ok\r\n?z\r\n"));
}

TEST_F(EstimationWindowTest, WrappedLinesAreSavedWhole) {
    // Three thousand digits are far wider than the results, so they wrap into many rows. The file
    // must still hold one line, so saving has to go by stored lines and not by rows.
    const QByteArray longLine(3000, '9');
    const QString source = file("long.txt");
    write(source, longLine + "\r\n");
    withFile("adding", source);
    const QString saved = file("long.rtresult");
    withFile("saving", saved);
    EXPECT_EQ(contents(saved), longLine + "\r\n");
}

TEST_F(EstimationWindowTest, SavingAnEmptyTextWritesAnEmptyFileAndClearingEmpties) {
    estimate("2", "2");
    trigger(&estimation, "clearing");
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(estimation.results->rowCount(), 0u);
    const QString saved = file("empty.rtresult");
    withFile("saving", saved);
    EXPECT_TRUE(QFile::exists(saved));
    // No lines give no bytes, not even a line end, and reading the file back gives no lines
    // instead of one empty line.
    EXPECT_EQ(contents(saved), QByteArray());
    withFile("reading", saved);
    EXPECT_TRUE(lines().empty());
}

TEST_F(EstimationWindowTest, HidingAndShowingKeepsFieldsAndResults) {
    estimate("2", "2");
    // Closing must only hide the window: the fixture keeps a reference to it and shows the same
    // object again.
    estimation.close();
    estimation.showWindow();
    EXPECT_EQ(estimation.radicandField->text(), "2");
    EXPECT_EQ(lines().size(), 12u);
}

} // namespace
} // namespace vantrel
