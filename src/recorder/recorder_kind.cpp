/*
 * Holds one constant record of texts and sizes for each of the two recorder windows and looks it
 * up by kind.
 */
#include "recorder/recorder_kind.h"

namespace vantrel {
namespace {

constexpr RecorderKindInfo kPower{
    RecorderKind::Power,
    "乘方记录器",
    "乘方记录器 - Vantrel V1.2",
    "简介：乘方记录器 ",
    {"底数", "指数", "幂"},
    {"底数列：", "指数列：", "幂列："},
    {35, 105, 115, 115, 100, 50},
    513,
    323,
    "delcolall",
    "valaddrandom",
};

constexpr RecorderKindInfo kRoot{
    RecorderKind::Root,
    "开方记录器",
    "开方记录器 - Vantrel V1.2",
    "简介：开方记录器 ",
    {"被开方数", "根指数", "开方根"},
    {"被开方数列：", "根指数列：", "开方根列："},
    {35, 105, 130, 115, 115, 50},
    512,
    324,
    "delrowall",
    "varaddrandom",
};

} // namespace

const RecorderKindInfo& kindInfo(RecorderKind kind) {
    // The records have static storage, so the returned reference stays valid while the program
    // runs.
    return kind == RecorderKind::Power ? kPower : kRoot;
}

} // namespace vantrel
