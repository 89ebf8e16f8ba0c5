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
    // no second copy of its whole text is made. A piece ends after a byte below 0x40 other
    // than CR: no GBK character has such a byte as its second, so the cut falls between
    // characters, and no CR LF is cut in two. Report lines hold digits, so pieces are cut
    // near their size even within a file of one long line.
    constexpr std::size_t kPiece = 1 << 22;
    const auto pieceEnd = [bytes](std::size_t from) {
        for (std::size_t at = from; at < bytes.size(); ++at)
            if (static_cast<unsigned char>(bytes[at]) < 0x40 && bytes[at] != '\r') return at + 1;
        return bytes.size();
    };
    ResultText lines;
    // Room for Chinese, two bytes in GBK and three in UTF-8, and for a line at each line
    // feed, so that nothing is copied as it grows; pages never written cost no memory.
    lines.reserve(bytes.size() + bytes.size() / 2,
                  static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    bool lineOpen = false;
    for (std::size_t done = 0; done < bytes.size();) {
        progress.reach(done, bytes.size());
        const std::size_t end = pieceEnd(std::min(done + kPiece, bytes.size()));
        lines.appendText(gbkToUtf8(bytes.substr(done, end - done)), lineOpen);
        lineOpen = bytes[end - 1] != '\n';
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
