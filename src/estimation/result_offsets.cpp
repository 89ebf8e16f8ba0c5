#include "estimation/result_offsets.h"

#include <algorithm>

namespace vantrel {
namespace {

bool continues(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// A character's lead byte tells its code units: a four-byte character takes two.
unsigned unitsOfLead(unsigned char byte) {
    return byte >= 0xF0 ? 2 : 1;
}

} // namespace

std::uint64_t utf16Units(std::string_view utf8) {
    std::uint64_t units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        units += static_cast<unsigned>(!continues(byte)) + static_cast<unsigned>(byte >= 0xF0);
    }
    return units;
}

std::size_t bytesOfUnits(std::string_view utf8, std::uint64_t units) {
    std::size_t at = 0;
    std::uint64_t counted = 0;
    while (at < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        if (counted + unitsOfLead(lead) > units) break;
        counted += unitsOfLead(lead);
        ++at;
        while (at < utf8.size() && continues(static_cast<unsigned char>(utf8[at])))
            ++at;
    }
    return at;
}

void ResultOffsets::extend(const ResultText& text) {
    const std::string_view bytes = text.bytes();
    if (steps_.empty()) steps_.push_back(0);
    for (std::size_t k = steps_.size(); k * kStepBytes <= bytes.size(); ++k)
        steps_.push_back(steps_.back() + utf16Units(bytes.substr((k - 1) * kStepBytes, kStepBytes)));
}

std::uint64_t ResultOffsets::unitsBefore(const ResultText& text, std::uint64_t byte) const {
    const std::uint64_t step = byte / kStepBytes;
    return steps_[step] + utf16Units(text.bytes().substr(step * kStepBytes, byte - step * kStepBytes));
}

std::uint64_t ResultOffsets::size(const ResultText& text) const {
    if (text.empty()) return 0;
    return unitsBefore(text, text.textSize()) + text.size() - 1;
}

std::uint64_t ResultOffsets::offsetOf(const ResultText& text, ResultText::Place place) const {
    return unitsBefore(text, text.lineStart(place.line) + place.byte) + place.line;
}

ResultText::Place ResultOffsets::placeAt(const ResultText& text, std::uint64_t offset) const {
    if (text.empty()) return {};
    // The last line that begins at `offset` or before it: a line begins after the code units
    // of the lines before it and one line feed after each of them.
    std::size_t low = 0;
    std::size_t high = text.size() - 1;
    while (low < high) {
        const std::size_t middle = low + (high - low + 1) / 2;
        if (unitsBefore(text, text.lineStart(middle)) + middle <= offset)
            low = middle;
        else
            high = middle - 1;
    }
    const std::size_t line = low;
    const std::uint64_t begin = text.lineStart(line);
    const std::uint64_t end = begin + text[line].size();
    const std::uint64_t wanted = offset - line;

    // Within the line, from the last step at or before the wanted code unit: a line of
    // hundreds of megabytes is counted over a few kilobytes only.
    const std::uint64_t firstStep = (begin + kStepBytes - 1) / kStepBytes;
    const std::uint64_t lastStep = end / kStepBytes;
    std::uint64_t from = begin;
    std::uint64_t counted = unitsBefore(text, begin);
    if (firstStep <= lastStep && steps_[firstStep] <= wanted) {
        const auto first = steps_.begin() + static_cast<std::ptrdiff_t>(firstStep);
        const auto last = steps_.begin() + static_cast<std::ptrdiff_t>(lastStep) + 1;
        const auto step = std::prev(std::upper_bound(first, last, wanted));
        from = static_cast<std::uint64_t>(step - steps_.begin()) * kStepBytes;
        counted = *step;
        // A step may fall within a character, whose code units it already counts.
        while (from < end && continues(static_cast<unsigned char>(text.bytes()[from])))
            ++from;
    }
    const std::uint64_t rest = wanted > counted ? wanted - counted : 0;
    const std::size_t bytes = bytesOfUnits(text.bytes().substr(from, end - from), rest);
    return {line, static_cast<std::size_t>(from - begin) + bytes};
}

} // namespace vantrel
