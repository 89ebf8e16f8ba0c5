// The squeeze of one report as a ladder: one rung per step, each the bracket K…J that the
// step closes the root into, and the stretch of number line the picture draws each rung on,
// so that every step is as readable as the first, however many places deep it goes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

enum class LadderSide { Positive, Negative };

// One step's bracket, K and J as the report's conclusion writes them: "1.4" and "1.5" from
// "所以1.4<x<1.5。", "-2.1" and "-2.2" from "所以-2.1>x>-2.2。".
struct Rung {
    std::string kText;
    std::string jText;
    friend bool operator==(const Rung&, const Rung&) = default;
};

struct SqueezeLadder {
    LadderSide side;
    // The first bracket, then one per step.
    std::vector<Rung> rungs;
    friend bool operator==(const SqueezeLadder&, const SqueezeLadder&) = default;
};

// One number line of the picture. Positions are fractions of the line, 0 at its left end and
// 1 at its right; they are worked out exactly from the report's decimals, so a bracket a
// thousand places deep sits where it belongs.
struct LinePlace {
    // The line's ends: the bracket of the rung before, or around the first bracket.
    std::string fromText;
    std::string toText;
    // The rung's bracket, lower end first, in the report's own words.
    double low;
    double high;
    std::string lowText;
    std::string highText;
    // Where the root lies; NaN when it lies off the line or the heading gives none.
    double root;
};

struct LadderDrawing {
    std::vector<LinePlace> lines;
    // The root with the ladder's sign in fifteen significant digits; empty when unknown.
    std::string rootText;
};

// The lines of a ladder. A rung is drawn on the bracket of the rung before it, so each line
// zooms into the bracket above it; the first rung has none before it and sits in the middle
// third of its line. A bracket that closed on the root (K = J, as reports written before the
// brackets were exact could say) has no width to zoom into, so the line after it zooms
// tenfold around it instead. The heading's n and a give the root.
LadderDrawing drawLadder(const SqueezeLadder& ladder, std::string_view indexText,
                         std::string_view radicandText);

} // namespace vantrel
