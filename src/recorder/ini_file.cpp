#include "recorder/ini_file.h"

#include "common/gbk.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace vantrel {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

bool isAscii(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// The length of the GBK character at text[i]: 2 for a lead byte with a valid second byte.
// Line ends and "=" are below 0x40, so they can never be the second byte of a character.
std::size_t gbkCharLength(std::string_view text, std::size_t i) {
    if (!isGbkLeadByte(static_cast<unsigned char>(text[i])) || i + 1 >= text.size()) return 1;
    const auto trail = static_cast<unsigned char>(text[i + 1]);
    return (trail >= 0x40 && trail <= 0xFE && trail != 0x7F) ? 2 : 1;
}

char foldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::uint64_t hashName(std::string_view name) {
    std::uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](char c) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    };
    for (std::size_t i = 0; i < name.size();) {
        const std::size_t length = gbkCharLength(name, i);
        if (length == 2) {
            mix(name[i]);
            mix(name[i + 1]);
        } else {
            mix(foldCase(name[i]));
        }
        i += length;
    }
    return hash ^ (hash >> 29);
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// A name or value in GBK; ASCII, the usual case, needs no conversion and no copy.
std::string_view toGbk(std::string_view utf8, std::string& buffer) {
    if (isAscii(utf8)) return utf8;
    buffer = utf8ToGbk(utf8);
    return buffer;
}

std::string_view cutValue(std::string_view value) {
    if (value.size() <= IniFile::kMaxValueBytes) return value;
    std::size_t end = 0;
    while (end < value.size()) {
        const std::size_t next = end + gbkCharLength(value, end);
        if (next > IniFile::kMaxValueBytes) break;
        end = next;
    }
    return value.substr(0, end);
}

// One line of a file: [begin, contentEnd) is its text, [contentEnd, end) its line end.
struct Line {
    std::size_t begin;
    std::size_t contentEnd;
    std::size_t end;
};

Line lineAt(const std::string& bytes, std::size_t begin, std::size_t limit) {
    const void* found = std::memchr(bytes.data() + begin, '\n', limit - begin);
    const std::size_t newline = found ? static_cast<const char*>(found) - bytes.data() : limit;
    std::size_t contentEnd = newline;
    if (contentEnd > begin && bytes[contentEnd - 1] == '\r') --contentEnd;
    return {begin, contentEnd, found ? newline + 1 : limit};
}

// The key line's name, or nothing for a line without "=".
std::optional<std::string_view> keyName(std::string_view content, std::size_t* equalsAt) {
    const std::size_t equals = content.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    *equalsAt = equals;
    return trimBlanks(content.substr(0, equals));
}

std::string_view contentOf(const std::string& bytes, const Line& line) {
    return {bytes.data() + line.begin, line.contentEnd - line.begin};
}

void appendNewLineIfOpen(std::string& out) {
    if (!out.empty() && out.back() != '\n') out += "\r\n";
}

void appendEntry(std::string& out, const IniEntry& entry) {
    std::string buffer;
    out += toGbk(entry.key, buffer);
    out += '=';
    const std::size_t valueStart = out.size();
    out += toGbk(entry.value, buffer);
    // A line break inside a value would end the line and start a new key.
    std::replace_if(
        out.begin() + static_cast<std::ptrdiff_t>(valueStart), out.end(), [](char c) { return c == '\r' || c == '\n'; },
        ' ');
    out += "\r\n";
}

} // namespace

bool gbkNamesEqual(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size();) {
        const std::size_t length = gbkCharLength(a, i);
        if (length == 2) {
            if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
        } else if (foldCase(a[i]) != foldCase(b[i])) {
            return false;
        }
        i += length;
    }
    return true;
}

std::optional<std::int32_t> readIniInteger(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    int base = 10;
    bool negative = false;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    } else if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    constexpr std::int64_t kLimit = 2147483648ll; // magnitude of the most negative value
    std::int64_t magnitude = 0;
    for (const char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) return std::nullopt;
        magnitude = magnitude * base + digit;
        if (magnitude > kLimit) return std::nullopt;
    }
    if (!negative && magnitude == kLimit) return std::nullopt;
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

IniFile::IniFile(std::string bytes) : bytes_(std::move(bytes)) {
    indexSections();
    indexNames();
}

void IniFile::indexSections() {
    const std::size_t size = bytes_.size();
    for (std::size_t at = 0; at < size;) {
        const Line line = lineAt(bytes_, at, size);
        at = line.end;
        std::size_t p = line.begin;
        while (p < line.contentEnd && isBlank(bytes_[p])) ++p;
        if (p == line.contentEnd || bytes_[p] != '[') continue;

        // The name ends at the first "]" that is a character of its own, not the second
        // byte of a double-byte one; without a "]" it runs to the line end.
        const std::string_view content = contentOf(bytes_, line);
        std::size_t end = p + 1 - line.begin;
        while (end < content.size() && content[end] != ']') end += gbkCharLength(content, end);
        const std::string_view name = trimBlanks(content.substr(p + 1 - line.begin, end - (p + 1 - line.begin)));

        if (!sections_.empty()) sections_.back().bodyEnd = line.begin;
        sections_.push_back(
            {static_cast<std::size_t>(name.data() - bytes_.data()), name.size(), line.end, size});
    }
}

void IniFile::indexNames() {
    if (sections_.size() >= UINT32_MAX / 4) throw std::length_error("too many sections");
    std::size_t capacity = 8;
    while (capacity < sections_.size() * 2) capacity *= 2;
    slots_.assign(capacity, 0);
    for (std::size_t index = 0; index < sections_.size(); ++index) {
        const std::string_view sectionName = name(sections_[index]);
        std::size_t slot = hashName(sectionName) & (capacity - 1);
        for (;; slot = (slot + 1) & (capacity - 1)) {
            if (slots_[slot] == 0) {
                slots_[slot] = static_cast<std::uint32_t>(index + 1);
                break;
            }
            // A repeated section: the first one stays the one that is read and written.
            if (gbkNamesEqual(name(sections_[slots_[slot] - 1]), sectionName)) break;
        }
    }
}

const IniFile::Section* IniFile::section(std::string_view utf8Name) const {
    if (slots_.empty()) return nullptr;
    std::string buffer;
    const std::string_view wanted = toGbk(utf8Name, buffer);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = hashName(wanted) & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
        const Section& candidate = sections_[slots_[slot] - 1];
        if (gbkNamesEqual(name(candidate), wanted)) return &candidate;
    }
    return nullptr;
}

std::optional<std::string_view> IniFile::rawValue(const Section& section, std::string_view gbkKey) const {
    for (std::size_t at = section.bodyBegin; at < section.bodyEnd;) {
        const Line line = lineAt(bytes_, at, section.bodyEnd);
        at = line.end;
        const std::string_view content = contentOf(bytes_, line);
        std::size_t equals = 0;
        const auto key = keyName(content, &equals);
        if (key && gbkNamesEqual(*key, gbkKey)) return content.substr(equals + 1);
    }
    return std::nullopt;
}

std::optional<std::string_view> IniFile::readText(const Section* section, std::string_view key,
                                                  std::string& buffer) const {
    if (!section) return std::nullopt;
    const auto value = rawValue(*section, toGbk(key, buffer));
    if (!value) return std::nullopt;
    const std::string_view cut = cutValue(*value);
    if (isAscii(cut)) return cut;
    buffer = gbkToUtf8(cut);
    return buffer;
}

std::optional<std::string> IniFile::readString(const Section* section, std::string_view key) const {
    std::string buffer;
    const auto value = readText(section, key, buffer);
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

std::string IniFile::readString(std::string_view section, std::string_view key, std::string_view defaultValue) const {
    auto value = readString(section, key);
    return value ? std::move(*value) : std::string(defaultValue);
}

std::int32_t IniFile::readInteger(const Section* section, std::string_view key, std::int32_t defaultValue) const {
    if (!section) return defaultValue;
    std::string buffer;
    const auto value = rawValue(*section, toGbk(key, buffer));
    if (!value) return defaultValue;
    return readIniInteger(*value).value_or(defaultValue);
}

IniUpdate::IniUpdate(const IniFile& original) : original_(original), written_(original.sections().size(), false) {}

void IniUpdate::writeSection(std::string_view name, std::span<const IniEntry> entries) {
    if (const IniFile::Section* existing = original_.section(name)) {
        const auto index = static_cast<std::size_t>(existing - original_.sections().data());
        if (written_[index]) throw std::logic_error("a section written twice in one update");
        written_[index] = true;
        rewriteBody(*existing, entries);
        return;
    }
    std::string buffer;
    appended_ += '[';
    appended_ += toGbk(name, buffer);
    appended_ += "]\r\n";
    for (const IniEntry& entry : entries) appendEntry(appended_, entry);
}

void IniUpdate::rewriteBody(const IniFile::Section& section, std::span<const IniEntry> entries) {
    const std::string& bytes = original_.bytes();
    struct BodyLine {
        Line line;
        std::optional<std::string_view> key;
        std::size_t replacement = SIZE_MAX; // index into entries
    };
    std::vector<BodyLine> lines;
    std::size_t insertAfter = 0; // lines before the additions: up to the last non-blank one
    for (std::size_t at = section.bodyBegin; at < section.bodyEnd;) {
        const Line line = lineAt(bytes, at, section.bodyEnd);
        at = line.end;
        std::size_t equals = 0;
        const std::string_view content = contentOf(bytes, line);
        lines.push_back({line, keyName(content, &equals)});
        if (!trimBlanks(content).empty()) insertAfter = lines.size();
    }

    std::vector<std::size_t> added;
    std::string buffer;
    for (std::size_t e = 0; e < entries.size(); ++e) {
        const std::string_view key = toGbk(entries[e].key, buffer);
        auto match = std::find_if(lines.begin(), lines.end(),
                                  [&](const BodyLine& l) { return l.key && gbkNamesEqual(*l.key, key); });
        if (match != lines.end()) match->replacement = e;
        else added.push_back(e);
    }

    // What precedes the body, the section's header line, is never changed.
    std::string body = section.bodyBegin > 0 && bytes[section.bodyBegin - 1] != '\n' ? "\r\n" : "";
    const std::size_t start = body.size();
    for (std::size_t i = 0; i <= lines.size(); ++i) {
        if (i == insertAfter) {
            appendNewLineIfOpen(body);
            for (const std::size_t e : added) appendEntry(body, entries[e]);
        }
        if (i == lines.size()) break;
        const BodyLine& l = lines[i];
        if (l.replacement == SIZE_MAX) {
            body.append(bytes, l.line.begin, l.line.end - l.line.begin);
            continue;
        }
        appendEntry(body, entries[l.replacement]);
        // The line keeps its own line end ("\n" alone, or none at the end of the file).
        body.resize(body.size() - 2);
        body.append(bytes, l.line.contentEnd, l.line.end - l.line.contentEnd);
    }
    if (start > 0 && body.size() == start) body.clear(); // nothing was added after the header

    edits_.push_back({section.bodyBegin, section.bodyEnd, replacements_.size(), body.size()});
    replacements_ += body;
}

std::string IniUpdate::finish() {
    const std::string& bytes = original_.bytes();
    if (!std::is_sorted(edits_.begin(), edits_.end(), [](const Edit& a, const Edit& b) { return a.begin < b.begin; }))
        std::sort(edits_.begin(), edits_.end(), [](const Edit& a, const Edit& b) { return a.begin < b.begin; });
    std::string out;
    out.reserve(bytes.size() + replacements_.size() + appended_.size() + 2);
    std::size_t at = 0;
    for (const Edit& edit : edits_) {
        out.append(bytes, at, edit.begin - at);
        out.append(replacements_, edit.textBegin, edit.textSize);
        at = edit.end;
    }
    out.append(bytes, at, std::string::npos);
    if (!appended_.empty()) {
        appendNewLineIfOpen(out);
        out += appended_;
    }
    return out;
}

} // namespace vantrel
