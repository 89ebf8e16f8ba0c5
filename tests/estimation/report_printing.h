// Squeeze reports and their spans as a failed comparison prints them: where each lies and its
// brackets, one ladder after the other, rather than their bytes.
#pragma once

#include "estimation/report_reading.h"

#include <ostream>
#include <vector>

namespace vantrel {

inline void PrintTo(const SqueezeReport& report, std::ostream* out) {
    *out << "{lines " << report.firstLine << "-" << report.endLine << ", x^" << report.indexText << "="
         << report.radicandText;
    for (const SqueezeLadder& ladder : report.ladders) {
        *out << (ladder.side == LadderSide::Positive ? "; +" : "; -");
        for (const Rung& rung : ladder.rungs)
            *out << " " << rung.kText << ".." << rung.jText;
    }
    *out << "}";
}

inline void PrintTo(const ReportSpan& span, std::ostream* out) {
    *out << "{lines " << span.firstLine << "-" << span.endLine << "}";
}

// Where each of the reports lies.
inline std::vector<ReportSpan> spansOf(const std::vector<SqueezeReport>& reports) {
    std::vector<ReportSpan> spans;
    for (const SqueezeReport& report : reports)
        spans.push_back({report.firstLine, report.endLine});
    return spans;
}

} // namespace vantrel
