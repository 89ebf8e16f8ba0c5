// The two recorder kinds: every text and size that differs between the twin windows, and
// the ones that must stay alike so that the two windows line up.
#include "recorder/recorder_kind.h"

#include <gtest/gtest.h>
#include <numeric>
#include <string>

namespace vantrel {
namespace {

struct KindCase {
    RecorderKind kind;
    const char* name;
    const char* caption;
    const char* introStart;
    std::array<std::string, 3> columnTitles;
    std::array<std::string, 3> columnWidthLabels;
    std::array<int, 6> columnWidthPanelWidths;
    int clientWidth;
    int clientHeight;
    const char* deleteAllItem;
    const char* randomFillItem;
};

const KindCase kKinds[] = {
    {RecorderKind::Power,
     "乘方记录器",
     "乘方记录器 - Vantrel V1.2",
     "简介：乘方记录器 ",
     {"底数", "指数", "幂"},
     {"底数列：", "指数列：", "幂列："},
     {35, 105, 115, 115, 100, 50},
     513,
     323,
     "delcolall",
     "valaddrandom"},
    {RecorderKind::Root,
     "开方记录器",
     "开方记录器 - Vantrel V1.2",
     "简介：开方记录器 ",
     {"被开方数", "根指数", "开方根"},
     {"被开方数列：", "根指数列：", "开方根列："},
     {35, 105, 130, 115, 115, 50},
     512,
     324,
     "delrowall",
     "varaddrandom"},
};

TEST(RecorderKinds, EachKindHasItsOwnTextsAndSizes) {
    for (const KindCase& c : kKinds) {
        const RecorderKindInfo& info = kindInfo(c.kind);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(info.kind, c.kind);
        EXPECT_STREQ(info.name, c.name);
        EXPECT_STREQ(info.caption, c.caption);
        EXPECT_STREQ(info.introStart, c.introStart);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(info.columnTitles[i], c.columnTitles[i]) << "column " << i + 1;
            EXPECT_EQ(info.columnWidthLabels[i], c.columnWidthLabels[i]) << "column " << i + 1;
        }
        EXPECT_EQ(info.columnWidthPanelWidths, c.columnWidthPanelWidths);
        EXPECT_EQ(info.clientWidth, c.clientWidth);
        EXPECT_EQ(info.clientHeight, c.clientHeight);
        EXPECT_STREQ(info.deleteAllItem, c.deleteAllItem);
        EXPECT_STREQ(info.randomFillItem, c.randomFillItem);
    }
}

// The start texts and the width labels are built from the name and the column titles: a
// kind whose caption or labels drifted from its own words would show two names at once.
TEST(RecorderKinds, TheirTextsFollowTheirNameAndColumnTitles) {
    for (const RecorderKind kind : {RecorderKind::Power, RecorderKind::Root}) {
        const RecorderKindInfo& info = kindInfo(kind);
        SCOPED_TRACE(info.name);
        EXPECT_EQ(std::string(info.caption), std::string(info.name) + " - Vantrel V1.2");
        EXPECT_EQ(std::string(info.introStart), "简介：" + std::string(info.name) + " ");
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(std::string(info.columnWidthLabels[i]), std::string(info.columnTitles[i]) + "列：");
    }
}

// Only the panels of the operand and result labels differ, by the root's longer words; the
// fixed caption, the number column's panel, the middle column's and the empty last panel
// line up in both windows.
TEST(RecorderKinds, TheColumnWidthPanelsDifferOnlyWhereTheLabelsDo) {
    const auto& power = kindInfo(RecorderKind::Power).columnWidthPanelWidths;
    const auto& root = kindInfo(RecorderKind::Root).columnWidthPanelWidths;
    for (const std::size_t same : {0u, 1u, 3u, 5u})
        EXPECT_EQ(power[same], root[same]) << "panel " << same;
    EXPECT_EQ(root[2] - power[2], 15);
    EXPECT_EQ(root[4] - power[4], 15);
}

// The menu items that have different names in the twins are the only ones told apart by
// name, so the two kinds must not share either of them.
TEST(RecorderKinds, TheTwinsMenuNamesAreDistinct) {
    const RecorderKindInfo& power = kindInfo(RecorderKind::Power);
    const RecorderKindInfo& root = kindInfo(RecorderKind::Root);
    EXPECT_STRNE(power.deleteAllItem, root.deleteAllItem);
    EXPECT_STRNE(power.randomFillItem, root.randomFillItem);
}

TEST(RecorderKinds, TheLayoutAndIntroPanelsAreShared) {
    EXPECT_EQ(kLayoutPanelWidths, (std::array<int, 5>{110, 125, 125, 100, 50}));
    EXPECT_EQ(kIntroPanelWidth, 430);
    // Every panel that holds a text lies inside both windows; only the empty last panel of
    // each bar may reach beyond the client area's edge.
    for (const RecorderKind kind : {RecorderKind::Power, RecorderKind::Root}) {
        const RecorderKindInfo& info = kindInfo(kind);
        const auto& widths = info.columnWidthPanelWidths;
        EXPECT_LE(std::accumulate(widths.begin(), widths.end() - 1, 0), info.clientWidth) << info.name;
        EXPECT_LE(std::accumulate(kLayoutPanelWidths.begin(), kLayoutPanelWidths.end() - 1, 0),
                  info.clientWidth);
        EXPECT_LE(kIntroPanelWidth, info.clientWidth);
    }
}

} // namespace
} // namespace vantrel
