// The texts of the recorder's status panels, built from the current values.
#pragma once

#include "recorder/recorder_kind.h"

#include <string>
#include <string_view>

namespace vantrel {

inline constexpr const char* kIntroPrefix = "简介：";
// stat2 panel 0, fixed.
inline constexpr const char* kColumnWidthCaption = " 列宽 ";

std::string rowTotalText(int dataRows);   // stat1 0: "表格行数：9行"
std::string tableHeightText(int pixels);  // stat1 1: "表格高度：214像素"
std::string tableWidthText(int pixels);   // stat1 2: "表格宽度：478像素"
std::string rowHeightText(int pixels);    // stat1 3: "行高：20像素"
std::string numberColumnText(int pixels); // stat2 1: "编号列：30像素"
// stat2 panels 2..4 for columns 1..3: "底数列：120像素"
std::string dataColumnText(const RecorderKindInfo& kind, int column, int pixels);
std::string introPanelText(std::string_view intro); // stat3 0: "简介：" + intro

// The intro panel's text with its first "简介：" removed; later ones stay.
std::string introFromPanel(std::string_view panel);

} // namespace vantrel
