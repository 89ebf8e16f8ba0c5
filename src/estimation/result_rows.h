// The rows the results area shows for a results text, before wrapping: a line shows as one
// row, and a line holding line feeds (a report heading holds one) as a row more for each.
// A piece of a line longer than kMaxRowBytes (between line feeds) takes a row for every
// kMaxRowBytes begun, cut between characters, so that no row is too long to lay out as it
// comes into sight: a file of one line of hundreds of megabytes would otherwise be laid out
// whole at every paint.
// Only the few lines that take more than one row are kept, so that ten million lines cost
// nothing here, and finding the row of a line or the line of a row takes a binary search.
#pragma once

#include "estimation/result_text.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace vantrel {

class ResultRows {
  public:
    static constexpr std::size_t kMaxRowBytes = 16 * 1024;

    // Counts in the lines of `text` not yet counted; the lines counted before must be the
    // same lines of `text`, as when lines are only ever appended.
    void extend(const ResultText& text);
    void clear();

    std::size_t size() const { return lines_ + extraRows(); }
    // The line that row `row` shows; past the end, the number of lines.
    std::size_t lineOf(std::size_t row) const;
    std::size_t firstRowOf(std::size_t line) const;
    // What row `row` of `text` shows: its line, or the part of its line between line feeds.
    std::string_view rowText(const ResultText& text, std::size_t row) const;
    // The row that shows `place`. A line feed within a line is at the end of the row before
    // it; where a long line is cut into rows, the place at the cut begins the later row.
    std::size_t rowOf(const ResultText& text, ResultText::Place place) const;

  private:
    struct Split {
        std::size_t line;
        // Rows beyond one a line, of this line and of every split line before it.
        std::size_t extraRowsThrough;
        // Only the estimation's own lines hold line feeds, and they are short; a long line
        // from a file holds none, so its rows are found without reading it.
        bool holdsLineFeeds;
    };
    std::size_t extraRows() const { return splits_.empty() ? 0 : splits_.back().extraRowsThrough; }
    std::size_t extraRowsBefore(std::size_t line) const;

    std::size_t lines_ = 0;
    std::vector<Split> splits_;
};

} // namespace vantrel
