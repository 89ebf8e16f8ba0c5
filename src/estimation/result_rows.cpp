/*
 * Works out which row shows a place of a results text, and which text a row shows. extend measures
 * each new line once and keeps a split for one that takes more than one row, with the running
 * total of extra rows through it. The lookups run binary searches over these totals, then cut the
 * line itself into rows with the piece helpers, so that a row's text and the row of a byte agree.
 * Before a text that does not continue the counted one, clear must be called.
 */
#include "estimation/result_rows.h"

#include <algorithm>

namespace vantrel {
namespace {

constexpr std::size_t kMaxRowBytes = ResultRows::kMaxRowBytes;

// An empty piece still shows as one row; 16384 bytes take one row and 16385 take two.
std::size_t rowsOfPiece(std::size_t bytes) {
    return bytes == 0 ? 1 : (bytes + kMaxRowBytes - 1) / kMaxRowBytes;
}

// Where row `row` of a piece with no line feed begins: row times kMaxRowBytes, moved back to
// the start of the UTF-8 character it falls in.
std::size_t rowStartInPiece(std::string_view piece, std::size_t row) {
    std::size_t at = row * kMaxRowBytes;
    if (at >= piece.size()) return piece.size();
    while (at > 0 && (static_cast<unsigned char>(piece[at]) & 0xC0) == 0x80)
        --at;
    return at;
}

// The row of a piece with no line feed that holds byte `byte` of it.
std::size_t rowOfByteInPiece(std::string_view piece, std::size_t byte) {
    const std::size_t rows = rowsOfPiece(piece.size());
    // The division is a first guess. If a three-byte character begins at byte 16382, row 1 begins
    // there too, so that byte divides to row 0 but belongs to row 1. The cap keeps the place at
    // the piece's end in its last row.
    std::size_t row = std::min(byte / kMaxRowBytes, rows - 1);
    while (row + 1 < rows && rowStartInPiece(piece, row + 1) <= byte)
        ++row;
    while (row > 0 && rowStartInPiece(piece, row) > byte)
        --row;
    return row;
}

std::string_view rowOfPiece(std::string_view piece, std::size_t row) {
    const std::size_t start = rowStartInPiece(piece, row);
    return piece.substr(start, rowStartInPiece(piece, row + 1) - start);
}

} // namespace

void ResultRows::extend(const ResultText& text) {
    for (std::size_t line = lines_; line < text.size(); ++line) {
        const std::string_view shown = text[line];
        const bool feeds = shown.find('\n') != std::string_view::npos;
        if (!feeds && shown.size() <= kMaxRowBytes) continue;
        std::size_t rows = 0;
        for (std::size_t start = 0;; ++rows) {
            const std::size_t end = std::min(shown.find('\n', start), shown.size());
            // The first row of a piece is not counted here, as ++rows counts the line feeds.
            // "x^2=2." and a line feed make two pieces, the second empty, and so one extra row.
            rows += rowsOfPiece(end - start) - 1;
            if (end == shown.size()) break;
            start = end + 1;
        }
        splits_.push_back({line, extraRows() + rows, feeds});
    }
    lines_ = text.size();
}

void ResultRows::clear() {
    lines_ = 0;
    splits_.clear();
}

std::size_t ResultRows::extraRowsBefore(std::size_t line) const {
    const auto after =
        std::lower_bound(splits_.begin(), splits_.end(), line,
                         [](const Split& split, std::size_t line) { return split.line < line; });
    return after == splits_.begin() ? 0 : std::prev(after)->extraRowsThrough;
}

std::size_t ResultRows::lineOf(std::size_t row) const {
    if (row >= size()) return lines_;
    // The first split line whose last row is `row` or after it.
    const auto reaching =
        std::lower_bound(splits_.begin(), splits_.end(), row, [](const Split& split, std::size_t row) {
            return split.line + split.extraRowsThrough < row;
        });
    if (reaching == splits_.end()) return row - extraRows();
    const std::size_t before = reaching == splits_.begin() ? 0 : std::prev(reaching)->extraRowsThrough;
    return row >= reaching->line + before ? reaching->line : row - before;
}

std::size_t ResultRows::firstRowOf(std::size_t line) const {
    return line + extraRowsBefore(line);
}

std::string_view ResultRows::rowText(const ResultText& text, std::size_t row) const {
    const std::size_t line = lineOf(row);
    std::string_view shown = text[line];
    std::size_t part = row - firstRowOf(line);
    if (part == 0 && shown.size() <= kMaxRowBytes) return shown.substr(0, shown.find('\n'));
    // A line that gets here takes more than one row, so extend has recorded it and the search ends
    // on its own split.
    const auto split =
        std::lower_bound(splits_.begin(), splits_.end(), line,
                         [](const Split& split, std::size_t line) { return split.line < line; });
    if (!split->holdsLineFeeds) return rowOfPiece(shown, part);
    for (;;) {
        const std::string_view piece = shown.substr(0, shown.find('\n'));
        if (part < rowsOfPiece(piece.size())) return rowOfPiece(piece, part);
        part -= rowsOfPiece(piece.size());
        shown.remove_prefix(piece.size() + 1);
    }
}

std::size_t ResultRows::rowOf(const ResultText& text, ResultText::Place place) const {
    const std::size_t first = firstRowOf(place.line);
    const auto split =
        std::lower_bound(splits_.begin(), splits_.end(), place.line,
                         [](const Split& split, std::size_t line) { return split.line < line; });
    if (split == splits_.end() || split->line != place.line) return first;
    const std::string_view shown = text[place.line];
    if (!split->holdsLineFeeds) return first + rowOfByteInPiece(shown, place.byte);
    std::size_t row = first;
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(shown.find('\n', start), shown.size());
        // A byte equal to end is the line feed, which stays with the piece before it.
        if (place.byte <= end || end == shown.size())
            return row + rowOfByteInPiece(shown.substr(start, end - start), place.byte - start);
        row += rowsOfPiece(end - start);
        start = end + 1;
    }
}

} // namespace vantrel
