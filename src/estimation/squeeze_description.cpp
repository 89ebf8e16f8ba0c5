/*
 * Builds the description in one pass over the ladders, taking each one's root from the drawing at
 * the same index.
 */
#include "estimation/squeeze_description.h"

#include "common/number_text.h"
#include "estimation/squeeze_estimation.h"

namespace vantrel {

std::string squeezeDescription(const SqueezeReport& report, const std::vector<LadderDrawing>& drawings) {
    std::string text = "x^" + report.indexText + "=" + report.radicandText + "。";
    for (std::size_t l = 0; l < report.ladders.size(); ++l) {
        const SqueezeLadder& ladder = report.ladders[l];
        const bool negative = ladder.side == LadderSide::Negative;
        if (report.ladders.size() > 1) text += negative ? kNegativeHead : kPositiveHead;
        // The bound nearer zero comes first, so a negative ladder's values fall from left to
        // right.
        const char* sign = negative ? ">" : "<";
        for (std::size_t step = 0; step < ladder.rungs.size(); ++step) {
            const Rung& rung = ladder.rungs[step];
            text += (step == 0 ? "第" : "；第") + integerText(static_cast<std::int64_t>(step + 1)) + "步：" +
                    rung.kText + sign + "x" + sign + rung.jText;
        }
        text += "。";
        // With no drawing at this index, or an empty root text, the ladder's description ends with
        // its steps.
        if (l < drawings.size() && !drawings[l].rootText.empty()) text += "x≈" + drawings[l].rootText + "。";
    }
    return text;
}

} // namespace vantrel
