// The picture of a squeeze report in words, for a screen reader: the heading, then each ladder's
// steps with the bracket each closes the root into, written as the report's conclusions write
// them ("1.4<x<1.5", "-2.1>x>-2.2"), and the root the picture marks.
#pragma once

#include "estimation/report_reading.h"

#include <string>

namespace vantrel {

std::string squeezeDescription(const SqueezeReport& report);

} // namespace vantrel
