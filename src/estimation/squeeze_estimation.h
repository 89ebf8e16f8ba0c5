// The squeeze estimation: from the texts of the radicand, root index and error bound fields
// it squeezes the root between two decimals, one place finer at each step, and writes the
// reasoning as Chinese sentences.
#pragma once

#include "common/progress.h"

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
// malformed number or an arithmetic error; either way no line is produced. Every bracket is
// decided exactly, so every sentence is true, at any depth the bound asks for. A long report
// tells `progress` how far it has come, which may stop it by throwing Cancelled.
std::vector<std::string> estimateRoot(const EstimationFields& fields, Progress& progress = noProgress());

// How far the estimation goes: past these it refuses with a warning that names the limit.
inline constexpr int kMostSignificantDigits = 1000; // of the radicand and of the index
inline constexpr long kLargestPowerOfTen = 1000;    // |a|, |n| and the root below 1E1000
inline constexpr long kSmallestPowerOfTen = -1000;  // |a|, |n| and the bound from 1E-1000

} // namespace vantrel
