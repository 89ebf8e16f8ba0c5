// Results files: the lines of the estimation's results text as GBK text, every line ended
// by CR LF. Reading accepts any text file: CR LF, a lone CR and a lone LF all end a line.
#pragma once

#include "common/code_page_loss.h"
#include "common/progress.h"
#include "estimation/result_text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

// The file's bytes: each line in GBK followed by CR LF. A line's own line feed (a report
// heading has one) is kept, so that line reads back as two.
std::string resultsFileBytes(const ResultText& lines);

// The lines of a file's bytes. A last line without an end still counts; a byte 0 ends the
// text; bytes that are not GBK become U+FFFD.
ResultText resultsFileLines(std::string_view bytes, Progress& progress = noProgress());

// The largest results file read, appended or saved. A save that would pass it is refused, as
// a record file's is (see kMaxRecordFileBytes): 添加 lets the text grow without bound.
inline constexpr std::uint64_t kMaxResultsFileBytes = 256ull * 1024 * 1024;

// A results file ready to be written: its bytes, and the first line ("第N行") whose
// characters GBK cannot hold, which the save asks about.
struct ResultsFileContents {
    std::string bytes;
    std::optional<CodePageLoss> loss;
};

// Throws Warning("结果文件过大，不能超过256MB！") for a file of more than `limit` bytes, which
// 读取 would refuse.
ResultsFileContents resultsFileContents(const ResultText& lines, std::uint64_t limit = kMaxResultsFileBytes);

// Replaces the file all at once. Throws Failure("Cannot create file "<path>". <reason>");
// the old file is then left as it was.
void writeResultsFile(const std::string& path, std::string_view bytes, Progress& progress = noProgress());

// resultsFileContents, then writeResultsFile, asking nothing.
void saveResultsFile(const std::string& path, const ResultText& lines, Progress& progress = noProgress());

// Throws Failure("Cannot open file "<path>". <reason>"), or a Warning for a file larger than
// kMaxResultsFileBytes.
ResultText loadResultsFile(const std::string& path, Progress& progress = noProgress());

} // namespace vantrel
