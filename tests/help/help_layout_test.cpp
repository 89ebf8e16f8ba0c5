// The help pages' static content: the exact texts, fonts and inks, and that every line fits
// where it is placed.
#include "help/estimation_manual.h"
#include "help/help_window.h"
#include "help/link_label.h"
#include "help/recorder_manual.h"
#include "support/ui_driver.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <gtest/gtest.h>

namespace vantrel {
namespace {

using namespace testing;

// The enumerators index HelpPages::pages, and the headings array of the font test follows the same
// order, so all three must change together.
enum Page { Help, EstimationManual, RecorderManual };

// Gives each test the three help pages, already shown. The array takes its pointers from app, so
// app has to stay declared before it.
struct HelpPages : ::testing::Test {
    App app;
    WindowBase* pages[3] = {&app.windows->help(), &app.windows->estimationManual(),
                            &app.windows->recorderManual()};

    // The help window has no page until its first showing, so the labels that the tests search for
    // would be missing without this step.
    void SetUp() override {
        for (WindowBase* page : pages)
            page->showWindow();
    }
};

// What a reader sees of a label: its words, without the markup of a coloured lead.
QString words(const QLabel* label) {
    return label->textFormat() == Qt::RichText ? label->accessibleName() : label->text();
}

// Compares the whole text of one label, so a sentence split over two labels has to be looked up
// piece by piece. Returns null when nothing matches, which callers check before using the result.
const QLabel* labelShowing(const QWidget* page, const QString& text) {
    for (const QLabel* label : page->findChildren<QLabel*>())
        if (words(label) == text) return label;
    return nullptr;
}

const QGroupBox* sectionTitled(const QWidget* page, const QString& caption) {
    for (const QGroupBox* box : page->findChildren<QGroupBox*>())
        if (box->title() == caption) return box;
    return nullptr;
}

// Serves for both label texts and section captions; the text is UTF-8 and is converted where it is
// compared.
struct Shown {
    Page page;
    const char* text;
};

// Each entry is one complete label, including its spacing and the place where the sentence breaks
// onto the next label. Rewording a page or moving a line break means changing the entry here too.
// The check runs one way: it finds missing texts, but a label that is not listed passes unnoticed.
TEST_F(HelpPages, ShowTheirTextsWordForWord) {
    const Shown lines[] = {
        {Help, "软件使用帮助"},
        {Help, "Vantrel是一款操作简单、使用便捷的乘方和开方的计算软件，支持快速计算平方、开"},
        {Help, "方、乘方、平方根、立方根、开方根，并提供了三项特色功能：乘方记录器、开方记录器和开"},
        {Help, "方估算，这三项应用可通过“工具”菜单栏打开。"},
        {Help, "“开方估算”通过夹逼法求出根为无理数的误差小于一定量的近似值，并提供了估算步骤。"},
        {Help, "乘方记录器与开方记录器使用手册"},
        {Help, "开方估算使用手册"},
        {EstimationManual, "开方估算使用手册"},
        {EstimationManual, "“开方估算”通过夹逼法求出根为无理数的误差小于一定量的近似值，并提供了估算步骤。"},
        {EstimationManual, "估算步骤：输入被开方数、次数，以及误差小于多少，然后点击“开始估算”进行估算。"},
        {EstimationManual, "清除估算结果：选择“估算结果”菜单栏的“清除”即可清除所有估算结果。"},
        {EstimationManual,
         "保存估算结果：选择“估算结果”菜单栏的“保存”可将所有估算结果保存至rtresult或txt文件中。"},
        {EstimationManual, "读取估算结果：选择“估算结果”菜单栏的“读取”，选择要打开的文件("
                           "文件扩展名可以为rtresult或txt)，即可将"},
        {EstimationManual, "文件内的估算结果放置在当前的估算结果中，但原有的估算结果将会被覆盖。"},
        {EstimationManual, "文件内的估算结果添加到当前的估算结果的下面。"},
        {EstimationManual, "什么是rtresult？"},
        {EstimationManual, "rtresult是本软件为了保存估算结果，避免估算结果被用户误改而设置的扩展名。本软件不"
                           "能作为此扩展名文件的打开方"},
        {EstimationManual, "式，如需打开，请选择“开方估算”菜单栏的“读取”或“添加”。"},
        {RecorderManual, "乘方记录器于开方记录器使用手册"},
        {RecorderManual, "在乘方记录器和开方记录器中，输入数据、更改数据的方式有以下2种："},
        {RecorderManual, "1、单击表格内的指定单元格，使用键盘即可输入数据。   "
                         "2、连续点击表格内的指定单元格三次，即可进入编辑状态。"},
        {RecorderManual,
         "注意：乘方记录器中的幂和开方记录器中的开方根由软件自动生成，您不必在这两列中输入数据。"},
        {RecorderManual, "如果您需要清除所有数据，但不希望表格行被删除，那么，您可以选择“记录”菜单栏的“清除”"
                         "，即可清除所有数据。"},
        {RecorderManual,
         "在乘方记录器和开方记录器的表格中，默认有9行，如果您不需要这么多行，或者您认为这么多行不够，您可以"},
        {RecorderManual, "通过以下5种方式更改行数："},
        {RecorderManual, "注意：在指定行被删除之后，行内的数据将会被删除且无法恢复。"},
        {RecorderManual, "表格默认会显示编号，如果您不需要编号，或者在隐藏了编号之后又想显示编号，那么："},
        {RecorderManual,
         "选择“格式”菜单栏的“隐藏编号”，即可隐藏编号。    选择“格式”菜单栏的“显示编号”，即可显示编号。"},
        {RecorderManual, "如果默认的表格高度或表格宽度不足够于显示您输入的数据，那么，您可以通过以下方式更改"
                         "表格高度或宽度："},
        {RecorderManual, "选择“格式”菜单栏的“设置表格高度”，然后在对话框内输入表格高度，点击确定即可。"},
        {RecorderManual, "选择“格式”菜单栏的“设置表格宽度”，然后在对话框内输入表格宽度，点击确定即可。"},
        {RecorderManual, "如果您需要将表格恢复到默认格式，那么，您可以选择“格式”菜单栏的“恢复默认格式”，即可"
                         "恢复到默认格式。"},
        {RecorderManual, "注意：更改后的简介将会显示在状态栏内。"},
        {RecorderManual, "提示：乘方记录或开方记录的基本信息（表格行"},
        {RecorderManual, "数、高度、宽度，行高，列宽、简介）均显示在"},
        {RecorderManual, "乘方记录器和开方记录器下方的状态栏内。"},
    };
    // EXPECT rather than ASSERT lets one run report every missing text.
    for (const Shown& line : lines)
        EXPECT_NE(labelShowing(pages[line.page], QString::fromUtf8(line.text)), nullptr) << line.text;

    const Shown captions[] = {
        {Help, "软件简介"},
        {Help, "什么是“乘方记录器”？什么是“开方记录器”？"},
        {Help, "什么是“开方估算”？"},
        {EstimationManual, "估算方法"},
        {EstimationManual, "管理估算结果"},
        {EstimationManual, "扩展名说明"},
        {RecorderManual, "输入数据与更改数据"},
        {RecorderManual, "清除所有数据"},
        {RecorderManual, "添加和删除行"},
        {RecorderManual, "更改行高和列宽"},
        {RecorderManual, "显示编号和隐藏编号"},
        {RecorderManual, "更改表格高度和表格宽度"},
        {RecorderManual, "恢复到默认格式"},
        {RecorderManual, "添加以保存的记录"},
        {RecorderManual, "批量输入数据"},
        {RecorderManual, "更改属性"},
        {RecorderManual, "保存记录"},
        {RecorderManual, "读取已保存记录"},
    };
    for (const Shown& caption : captions)
        EXPECT_NE(sectionTitled(pages[caption.page], QString::fromUtf8(caption.text)), nullptr)
            << caption.text;
}

// Compares the room each text asks for with the room it was given, so a longer text or a larger
// font shows up here before it is cut off on screen.
TEST_F(HelpPages, EveryLineFitsItsPlaceAndEverySectionFitsTheWindow) {
    for (WindowBase* page : pages) {
        const QRect client = page->client()->rect();
        for (const QLabel* label : page->findChildren<QLabel*>()) {
            const QString text = words(label);
            // Picture labels have no text to measure, but they still have to lie within their
            // parent below.
            if (label->pixmap().isNull()) {
                EXPECT_LE(label->sizeHint().width(), label->width()) << text.toStdString();
                EXPECT_LE(label->fontMetrics().height(), label->height()) << text.toStdString();
            }
            // A label's geometry is in its parent's coordinates, so it is held against the
            // parent's own rectangle and not the window's.
            EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry())) << text.toStdString();
        }
        for (const QGroupBox* box : page->findChildren<QGroupBox*>()) {
            // The box's geometry is relative to its parent, so this comparison with the client
            // area presumes a box placed directly in it.
            EXPECT_TRUE(client.contains(box->geometry())) << box->title().toStdString();
            // Keeps 20 pixels of the width free of the caption: a box 200 wide may carry a title
            // of at most 180.
            EXPECT_LE(box->fontMetrics().horizontalAdvance(box->title()), box->width() - 20)
                << box->title().toStdString();
            for (const QGroupBox* other : page->findChildren<QGroupBox*>()) {
                if (other != box) {
                    // Boxes may touch but not share a pixel. Each pair is visited twice, once from
                    // either side, so an overlap is reported under both titles.
                    EXPECT_FALSE(box->geometry().intersects(other->geometry())) << box->title().toStdString();
                }
            }
        }
    }
}

// One label per page, picked out by its exact text, is held to the heading font; the other text
// labels must have the body font.
TEST_F(HelpPages, HeadingsInHeitiBodyInSongtiOnWhite) {
    const char* headings[] = {"软件使用帮助", "开方估算使用手册", "乘方记录器于开方记录器使用手册"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pages[i]->palette().color(QPalette::Window), QColor(Qt::white)) << i;
        for (const QLabel* label : pages[i]->findChildren<QLabel*>()) {
            if (!label->pixmap().isNull()) continue;
            // Uses text() and not words(), so a heading changed to rich text would no longer be
            // recognised and would be judged as body text.
            const bool isHeading = label->text() == QString::fromUtf8(headings[i]);
            EXPECT_EQ(label->font().family(), isHeading ? QStringLiteral("黑体") : QStringLiteral("宋体"))
                << words(label).toStdString();
            // pixelSize() is -1 for a font sized in points, so this also requires the pages to
            // size their fonts in pixels.
            EXPECT_EQ(label->font().pixelSize(), isHeading ? 16 : 12) << words(label).toStdString();
        }
    }
}

// Reads the colour from the palette. A colour written in a label's markup does not appear here,
// which is why the coloured lead is checked through its text instead.
QColor ink(const QWidget* widget) {
    return widget->palette().color(QPalette::WindowText);
}

TEST_F(HelpPages, InksFollowTheDesign) {
    const QColor maroon(0x80, 0, 0), teal(0, 0x80, 0x80), navy(0, 0, 0x80), red(0xFF, 0, 0),
        purple(0x80, 0, 0x80), blue(0, 0, 0xFF);
    for (const QGroupBox* box : pages[Help]->findChildren<QGroupBox*>()) {
        // Frames without a caption have no ink to judge.
        if (box->title().isEmpty()) continue;
        EXPECT_EQ(ink(box), maroon) << box->title().toStdString();
        EXPECT_TRUE(box->font().bold()) << box->title().toStdString();
    }
    for (const QLabel* label : pages[Help]->findChildren<QLabel*>()) {
        // The address comes from HelpWindow itself, so the test follows when it changes.
        if (words(label).contains(HelpWindow::contactAddress())) {
            EXPECT_EQ(ink(label), purple);
            // Qt hands a parent's font down to its children, so a bold group box makes its labels
            // bold too unless they set their own weight.
            EXPECT_FALSE(label->font().bold()) << "body text inside a bold-captioned frame stays regular";
        }
    }
    const QLabel* lead = labelShowing(
        pages[EstimationManual],
        QStringLiteral("估算步骤：输入被开方数、次数，以及误差小于多少，然后点击“开始估算”进行估算。"));
    ASSERT_NE(lead, nullptr);
    // The label is found by its plain words, then its markup is searched: teal.name() fills in
    // "#008080", and the style must end directly before the lead words, so colour and weight are
    // tied to that part of the line.
    EXPECT_TRUE(
        lead->text().contains(QStringLiteral("color:%1;font-weight:bold\">估算步骤：").arg(teal.name())));
    const QLabel* extension = labelShowing(pages[EstimationManual], QStringLiteral("什么是rtresult？"));
    ASSERT_NE(extension, nullptr);
    EXPECT_EQ(ink(extension), maroon);

    // The last row is an ordinary line, there to show that plain text stays black and regular
    // beside the coloured ones.
    const struct {
        const char* text;
        QColor colour;
        bool bold;
    } recorderLines[] = {
        {"通过以下5种方式更改行数：", navy, true},
        {"注意：在指定行被删除之后，行内的数据将会被删除且无法恢复。", red, false},
        {"提示：乘方记录或开方记录的基本信息（表格行", blue, false},
        {"如果您需要清除所有数据，但不希望表格行被删除，那么，您可以选择“记录”菜单栏的“清除”，即可清除所有数"
         "据。",
         Qt::black, false},
    };
    for (const auto& line : recorderLines) {
        const QLabel* label = labelShowing(pages[RecorderManual], QString::fromUtf8(line.text));
        // The label is dereferenced next, so a missing one ends the test here and the remaining
        // rows go unchecked.
        ASSERT_NE(label, nullptr) << line.text;
        EXPECT_EQ(ink(label), line.colour) << line.text;
        EXPECT_EQ(label->font().bold(), line.bold) << line.text;
    }
}

TEST_F(HelpPages, LinksShowAPictureAndAHandPointer) {
    auto& help = app.windows->help();
    for (const help::LinkLabel* link : {help.recorderManualLink, help.estimationManualLink}) {
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
        int pictures = 0;
        for (const QLabel* label : help.client()->findChildren<QLabel*>()) {
            if (label->pixmap().isNull()) continue;
            // A picture belongs to the link when it ends fewer than 8 pixels before the link
            // starts and their centres differ by at most 2 pixels in height. As right() is the
            // last pixel inside, a picture at x = 10 and 14 wide ends at 23, so a link at 30
            // passes and one at 31 does not.
            const bool beforeLink = label->geometry().right() < link->x() &&
                                    link->x() - label->geometry().right() < 8 &&
                                    qAbs(label->geometry().center().y() - link->geometry().center().y()) <= 2;
            if (!beforeLink) continue;
            ++pictures;
            EXPECT_EQ(label->size(), QSize(14, 14));
            // Measured in logical pixels, so a 28 by 28 pixmap with a device pixel ratio of 2 also
            // passes.
            EXPECT_EQ(label->pixmap().deviceIndependentSize(), QSizeF(14, 14));
        }
        // Exactly one: zero means the link lost its picture, and two would mean that pictures
        // crowd the same spot.
        EXPECT_EQ(pictures, 1) << link->text().toStdString();
    }
    EXPECT_LT(help.recorderManualLink->y(), help.estimationManualLink->y());
}

TEST_F(HelpPages, ScreenReadersHearWordsNotMarkupAndCanFollowTheLinks) {
    auto& help = app.windows->help();
    for (const help::LinkLabel* link : {help.recorderManualLink, help.estimationManualLink}) {
        // The query takes a non-const object, hence the cast; the link is only read through the
        // interface.
        QAccessibleInterface* reader =
            QAccessible::queryAccessibleInterface(const_cast<help::LinkLabel*>(link));
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->text(QAccessible::Name), link->text());
        EXPECT_EQ(reader->role(), QAccessible::Link);
        EXPECT_TRUE(reader->state().focusable);
    }
    QAccessibleActionInterface* press =
        QAccessible::queryAccessibleInterface(help.estimationManualLink)->actionInterface();
    ASSERT_NE(press, nullptr);
    ASSERT_TRUE(press->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // SetUp opened every page, so the manual has to be closed first; otherwise its being visible
    // afterwards would prove nothing about the press.
    app.windows->estimationManual().close();
    ASSERT_FALSE(app.windows->estimationManual().isVisible());
    press->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(app.windows->estimationManual().isVisible());
    for (WindowBase* page : pages) {
        for (QLabel* label : page->findChildren<QLabel*>()) {
            if (!label->pixmap().isNull()) continue;
            QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(label);
            ASSERT_NE(reader, nullptr);
            const QString name = reader->text(QAccessible::Name);
            EXPECT_FALSE(name.isEmpty());
            // A "<" in the name would mean that tags reach the screen reader, as happens when a
            // rich text label has no plain name of its own.
            EXPECT_FALSE(name.contains(QLatin1Char('<'))) << name.toStdString();
        }
    }
}

} // namespace
} // namespace vantrel
