#include "estimation/squeeze_ladder.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

std::vector<LineSpan> ladderSpans(const SqueezeLadder& ladder) {
    std::vector<LineSpan> spans;
    spans.reserve(ladder.rungs.size());
    for (std::size_t i = 0; i < ladder.rungs.size(); ++i) {
        const Rung& around = i == 0 ? ladder.rungs[0] : ladder.rungs[i - 1];
        const double low = std::min(around.k, around.j);
        const double high = std::max(around.k, around.j);
        const double width = high - low;
        if (i == 0) {
            // A first bracket of no width: half the number either side, at least one.
            const double margin = width > 0 ? width : std::max(1.0, std::fabs(low) / 2);
            spans.push_back({low - margin, high + margin});
        } else if (width > 0) {
            spans.push_back({low, high});
        } else {
            const double half = (spans.back().to - spans.back().from) / 20;
            spans.push_back({low - half, high + half});
        }
    }
    return spans;
}

} // namespace vantrel
