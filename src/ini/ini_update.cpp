// The in-place update: section bodies rewritten line by line, in file order straight into
// the new file and out of order spliced in at the end, and new sections appended.
#include "ini/ini_update.h"

#include "common/huge_pages.h"
#include "ini/ini_scanner.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace vantrel {
namespace {

void appendNewLineIfOpen(std::string& out) {
    if (!out.empty()) out += iniLineEndAfter(out.back());
}

} // namespace

IniUpdate::IniUpdate(const IniFile& original)
    : original_(original), written_(original.sections().size(), false) {
    // Rewriting most of a file is the usual case; growing the buffer by doubling would copy
    // it several times over.
    reserve(original.bytes().size() + original.bytes().size() / 4);
}

void IniUpdate::reserve(std::size_t bytes) {
    // A new file is built in `appended_`, an existing one in `out_`.
    std::string& buffer = original_.bytes().empty() ? appended_ : out_;
    if (bytes <= buffer.capacity()) return;
    buffer.reserve(bytes);
    adviseHugePages(buffer.data(), buffer.capacity());
}

void IniUpdate::writeSection(std::string_view name, std::span<const IniEntry> entries) {
    if (const IniFile::Section* existing = original_.section(name)) {
        const auto index = static_cast<std::size_t>(existing - original_.sections().data());
        if (written_[index]) throw std::logic_error("a section written twice in one update");
        written_[index] = true;
        if (existing->bodyBegin >= copiedUpTo_) {
            // In file order: copy the file up to this body and write the new body after it.
            noteGap();
            out_.append(original_.bytes(), copiedUpTo_, existing->bodyBegin - copiedUpTo_);
            bodies_.rewrite(original_.bytes(), *existing, entries, out_);
            copiedUpTo_ = existing->bodyEnd;
        } else {
            const std::size_t start = laterText_.size();
            bodies_.rewrite(original_.bytes(), *existing, entries, laterText_);
            later_.push_back({existing->bodyBegin, existing->bodyEnd, start, laterText_.size() - start});
        }
        return;
    }
    appendIniSection(appended_, name, entries);
}

void IniUpdate::noteGap() {
    const auto shift = static_cast<std::ptrdiff_t>(out_.size()) - static_cast<std::ptrdiff_t>(copiedUpTo_);
    // A body rewritten to its old length leaves the shift as it was; one entry then serves
    // every stretch up to the next change, which keeps this list short on a plain re-save.
    if (gaps_.empty() || gaps_.back().shift != shift) gaps_.push_back({copiedUpTo_, shift});
}

void IniUpdate::spliceLaterBodies() {
    std::sort(later_.begin(), later_.end(), [](const Later& a, const Later& b) { return a.begin < b.begin; });
    std::string result;
    result.reserve(out_.size() + laterText_.size());
    std::size_t outAt = 0;
    for (const Later& body : later_) {
        // The body lies in a stretch of the file that was copied unchanged: the last one
        // that starts at or before it.
        const auto gap =
            std::prev(std::upper_bound(gaps_.begin(), gaps_.end(), body.begin,
                                       [](std::size_t at, const Gap& g) { return at < g.begin; }));
        const std::size_t outBegin = body.begin + gap->shift;
        result.append(out_, outAt, outBegin - outAt);
        result.append(laterText_, body.textBegin, body.textSize);
        outAt = body.end + gap->shift;
    }
    result.append(out_, outAt, std::string::npos);
    out_ = std::move(result);
}

std::string IniUpdate::finish() {
    const std::string& bytes = original_.bytes();
    if (bytes.empty()) return std::move(appended_);
    noteGap();
    out_.append(bytes, copiedUpTo_, std::string::npos);
    if (!later_.empty()) spliceLaterBodies();
    if (!appended_.empty()) {
        appendNewLineIfOpen(out_);
        out_ += appended_;
    }
    return std::move(out_);
}

} // namespace vantrel
