/*
 * Drives the estimation form as a user would, by focus, typing, clicks and menu items, and checks
 * its fields, its result lines and the dialogs it raises. A start either appends a whole report to
 * the results or shows a message and leaves them alone. File dialogs are answered from a queue in
 * app.dialogs, which also records requests and messages, so an answer must be queued before the
 * menu item runs. A heading carries its own line feed, so the counts of stored lines and of
 * displayed blocks differ by one for each report.
 */
#include "estimation/TForm2.h"

#include "common/prompted_field.h"
#include "estimation/results_area.h"
#include "support/ui_driver.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <gtest/gtest.h>

namespace vantrel {
namespace {

using namespace testing;

// The first line of a report, by which the tests find where a new one begins.
const QString kSeparator(50, QLatin1Char('*'));

// Each test gets a new fixture, so fields, results and recorded dialogs start fresh. The form is
// reached through app, which must therefore be declared before it.
class EstimationWindow : public ::testing::Test {
  protected:
    App app;
    TForm2& form = *app.forms().Form2;
    QTemporaryDir folder;

    // A fatal failure here keeps the test body from running without a folder.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        form.showForm();
    }

    // Types into the field without clearing it first. A field that already holds a value needs
    // clearField before it.
    void enter(PromptedField* field, const QString& text) {
        focus(field);
        type(field, text);
    }
    void estimate(const QString& radicand, const QString& index) {
        enter(form.xextracted, radicand);
        enter(form.xtime, index);
        click(form.Acal);
    }
    // Sends one backspace for each character. The length is read after the focus has moved, so it
    // counts what the field holds at that moment.
    void clearField(PromptedField* field) {
        focus(field);
        type(field, QString(field->text().size(), QChar(8)));
    }

    QString file(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }
    // The marker for a file that cannot be opened keeps a missing file from passing as an empty
    // one.
    static QByteArray contents(const QString& path) {
        QFile in(path);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<unreadable>");
    }
    // The file is closed when out goes out of scope, so the bytes are on hand for the form once
    // this returns. A failed ASSERT leaves only this helper, not the test that called it.
    static void write(const QString& path, const QByteArray& bytes) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    // Runs a menu item that shows a file dialog, answering it with `answer` (empty cancels).
    void withFile(const char* item, const QString& answer) {
        // Queued first, because the dialog asks for its answer while the item is being triggered.
        app.dialogs.fileAnswers.push_back(answer);
        trigger(&form, item);
    }
    // Refers to the live lines, so a later call sees what was added or removed in between.
    const ResultLines& lines() const { return form.jieguocontent->lines(); }
};

TEST_F(EstimationWindow, OpensWithTheRadicandFocusedAndTheDefaults) {
    // The offscreen platform activates nothing by itself; a desktop activates the new window.
    QApplication::setActiveWindow(&form);
    // Lets the pending activation be handled before the focus is looked at.
    QCoreApplication::processEvents();
    EXPECT_EQ(form.focusWidget(), form.xextracted);
    EXPECT_EQ(form.xextracted->text(), "");
    EXPECT_EQ(form.xtime->text(), "请输入根指数");
    EXPECT_EQ(form.xtime->palette().color(QPalette::Text), PromptedField::promptColor());
    EXPECT_EQ(form.xnumber->text(), "0.1");
    EXPECT_EQ(form.wucha->text(), "误差小于");
    EXPECT_TRUE(form.wucha->isReadOnly());
    EXPECT_TRUE(form.jieguocontent->isReadOnly());
    EXPECT_EQ(form.jieguocontent->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(form.jieguocontent->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(form.jieguocontent->width(), 577);
    EXPECT_EQ(form.client()->size(), QSize(643, 346));
}

TEST_F(EstimationWindow, TabGoesThroughTheFieldsInOrder) {
    const QWidget* expected[] = {form.xtime, form.wucha, form.xnumber, form.Acal, form.jieguocontent};
    // Tab skips the children that take no focus, such as the scroll bars.
    auto nextTabStop = [](const QWidget* widget) {
        QWidget* next = widget->nextInFocusChain();
        // The focus chain is a ring, so this loop ends only because some widget in it takes Tab.
        while (!(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        return next;
    };
    const QWidget* current = form.xextracted;
    for (const QWidget* next : expected) {
        EXPECT_EQ(nextTabStop(current), next) << "after " << current->objectName().toStdString();
        // Moves on from the expected widget even after a mismatch, so one wrong stop does not
        // spoil the checks that follow.
        current = next;
    }
}

// The index still shows its prompt too, yet exactly one warning appears, the one for the radicand.
TEST_F(EstimationWindow, StartingWithUntouchedFieldsWarnsAboutTheRadicand) {
    click(form.Acal);
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.last().title, "警告");
    EXPECT_EQ(app.dialogs.last().text, "被开方数不能为空！");
    EXPECT_TRUE(lines().empty());
}

TEST_F(EstimationWindow, EachStartAppendsOneReport) {
    estimate("2", "2");
    ASSERT_EQ(lines().size(), 12u);
    EXPECT_EQ(lines()[1], "x^2=2.\n");
    EXPECT_EQ(lines()[11], "→因此x大约是-1.41或-1.42。");
    // The heading's own line feed shows as an empty line.
    EXPECT_EQ(form.jieguocontent->document()->blockCount(), 13);
    EXPECT_TRUE(form.jieguocontent->toPlainText().startsWith(kSeparator + "\nx^2=2.\n\n如果x为正数："));

    click(form.Acal);
    EXPECT_EQ(lines().size(), 24u);
    EXPECT_EQ(lines()[12], kSeparator.toStdString());
    EXPECT_TRUE(app.dialogs.shown.empty());
}

TEST_F(EstimationWindow, ANewReportIsShownFromItsSeparator) {
    estimate("2", "2");
    click(form.Acal);
    // The scroll position is read only after pending events are handled.
    QCoreApplication::processEvents();
    ResultsArea& area = *form.jieguocontent;
    EXPECT_GT(area.verticalScrollBar()->value(), 0);
    const QTextBlock top = area.cursorForPosition(QPoint(4, 4)).block();
    // Blocks count the heading's extra line feed: the first report fills blocks 0 to 12, though
    // its lines end at 11.
    EXPECT_EQ(top.blockNumber(), 13); // the second report's separator
    EXPECT_EQ(top.text(), kSeparator);
}

// "12-" can be typed but is no number, and 4 has the rational square root 2. The index 2 stays
// from the first start, so only the radicand differs.
TEST_F(EstimationWindow, FailuresAndWarningsAppendNothing) {
    estimate("2", "2");
    clearField(form.xextracted);
    type(form.xextracted, "12-");
    click(form.Acal);
    EXPECT_EQ(app.dialogs.last().title, "Vantrel");
    EXPECT_EQ(app.dialogs.last().text, "'12-' is not a valid floating point value.");
    clearField(form.xextracted);
    enter(form.xextracted, "4");
    click(form.Acal);
    EXPECT_EQ(app.dialogs.last().text, "不能对有理数进行估算！");
    EXPECT_EQ(lines().size(), 12u);
}

TEST_F(EstimationWindow, ErrorBoundTakesOnesZerosAndOnePoint) {
    // Nothing gets in: 2 and - are not allowed, and 0.1 already has its point.
    enter(form.xnumber, "2-.");
    EXPECT_EQ(form.xnumber->text(), "0.1");
    clearField(form.xnumber);
    // The second point and the 2 are dropped, which leaves 0, point, 0, 1.
    type(form.xnumber, "0.0.21");
    EXPECT_EQ(form.xnumber->text(), "0.01");

    struct Leave {
        const char* typed;
        const char* shown;
    };
    // Only "0" and an empty field turn into the default on leaving. "0.0" stays, although its
    // value is zero too.
    for (const Leave& c : {Leave{"0", "0.1"}, Leave{"", "0.1"}, Leave{"0.0", "0.0"}, Leave{"1", "1"}}) {
        clearField(form.xnumber);
        type(form.xnumber, QString::fromUtf8(c.typed));
        focus(form.Acal);
        EXPECT_EQ(form.xnumber->text(), c.shown) << "left with '" << c.typed << "'";
        // Black tells that the restored 0.1 counts as a value and not as a prompt.
        EXPECT_EQ(form.xnumber->palette().color(QPalette::Text), QColor(Qt::black));
    }
}

// 1000001 is one more than 1000^2, so it is not refused as having a rational root. Twelve decimal
// places in the bound then make the bracket too large. The bound is typed first because estimate()
// ends by clicking the start button.
TEST_F(EstimationWindow, BracketsBeyondSixtyFourBitsAreRefusedWithAWarning) {
    clearField(form.xnumber);
    type(form.xnumber, "0.100101100001");
    estimate("1000001", "2");
    EXPECT_EQ(app.dialogs.last().title, "警告");
    EXPECT_EQ(app.dialogs.last().text, "被开方数过大或误差过小，无法估算！");
    EXPECT_TRUE(lines().empty());
}

// Leaving the field does not replace "0.0", so the zero reaches the calculation. The failure there
// must not leave a half-written report behind.
TEST_F(EstimationWindow, ABoundOfZeroPointZeroEndsInADivisionByZero) {
    clearField(form.xnumber);
    type(form.xnumber, "0.0");
    estimate("2", "2");
    EXPECT_EQ(app.dialogs.last().text, "Floating point division by zero.");
    EXPECT_TRUE(lines().empty());
}

// The index field gets the focus and loses it with nothing typed, so both the prompt text and its
// colour have to be back.
TEST_F(EstimationWindow, PassingThroughTheCaptionLeavesTheIndexPrompt) {
    focus(form.xtime);
    focus(form.wucha);
    focus(form.xnumber);
    EXPECT_EQ(form.xtime->text(), "请输入根指数");
    EXPECT_EQ(form.xtime->palette().color(QPalette::Text), PromptedField::promptColor());
}

TEST_F(EstimationWindow, MenuItemsHaveTheirCaptionsAndShortcuts) {
    struct Item {
        const char* name;
        const char* caption;
        const char* shortcut;
    };
    for (const Item& item : {Item{"reading", "读取(&R)", "F5"}, Item{"saving", "保存(&S)", "F3"},
                             Item{"adding", "添加(&A)", "F6"}, Item{"clearing", "清除(&C)", "F4"}}) {
        QAction* found = action(&form, item.name);
        // Stops the test here, since the next checks use the pointer.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->text(), QString::fromUtf8(item.caption));
        EXPECT_EQ(found->shortcut(), QKeySequence(QString::fromLatin1(item.shortcut)));
    }
}

// Reading and adding share the open dialog and saving has its own, hence two open requests and one
// save request. With mustExist false a missing name can come back from the dialog, and the form
// must report it.
TEST_F(EstimationWindow, CancellingAFileDialogChangesNothing) {
    estimate("2", "2");
    for (const char* item : {"reading", "saving", "adding"})
        withFile(item, QString());
    EXPECT_EQ(lines().size(), 12u);
    EXPECT_TRUE(app.dialogs.shown.empty());
    const QStringList filters{"求根结果文件(*.rtresult)", "文本文件(*.txt)"};
    ASSERT_EQ(app.dialogs.openRequests.size(), 2u);
    ASSERT_EQ(app.dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(app.dialogs.openRequests[0].filters, filters);
    EXPECT_FALSE(app.dialogs.openRequests[0].mustExist);
    EXPECT_EQ(app.dialogs.saveRequests[0].filters, filters);
    EXPECT_EQ(app.dialogs.saveRequests[0].fileName, "求根结果.rtresult");
    EXPECT_EQ(app.dialogs.saveRequests[0].defaultSuffix, "rtresult");
}

TEST_F(EstimationWindow, SavingWritesTwelveLinesThatReadBackAsThirteen) {
    estimate("2", "2");
    const QString saved = file("结果.rtresult");
    withFile("saving", saved);
    EXPECT_EQ(app.dialogs.last().icon, MessageIcon::Information);
    EXPECT_EQ(app.dialogs.last().title, "保存成功");
    EXPECT_EQ(app.dialogs.last().text, "求根结果保存成功！");
    const QByteArray bytes = contents(saved);
    // Each of the 12 lines ends in CR LF. The heading's own line feed is written bare before its
    // line end, so it is not counted here.
    EXPECT_EQ(bytes.count("\r\n"), 12);
    EXPECT_TRUE(bytes.startsWith(kSeparator.toLatin1() + "\r\nx^2=2.\n\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));

    withFile("reading", saved);
    // Reading splits at that bare line feed as well: the heading comes back as "x^2=2." and an
    // empty line, which makes 13.
    ASSERT_EQ(lines().size(), 13u);
    EXPECT_EQ(lines()[1], "x^2=2.");
    EXPECT_EQ(lines()[2], "");
    // Read replaces: a second read leaves one copy.
    withFile("reading", saved);
    EXPECT_EQ(lines().size(), 13u);
    EXPECT_EQ(form.jieguocontent->document()->blockCount(), 13);
}

TEST_F(EstimationWindow, AddingTwiceAppendsTwoCopiesAfterThePresentText) {
    const QString added = file("added.txt");
    // The first four bytes are 因为 in GBK. The last line has no line end, yet it must count as a
    // line and the second copy must start on a new one.
    write(added, "\xD2\xF2\xCE\xAA\r\nlast line without an end");
    estimate("2", "2");
    withFile("adding", added);
    withFile("adding", added);
    // 12 lines of the report and two for each copy. The heading's line feed adds the 17th block.
    ASSERT_EQ(lines().size(), 16u);
    EXPECT_EQ(lines()[12], "因为");
    EXPECT_EQ(lines()[15], "last line without an end");
    EXPECT_EQ(form.jieguocontent->document()->blockCount(), 17);
    EXPECT_TRUE(app.dialogs.shown.empty());
}

// A text document has at least one block, so a single empty line could not be told from none by
// the block count. Two can.
TEST_F(EstimationWindow, EmptyLinesStayVisibleWhenMoreAreAdded) {
    const QString blank = file("blank.txt");
    write(blank, "\r\n");
    withFile("adding", blank);
    withFile("adding", blank);
    EXPECT_EQ(lines(), (ResultLines{"", ""}));
    EXPECT_EQ(form.jieguocontent->document()->blockCount(), 2);
}

// Reading replaces the results, so the old lines may go only once the file has been read.
TEST_F(EstimationWindow, AFileThatCannotBeReadLeavesTheResultsAsTheyWere) {
    estimate("2", "2");
    const QString missing = file("missing.rtresult");
    for (const char* item : {"reading", "adding"}) {
        withFile(item, missing);
        EXPECT_EQ(app.dialogs.last().title, "Vantrel");
        EXPECT_EQ(app.dialogs.last().icon, MessageIcon::Error);
        EXPECT_EQ(app.dialogs.last().text,
                  "Cannot open file \"" + missing + "\". No such file or directory.");
        EXPECT_EQ(lines().size(), 12u) << item;
    }
}

TEST_F(EstimationWindow, AFailedSaveShowsTheErrorAndNoSuccess) {
    estimate("2", "2");
    const QString target = file("no-folder/结果.rtresult");
    withFile("saving", target);
    // Exactly one dialog: the error is not followed by the success message.
    ASSERT_EQ(app.dialogs.shown.size(), 1u);
    EXPECT_EQ(app.dialogs.last().text, "Cannot create file \"" + target + "\". No such file or directory.");
    EXPECT_EQ(lines().size(), 12u);
}

// A line of 3000 digits is far wider than the area and wraps. The save must take the stored line
// and add no break where the display wraps.
TEST_F(EstimationWindow, WrappedLinesAreSavedWhole) {
    const QByteArray longLine(3000, '9');
    const QString source = file("long.txt");
    write(source, longLine + "\r\n");
    withFile("adding", source);
    const QString saved = file("long.rtresult");
    withFile("saving", saved);
    EXPECT_EQ(contents(saved), longLine + "\r\n");
}

TEST_F(EstimationWindow, SavingAnEmptyTextWritesAnEmptyFileAndClearingEmpties) {
    estimate("2", "2");
    trigger(&form, "clearing");
    EXPECT_TRUE(lines().empty());
    EXPECT_TRUE(form.jieguocontent->toPlainText().isEmpty());
    const QString saved = file("empty.rtresult");
    withFile("saving", saved);
    // The file has to exist with no bytes in it. Reading it back must give no lines, not one empty
    // line.
    EXPECT_TRUE(QFile::exists(saved));
    EXPECT_EQ(contents(saved), QByteArray());
    withFile("reading", saved);
    EXPECT_TRUE(lines().empty());
}

// Closing only hides the form, so showing it again must not reset anything.
TEST_F(EstimationWindow, HidingAndShowingKeepsFieldsAndResults) {
    estimate("2", "2");
    form.close();
    form.showForm();
    EXPECT_EQ(form.xextracted->text(), "2");
    EXPECT_EQ(lines().size(), 12u);
}

} // namespace
} // namespace vantrel
