#include "estimation/result_rows.h"

#include <algorithm>

namespace vantrel {

void ResultRows::extend(const ResultText& text) {
    for (std::size_t line = lines_; line < text.size(); ++line) {
        const std::string_view shown = text[line];
        std::size_t feeds = 0;
        for (std::size_t at = shown.find('\n'); at != std::string_view::npos; at = shown.find('\n', at + 1))
            ++feeds;
        if (feeds > 0) splits_.push_back({line, extraRows() + feeds});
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
    for (std::size_t part = row - firstRowOf(line); part > 0; --part)
        shown.remove_prefix(shown.find('\n') + 1);
    return shown.substr(0, shown.find('\n'));
}

} // namespace vantrel
