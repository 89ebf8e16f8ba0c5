#include "estimation/results_file.h"

#include "common/failure.h"
#include "common/file_io.h"
#include "common/gbk.h"
#include "common/number_text.h"

namespace vantrel {

std::string resultsFileBytes(const ResultLines& lines) {
    std::size_t size = 0;
    for (const std::string& line : lines)
        size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    // CR and LF are the same bytes in both encodings, so the whole text converts at once.
    return utf8ToGbk(text);
}

ResultLines resultsFileLines(std::string_view bytes) {
    bytes = bytes.substr(0, bytes.find('\0'));
    // GBK trail bytes start at 0x40, so no CR or LF is ever half of a character.
    const std::string text = gbkToUtf8(bytes);
    ResultLines lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.emplace_back(text, start);
            break;
        }
        lines.emplace_back(text, start, end - start);
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

void saveResultsFile(const std::string& path, const ResultLines& lines, Progress& progress) {
    createFile(path, resultsFileBytes(lines), progress);
}

ResultLines loadResultsFile(const std::string& path, Progress& progress) {
    std::string bytes;
    try {
        bytes = readFile(path, kMaxResultsFileBytes, progress);
    } catch (const FileError& error) {
        throw Failure("Cannot open file \"" + path + "\". " + error.reason());
    } catch (const FileTooLarge&) {
        throw Warning("结果文件过大，不能超过" + integerText(kMaxResultsFileBytes >> 20) + "MB！");
    }
    return resultsFileLines(bytes);
}

} // namespace vantrel
