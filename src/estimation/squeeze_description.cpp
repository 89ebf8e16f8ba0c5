#include "estimation/squeeze_description.h"

#include "common/number_text.h"
#include "estimation/squeeze_estimation.h"

#include <cmath>

namespace vantrel {

std::string squeezeDescription(const SqueezeReport& report) {
    std::string text = "x^" + report.indexText + "=" + report.radicandText + "。";
    for (const SqueezeLadder& ladder : report.ladders) {
        const bool negative = ladder.side == LadderSide::Negative;
        if (report.ladders.size() > 1) text += negative ? kNegativeHead : kPositiveHead;
        const char* sign = negative ? ">" : "<";
        for (std::size_t step = 0; step < ladder.rungs.size(); ++step) {
            const Rung& rung = ladder.rungs[step];
            text += (step == 0 ? "第" : "；第") + integerText(static_cast<std::int64_t>(step + 1)) + "步：" +
                    rung.kText + sign + "x" + sign + rung.jText;
        }
        text += "。";
        if (std::isfinite(ladder.root)) text += "x≈" + formatNumber(ladder.root) + "。";
    }
    return text;
}

} // namespace vantrel
