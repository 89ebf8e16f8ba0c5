#include "estimation/results_file.h"

#include "common/failure.h"
#include "common/file_io.h"
#include "common/gbk.h"
#include "common/number_text.h"

#include <algorithm>

namespace vantrel {

namespace {

Warning tooLarge() {
    return Warning("结果文件过大，不能超过" + integerText(kMaxResultsFileBytes >> 20) + "MB！");
}

// The file's bytes; with `loss`, also the first line whose characters GBK cannot hold.
std::string bytesOf(const ResultText& lines, std::optional<CodePageLoss>* loss) {
    // Converted a piece of lines at a time, so that saving needs no UTF-8 copy of a large
    // text beside its GBK bytes. CR and LF are the same bytes in both encodings.
    constexpr std::size_t kPiece = 1 << 20;
    std::string bytes;
    bytes.reserve(lines.textSize() + 2 * lines.size());
    std::string piece;
    std::size_t pieceStart = 0;
    auto convert = [&](std::size_t pieceEnd) {
        if (appendUtf8AsGbk(piece, bytes) || !loss || *loss) return;
        // Rare: the lines of this piece are looked at one by one for the first loss.
        for (std::size_t line = pieceStart; line < pieceEnd && !*loss; ++line)
            *loss = codePageLoss(lines[line], rowPlace(line + 1));
    };
    for (std::size_t line = 0; line < lines.size(); ++line) {
        piece += lines[line];
        piece += "\r\n";
        if (piece.size() >= kPiece) {
            convert(line + 1);
            piece.clear();
            pieceStart = line + 1;
        }
    }
    convert(lines.size());
    return bytes;
}

} // namespace

std::string resultsFileBytes(const ResultText& lines) {
    return bytesOf(lines, nullptr);
}

ResultsFileContents resultsFileContents(const ResultText& lines, std::uint64_t limit) {
    ResultsFileContents contents;
    contents.bytes = bytesOf(lines, &contents.loss);
    if (contents.bytes.size() > limit) throw tooLarge();
    return contents;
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

void writeResultsFile(const std::string& path, std::string_view bytes, Progress& progress) {
    createFile(path, bytes, progress);
}

void saveResultsFile(const std::string& path, const ResultText& lines, Progress& progress) {
    writeResultsFile(path, resultsFileContents(lines).bytes, progress);
}

ResultText loadResultsFile(const std::string& path, Progress& progress) {
    std::string bytes;
    try {
        ProgressStage reading(progress, 0, 0.5);
        bytes = readFile(path, kMaxResultsFileBytes, reading);
    } catch (const FileError& error) {
        throw Failure(cannotOpenFile(path, error.reason()));
    } catch (const FileTooLarge&) {
        throw tooLarge();
    }
    ProgressStage converting(progress, 0.5, 1);
    return resultsFileLines(bytes, converting);
}

} // namespace vantrel
