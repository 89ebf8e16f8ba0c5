// The pieces both in-place updates write with: an entry's line, a new section, and a
// section's body with its keys replaced or added.
#pragma once

#include "ini/ini_scanner.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// One key to write. Both texts are UTF-8; a line break in a value is written as a blank, so
// that no value can break the file's lines.
struct IniEntry {
    std::string_view key;
    std::string_view value;
};

// What ends a last line that has no line end yet: a lone CR at the end of a file already
// ends its line for the reader, so it only needs its LF.
inline std::string_view iniLineEndAfter(char last) {
    return last == '\n' ? "" : last == '\r' ? "\n" : "\r\n";
}

// Appends "key=value" and CR LF, in GBK.
void appendIniEntry(std::string& out, const IniEntry& entry);

// Appends a section the file lacks: its header and its entries.
void appendIniSection(std::string& out, std::string_view name, std::span<const IniEntry> entries);

class IniBodyRewriter {
  public:
    // Appends to `out` the new body of `section` of `bytes` (which hold its header line): a
    // key present in the body (its first line of that name) gets the new value on that line;
    // the others are added after the body's last non-blank line; every other line stays.
    // The keys of `entries` are distinct.
    void rewrite(std::string_view bytes, const IniSection& section, std::span<const IniEntry> entries,
                 std::string& out);

  private:
    // A line of the body; key is null for a line without "=".
    struct BodyLine {
        std::size_t begin;
        std::size_t contentEnd;
        std::size_t end;
        const char* key;
        std::size_t keySize;
        std::size_t replacement = SIZE_MAX; // index into the entries written
    };

    // Kept from body to body, to spare two allocations per section.
    std::vector<BodyLine> lines_;
    std::vector<std::size_t> added_;
};

} // namespace vantrel
