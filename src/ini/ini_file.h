// INI files in the GBK code page, read the way the classic INI readers do: section and key
// names matched without regard to case (the first of a repeated name wins), values taken
// verbatim up to the line end, text values cut to 2047 bytes, whole numbers with defaults.
//
// Names and values are UTF-8 at this interface; the file holds GBK. The file is parsed once
// into an index of its sections, and keys are looked up within their section's lines, so
// reading a large file never builds a map of all its keys. Writing is ini_update.h's job.
#pragma once

#include "common/huge_pages.h"
#include "ini/ini_scanner.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

class IniFile {
  public:
    // The most a text value reads as, in bytes of the file.
    static constexpr std::size_t kMaxValueBytes = kMaxIniValueBytes;

    // A section's place in the file: its name and the lines after its header.
    using Section = IniSection;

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
    static void forEachSection(std::string_view bytes, const std::function<bool(const Section&)>& visit) {
        forEachIniSection(bytes, visit);
    }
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

} // namespace vantrel
