#include "recorder/ini_file.h"

#include "common/gbk.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <stdexcept>

namespace vantrel {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isAscii(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

char foldCase(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::uint64_t hashName(std::string_view name) {
    std::uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](char c) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    };
    for (std::size_t i = 0; i < name.size();) {
        const std::size_t length = gbkCharacterLength(name, i);
        if (length == 2) {
            mix(name[i]);
            mix(name[i + 1]);
        } else {
            mix(foldCase(name[i]));
        }
        i += length;
    }
    // FNV leaves the low bits, which pick the slot, poorly mixed for short names such as
    // "1" to "1000000"; this final mix (MurmurHash3's) spreads every bit over all of them.
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdull;
    hash ^= hash >> 33;
    hash *= 0xc4ceb9fe1a85ec53ull;
    return hash ^ (hash >> 33);
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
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
        const std::size_t next = end + gbkCharacterLength(value, end);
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

Line lineAt(std::string_view bytes, std::size_t begin, std::size_t limit) {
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

std::string_view contentOf(std::string_view bytes, const Line& line) {
    return {bytes.data() + line.begin, line.contentEnd - line.begin};
}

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
    out += toGbk(entry.key, buffer);
    out += '=';
    const std::size_t valueStart = out.size();
    out += toGbk(entry.value, buffer);
    // A line break inside a value would end the line and start a new key.
    std::replace_if(
        out.begin() + static_cast<std::ptrdiff_t>(valueStart), out.end(),
        [](char c) { return c == '\r' || c == '\n'; }, ' ');
    out += "\r\n";
}

} // namespace

bool gbkNamesEqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size();) {
        const std::size_t length = gbkCharacterLength(a, i);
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
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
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
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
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
    // Every header has a "[", so their count bounds the number of sections.
    sections_.reserve(static_cast<std::size_t>(std::count(bytes_.begin(), bytes_.end(), '[')));
    forEachSection(bytes_, [this](const Section& section) {
        sections_.push_back(section);
        return true;
    });
}

void IniFile::forEachSection(std::string_view bytes, const std::function<bool(const Section&)>& visit) {
    const std::size_t size = bytes.size();
    const char* data = bytes.data();
    // A section is passed on when the next header, or the file's end, ends its body.
    std::optional<Section> pending;
    // Jumping from "[" to "[" is much faster than walking every line. A "[" starts a header
    // when only blanks stand between it and the line start; a "[" that is the second byte of
    // a double-byte character has its first byte there, so it never does.
    for (std::size_t at = 0; at < size;) {
        const void* found = std::memchr(data + at, '[', size - at);
        if (!found) break;
        const std::size_t bracket = static_cast<const char*>(found) - data;
        at = bracket + 1;
        std::size_t lineBegin = bracket;
        while (lineBegin > 0 && isBlank(data[lineBegin - 1]))
            --lineBegin;
        if (lineBegin > 0 && data[lineBegin - 1] != '\n') continue;

        const Line line = lineAt(bytes, lineBegin, size);
        // The name ends at the first "]" that is a character of its own, not the second
        // byte of a double-byte one; without a "]" it runs to the line end.
        const std::string_view content = contentOf(bytes, line);
        const std::size_t nameBegin = bracket + 1 - line.begin;
        std::size_t end = nameBegin;
        while (end < content.size() && content[end] != ']')
            end += gbkCharacterLength(content, end);
        const std::string_view name = trimBlanks(content.substr(nameBegin, end - nameBegin));

        if (name.size() > UINT32_MAX) throw std::length_error("section name too long");
        if (pending) {
            pending->bodyEnd = line.begin;
            if (!visit(*pending)) return;
        }
        pending = Section{static_cast<std::size_t>(name.data() - data), line.end, size,
                          static_cast<std::uint32_t>(name.size())};
        at = line.end;
    }
    if (pending) visit(*pending);
}

void IniFile::indexNames() {
    if (sections_.size() >= UINT32_MAX / 4) throw std::length_error("too many sections");
    std::size_t capacity = 8;
    while (capacity < sections_.size() * 2)
        capacity *= 2;
    const std::size_t mask = capacity - 1;
    slots_.assign(capacity, 0);
    // The hashes first, in one pass over the names, so that the slot of a name a few places
    // ahead can be fetched into the cache while this one is placed.
    std::vector<std::uint32_t, HugePageAllocator<std::uint32_t>> firstSlots(sections_.size());
    for (std::size_t index = 0; index < sections_.size(); ++index)
        firstSlots[index] = static_cast<std::uint32_t>(hashName(name(sections_[index])) & mask);
    constexpr std::size_t kAhead = 16;
    for (std::size_t index = 0; index < sections_.size(); ++index) {
        if (index + kAhead < sections_.size()) __builtin_prefetch(&slots_[firstSlots[index + kAhead]]);
        const std::string_view sectionName = name(sections_[index]);
        for (std::size_t slot = firstSlots[index];; slot = (slot + 1) & mask) {
            if (slots_[slot] == 0) {
                slots_[slot] = static_cast<std::uint32_t>(index + 1);
                break;
            }
            // A repeated section: the first one stays the one that is read and written.
            if (gbkNamesEqual(name(sections_[slots_[slot] - 1]), sectionName)) {
                sections_[index].firstOfName = false;
                break;
            }
        }
    }
}

const IniFile::Section* IniFile::section(std::string_view utf8Name) const {
    if (slots_.empty()) return nullptr;
    std::string buffer;
    const std::string_view wanted = toGbk(utf8Name, buffer);
    auto found = [this](const Section& section) {
        nextGuess_ = static_cast<std::size_t>(&section - sections_.data()) + 1;
        return &section;
    };
    if (nextGuess_ < sections_.size()) {
        const Section& guess = sections_[nextGuess_];
        if (guess.firstOfName && gbkNamesEqual(name(guess), wanted)) return found(guess);
    }
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = hashName(wanted) & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
        const Section& candidate = sections_[slots_[slot] - 1];
        if (gbkNamesEqual(name(candidate), wanted)) return found(candidate);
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

void IniFile::rawValues(const Section& section, std::span<const std::string_view> gbkKeys,
                        std::span<std::optional<std::string_view>> values) const {
    rawValues(body(bytes_, section), gbkKeys, values);
}

void IniFile::rawValues(std::string_view body, std::span<const std::string_view> gbkKeys,
                        std::span<std::optional<std::string_view>> values) {
    std::size_t missing = gbkKeys.size();
    for (std::size_t at = 0; at < body.size() && missing > 0;) {
        const Line line = lineAt(body, at, body.size());
        at = line.end;
        const std::string_view content = contentOf(body, line);
        std::size_t equals = 0;
        const auto key = keyName(content, &equals);
        if (!key) continue;
        for (std::size_t i = 0; i < gbkKeys.size(); ++i) {
            if (values[i] || !gbkNamesEqual(*key, gbkKeys[i])) continue;
            values[i] = content.substr(equals + 1);
            --missing;
            break;
        }
    }
}

void IniFile::forEachEntry(const Section& section,
                           const std::function<void(std::string_view, std::string_view)>& visit) const {
    for (std::size_t at = section.bodyBegin; at < section.bodyEnd;) {
        const Line line = lineAt(bytes_, at, section.bodyEnd);
        at = line.end;
        const std::string_view content = contentOf(bytes_, line);
        std::size_t equals = 0;
        if (const auto key = keyName(content, &equals)) visit(*key, content.substr(equals + 1));
    }
}

std::string_view IniFile::text(std::string_view raw, std::string& buffer) {
    const std::string_view cut = cutValue(raw);
    if (isAscii(cut)) return cut;
    buffer = gbkToUtf8(cut);
    return buffer;
}

std::optional<std::string_view> IniFile::readText(const Section* section, std::string_view key,
                                                  std::string& buffer) const {
    if (!section) return std::nullopt;
    const auto value = rawValue(*section, toGbk(key, buffer));
    if (!value) return std::nullopt;
    return text(*value, buffer);
}

std::optional<std::string> IniFile::readString(const Section* section, std::string_view key) const {
    std::string buffer;
    const auto value = readText(section, key, buffer);
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
    auto value = readString(section, key);
    return value ? std::move(*value) : std::string(defaultValue);
}

std::int32_t IniFile::readInteger(const Section* section, std::string_view key,
                                  std::int32_t defaultValue) const {
    if (!section) return defaultValue;
    std::string buffer;
    const auto value = rawValue(*section, toGbk(key, buffer));
    if (!value) return defaultValue;
    return readIniInteger(*value).value_or(defaultValue);
}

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
    appended_ += toGbk(name, buffer);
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
        const Line line = lineAt(bytes, at, section.bodyEnd);
        at = line.end;
        std::size_t equals = 0;
        const std::string_view content = contentOf(bytes, line);
        const auto key = keyName(content, &equals);
        lines.push_back(
            {line.begin, line.contentEnd, line.end, key ? key->data() : nullptr, key ? key->size() : 0});
        if (!trimBlanks(content).empty()) insertAfter = lines.size();
    }

    std::vector<std::size_t>& added = added_;
    added.clear();
    std::string buffer;
    for (std::size_t e = 0; e < entries.size(); ++e) {
        const std::string_view key = toGbk(entries[e].key, buffer);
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
