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

// What ends a last line that has no line end yet: a lone CR at the end of a file already
// ends its line for the reader, so it only needs its LF.
std::string_view lineEndAfter(char last) {
    return last == '\n' ? "" : last == '\r' ? "\n" : "\r\n";
}

void appendNewLineIfOpen(std::string& out) {
    if (!out.empty()) out += lineEndAfter(out.back());
}

void appendEntry(std::string& out, const IniEntry& entry) {
    // The usual entry, an ASCII key and value on one line, goes straight in.
    const auto plain = [](std::string_view text) {
        for (const char c : text)
            if (static_cast<unsigned char>(c) >= 0x80 || c == '\r' || c == '\n') return false;
        return true;
    };
    if (plain(entry.key) && plain(entry.value)) {
        out.append(entry.key).append(1, '=').append(entry.value).append("\r\n");
        return;
    }
    std::string buffer;
    out += asGbk(entry.key, buffer);
    out += '=';
    const std::size_t valueStart = out.size();
    out += asGbk(entry.value, buffer);
    // A line break inside a value would end the line and start a new key.
    std::replace_if(
        out.begin() + static_cast<std::ptrdiff_t>(valueStart), out.end(),
        [](char c) { return c == '\r' || c == '\n'; }, ' ');
    out += "\r\n";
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
            rewriteBody(*existing, entries, out_);
            copiedUpTo_ = existing->bodyEnd;
        } else {
            const std::size_t start = laterText_.size();
            rewriteBody(*existing, entries, laterText_);
            later_.push_back({existing->bodyBegin, existing->bodyEnd, start, laterText_.size() - start});
        }
        return;
    }
    std::string buffer;
    appended_ += '[';
    appended_ += asGbk(name, buffer);
    appended_ += "]\r\n";
    for (const IniEntry& entry : entries)
        appendEntry(appended_, entry);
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

void IniUpdate::rewriteBody(const IniFile::Section& section, std::span<const IniEntry> entries,
                            std::string& body) {
    const std::string& bytes = original_.bytes();
    std::vector<BodyLine>& lines = lines_;
    lines.clear();
    std::size_t insertAfter = 0; // lines before the additions: up to the last non-blank one
    for (std::size_t at = section.bodyBegin; at < section.bodyEnd;) {
        const IniLine line = iniLineAt(bytes, at, section.bodyEnd);
        at = line.end;
        std::size_t equals = 0;
        const std::string_view content = iniLineContent(bytes, line);
        const auto key = iniKeyName(content, &equals);
        lines.push_back(
            {line.begin, line.contentEnd, line.end, key ? key->data() : nullptr, key ? key->size() : 0});
        if (!trimIniBlanks(content).empty()) insertAfter = lines.size();
    }

    std::vector<std::size_t>& added = added_;
    added.clear();
    std::string buffer;
    for (std::size_t e = 0; e < entries.size(); ++e) {
        const std::string_view key = asGbk(entries[e].key, buffer);
        auto match = std::find_if(lines.begin(), lines.end(), [&](const BodyLine& l) {
            return l.key && gbkNamesEqual({l.key, l.keySize}, key);
        });
        if (match != lines.end())
            match->replacement = e;
        else
            added.push_back(e);
    }

    // What precedes the body in the file, the section's header line, is never changed; a
    // header at the very end may lack a line end.
    const std::size_t bodyStart = body.size();
    const std::string_view headerEnd = lineEndAfter(bytes[section.bodyBegin - 1]);
    body += headerEnd;
    for (std::size_t i = 0; i <= lines.size(); ++i) {
        if (i == insertAfter) {
            if (body.size() > bodyStart) appendNewLineIfOpen(body);
            for (const std::size_t e : added)
                appendEntry(body, entries[e]);
        }
        if (i == lines.size()) break;
        const BodyLine& l = lines[i];
        if (l.replacement == SIZE_MAX) {
            body.append(bytes, l.begin, l.end - l.begin);
            continue;
        }
        appendEntry(body, entries[l.replacement]);
        // The line keeps its own line end ("\n" alone, or none at the end of the file).
        body.resize(body.size() - 2);
        body.append(bytes, l.contentEnd, l.end - l.contentEnd);
    }
    if (body.size() == bodyStart + headerEnd.size()) body.resize(bodyStart); // nothing followed the header
}

} // namespace vantrel
