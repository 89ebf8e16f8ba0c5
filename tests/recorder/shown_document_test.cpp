// What each kind of change refreshes of what a recorder shows: the parts it names come from
// the document, every other part keeps its older text.
#include "recorder/shown_document.h"

#include "recorder/record_document.h"
#include "recorder/recorder_kind.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vantrel {
namespace {

// The names of the parts whose texts differ.
std::vector<std::string> changedParts(const ShownDocument& before, const ShownDocument& after) {
    // The order of this list is the order of the names returned, and the test below compares whole
    // vectors, so expected lists must name their parts in the same order. The client size is no
    // string and cannot stand here; the test checks it separately.
    const std::pair<const char*, std::string ShownDocument::*> parts[] = {
        {"title", &ShownDocument::titleLine},
        {"rows", &ShownDocument::rowTotal},
        {"height", &ShownDocument::tableHeight},
        {"width", &ShownDocument::tableWidth},
        {"row height", &ShownDocument::rowHeight},
        {"number column", &ShownDocument::numberColumnWidth},
        {"operand column", &ShownDocument::operandColumnWidth},
        {"index column", &ShownDocument::indexColumnWidth},
        {"result column", &ShownDocument::resultColumnWidth},
        {"intro", &ShownDocument::introPanel},
    };
    std::vector<std::string> changed;
    for (const auto& [name, text] : parts)
        if (before.*text != after.*text) changed.emplace_back(name);
    return changed;
}

struct RefreshCase {
    const char* change;
    ShownParts parts;
    // Names as `changedParts` gives them, in its order; empty when the change refreshes nothing.
    std::vector<std::string> refreshed;
};

TEST(ShownDocument, EachKindOfChangeRefreshesItsPartsOnly) {
    using Parts = std::vector<std::string>;
    const Parts layout{"height",         "width",        "row height",   "number column",
                       "operand column", "index column", "result column"};
    Parts showing = layout;
    // The row total goes in front because `changedParts` looks at it before the table height;
    // appended at the end, it would fail the comparison although the same parts changed.
    showing.insert(showing.begin(), "rows");
    const RefreshCase cases[] = {
        {"rows added or deleted", refreshed::kRowCount, {"rows"}},
        {"properties", refreshed::kProperties, {"title", "intro"}},
        {"a file opened", refreshed::kOpenedFile, {"title", "rows", "intro"}},
        {"column widths",
         refreshed::kColumnWidths,
         {"number column", "operand column", "index column", "result column"}},
        {"row height", refreshed::sizePanel(SizeSetting::RowHeight), {"row height"}},
        {"table height", refreshed::sizePanel(SizeSetting::TableHeight), {"height"}},
        {"table width", refreshed::sizePanel(SizeSetting::TableWidth), {"width"}},
        {"default format", refreshed::kDefaultFormat, layout},
        {"showing", refreshed::kShowing, showing},
        {"nothing", ShownParts(), {}},
    };
    for (const RefreshCase& c : cases) {
        SCOPED_TRACE(c.change);
        RecordDocument document;
        // The start texts stand for the older ones. The values set next must give other texts than
        // these, since a part refreshed to the same text would not count as changed.
        document.shown = startShownDocument(kindInfo(RecorderKind::Power));
        document.table.setRowCount(13);
        document.table.layout = TableLayout{300, 600, 33, {0, 50, 60, 70}};
        document.properties = {"实验一", "", "", "第一组"};
        // Copied after the table and the properties were set, so that a difference found below can
        // only come from `refreshShown`.
        const ShownDocument before = document.shown;
        refreshShown(document, kindInfo(RecorderKind::Power), c.parts);
        EXPECT_EQ(changedParts(before, document.shown), c.refreshed);
        EXPECT_EQ(document.shown.clientSize, before.clientSize);
    }
}

// The texts follow the document and the kind's labels.
TEST(ShownDocument, TheTextsComeFromTheDocumentAndTheKind) {
    RecordDocument document;
    // The row count includes one row beyond the data rows, so 13 is shown as 12 rows.
    document.table.setRowCount(13);
    document.table.layout = TableLayout{300, 600, 33, {0, 50, 60, 70}};
    document.properties = {"实验一", "", "", "第一组"};
    // Showing alone leaves the title and the intro as they were, so the properties' parts are
    // joined to it to fill every text. This document was given no start texts.
    refreshShown(document, kindInfo(RecorderKind::Root), refreshed::kShowing | refreshed::kProperties);
    const ShownDocument& shown = document.shown;
    EXPECT_EQ(shown.titleLine, "实验一");
    EXPECT_EQ(shown.rowTotal, "表格行数：12行");
    EXPECT_EQ(shown.tableHeight, "表格高度：300像素");
    EXPECT_EQ(shown.tableWidth, "表格宽度：600像素");
    EXPECT_EQ(shown.rowHeight, "行高：33像素");
    // A column of width 0 still gets its text, with the 0 written out.
    EXPECT_EQ(shown.numberColumnWidth, "编号列：0像素");
    EXPECT_EQ(shown.operandColumnWidth, "被开方数列：50像素");
    EXPECT_EQ(shown.indexColumnWidth, "根指数列：60像素");
    EXPECT_EQ(shown.resultColumnWidth, "开方根列：70像素");
    // The intro is the fourth property behind the prefix, while the title line is the first
    // property as it stands.
    EXPECT_EQ(shown.introPanel, "简介：第一组");
}

// Before the first showing a recorder shows its name and start intro at its start size.
TEST(ShownDocument, TheStartStateIsTheKinds) {
    const ShownDocument power = startShownDocument(kindInfo(RecorderKind::Power));
    EXPECT_EQ(power.titleLine, "乘方记录器");
    EXPECT_EQ(power.introPanel, "简介：乘方记录器 ");
    // The row total stays empty until a refresh names that part.
    EXPECT_EQ(power.rowTotal, "");
    EXPECT_EQ(power.clientSize, (ClientSize{513, 323}));
    EXPECT_EQ(startShownDocument(kindInfo(RecorderKind::Root)).clientSize, (ClientSize{512, 324}));
}

} // namespace
} // namespace vantrel
