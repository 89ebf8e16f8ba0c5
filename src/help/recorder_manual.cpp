/*
 * Lays out a manual in two columns under a heading and an unframed introduction. Both columns
 * start at the same fixed top and then run independently: within each, a section takes its top
 * from the frame above it, so sections are created from top to bottom. The texts are already
 * broken into lines by hand, since the labels neither wrap nor grow.
 */
#include "help/recorder_manual.h"

#include "help/help_page.h"

#include <QGroupBox>

namespace vantrel {

using namespace help;

namespace {

constexpr int kWidth = 984;
// The left column is the taller and decides this value: its last section ends at 751, 7 pixels
// above the bottom. The right column ends at 617 and has room for more.
constexpr int kHeight = 758;
// The introduction's three lines run from 34 to 34 + 3 × 17 = 85, which leaves 5 pixels before the
// sections. A fourth line there would need this value raised by 17.
constexpr int kSectionsTop = 90;
constexpr Column kIntro{24, kWidth - 48};
// Ends at 8 + 660 = 668, 8 pixels short of the right column.
constexpr Column kLeft{8, 660};
// The width is what remains up to a margin of 8: 984 - 8 - 676 = 300. The 676 stands twice and has
// to change in both places.
constexpr Column kRight{676, kWidth - 8 - 676};

// Makes a whole line bold and navy. This differs from led, which colours only the words at the
// start of a line.
Line lead(const QString& text) {
    return boldInk(Ink::Navy, text);
}
Line note(const QString& text) {
    return inked(Ink::Red, text);
}

} // namespace

RecorderManual::RecorderManual(UserDialogs& dialogs)
    : PageWindow(dialogs, QStringLiteral("乘方记录器与开方记录器使用手册 - 软件使用帮助 - Vantrel V1.2"),
                 QSize(kWidth, kHeight)) {}

void RecorderManual::buildPage(QWidget* page) {
    // The heading's "于" is how the manual has always been titled; the caption says "与".
    heading(page, QStringLiteral("乘方记录器于开方记录器使用手册"), 6, kWidth);
    // The introduction has no frame that the columns could measure, so their common top is a
    // constant; the order of these three calls does not affect the positions.
    createIntroduction(page);
    createLeftColumn(page);
    createRightColumn(page);
}

void RecorderManual::createIntroduction(QWidget* page) {
    // Each plain() is one line on the page. Adjacent literals inside one QStringLiteral are joined
    // by the compiler, so a break between them in the source is not a break on the page.
    placeLines(
        page,
        {plain(QStringLiteral("“乘方记录器”和“开方记录器”各提供了一个表格，分别用于记录乘方和开方。在乘方记录"
                              "器中输入底数和指数，即可自动得出幂；在开方记录器中输入被开方数和根指数，")),
         plain(QStringLiteral("即可自动得出开方根。您可以设置表格的格式，以及记录的属性（标题、主题、作者、简"
                              "介），还可以将表格保存为扩展名为cfini(乘方记录文件)、kfini(开方记录文件)或")),
         plain(QStringLiteral(
             "ini(数据文件)的文件。此外，乘方记录器和开方记录器还提供了批量输入数据的功能。"))},
        kIntro, 34);
}

void RecorderManual::createLeftColumn(QWidget* page) {
    // Three lines give a height of 24 + 3 × 17 + 5 = 80, so this frame runs from 90 to 170 and the
    // next one starts at 173. Adding a line here moves the whole column below it down by 17.
    QGroupBox* entering = placeSection(
        page, QStringLiteral("输入数据与更改数据"),
        {lead(QStringLiteral("在乘方记录器和开方记录器中，输入数据、更改数据的方式有以下2种：")),
         plain(QStringLiteral("1、单击表格内的指定单元格，使用键盘即可输入数据。   "
                              "2、连续点击表格内的指定单元格三次，即可进入编辑状态。")),
         note(QStringLiteral(
             "注意：乘方记录器中的幂和开方记录器中的开方根由软件自动生成，您不必在这两列中输入数据。"))},
        kLeft, kSectionsTop);
    QGroupBox* clearing =
        placeSection(page, QStringLiteral("清除所有数据"),
                     {plain(QStringLiteral("如果您需要清除所有数据，但不希望表格行被删除，那么，您可以选择“记"
                                           "录”菜单栏的“清除”，即可清除所有数据。"))},
                     kLeft, nextTop(entering));
    // The tallest section of this column: eight lines make it 24 + 8 × 17 + 5 = 165 high, from 222
    // to 387.
    QGroupBox* rows = placeSection(
        page, QStringLiteral("添加和删除行"),
        {lead(QStringLiteral("在乘方记录器和开方记录器的表格中，默认有9行，如果您不需要这么多行，或者您认为这"
                             "么多行不够，您可以")),
         lead(QStringLiteral("通过以下5种方式更改行数：")),
         plain(QStringLiteral(
             "1、添加一行：选择“行”菜单栏的“添加一行”，即可在选中的单元格所在行的上方添加一行。")),
         plain(QStringLiteral("2、删除一行：选择“行”菜单栏的“删除一行”，即可删除选中的单元格所在的行。")),
         plain(QStringLiteral("3、删除所有行：选择“行”菜单栏的“删除所有行”（或按Alt+D），即可删除所有行。")),
         plain(QStringLiteral("4、添加多行：选择“行”菜单栏的“添加多行”，在对话框内输入要添加的行数和开始位置"
                              "，即可在其上方添加多行。")),
         plain(QStringLiteral("5、删除多行：选择“行”菜单栏的“删除多行”，在对话框内输入开始位置和结束位置，即"
                              "可删除其间的所有行。")),
         note(QStringLiteral("注意：在指定行被删除之后，行内的数据将会被删除且无法恢复。"))},
        kLeft, nextTop(clearing));
    QGroupBox* sizes = placeSection(
        page, QStringLiteral("更改行高和列宽"),
        {plain(QStringLiteral(
             "选择“格式”菜单栏的“设置行高”（或按Alt+R），然后在对话框内输入行高，点击确定即可更改行高。")),
         plain(QStringLiteral("选择“格式”菜单栏的“设置列宽”（或按Alt+"
                              "C），然后在对话框内输入编号列、底数列、指数列和幂列的列宽")),
         plain(QStringLiteral(
             "（开方记录器中为编号列、被开方数列、根指数列和开方根列），点击确定即可更改列宽。"))},
        kLeft, nextTop(rows));
    // The two instructions share one line, kept apart by spaces inside the literal. Splitting them
    // into two lines would add 17 pixels, more than the 7 left at the bottom of the page.
    QGroupBox* numbers =
        placeSection(page, QStringLiteral("显示编号和隐藏编号"),
                     {lead(QStringLiteral(
                          "表格默认会显示编号，如果您不需要编号，或者在隐藏了编号之后又想显示编号，那么：")),
                      plain(QStringLiteral("选择“格式”菜单栏的“隐藏编号”，即可隐藏编号。    "
                                           "选择“格式”菜单栏的“显示编号”，即可显示编号。"))},
                     kLeft, nextTop(sizes));
    QGroupBox* table = placeSection(
        page, QStringLiteral("更改表格高度和表格宽度"),
        {lead(QStringLiteral("如果默认的表格高度或表格宽度不足够于显示您输入的数据，那么，您可以通过以下方式"
                             "更改表格高度或宽度：")),
         plain(
             QStringLiteral("选择“格式”菜单栏的“设置表格高度”，然后在对话框内输入表格高度，点击确定即可。")),
         plain(
             QStringLiteral("选择“格式”菜单栏的“设置表格宽度”，然后在对话框内输入表格宽度，点击确定即可。"))},
        kLeft, nextTop(numbers));
    QGroupBox* defaults =
        placeSection(page, QStringLiteral("恢复到默认格式"),
                     {plain(QStringLiteral("如果您需要将表格恢复到默认格式，那么，您可以选择“格式”菜单栏的“恢"
                                           "复默认格式”，即可恢复到默认格式。"))},
                     kLeft, nextTop(table));
    // The last section of the column needs no variable, as nothing is placed below it. It starts
    // at 671 and, 80 high, ends at 751.
    placeSection(page, QStringLiteral("添加以保存的记录"),
                 {plain(QStringLiteral("选择“记录”菜单栏的“添加”，选择要打开的记录文件("
                                       "文件扩展名可以为cfini、kfini或ini)，软件将询问您")),
                  plain(QStringLiteral("是否应用此文件的格式：选择“确定”，表格的格式将更改为此文件的格式；选"
                                       "择“取消”，表格的格式保持不")),
                  plain(QStringLiteral("变。然后，此文件内的记录将被添加到表格中原有记录的下面。"))},
                 kLeft, nextTop(defaults));
}

void RecorderManual::createRightColumn(QWidget* page) {
    // Lines in this column have 300 - 2 × 10 = 280 pixels, against 640 in the left one, so the
    // same kind of sentence is cut into shorter pieces. Ten of them make this frame 199 high, from
    // 90 to 289.
    QGroupBox* batch = placeSection(page, QStringLiteral("批量输入数据"),
                                    {plain(QStringLiteral("1、选择“数据”菜单栏的“批量添加值”，在对话")),
                                     plain(QStringLiteral("框内输入要添加的值、开始行、结束行以及添加值")),
                                     plain(QStringLiteral("的列，即可在多个单元格中添加同一个值。")),
                                     plain(QStringLiteral("2、选择“数据”菜单栏的“递增添加值”，在对话")),
                                     plain(QStringLiteral("框内输入基数、递增值、开始行、结束行以及添加")),
                                     plain(QStringLiteral("值的列，即可在多个单元格中添加递增的值。")),
                                     plain(QStringLiteral("3、选择“数据”菜单栏的“批量添加随机数”，在")),
                                     plain(QStringLiteral("对话框内输入随机数的范围（最大值和最小值）、")),
                                     plain(QStringLiteral("精确度、开始行、结束行以及添加随机数的列，即")),
                                     plain(QStringLiteral("可在多个单元格中添加随机数。"))},
                                    kRight, kSectionsTop);
    // Three plain lines and the red note count alike for the height: 24 + 4 × 17 + 5 = 97, which
    // ends the frame at 389.
    QGroupBox* properties = placeSection(
        page, QStringLiteral("更改属性"),
        {plain(QStringLiteral("选择“文件”菜单栏的“属性”，在对话框内输入标")),
         plain(QStringLiteral("题、主题、作者和简介（均可为空），点击“确定”")),
         plain(QStringLiteral("即可。")), note(QStringLiteral("注意：更改后的简介将会显示在状态栏内。"))},
        kRight, nextTop(batch));
    QGroupBox* saving = placeSection(page, QStringLiteral("保存记录"),
                                     {plain(QStringLiteral("选择“文件”菜单栏的“保存”，选择文件名和文件")),
                                      plain(QStringLiteral("类型，即可保存记录。建议您选择cfini或kfini文件")),
                                      plain(QStringLiteral("类型，以免记录被误改。"))},
                                     kRight, nextTop(properties));
    QGroupBox* reading = placeSection(page, QStringLiteral("读取已保存记录"),
                                      {plain(QStringLiteral("选择“文件”菜单栏的“打开”，选择要打开的记录")),
                                       plain(QStringLiteral("文件，文件内的记录将被读取到表格中，表格的格")),
                                       plain(QStringLiteral("式也将更改为此文件的格式。"))},
                                      kRight, nextTop(saving));
    // This closing tip has no frame. Its column is moved in by 10 on each side, to 686 and a width
    // of 280, so that its text lines up with the text inside the frames above. It starts 8 pixels
    // further down than a section would, at 558 + 8 = 566.
    placeLines(page,
               {inked(Ink::Blue, QStringLiteral("提示：乘方记录或开方记录的基本信息（表格行")),
                inked(Ink::Blue, QStringLiteral("数、高度、宽度，行高，列宽、简介）均显示在")),
                inked(Ink::Blue, QStringLiteral("乘方记录器和开方记录器下方的状态栏内。"))},
               {kRight.left + 10, kRight.width - 20}, nextTop(reading) + 8);
}

} // namespace vantrel
