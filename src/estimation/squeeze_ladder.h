// The squeeze of one report as a ladder: one rung per step, each the bracket K…J that the
// step closes the root into, and the stretch of number line the picture draws each rung on,
// so that every step is as readable as the first.
#pragma once

#include <string>
#include <vector>

namespace vantrel {

enum class LadderSide { Positive, Negative };

// One step's bracket, K and J as the report's conclusion writes them: "1.4" and "1.5" from
// "所以1.4<x<1.5。", "-2.1" and "-2.2" from "所以-2.1>x>-2.2。".
struct Rung {
    std::string kText;
    std::string jText;
    double k;
    double j;
};

struct SqueezeLadder {
    LadderSide side;
    // The first bracket, then one per step.
    std::vector<Rung> rungs;
    // The root the rungs close in on, negative on the negative side; NaN when the heading's
    // numbers have none.
    double root;
};

// A stretch of the number line, from < to.
struct LineSpan {
    double from;
    double to;
    bool operator==(const LineSpan&) const = default;
};

// The stretch each rung is drawn on. A rung is drawn on the bracket of the rung before it, so
// each line zooms into the bracket above it; the first rung has none before it and sits in the
// middle third of its line. A bracket that closed on the root (K = J, the root a decimal short
// enough) has no width to zoom into, so the line after it zooms tenfold around it instead.
std::vector<LineSpan> ladderSpans(const SqueezeLadder& ladder);

} // namespace vantrel
