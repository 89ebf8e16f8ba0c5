/*
 * Fills in the texts a recorder shows beside its table, first from its kind, then part by part
 * from the document. refreshShown rewrites the fields whose bits are set in its `parts`, and
 * sizePanel supplies that bit for a single size setting. The client size is set at the start only.
 */
#include "recorder/shown_document.h"

#include "recorder/record_document.h"
#include "recorder/recorder_kind.h"
#include "recorder/status_texts.h"

namespace vantrel {

ShownDocument startShownDocument(const RecorderKindInfo& kind) {
    ShownDocument shown;
    shown.titleLine = kind.name;
    // Taken as it stands, whereas a refresh builds this text with introPanelText.
    shown.introPanel = kind.introStart;
    shown.clientSize = {kind.clientWidth, kind.clientHeight};
    return shown;
}

// Call it after the change: the texts come from the table and properties as they are now.
void refreshShown(RecordDocument& document, const RecorderKindInfo& kind, ShownParts parts) {
    ShownDocument& shown = document.shown;
    const TableLayout& layout = document.table.layout;
    if (parts.has(ShownPart::TitleLine)) shown.titleLine = document.properties.title;
    if (parts.has(ShownPart::RowTotal)) shown.rowTotal = rowTotalText(document.table.dataRows());
    if (parts.has(ShownPart::TableHeight)) shown.tableHeight = tableHeightText(layout.height);
    if (parts.has(ShownPart::TableWidth)) shown.tableWidth = tableWidthText(layout.width);
    if (parts.has(ShownPart::RowHeight)) shown.rowHeight = rowHeightText(layout.defaultRowHeight);
    // One bit covers all four widths, so changing one column rewrites every width text.
    if (parts.has(ShownPart::ColumnWidths)) {
        const auto& widths = layout.columnWidths;
        shown.numberColumnWidth = numberColumnText(widths[0]);
        shown.operandColumnWidth = dataColumnText(kind, 1, widths[1]);
        shown.indexColumnWidth = dataColumnText(kind, 2, widths[2]);
        shown.resultColumnWidth = dataColumnText(kind, 3, widths[3]);
    }
    if (parts.has(ShownPart::IntroPanel)) shown.introPanel = introPanelText(document.properties.intro);
}

namespace refreshed {

ShownParts sizePanel(SizeSetting setting) {
    switch (setting) {
    case SizeSetting::RowHeight:
        return ShownPart::RowHeight;
    case SizeSetting::TableHeight:
        return ShownPart::TableHeight;
    case SizeSetting::TableWidth:
        return ShownPart::TableWidth;
    }
    // A value outside the enumerators gives no bits, which refreshes nothing.
    return {};
}

} // namespace refreshed

} // namespace vantrel
