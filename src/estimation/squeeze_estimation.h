// The squeeze estimation: from the texts of the radicand, root index and error bound fields
// it squeezes the root between two decimals, one place finer at each step, and writes the
// reasoning as Chinese sentences.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantrel {

inline constexpr const char* kEstimationRadicandPrompt = "请输入被开方数";
inline constexpr const char* kEstimationIndexPrompt = "请输入根指数";
inline constexpr const char* kDefaultErrorBound = "0.1";

// The lines a report is framed by, which reading a report back looks for: the separator that
// begins it and the heads of the even form's two parts.
inline constexpr const char* kReportSeparator = "**************************************************";
inline constexpr const char* kPositiveHead = "如果x为正数：";
inline constexpr const char* kNegativeHead = "如果x为负数：";

// The texts of the three fields as they stand when the estimation starts.
struct EstimationFields {
    std::string radicand;
    std::string index;
    std::string bound;
};

// The complete report, first line the separator. The heading (second line) ends with its own
// line feed. Throws a Warning for an input the estimation refuses and a Failure for a
// malformed number or an arithmetic error; either way no line is produced. A squeeze finer
// than the general number format can write is refused with kEstimationTooFine.
std::vector<std::string> estimateRoot(const EstimationFields& fields);

// The root squeezed between floor(H·s)/s and ceiling(H·s)/s.
struct Bracket {
    double lower;
    double upper;
    // (floor(H·s) + 1)/s, the grid point after the lower one: the upper one unless H lies on
    // the grid, where the bracket closes to H but the grid is as fine as ever.
    double next;
};

// The bracket of the rounded root at scale s. Floor and ceiling are taken as 64-bit
// integers; an H·s beyond that range is refused with kEstimationTooFine.
Bracket bracketAt(double rounded, double scale);

inline constexpr const char* kEstimationTooFine = "被开方数过大或误差过小，无法估算！";

} // namespace vantrel
