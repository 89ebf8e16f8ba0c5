/*
 * Builds the main help page: a heading with two links beside it, then four framed sections in one
 * column, the last without a caption. The links open the manual windows received through
 * setManuals. Page and manuals may arrive in either order, because a link looks up its window only
 * when it is activated.
 */
#include "help/help_window.h"

#include "help/estimation_manual.h"
#include "help/help_page.h"
#include "help/link_label.h"
#include "help/recorder_manual.h"

#include <QGroupBox>
#include <QLabel>

namespace vantrel {

using namespace help;

namespace {

constexpr int kWidth = 548;
// The four sections end at 346, 8 pixels above this fixed height. A longer text needs a larger
// value here.
constexpr int kHeight = 354;
constexpr Column kColumn{8, kWidth - 16};
constexpr int kLinkLeft = 356; // both links start here, their pictures just before

help::LinkLabel* manualLink(QWidget* page, const char* name, const QString& text, int top) {
    auto* picture = new QLabel(page);
    picture->setPixmap(manualPicture());
    // The picture spans 338 to 352, which leaves 4 pixels before the link.
    picture->setGeometry(kLinkLeft - 18, top + 1, 14, 14);
    auto* link = new help::LinkLabel(text, page);
    link->setObjectName(QString::fromLatin1(name));
    // The width, 548 - 8 - 356 = 184, ends the link at 540, level with the right edge of the
    // sections.
    link->setGeometry(kLinkLeft, top, kWidth - 8 - kLinkLeft, kLinePitch);
    return link;
}

} // namespace

HelpWindow::HelpWindow(UserDialogs& dialogs)
    : PageWindow(dialogs, QStringLiteral("软件使用帮助 - Vantrel V1.2"), QSize(kWidth, kHeight)) {}

void HelpWindow::buildPage(QWidget* page) {
    heading(page, QStringLiteral("软件使用帮助"), 8, kWidth);
    createLinks(page);
    createSections(page);
}

const QString& HelpWindow::contactAddress() {
    static const QString address = QStringLiteral("orlisk@example.com");
    return address;
}

void HelpWindow::createLinks(QWidget* page) {
    recorderManualLink = manualLink(page, "Label11", QStringLiteral("乘方记录器与开方记录器使用手册"), 8);
    // The second link starts at 8 + 17 + 2 = 27 and ends at 44, just above the first section at
    // 50.
    estimationManualLink =
        manualLink(page, "Label19", QStringLiteral("开方估算使用手册"), 8 + kLinePitch + 2);
    // The lambda reads the member when the link is activated, not now, so a manual set later still
    // opens; until one is set, the link does nothing.
    connect(recorderManualLink, &LinkLabel::activated, this, command([this] {
                if (recorderManual_) recorderManual_->showWindow();
            }));
    connect(estimationManualLink, &LinkLabel::activated, this, command([this] {
                if (estimationManual_) estimationManual_->showWindow();
            }));
}

void HelpWindow::createSections(QWidget* page) {
    // From here each top follows from the frame before: 50 + 80 + 3 puts the next section at 133.
    QGroupBox* about = placeSection(
        page, QStringLiteral("软件简介"),
        {plain(QStringLiteral("Vantrel是一款操作简单、使用便捷的乘方和开方的计算软件，支持快速计算平方、开")),
         plain(QStringLiteral(
             "方、乘方、平方根、立方根、开方根，并提供了三项特色功能：乘方记录器、开方记录器和开")),
         plain(QStringLiteral("方估算，这三项应用可通过“工具”菜单栏打开。"))},
        kColumn, 50, Ink::Maroon);
    QGroupBox* recorders = placeSection(
        page, QStringLiteral("什么是“乘方记录器”？什么是“开方记录器”？"),
        {plain(QStringLiteral(
             "“乘方记录器”和“开方记录器”各提供了一个表格，分别用于记录乘方和开方。在乘方记录")),
         plain(QStringLiteral(
             "器中输入底数和指数，即可自动得出幂；在开方记录器中输入被开方数和根指数，即可自动得")),
         plain(QStringLiteral(
             "出开方根。您可以设置表格的格式，以及记录的属性（标题、主题、作者、简介），还可以将")),
         plain(QStringLiteral(
             "表格保存为扩展名为cfini(乘方记录文件)、kfini(开方记录文件)或ini(数据文件)的文件。此外，")),
         plain(QStringLiteral("乘方记录器和开方记录器还提供了批量输入数据的功能。"))},
        kColumn, nextTop(about), Ink::Maroon);
    QGroupBox* estimation =
        placeSection(page, QStringLiteral("什么是“开方估算”？"),
                     {plain(QStringLiteral(
                         "“开方估算”通过夹逼法求出根为无理数的误差小于一定量的近似值，并提供了估算步骤。"))},
                     kColumn, nextTop(recorders), Ink::Maroon);
    QGroupBox* note = placeSection(
        page, QString(),
        {inked(Ink::Purple, QStringLiteral("如果您在使用中遇到问题，或有任何意见和建议，请发送电子邮件至%1。")
                                .arg(contactAddress())),
         inked(Ink::Purple, QStringLiteral("感谢您对Vantrel的使用和支持！"))},
        kColumn, nextTop(estimation));
    // The signature shares the second line with the thanks: it is made with an empty geometry,
    // then laid over that line's box and aligned right, opposite the left-aligned text.
    QLabel* signature = lineLabel(note, inked(Ink::Purple, QStringLiteral("——Orlisk")), 0, 0, 0);
    signature->setGeometry(lineRect(note, 1));
    signature->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void HelpWindow::setManuals(WindowBase& estimationManual, WindowBase& recorderManual) {
    // Only the addresses are kept, so both windows have to outlive the use of the links. The two
    // parameters have the same type: swapping them compiles, but opens the wrong manual.
    estimationManual_ = &estimationManual;
    recorderManual_ = &recorderManual;
}

} // namespace vantrel
