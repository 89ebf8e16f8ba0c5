/*
 * Fills a help page with a heading, a centred introductory line and three framed sections stacked
 * in one column. Each section's top is computed from the frame above it, so the sections have to
 * be placed from top to bottom.
 */
#include "help/estimation_manual.h"

#include "help/help_page.h"

#include <QGroupBox>
#include <QLabel>

namespace vantrel {

using namespace help;

namespace {
constexpr int kWidth = 680;
// The height is fixed, not computed from the text: the last section ends at 326, which leaves 7
// pixels. Each added line needs another 17.
constexpr int kHeight = 333;
constexpr Column kColumn{8, kWidth - 16};
} // namespace

EstimationManual::EstimationManual(UserDialogs& dialogs)
    : PageWindow(dialogs, QStringLiteral("开方估算使用手册 - 软件使用帮助 - Vantrel V1.2"),
                 QSize(kWidth, kHeight)) {}

void EstimationManual::buildPage(QWidget* page) {
    heading(page, QStringLiteral("开方估算使用手册"), 8, kWidth);
    const int introTop = 38;
    lineLabel(page,
              plain(QStringLiteral(
                  "“开方估算”通过夹逼法求出根为无理数的误差小于一定量的近似值，并提供了估算步骤。")),
              0, introTop, kWidth)
        ->setAlignment(Qt::AlignCenter);

    // The first frame starts one line and 8 pixels below the introduction: 38 + 17 + 8 = 63.
    QGroupBox* method = placeSection(
        page, QStringLiteral("估算方法"),
        {led(Ink::Teal, QStringLiteral("估算步骤："),
             QStringLiteral("输入被开方数、次数，以及误差小于多少，然后点击“开始估算”进行估算。"))},
        kColumn, introTop + kLinePitch + 8);
    // Six lines make this frame 24 + 6 × 17 + 5 = 131 high, from 112 to 243. A sentence that runs
    // on is split by hand into a further plain line, as labels here do not wrap.
    QGroupBox* results = placeSection(
        page, QStringLiteral("管理估算结果"),
        {led(Ink::Teal, QStringLiteral("清除估算结果："),
             QStringLiteral("选择“估算结果”菜单栏的“清除”即可清除所有估算结果。")),
         led(Ink::Teal, QStringLiteral("保存估算结果："),
             QStringLiteral("选择“估算结果”菜单栏的“保存”可将所有估算结果保存至rtresult或txt文件中。")),
         led(Ink::Teal, QStringLiteral("读取估算结果："),
             QStringLiteral(
                 "选择“估算结果”菜单栏的“读取”，选择要打开的文件(文件扩展名可以为rtresult或txt)，即可将")),
         plain(QStringLiteral("文件内的估算结果放置在当前的估算结果中，但原有的估算结果将会被覆盖。")),
         led(Ink::Teal, QStringLiteral("添加估算结果："),
             QStringLiteral(
                 "选择“估算结果”菜单栏的“添加”，选择要打开的文件(文件扩展名可以为rtresult或txt)，即可将")),
         plain(QStringLiteral("文件内的估算结果添加到当前的估算结果的下面。"))},
        kColumn, nextTop(method));
    placeSection(page, QStringLiteral("扩展名说明"),
                 {boldInk(Ink::Maroon, QStringLiteral("什么是rtresult？")),
                  plain(QStringLiteral("rtresult是本软件为了保存估算结果，避免估算结果被用户误改而设置的扩展"
                                       "名。本软件不能作为此扩展名文件的打开方")),
                  plain(QStringLiteral("式，如需打开，请选择“开方估算”菜单栏的“读取”或“添加”。"))},
                 kColumn, nextTop(results));
}

} // namespace vantrel
