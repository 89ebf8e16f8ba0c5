// Where each place of a results text stands in the text a screen reader is given: the lines
// joined by line feeds, counted in UTF-16 code units, as Qt's accessible text offsets are. A
// count is kept for every kStepBytes of the text's bytes, so that a place and its offset are
// found from each other by a binary search and a count over a few kilobytes, in a text of ten
// million lines as in one of a single line of hundreds of megabytes; the counts take a five
// hundredth of the text's size.
#pragma once

#include "estimation/result_text.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vantrel {

// The UTF-16 code units of a UTF-8 text: one a character, two for one beyond the BMP.
std::uint64_t utf16Units(std::string_view utf8);
// How many bytes at the start of `utf8` hold its first `units` code units. A count that ends
// within a character beyond the BMP stops before that character.
std::size_t bytesOfUnits(std::string_view utf8, std::uint64_t units);

class ResultOffsets {
  public:
    static constexpr std::size_t kStepBytes = 4096;

    // Counts in the bytes of `text` not yet counted. The bytes counted before must be the
    // first bytes of `text`, as when lines are only ever added at its end.
    void extend(const ResultText& text);
    void clear() { steps_.clear(); }

    // The rest asks about a `text` counted in full.
    // Its code units: those of its lines and a line feed between each two.
    std::uint64_t size(const ResultText& text) const;
    std::uint64_t offsetOf(const ResultText& text, ResultText::Place place) const;
    // The place at `offset`. The line feed after a line is at that line's end; an offset
    // within a character beyond the BMP gives the character's start; past the end, the end.
    ResultText::Place placeAt(const ResultText& text, std::uint64_t offset) const;

  private:
    // The code units of the bytes before `byte`, which begins a character.
    std::uint64_t unitsBefore(const ResultText& text, std::uint64_t byte) const;

    // The code units before byte k * kStepBytes, for each k up to the counted end.
    std::vector<std::uint64_t> steps_;
};

} // namespace vantrel
