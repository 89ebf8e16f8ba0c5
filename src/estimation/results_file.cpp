#include "estimation/results_file.h"

#include "common/failure.h"
#include "common/file_io.h"
#include "common/gbk.h"
#include "common/number_text.h"

#include <algorithm>

namespace vantrel {

std::string resultsFileBytes(const ResultText& lines) {
    // Converted a piece of lines at a time, so that saving needs no UTF-8 copy of a large
    // text beside its GBK bytes. CR and LF are the same bytes in both encodings.
    constexpr std::size_t kPiece = 1 << 20;
    std::string bytes;
    bytes.reserve(lines.textSize() + 2 * lines.size());
    std::string piece;
    for (const std::string_view line : lines) {
        piece += line;
        piece += "\r\n";
        if (piece.size() >= kPiece) {
            bytes += utf8ToGbk(piece);
            piece.clear();
        }
    }
    bytes += utf8ToGbk(piece);
    return bytes;
}

ResultText resultsFileLines(std::string_view bytes, Progress& progress) {
    bytes = bytes.substr(0, bytes.find('\0'));
    // Converted and split a piece at a time, so that a large file reports its progress and
    // no second copy of its whole text is made. GBK trail bytes start at 0x40, so no CR or
    // LF is ever half of a character: a piece that ends after a line feed ends between
    // characters and after a whole line end.
    constexpr std::size_t kPiece = 1 << 22;
    ResultText lines;
    // Room for Chinese, two bytes in GBK and three in UTF-8, and for a line at each line
    // feed, so that nothing is copied as it grows; pages never written cost no memory.
    lines.reserve(bytes.size() + bytes.size() / 2,
                  static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    std::size_t done = 0;
    while (done < bytes.size()) {
        progress.reach(done, bytes.size());
        std::size_t end = bytes.find('\n', std::min(done + kPiece, bytes.size()));
        end = end == std::string_view::npos ? bytes.size() : end + 1;
        lines.appendText(gbkToUtf8(bytes.substr(done, end - done)));
        done = end;
    }
    return lines;
}

void saveResultsFile(const std::string& path, const ResultText& lines, Progress& progress) {
    createFile(path, resultsFileBytes(lines), progress);
}

ResultText loadResultsFile(const std::string& path, Progress& progress) {
    std::string bytes;
    try {
        ProgressStage reading(progress, 0, 0.5);
        bytes = readFile(path, kMaxResultsFileBytes, reading);
    } catch (const FileError& error) {
        throw Failure("Cannot open file \"" + path + "\". " + error.reason());
    } catch (const FileTooLarge&) {
        throw Warning("结果文件过大，不能超过" + integerText(kMaxResultsFileBytes >> 20) + "MB！");
    }
    ProgressStage converting(progress, 0.5, 1);
    return resultsFileLines(bytes, converting);
}

} // namespace vantrel
