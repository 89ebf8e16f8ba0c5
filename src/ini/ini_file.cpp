// The section index of an INI file and the reads through it: the sections found once, a
// hash of their folded names, and keys looked up within one section's lines.
#include "ini/ini_file.h"

#include "common/gbk.h"

#include <algorithm>
#include <stdexcept>

namespace vantrel {
namespace {

// Names that gbkNamesEqual takes as equal must hash alike, or a lookup would start probing at the
// wrong slot and miss them. So single bytes are folded first, and "Main" and "MAIN" share a hash.
// A double-byte character goes in unchanged, since its second byte can have the value of an ASCII
// letter without being one.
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
            mix(foldAsciiCase(name[i]));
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

} // namespace

// The order matters: the name table is built from sections_, which the first pass fills. Both hold
// offsets and indexes rather than pointers.
IniFile::IniFile(std::string bytes) : bytes_(std::move(bytes)) {
    indexSections();
    indexNames();
}

void IniFile::indexSections() {
    // Every header has a "[", so their count bounds the number of sections.
    sections_.reserve(static_cast<std::size_t>(std::count(bytes_.begin(), bytes_.end(), '[')));
    // Sections arrive in file order, and indexNames relies on that to let the first of a repeated
    // name win.
    forEachSection(bytes_, [this](const Section& section) {
        sections_.push_back(section);
        return true;
    });
}

void IniFile::indexNames() {
    // With this bound the capacity stays at or below 2^31, so slot numbers and index + 1 both fit
    // the 32-bit elements.
    if (sections_.size() >= UINT32_MAX / 4) throw std::length_error("too many sections");
    std::size_t capacity = 8;
    // A power of two lets the mask stand in for a modulo, and at least half the slots stay free,
    // so each probe ends. 4 sections keep 8 slots; 5 need 10 and get 16.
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
        // Linear probing that wraps at the end: with 8 slots, slot 7 is followed by (7 + 1) & 7 =
        // 0.
        for (std::size_t slot = firstSlots[index];; slot = (slot + 1) & mask) {
            if (slots_[slot] == 0) {
                slots_[slot] = static_cast<std::uint32_t>(index + 1);
                break;
            }
            // A repeated section: the first one stays the one that is read and written.
            if (gbkNamesEqual(name(sections_[slots_[slot] - 1]), sectionName)) {
                // The repeat stays in sections_ but gets no slot. The flag keeps the guess in
                // section() from returning it, so both ways of lookup agree.
                sections_[index].firstOfName = false;
                break;
            }
        }
    }
}

const IniFile::Section* IniFile::section(std::string_view utf8Name) const {
    // A default-constructed file has no slots, and the mask below would wrap around. A parsed file
    // without sections has 8 free ones and simply finds nothing.
    if (slots_.empty()) return nullptr;
    std::string buffer;
    const std::string_view wanted = asGbk(utf8Name, buffer);
    auto found = [this](const Section& section) {
        // After the last section this equals sections_.size(), and the next lookup goes straight
        // to the hash. A failed lookup leaves the guess where it was.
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
        const IniLine line = iniLineAt(bytes_, at, section.bodyEnd);
        at = line.end;
        const std::string_view content = iniLineContent(bytes_, line);
        std::size_t equals = 0;
        const auto key = iniKeyName(content, &equals);
        // The value is not trimmed here: "key= 5" yields " 5". The view points into bytes_.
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
    // Counts the keys still to be found, so the scan stops as soon as it reaches zero. `values`
    // needs at least as many elements as `gbkKeys`, empty on entry: a filled one counts as found
    // already and is never overwritten.
    std::size_t missing = gbkKeys.size();
    for (std::size_t at = 0; at < body.size() && missing > 0;) {
        const IniLine line = iniLineAt(body, at, body.size());
        at = line.end;
        const std::string_view content = iniLineContent(body, line);
        std::size_t equals = 0;
        const auto key = iniKeyName(content, &equals);
        if (!key) continue;
        for (std::size_t i = 0; i < gbkKeys.size(); ++i) {
            // Skipping filled elements makes the first line of a name win. One line fills one
            // element only: if a key is asked for twice, the second element takes the name's
            // second line, if there is one.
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
        const IniLine line = iniLineAt(bytes_, at, section.bodyEnd);
        at = line.end;
        const std::string_view content = iniLineContent(bytes_, line);
        std::size_t equals = 0;
        // Repeated keys are visited each time, unlike in rawValue, which stops at the first.
        if (const auto key = iniKeyName(content, &equals)) visit(*key, content.substr(equals + 1));
    }
}

std::string_view IniFile::text(std::string_view raw, std::string& buffer) {
    // The cut comes before the conversion, so the limit counts the file's bytes: 1000 double-byte
    // characters take 2000 bytes and stay whole, though their UTF-8 form may be longer than the
    // limit.
    const std::string_view cut = cutIniValue(raw);
    if (isAsciiText(cut)) return cut;
    buffer = gbkToUtf8(cut);
    return buffer;
}

std::optional<std::string_view> IniFile::readText(const Section* section, std::string_view key,
                                                  std::string& buffer) const {
    if (!section) return std::nullopt;
    // `buffer` serves twice, first for the key in GBK and then for the converted value. That works
    // because the raw value points into bytes_, not into `buffer`.
    const auto value = rawValue(*section, asGbk(key, buffer));
    if (!value) return std::nullopt;
    return text(*value, buffer);
}

std::optional<std::string> IniFile::readString(const Section* section, std::string_view key) const {
    std::string buffer;
    const auto value = readText(section, key, buffer);
    // The copy is needed because the view may point into the local buffer, which ends with this
    // call.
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
    const auto value = rawValue(*section, asGbk(key, buffer));
    if (!value) return defaultValue;
    // Parses the raw value, without the cut for text. " 0x1F" gives 31, while an empty value,
    // "12px" and the too large "2147483648" all give the default.
    return readIniInteger(*value).value_or(defaultValue);
}

} // namespace vantrel
