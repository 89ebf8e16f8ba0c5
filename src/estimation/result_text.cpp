#include "estimation/result_text.h"

#include <algorithm>
#include <cstring>

namespace vantrel {
namespace {

// The number of lines fromText makes of `text`, so that their ends are stored without the
// spare room, and the copying, of a growing vector.
std::size_t lineCount(std::string_view text) {
    std::size_t ends = 0;
    for (std::size_t at = 0; at < text.size(); ++at)
        ends += text[at] == '\n' || (text[at] == '\r' && (at + 1 == text.size() || text[at + 1] != '\n'));
    const bool lastLineEnded = !text.empty() && (text.back() == '\n' || text.back() == '\r');
    return ends + (text.empty() || lastLineEnded ? 0 : 1);
}

} // namespace

ResultText::ResultText(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const std::string& line : lines)
        size += line.size();
    text_.reserve(size);
    ends_.reserve(lines.size());
    for (const std::string& line : lines)
        push_back(line);
}

ResultText::ResultText(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines)
        push_back(line);
}

ResultText ResultText::fromText(std::string text) {
    ResultText result;
    result.ends_.reserve(lineCount(text));
    // Each line moves back over the line ends before it, within the one buffer: no second
    // copy of a text that may be hundreds of megabytes.
    char* const bytes = text.data();
    const std::size_t size = text.size();
    std::size_t kept = 0;
    std::size_t at = 0;
    while (at < size) {
        std::size_t end = at;
        while (end < size && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        if (kept != at) std::memmove(bytes + kept, bytes + at, end - at);
        kept += end - at;
        result.ends_.push_back(kept);
        if (end == size) break;
        at = end + (bytes[end] == '\r' && end + 1 < size && bytes[end + 1] == '\n' ? 2 : 1);
    }
    text.resize(kept);
    result.text_ = std::move(text);
    return result;
}

std::string_view ResultText::operator[](std::size_t line) const {
    const std::uint64_t begin = line == 0 ? 0 : ends_[line - 1];
    return std::string_view(text_).substr(begin, ends_[line] - begin);
}

std::string ResultText::between(Place from, Place to) const {
    if (to.line < from.line || (to.line == from.line && to.byte <= from.byte)) return {};
    const auto offset = [this](Place place) {
        return (place.line == 0 ? 0 : ends_[place.line - 1]) + place.byte;
    };
    std::string text;
    text.reserve(offset(to) - offset(from) + (to.line - from.line));
    for (std::size_t line = from.line; line <= to.line; ++line) {
        std::string_view shown = (*this)[line];
        if (line == to.line) shown = shown.substr(0, to.byte);
        if (line == from.line)
            shown.remove_prefix(std::min(from.byte, shown.size()));
        else
            text += '\n';
        text += shown;
    }
    return text;
}

void ResultText::push_back(std::string_view line) {
    text_ += line;
    ends_.push_back(text_.size());
}

void ResultText::append(const ResultText& more) {
    const std::uint64_t shift = text_.size();
    text_ += more.text_;
    ends_.reserve(ends_.size() + more.ends_.size());
    for (const std::uint64_t end : more.ends_)
        ends_.push_back(shift + end);
}

void ResultText::append(ResultText&& more) {
    if (empty()) {
        *this = std::move(more);
        more.clear();
        return;
    }
    append(static_cast<const ResultText&>(more));
}

void ResultText::clear() {
    text_.clear();
    ends_.clear();
}

} // namespace vantrel
