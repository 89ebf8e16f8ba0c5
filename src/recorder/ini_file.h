// INI files in the GBK code page, read the way the classic INI readers do: section and key
// names matched without regard to case (the first of a repeated name wins), values taken
// verbatim up to the line end, text values cut to 2047 bytes, whole numbers with defaults.
// Writing updates a file in place: the keys written are replaced or added and every other
// line stays as it was.
//
// Names and values are UTF-8 at this interface; the file holds GBK. The file is parsed once
// into an index of its sections, and keys are looked up within their section's lines, so
// reading a large file never builds a map of all its keys.
#pragma once

#include "common/huge_pages.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// True when two GBK names are equal apart from the case of ASCII letters. Double-byte
// characters compare exactly, so a second byte such as "A" or "]" is never folded.
bool gbkNamesEqualIgnoringCase(std::string_view a, std::string_view b);
inline bool gbkNamesEqual(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The usual case, a name written as it is asked for, is settled here: names are short,
    // so a loop beats calling memcmp.
    std::size_t same = 0;
    while (same < a.size() && a[same] == b[same])
        ++same;
    if (same == a.size()) return true;
    // Bytes that differ beyond case settle it, whether they are letters or part of a
    // double-byte character; only a difference of case needs the careful comparison.
    auto fold = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return fold(a[same]) == fold(b[same]) && gbkNamesEqualIgnoringCase(a, b);
}

// Reads a whole number: optional blanks, then either "0x"/"0X" and hexadecimal digits, or an
// optional sign and decimal digits, within 32 bits. Nothing for any other text.
std::optional<std::int32_t> readIniInteger(std::string_view text);

class IniFile {
  public:
    // The most a text value reads as, in bytes of the file; longer values are cut, never in
    // the middle of a double-byte character.
    static constexpr std::size_t kMaxValueBytes = 2047;

    // A section's place in the file: its name and the lines after its header, up to the
    // next header.
    struct Section {
        std::size_t nameBegin = 0;
        std::size_t bodyBegin = 0;
        std::size_t bodyEnd = 0;
        std::uint32_t nameSize = 0;
        // False for a later section of a name that an earlier one already has.
        bool firstOfName = true;
    };

    // An empty file.
    IniFile() = default;
    // Parses the bytes of a file once.
    explicit IniFile(std::string bytes);

    const std::string& bytes() const { return bytes_; }
    std::span<const Section> sections() const { return sections_; }

    // The first section of this name, or nullptr.
    const Section* section(std::string_view name) const;

    // Calls visit(section) for the sections of `bytes` in file order, until it returns false,
    // without building an index: for reading a large file in one pass. firstOfName is left
    // true.
    static void forEachSection(std::string_view bytes, const std::function<bool(const Section&)>& visit);
    static std::string_view body(std::string_view bytes, const Section& section) {
        return bytes.substr(section.bodyBegin, section.bodyEnd - section.bodyBegin);
    }

    // The value of the first key of this name in the section, as UTF-8 cut to kMaxValueBytes
    // of the file's bytes; nothing when the section or the key is missing.
    std::optional<std::string> readString(const Section* section, std::string_view key) const;
    // The same without a copy where none is needed: the view points into the file for ASCII
    // values and into `buffer` for converted ones, valid until either changes.
    std::optional<std::string_view> readText(const Section* section, std::string_view key,
                                             std::string& buffer) const;
    std::optional<std::string> readString(std::string_view section, std::string_view key) const {
        return readString(this->section(section), key);
    }
    // The value, or `defaultValue` when the key is missing. A key with an empty value reads "".
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;

    // The value as a whole number, or `defaultValue` when the key is missing or its text is
    // not a whole number.
    std::int32_t readInteger(const Section* section, std::string_view key, std::int32_t defaultValue) const;
    std::int32_t readInteger(std::string_view section, std::string_view key,
                             std::int32_t defaultValue) const {
        return readInteger(this->section(section), key, defaultValue);
    }

    // The GBK bytes of the value, uncut, or nothing. `gbkKey` is a name in GBK.
    std::optional<std::string_view> rawValue(const Section& section, std::string_view gbkKey) const;
    // The same for several keys in one pass over the section's lines: values[i] for
    // gbkKeys[i], left as it was when the key is missing.
    void rawValues(const Section& section, std::span<const std::string_view> gbkKeys,
                   std::span<std::optional<std::string_view>> values) const;
    // The same for the lines of a section's body.
    static void rawValues(std::string_view body, std::span<const std::string_view> gbkKeys,
                          std::span<std::optional<std::string_view>> values);
    // Calls visit(gbkKey, rawValue) for every key line of the section, in file order.
    void
    forEachEntry(const Section& section,
                 const std::function<void(std::string_view gbkKey, std::string_view rawValue)>& visit) const;
    // A raw value as text: cut to kMaxValueBytes and converted to UTF-8, the view pointing
    // into the value itself when it is ASCII and into `buffer` otherwise.
    static std::string_view text(std::string_view raw, std::string& buffer);

    std::string_view name(const Section& section) const {
        return {bytes_.data() + section.nameBegin, section.nameSize};
    }

  private:
    void indexSections();
    void indexNames();

    std::string bytes_;
    std::vector<Section, HugePageAllocator<Section>> sections_;
    // Open addressing by folded name: 1 + index into sections_, 0 for a free slot.
    std::vector<std::uint32_t, HugePageAllocator<std::uint32_t>> slots_;
    // Where the next lookup looks first: sections are mostly asked for in file order, and a
    // hit here spares the cache miss of a hash slot per section of a large file.
    mutable std::size_t nextGuess_ = 0;
};

// One key to write. Both texts are UTF-8; a line break in a value is written as a blank, so
// that no value can break the file's lines.
struct IniEntry {
    std::string_view key;
    std::string_view value;
};

// Builds the new contents of a file from its old contents and the sections written.
class IniUpdate {
  public:
    // Keeps a reference to `original`, which must outlive the update.
    explicit IniUpdate(const IniFile& original);
    explicit IniUpdate(const IniFile&&) = delete;

    // Writes the keys of one section. A key present in the file's section (its first line of
    // that name) gets the new value on that line; the others are added after the section's
    // last non-blank line. A section the file lacks is added at the end of the file. Each
    // section is written at most once per update, and the keys of one call are distinct.
    void writeSection(std::string_view name, std::span<const IniEntry> entries);

    // Makes room for a new file of about this size.
    void reserve(std::size_t bytes);

    // The complete new file. New lines end in CR LF; lines kept keep their own endings.
    std::string finish();

  private:
    // A stretch of the file copied unchanged from `begin` on, `shift` bytes later in out_.
    struct Gap {
        std::size_t begin;
        std::ptrdiff_t shift;
    };
    // A section body written out of file order, spliced in at the end.
    struct Later {
        std::size_t begin;
        std::size_t end;
        std::size_t textBegin;
        std::size_t textSize;
    };
    // A line of a section being rewritten; key is null for a line without "=".
    struct BodyLine {
        std::size_t begin;
        std::size_t contentEnd;
        std::size_t end;
        const char* key;
        std::size_t keySize;
        std::size_t replacement = SIZE_MAX; // index into the entries written
    };

    // Appends the section's new body to `body`.
    void rewriteBody(const IniFile::Section& section, std::span<const IniEntry> entries, std::string& body);
    void noteGap();
    void spliceLaterBodies();

    const IniFile& original_;
    std::vector<bool> written_;
    // The new file so far: sections written in file order go straight in.
    std::string out_;
    std::size_t copiedUpTo_ = 0;
    std::vector<Gap> gaps_;
    std::vector<Later> later_;
    std::string laterText_;
    // Sections the file lacks, as they will be appended.
    std::string appended_;
    // Scratch space of rewriteBody, kept to spare two allocations per section.
    std::vector<BodyLine> lines_;
    std::vector<std::size_t> added_;
};

} // namespace vantrel
