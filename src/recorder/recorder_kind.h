// The two recorder kinds and everything that differs between the twin recorder windows:
// texts, labels, panel widths and the result rule. Texts are UTF-8.
#pragma once

#include <array>

namespace vantrel {

enum class RecorderKind { Power, Root };

struct RecorderKindInfo {
    RecorderKind kind;
    const char* name;       // "乘方记录器": the start title line and the default property text
    const char* caption;    // the window caption
    const char* introStart; // the intro panel when the program starts (ends with a blank)
    std::array<const char*, 3> columnTitles;      // titles of columns 1..3
    std::array<const char*, 3> columnWidthLabels; // labels of stat2 panels 2..4
    std::array<int, 6> columnWidthPanelWidths;    // the widths of stat2's six panels
    int clientWidth;
    int clientHeight;
    const char* deleteAllItem;  // the object name of "删除所有行(&D)"
    const char* randomFillItem; // the object name of "批量添加随机数(&C)"
};

const RecorderKindInfo& kindInfo(RecorderKind kind);

// The widths of stat1's five panels, the same in both recorders.
inline constexpr std::array<int, 5> kLayoutPanelWidths{110, 125, 125, 100, 50};
// The single intro panel of stat3.
inline constexpr int kIntroPanelWidth = 430;

} // namespace vantrel
