// The picture of a squeeze report in words, for a screen reader: the heading, then each ladder's
// steps with the bracket each closes the root into, written as the report's conclusions write
// them ("1.4<x<1.5", "-2.1>x>-2.2"), and the root the picture marks.
#pragma once

#include "estimation/report_reading.h"

#include <string>
#include <vector>

namespace vantrel {

// `drawings` are the report's ladders as drawn, one for each, in order: they give the root.
std::string squeezeDescription(const SqueezeReport& report, const std::vector<LadderDrawing>& drawings);

} // namespace vantrel
