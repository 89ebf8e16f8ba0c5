// What a screen reader hears of every window: the labels, status panels and groups as they
// show; the results text, all of it, line by line and word by word; new results and reports
// as they come; the pictures in words; and the context menus and the chart's boxes from the
// keyboard.
#include "app/window_set.h"
#include "calculator/calculator_window.h"
#include "estimation/estimation_window.h"
#include "estimation/results_area.h"
#include "estimation/squeeze_estimation.h"
#include "estimation/squeeze_picture.h"
#include "estimation/squeeze_picture_window.h"
#include "recorder/windows/chart_view.h"
#include "recorder/windows/chart_window.h"
#include "recorder/windows/panel_bar.h"
#include "recorder/windows/record_grid.h"
#include "recorder/windows/recorder_window.h"
#include "support/accessibility.h"
#include "support/recorder_controls.h"
#include "support/ui_driver.h"
#include "ui/message_box.h"
#include "ui/prompted_field.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <gtest/gtest.h>

namespace vantrel {
namespace {

using namespace testing;

// The name assistive technology gets for the widget. A widget without an accessible interface
// gives an empty string, so a comparison with its visible text fails as an ordinary mismatch
// instead of dereferencing null.
QString heard(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// What the label shows, as plain text.
QString shown(const QLabel* label) {
    // With Qt's automatic text format a label does not report RichText even when it renders
    // markup, so the text itself is examined as well. Converting through a document fragment drops
    // the tags and leaves the characters a sighted user reads.
    if (label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text()))
        return QTextDocumentFragment::fromHtml(label->text()).toPlainText();
    return label->text();
}

// Compares the names of all labels and groups below the window, at any depth. The checks are
// non-fatal, so one run reports every mismatch, each with the window's caption and the object's
// name. The window must have its controls by now: before that there is nothing to find and the
// check passes without testing anything.
void expectHeardAsShown(WindowBase& window) {
    const std::string caption = window.windowTitle().toStdString();
    for (QLabel* label : window.findChildren<QLabel*>()) {
        // A label with no text, or one that shows a picture, has no visible words to compare its
        // name with.
        if (label->text().isEmpty() || !label->pixmap().isNull()) continue;
        EXPECT_EQ(heard(label).toStdString(), shown(label).toStdString())
            << caption << ": label " << label->objectName().toStdString();
    }
    for (QGroupBox* group : window.findChildren<QGroupBox*>()) {
        if (group->title().isEmpty()) continue;
        EXPECT_EQ(heard(group).toStdString(), group->title().toStdString())
            << caption << ": group " << group->objectName().toStdString();
    }
}

// Each window is shown before it is checked because windows may build their controls only on first
// showing. The calculator is shown ahead of the loop; showing it a second time only raises it.
TEST(AccessibleTexts, EveryLabelPanelAndGroupIsHeardAsItIsShown) {
    App app;
    app.windows->calculator().showWindow();
    for (const auto& window : app.windows->windows()) {
        window->showWindow();
        expectHeardAsShown(*window);
    }
}

TEST(AccessibleTexts, StatusPanelsAndTheTitleLineFollowTheirTexts) {
    App app;
    RecorderWindow& power = app.windows->powerRecorder();
    power.showWindow();
    EXPECT_EQ(heard(sizeBar(power)->panel(0)), "表格行数：9行");
    EXPECT_EQ(heard(titleLabel(power)), "乘方记录器");
    trigger(&power, "addrow");
    // Setting the property changes only the document, so the title line is refreshed explicitly
    // before its new name is read. The row panel needs no such call here: the addrow command alone
    // takes it from 9 rows to 10.
    power.document().properties.title = "实验一";
    power.refreshPanels(ShownPart::TitleLine);
    EXPECT_EQ(heard(sizeBar(power)->panel(0)), "表格行数：10行");
    EXPECT_EQ(heard(titleLabel(power)), "实验一");
    // Where a panel or the title line sits stays available as its description.
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(sizeBar(power)->panel(0));
    EXPECT_EQ(panel->text(QAccessible::Description), "表格尺寸状态栏 第1栏");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(titleLabel(power))->text(QAccessible::Description),
              "标题");
}

// ---- walking every window ----------------------------------------------------------------------

// Every object a screen reader reaches from a window is whole: its children know it as their
// parent, each control it can focus has a name, and a text gives as many characters as it counts.
void walk(QAccessibleInterface* node, const std::string& path, int depth = 0) {
    // A failed ASSERT leaves only this call of the recursion; the caller goes on to the next
    // sibling. One broken branch therefore does not hide faults elsewhere in the window.
    ASSERT_TRUE(node->isValid()) << path;
    // Bounds the recursion, so a hierarchy that loops back on itself ends as a failure at level 30
    // instead of exhausting the stack.
    ASSERT_LT(depth, 30) << path;
    const QAccessible::State state = node->state();
    const QString name = node->text(QAccessible::Name);
    // A cell's name is its text, which may be empty; an editable combo box's field is named by
    // its combo box.
    const bool inCombo = node->parent() && node->parent()->role() == QAccessible::ComboBox;
    // True where a missing name counts as an error. Plain client containers are exempt along with
    // the cells and combo box fields described above.
    const bool named = node->role() != QAccessible::Client && node->role() != QAccessible::Cell && !inCombo;
    // Only what the user can focus at this moment must have a name. Hidden and disabled objects
    // are passed over, which is why windows have to be visible before they are walked.
    if (state.focusable && !state.invisible && !state.disabled && named) {
        EXPECT_FALSE(name.isEmpty()) << path << " role " << node->role();
    }
    // Null for objects that hold no text. For the others the count and the text returned must
    // agree, since readers use the count as the end of their ranges.
    if (QAccessibleTextInterface* text = node->textInterface()) {
        const int count = text->characterCount();
        EXPECT_EQ(text->text(0, count).size(), count) << path;
    }
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        ASSERT_NE(child, nullptr) << path << " child " << i;
        // Compares interface pointers, not contents: going down to a child and up again has to
        // arrive at the very same node, or a reader would lose its place.
        EXPECT_EQ(child->parent(), node) << path << " child " << i;
        // The path collects the names on the way down, so a failure message shows where in the
        // window the object sits.
        walk(child, path + "/" + child->text(QAccessible::Name).toStdString(), depth + 1);
    }
}

// Walks the program's windows together with the squeeze picture and the two charts, which exist
// only after something has opened them. The report goes into the results first because the picture
// is drawn from the report at the given text position, here 0.
TEST(AccessibleTexts, AScreenReaderWalksEveryWindow) {
    App app;
    app.windows->calculator().showWindow();
    EstimationWindow& estimation = built(app.windows->estimation());
    estimation.appendToResults(estimateRoot({"2", "2", "0.1"}));
    estimation.showSqueezePicture(0);
    trigger(&built(app.windows->powerRecorder()), "showchart");
    trigger(&built(app.windows->rootRecorder()), "showchart");
    std::vector<QWidget*> windows;
    for (const auto& window : app.windows->windows())
        windows.push_back(window.get());
    // These three come from their owning windows and are added by hand. A null pointer here means
    // the command above did not open its window, which the first assertion in the loop catches.
    windows.push_back(estimation.squeezePicture());
    windows.push_back(app.windows->powerRecorder().chart());
    windows.push_back(app.windows->rootRecorder().chart());
    for (QWidget* window : windows) {
        ASSERT_NE(window, nullptr);
        if (auto* base = qobject_cast<WindowBase*>(window)) base->showWindow();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::Window);
        walk(accessible, window->windowTitle().toStdString());
    }
}

// ---- the results text ------------------------------------------------------------------------

class ScreenReaderAtTheEstimation : public ::testing::Test {
  protected:
    App app;
    // Initialised from `app`, so it must stay declared after it: members are initialised in order
    // of declaration.
    EstimationWindow& estimation = app.windows->estimation();

    void SetUp() override { estimation.showWindow(); }

    // Enters the two numbers and starts one estimate, whose report is added to the results. The
    // accuracy is not typed; the reports expected below are computed with 0.1, so the window has
    // to start with that value.
    void estimate(const QString& radicand, const QString& index) {
        for (auto [field, text] :
             {std::pair(estimation.radicandField, radicand), std::pair(estimation.indexField, index)}) {
            focus(field);
            // Typing then replaces the earlier entry. Without the selection, a second estimate
            // could mix its digits with those of the first.
            field->selectAll();
            type(field, text);
        }
        click(estimation.startButton);
    }
    QAccessibleTextInterface* text() const { return textInterfaceOf(estimation.results); }
    // The report's lines as they show: a heading holds a line feed and shows as two.
    static QStringList shownLines(const std::vector<std::string>& report) {
        QStringList lines;
        for (const std::string& line : report)
            lines << QString::fromStdString(line).split(QLatin1Char('\n'));
        return lines;
    }
};

// The expected lines come from calling the estimation directly with the same inputs, so the test
// checks how the text is exposed and not the wording of the reports.
TEST_F(ScreenReaderAtTheEstimation, ReadsTwoReportsLineByLineAndWordByWord) {
    estimate("2", "2");
    estimate("10", "3");
    const QStringList expected =
        shownLines(estimateRoot({"2", "2", "0.1"})) + shownLines(estimateRoot({"10", "3", "0.1"}));
    QStringList lines = readByItems(text(), QAccessible::LineBoundary);
    // An item read by line includes its closing line feed, while the last line may have none, so
    // the feed is removed only where it is present.
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\n'))) line.chop(1);
    EXPECT_EQ(lines, expected);

    // Words as Qt finds them in any text: a number with its decimal point is one word, and so
    // is each sign; Chinese characters and punctuation run together up to the next one.
    const QString whole = text()->text(0, text()->characterCount());
    // Offset of the first 所. It is checked before use, because a missing phrase gives -1 and the
    // offsets below would mean nothing.
    const int so = static_cast<int>(whole.indexOf(QStringLiteral("所以1.4<x<1.5")));
    ASSERT_GE(so, 0);
    QStringList words;
    int start = 0;
    int end = 0;
    words << text()->textAtOffset(so, QAccessible::WordBoundary, &start, &end);
    // `start` and `end` are updated by each call, so every step continues from the word just read.
    // One word at the offset and seven after it make the eight expected.
    for (int i = 0; i < 7; ++i)
        words << text()->textAfterOffset(start, QAccessible::WordBoundary, &start, &end);
    EXPECT_EQ(words, (QStringList{"，所以", "1.4", "<", "x", "<", "1.5", "。\n→又因为", "1.41"}));
    // From `so`, 所以 takes offsets 0 and 1 and 1.4 takes 2 to 4, so `so + 3` is the decimal point.
    // The word before the number is expected, although the offset lies in the middle of it.
    EXPECT_EQ(text()->textBeforeOffset(so + 3, QAccessible::WordBoundary, &start, &end), "，所以");
}

// Follows one recording through inserting, replacing, appending and clearing. Each change must
// arrive as exactly one event of the right kind, with the position and text a reader needs to
// speak it.
TEST_F(ScreenReaderAtTheEstimation, IsToldOfEachReportAndOfWhatAFileBrings) {
    AccessibleEventRecording recording;
    estimate("2", "2");
    const QString first = text()->text(0, text()->characterCount());
    estimate("10", "3");
    const auto inserted = recording.of(QAccessible::TextInserted, estimation.results);
    ASSERT_EQ(inserted.size(), 2u);
    // The area was empty, so the first report goes in at 0. The second goes in at the old length
    // and starts with a line feed, which is why the caret check below adds 1 to land on the
    // separator.
    EXPECT_EQ(inserted[0].position, 0);
    EXPECT_EQ(inserted[0].inserted, first);
    EXPECT_EQ(inserted[1].position, first.size());
    EXPECT_EQ(inserted[1].inserted, text()->text(static_cast<int>(first.size()), text()->characterCount()));
    EXPECT_TRUE(inserted[1].inserted.startsWith(QStringLiteral("\n") + kReportSeparator));
    // The caret waits at the new report, where the reader starts on entering the area.
    EXPECT_EQ(text()->cursorPosition(), first.size() + 1);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("a.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Windows line ends on purpose: the area turns each pair into a single line feed, so these six
    // bytes count as five characters in the positions below.
    file.write("ab\r\ncd");
    file.close();
    recording.clear();
    app.dialogs.fileAnswers = {path};
    estimation.readResults();
    // Reading a file replaces the whole text and is told as one update carrying both old and new
    // text. The later counts of one insertion and one removal also show that it was not reported
    // as those, since the recording is not cleared in between.
    const auto updated = recording.of(QAccessible::TextUpdated, estimation.results);
    ASSERT_EQ(updated.size(), 1u);
    EXPECT_EQ(updated[0].position, 0);
    EXPECT_EQ(updated[0].inserted, "ab\ncd");
    EXPECT_TRUE(updated[0].removed.startsWith(kReportSeparator));
    app.dialogs.fileAnswers = {path};
    estimation.appendResults();
    const auto added = recording.of(QAccessible::TextInserted, estimation.results);
    ASSERT_EQ(added.size(), 1u);
    // The text "ab\ncd" has five characters, so the addition starts at 5, and its leading line
    // feed keeps the two contents on separate lines.
    EXPECT_EQ(added[0].position, 5);
    EXPECT_EQ(added[0].inserted, "\nab\ncd");
    estimation.clearResults();
    const auto removed = recording.of(QAccessible::TextRemoved, estimation.results);
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].removed, "ab\ncd\nab\ncd");
}

// ---- the calculator's results ------------------------------------------------------------------

TEST(AccessibleTexts, ACalculatorResultIsToldAndTheButtonPressedSaysIt) {
    App app;
    CalculatorWindow& calculator = app.windows->calculator();
    calculator.showWindow();
    AccessibleEventRecording recording;
    focus(calculator.nthRoot.operand);
    type(calculator.nthRoot.operand, QStringLiteral("-8"));
    focus(calculator.nthRoot.second);
    type(calculator.nthRoot.second, QStringLiteral("3"));
    // Drops the events caused by typing, so that what follows comes from the click alone.
    recording.clear();
    click(calculator.nthRoot.button);
    ASSERT_EQ(calculator.nthRoot.result->text(), "-2");

    // The field tells of its new text; the focus is on the button, which a reader speaks
    // again when its description changes.
    std::vector<QString> fieldTexts;
    for (const auto& event : recording.events())
        if (event.object == calculator.nthRoot.result && !event.inserted.isEmpty())
            fieldTexts.push_back(event.inserted);
    EXPECT_EQ(fieldTexts, std::vector<QString>{"-2"});
    EXPECT_EQ(recording.of(QAccessible::DescriptionChanged, calculator.nthRoot.button).size(), 1u);
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(calculator.nthRoot.button);
    EXPECT_EQ(button->text(QAccessible::Description), "开方根计算 开方根：-2");
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(calculator.nthRoot.result);
    EXPECT_EQ(field->text(QAccessible::Value), "-2");

    // A warning leaves the result as it was, and says nothing of it.
    recording.clear();
    focus(calculator.nthRoot.second);
    // Character 8 is a backspace. The field holds the single digit 3, so one is enough to empty it
    // and bring up the warning.
    type(calculator.nthRoot.second, QString(QChar(8)));
    click(calculator.nthRoot.button);
    EXPECT_EQ(app.dialogs.last().text, "根指数不能为空！");
    EXPECT_TRUE(recording.of(QAccessible::TextUpdated, calculator.nthRoot.result).empty());
    EXPECT_TRUE(recording.of(QAccessible::DescriptionChanged, calculator.nthRoot.button).empty());
}

// The warning box itself is an alert, which a screen reader reads out as it appears.
TEST(AccessibleTexts, AWarningBoxIsAnAlert) {
    // Declared before the box so that it outlives it: locals are destroyed in reverse order.
    QWidget parent;
    AccessibleEventRecording recording;
    const auto box = makeMessageBox(&parent, MessageIcon::Warning, QStringLiteral("警告"),
                                    QStringLiteral("被开方数不能为空！"), QMessageBox::Ok);
    // Shown without running a modal loop, so the test goes on at once. The recording is already
    // active because the alert is sent as the box appears.
    box->show();
    EXPECT_EQ(recording.of(QAccessible::Alert, box.get()).size(), 1u);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(box.get())->role(), QAccessible::AlertMessage);
    box->hide();
}

// ---- the pictures ------------------------------------------------------------------------------

TEST(AccessibleTexts, TheChartNamesItsSeriesAndFollowsEachEdit) {
    App app;
    RecorderWindow& power = app.windows->powerRecorder();
    power.showWindow();
    RecordTable& table = power.table();
    // Five rows, of which four are filled. The row with x as its base cannot be drawn and is
    // counted as such; the empty fifth row is not mentioned in the description.
    table.setRowCount(5);
    const char* rows[][3] = {{"2", "2", "4"}, {"3", "2", "9"}, {"2", "3", "8"}, {"x", "2", "1"}};
    for (int row = 0; row < 4; ++row)
        for (int column = 1; column <= 3; ++column)
            table.setCell(column, row + 1, rows[row][column - 1]);
    power.tableChanged();
    power.document().properties.title = "实验一";
    power.refreshPanels(ShownPart::TitleLine);
    trigger(&power, "showchart");
    ChartWindow& chart = *power.chart();
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(chart.view);
    EXPECT_EQ(view->role(), QAccessible::Graphic);
    EXPECT_EQ(view->text(QAccessible::Name), "图表");
    EXPECT_EQ(view->text(QAccessible::Description).toStdString(),
              "实验一。横轴：底数，线性刻度，2至3。纵轴：幂，线性刻度，4至9。指数 2：2行，指数 3：1行。"
              "没有画出的行：1行（没有结果，或有不是数的格）。");

    AccessibleEventRecording recording;
    table.setCell(3, 4, "16");
    table.setCell(1, 4, "2");
    table.setCell(2, 4, "4");
    // Announces the row once, after all three cells are set, and the description changes once. Row
    // 4 becomes 2, 4, 16: the vertical range grows from 4–9 to 4–16, exponent 4 gets its own
    // series, and the sentence about undrawn rows disappears.
    power.rowEdited(4);
    EXPECT_EQ(recording.of(QAccessible::DescriptionChanged, chart.view).size(), 1u);
    EXPECT_EQ(view->text(QAccessible::Description).toStdString(),
              "实验一。横轴：底数，线性刻度，2至3。纵轴：幂，线性刻度，4至16。指数 2：2行，指数 3：1行，"
              "指数 4：1行。");
    chart.logYBox->setChecked(true);
    EXPECT_TRUE(view->text(QAccessible::Description).contains(QStringLiteral("纵轴：幂，对数刻度，4至16。")));
}

// An even index gives a positive and a negative root, each with its own steps; the cube root of
// -10 has one. Negative brackets are written from the larger bound to the smaller, as in -2>x>-3.
TEST(AccessibleTexts, TheSqueezePictureSaysEachStepsBracket) {
    App app;
    EstimationWindow& estimation = built(app.windows->estimation());
    estimation.appendToResults(estimateRoot({"2", "2", "0.1"}));
    estimation.appendToResults(estimateRoot({"-10", "3", "0.1"}));
    estimation.showSqueezePicture(0);
    QAccessibleInterface* picture =
        QAccessible::queryAccessibleInterface(estimation.squeezePicture()->picture);
    EXPECT_EQ(picture->role(), QAccessible::Graphic);
    EXPECT_EQ(picture->text(QAccessible::Description).toStdString(),
              "x^2=2。如果x为正数：第1步：1<x<2；第2步：1.4<x<1.5；第3步：1.41<x<1.42。x≈1.4142135623731。"
              "如果x为负数：第1步：-1>x>-2；第2步：-1.4>x>-1.5；第3步：-1.41>x>-1.42。x≈-1.4142135623731。");
    AccessibleEventRecording recording;
    // The argument is a position in the results text, so the last character selects the second
    // report. The same picture widget is reused: `picture`, fetched before this call, gives the
    // new description.
    estimation.showSqueezePicture(estimation.resultsModel().text().size() - 1);
    EXPECT_EQ(recording.of(QAccessible::DescriptionChanged, estimation.squeezePicture()->picture).size(), 1u);
    EXPECT_EQ(picture->text(QAccessible::Description).toStdString(),
              "x^3=-10。第1步：-2>x>-3；第2步：-2.1>x>-2.2；第3步：-2.15>x>-2.16。x≈-2.15443469003188。");
}

// ---- the keyboard ------------------------------------------------------------------------------

// The menu that opens from the keyboard, closed again at once, as the names of its items.
QStringList menuOpenedBy(const std::function<void()>& press) {
    QStringList items;
    QTimer closing;
    QObject::connect(&closing, &QTimer::timeout, [&items, &closing] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* item : menu->actions())
                items << item->objectName();
            menu->close();
            // Stopped after the first menu, so that its items are not collected twice.
            closing.stop();
        }
    });
    closing.start(10);
    press();
    QTest::qWait(20);
    return items;
}

TEST(AccessibleTexts, ContextMenusOpenFromTheKeyboard) {
    App app;
    EstimationWindow& estimation = app.windows->estimation();
    estimation.showWindow();
    estimation.appendToResults(estimateRoot({"2", "2", "0.1"}));
    const QStringList resultsItems{"edit-copy", "", "select-all", "", "squeezepicture"};
    EXPECT_EQ(menuOpenedBy([&] {
                  focus(estimation.results);
                  QTest::keyClick(estimation.results, Qt::Key_F10, Qt::ShiftModifier);
              }),
              resultsItems);
    EXPECT_EQ(menuOpenedBy([&] { pressMenuKey(estimation.results); }), resultsItems);

    RecorderWindow& power = app.windows->powerRecorder();
    power.showWindow();
    // Model indexes count from 0, so this is the third row and second column. The menu must open
    // over this cell and not at the mouse.
    recordGrid(power)->setCurrentIndex(recordGrid(power)->model()->index(2, 1));
    focus(recordGrid(power));
    QTest::keyClick(recordGrid(power), Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(gridMenu(power)->isVisible());
    // At the current cell.
    const QRect cell = recordGrid(power)->visualRect(recordGrid(power)->currentIndex());
    // The cell's rectangle is in viewport coordinates and the menu's position is on the screen, so
    // the corner is mapped before comparing.
    EXPECT_TRUE(QRect(recordGrid(power)->viewport()->mapToGlobal(cell.topLeft()), cell.size())
                    .contains(gridMenu(power)->pos()));
    // Hidden first, so that the visibility check after the menu key proves a new opening.
    gridMenu(power)->hide();
    pressMenuKey(recordGrid(power));
    EXPECT_TRUE(gridMenu(power)->isVisible());
    gridMenu(power)->hide();
}

TEST(AccessibleTexts, TabGoesFromTheChartIntoItsBoxes) {
    App app;
    RecorderWindow& power = app.windows->powerRecorder();
    power.showWindow();
    power.table().setCell(1, 1, "2");
    power.table().setCell(2, 1, "2");
    power.table().setCell(3, 1, "4");
    power.table().setCell(1, 2, "30");
    power.table().setCell(2, 2, "2");
    power.table().setCell(3, 2, "900");
    power.tableChanged();
    trigger(&power, "showchart");
    ChartWindow& chart = *power.chart();
    // Tab passes over disabled boxes, so the focus order below holds only if this box is enabled
    // with the two rows entered, 2²=4 and 30²=900.
    ASSERT_TRUE(chart.logXBox->isEnabled());
    focus(chart.view);
    EXPECT_TRUE(chart.view->hasFocus());
    // Keys go to whichever widget has the focus, as from a real keyboard, so each step depends on
    // where the one before it ended.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), chart.logXBox);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), chart.logYBox);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(chart.logYBox->isChecked());
}

} // namespace
} // namespace vantrel
