#include "estimation/result_text.h"

#include <algorithm>
#include <cstring>

namespace vantrel {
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

ResultText ResultText::fromText(std::string_view text) {
    ResultText result;
    result.reserve(text.size(), static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    result.appendText(text);
    return result;
}

void ResultText::appendText(std::string_view text, bool continuesLastLine) {
    continuesLastLine = continuesLastLine && !empty();
    const char* at = text.data();
    const char* const end = at + text.size();
    const auto next = [end](const char* from, char byte) {
        const void* found = std::memchr(from, byte, static_cast<std::size_t>(end - from));
        return found ? static_cast<const char*>(found) : end;
    };
    // The next CR and the next LF are each looked for with memchr and kept until passed:
    // a file's lines end in one or both, and this reads each byte about once.
    const char* cr = next(at, '\r');
    const char* lf = next(at, '\n');
    while (at < end) {
        if (cr < at) cr = next(at, '\r');
        if (lf < at) lf = next(at, '\n');
        const char* const lineEnd = std::min(cr, lf);
        text_.append(at, lineEnd);
        if (continuesLastLine)
            ends_.back() = text_.size();
        else
            ends_.push_back(text_.size());
        continuesLastLine = false;
        if (lineEnd == end) break;
        at = lineEnd + (*lineEnd == '\r' && lineEnd + 1 < end && lineEnd[1] == '\n' ? 2 : 1);
    }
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
    // No reserve for the exact size: that would copy every end at each estimation's dozen
    // lines, where growing by doubling copies each about once.
    for (const std::uint64_t end : more.ends_)
        ends_.push_back(shift + end);
}

void ResultText::append(ResultText&& more) {
    if (more.size() <= size()) {
        append(static_cast<const ResultText&>(more));
        return;
    }
    // A file added after a few reports: putting those before the file's lines, in the room
    // its buffers were made with, costs less than copying all of its lines after them.
    more.text_.insert(0, text_);
    for (std::uint64_t& end : more.ends_)
        end += text_.size();
    more.ends_.insert(more.ends_.begin(), ends_.begin(), ends_.end());
    *this = std::move(more);
    more.clear();
}

void ResultText::clear() {
    text_.clear();
    ends_.clear();
}

} // namespace vantrel
