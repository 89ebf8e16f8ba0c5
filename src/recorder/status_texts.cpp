/*
 * Formats the status panel texts; those that show pixels share pixelsText. introPanelText puts a
 * prefix before the intro, and introFromPanel takes it off again.
 */
#include "recorder/status_texts.h"

#include "common/number_text.h"

namespace vantrel {
namespace {
std::string pixelsText(const char* label, int pixels) {
    return label + integerText(pixels) + "像素";
}
} // namespace

std::string rowTotalText(int dataRows) {
    return "表格行数：" + integerText(dataRows) + "行";
}
std::string tableHeightText(int pixels) {
    return pixelsText("表格高度：", pixels);
}
std::string tableWidthText(int pixels) {
    return pixelsText("表格宽度：", pixels);
}
std::string rowHeightText(int pixels) {
    return pixelsText("行高：", pixels);
}
std::string numberColumnText(int pixels) {
    return pixelsText("编号列：", pixels);
}

std::string dataColumnText(const RecorderKindInfo& kind, int column, int pixels) {
    // Columns count from 1 and the labels from 0, so column 1 takes label 0.
    return pixelsText(kind.columnWidthLabels.at(static_cast<std::size_t>(column - 1)), pixels);
}

std::string introPanelText(std::string_view intro) {
    return kIntroPrefix + std::string(intro);
}

std::string introFromPanel(std::string_view panel) {
    std::string text(panel);
    const std::string_view prefix = kIntroPrefix;
    // Only one occurrence goes, so an intro that itself begins with the prefix survives the round
    // trip; a text without the prefix comes back unchanged.
    if (const auto at = text.find(prefix); at != std::string::npos) text.erase(at, prefix.size());
    return text;
}

} // namespace vantrel
