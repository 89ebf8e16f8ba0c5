// The status panels' texts for every label and for the extreme values the program accepts:
// whole numbers without separators, the kind's labels, the intro's prefix taken off again.
#include "recorder/status_texts.h"

#include "recorder/record_table.h"

#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <string>

namespace vantrel {
namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();

// The largest table has 9,999,999 data rows, sizes reach 30,000 px and row heights 200 px;
// a panel writes every digit of them, and of any int, with no group separator.
TEST(StatusTexts, LargeValuesKeepEveryDigitWithoutSeparators) {
    const struct {
        std::string text;
        const char* expected;
    } cases[] = {
        {rowTotalText(RecordTable::kMaxRowCount - 1), "表格行数：9999999行"},
        {rowTotalText(1), "表格行数：1行"},
        {rowTotalText(kIntMax), "表格行数：2147483647行"},
        {tableHeightText(30000), "表格高度：30000像素"},
        {tableHeightText(1), "表格高度：1像素"},
        {tableWidthText(30000), "表格宽度：30000像素"},
        {tableWidthText(kIntMax), "表格宽度：2147483647像素"},
        {rowHeightText(200), "行高：200像素"},
        {numberColumnText(30), "编号列：30像素"},
        {numberColumnText(30000), "编号列：30000像素"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, c.expected);
}

TEST(StatusTexts, EachColumnHasItsKindsLabel) {
    const struct {
        RecorderKind kind;
        int column;
        int pixels;
        const char* expected;
    } cases[] = {
        {RecorderKind::Power, 1, 120, "底数列：120像素"},
        {RecorderKind::Power, 2, 0, "指数列：0像素"},
        {RecorderKind::Power, 3, 30000, "幂列：30000像素"},
        {RecorderKind::Root, 1, 30000, "被开方数列：30000像素"},
        {RecorderKind::Root, 2, 120, "根指数列：120像素"},
        {RecorderKind::Root, 3, 210, "开方根列：210像素"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dataColumnText(kindInfo(c.kind), c.column, c.pixels), c.expected);
}

// Only columns 1..3 have a label; the number column has its own text.
TEST(StatusTexts, AColumnWithoutALabelIsRefused) {
    const RecorderKindInfo& power = kindInfo(RecorderKind::Power);
    EXPECT_THROW(dataColumnText(power, 0, 30), std::out_of_range);
    EXPECT_THROW(dataColumnText(power, 4, 30), std::out_of_range);
}

TEST(StatusTexts, TheColumnWidthCaptionHasABlankOnEachSide) {
    EXPECT_STREQ(kColumnWidthCaption, " 列宽 ");
    EXPECT_STREQ(kIntroPrefix, "简介：");
}

// Whatever intro a recorder shows, the properties dialog reads the same intro back from the
// panel, even one that itself begins with the prefix or is empty.
TEST(IntroPanel, GivesBackTheIntroItShows) {
    for (const char* intro :
         {"", " ", "第一组", "乘方记录器 ", "简介：", "简介：简介：", "a简介：b", "第一行\r\n第二行"}) {
        const std::string panel = introPanelText(intro);
        EXPECT_EQ(panel, std::string("简介：") + intro);
        EXPECT_EQ(introFromPanel(panel), intro);
    }
}

// The first prefix goes wherever it stands, not only at the start; a text without one is
// kept whole.
TEST(IntroPanel, LosesTheFirstPrefixWhereverItStands) {
    const struct {
        const char* panel;
        const char* intro;
    } cases[] = {
        {"前言简介：x", "前言x"}, {"x简介：", "x"}, {"简介", "简介"}, {"简介:", "简介:"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(introFromPanel(c.panel), c.intro) << c.panel;
}

} // namespace
} // namespace vantrel
