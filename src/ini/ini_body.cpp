#include "ini/ini_body.h"

#include <algorithm>
#include <cstring>

namespace vantrel {
namespace {

void appendNewLineIfOpen(std::string& out) {
    if (!out.empty()) out += iniLineEndAfter(out.back());
}

} // namespace

void appendIniEntry(std::string& out, const IniEntry& entry) {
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

void appendIniSection(std::string& out, std::string_view name, std::span<const IniEntry> entries) {
    std::string buffer;
    out += '[';
    out += asGbk(name, buffer);
    out += "]\r\n";
    for (const IniEntry& entry : entries)
        appendIniEntry(out, entry);
}

namespace {

// True when the body holds just the entries' keys, in their order, each on a line of its own
// that ends in CR LF: the body as this program writes it. Its new body is then the entries'
// lines, with no line to keep, which spares a re-save of millions of sections the general
// rewrite.
bool holdsJustTheseKeys(std::string_view bytes, const IniSection& section,
                        std::span<const IniEntry> entries) {
    std::size_t at = section.bodyBegin;
    for (const IniEntry& entry : entries) {
        const std::string_view key = entry.key;
        if (!isAsciiText(key) || key.find_first_of("\r\n") != std::string_view::npos) return false;
        if (section.bodyEnd - at <= key.size() || bytes.compare(at, key.size(), key) != 0 ||
            bytes[at + key.size()] != '=')
            return false;
        const void* found = std::memchr(bytes.data() + at, '\n', section.bodyEnd - at);
        if (!found) return false;
        const std::size_t newline = static_cast<const char*>(found) - bytes.data();
        if (bytes[newline - 1] != '\r') return false;
        at = newline + 1;
    }
    return at == section.bodyEnd;
}

} // namespace

void IniBodyRewriter::rewrite(std::string_view bytes, const IniSection& section,
                              std::span<const IniEntry> entries, std::string& out) {
    if (!entries.empty() && holdsJustTheseKeys(bytes, section, entries)) {
        for (const IniEntry& entry : entries)
            appendIniEntry(out, entry);
        return;
    }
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
    const std::size_t bodyStart = out.size();
    const std::string_view headerEnd = iniLineEndAfter(bytes[section.bodyBegin - 1]);
    out += headerEnd;
    for (std::size_t i = 0; i <= lines.size(); ++i) {
        if (i == insertAfter) {
            if (out.size() > bodyStart) appendNewLineIfOpen(out);
            for (const std::size_t e : added)
                appendIniEntry(out, entries[e]);
        }
        if (i == lines.size()) break;
        const BodyLine& l = lines[i];
        if (l.replacement == SIZE_MAX) {
            out.append(bytes, l.begin, l.end - l.begin);
            continue;
        }
        appendIniEntry(out, entries[l.replacement]);
        // The line keeps its own line end ("\n" alone, or none at the end of the file).
        out.resize(out.size() - 2);
        out.append(bytes, l.contentEnd, l.end - l.contentEnd);
    }
    if (out.size() == bodyStart + headerEnd.size()) out.resize(bodyStart); // nothing followed the header
}

} // namespace vantrel
