#include "recorder/windows/recorder_panels.h"

#include "recorder/recorder_kind.h"
#include "recorder/status_texts.h"
#include "recorder/windows/panel_bar.h"
#include "ui/fonts.h"
#include "ui/qt_text.h"

#include <QLabel>

namespace vantrel {
namespace {

// The title line fills the room above the table: its 20 px font needs more than 20 px of
// height for the glyphs' lowest row.
constexpr int kTitleTop = 0;
constexpr int kTitleHeight = 24;

// Writes `text` to the panel when it differs from what the panel was last given.
void update(std::string& shown, const std::string& text, PanelBar* bar, int panel) {
    if (shown == text) return;
    shown = text;
    bar->setText(panel, qt(text));
}

} // namespace

RecorderPanels::RecorderPanels(QWidget* client, const RecorderKindInfo& kind)
    : shown_(startShownDocument(kind)) {
    title_ = new QLabel(qt(shown_.titleLine), client);
    title_->setObjectName(QStringLiteral("title"));
    title_->setAccessibleDescription(QStringLiteral("标题"));
    title_->setFont(heitiFont(20));
    title_->setAlignment(Qt::AlignCenter);
    title_->setTextFormat(Qt::PlainText);
    // The title line is the client's first control, before the table: screen readers meet the
    // controls in that order from top to bottom.
    title_->lower();

    const auto& layoutWidths = kLayoutPanelWidths;
    const auto& columnWidths = kind.columnWidthPanelWidths;
    sizeBar_ = new PanelBar(client, "stat1", QStringLiteral("表格尺寸状态栏"),
                            std::vector<int>(layoutWidths.begin(), layoutWidths.end()));
    columnWidthBar_ = new PanelBar(client, "stat2", QStringLiteral("列宽状态栏"),
                                   std::vector<int>(columnWidths.begin(), columnWidths.end()));
    introBar_ = new PanelBar(client, "stat3", QStringLiteral("简介状态栏"), {kIntroPanelWidth});
    columnWidthBar_->setText(0, QString::fromUtf8(kColumnWidthCaption));
    introBar_->setText(0, qt(shown_.introPanel));
}

void RecorderPanels::place(QSize client) {
    const int width = client.width();
    const int bottom = client.height();
    title_->setGeometry(0, kTitleTop, width, kTitleHeight);
    introBar_->setGeometry(0, bottom - PanelBar::kHeight, width, PanelBar::kHeight);
    columnWidthBar_->setGeometry(0, bottom - 2 * PanelBar::kHeight, width, PanelBar::kHeight);
    sizeBar_->setGeometry(0, bottom - 3 * PanelBar::kHeight, width, PanelBar::kHeight);
}

void RecorderPanels::show(const ShownDocument& shown) {
    if (shown_.titleLine != shown.titleLine) {
        shown_.titleLine = shown.titleLine;
        title_->setText(qt(shown.titleLine));
    }
    update(shown_.rowTotal, shown.rowTotal, sizeBar_, 0);
    update(shown_.tableHeight, shown.tableHeight, sizeBar_, 1);
    update(shown_.tableWidth, shown.tableWidth, sizeBar_, 2);
    update(shown_.rowHeight, shown.rowHeight, sizeBar_, 3);
    update(shown_.numberColumnWidth, shown.numberColumnWidth, columnWidthBar_, 1);
    update(shown_.operandColumnWidth, shown.operandColumnWidth, columnWidthBar_, 2);
    update(shown_.indexColumnWidth, shown.indexColumnWidth, columnWidthBar_, 3);
    update(shown_.resultColumnWidth, shown.resultColumnWidth, columnWidthBar_, 4);
    update(shown_.introPanel, shown.introPanel, introBar_, 0);
    shown_.clientSize = shown.clientSize;
}

} // namespace vantrel
