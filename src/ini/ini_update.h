// The in-place update of an INI file: the keys written are replaced or added and every other
// line stays as it was, so that a file written by hand or by another program keeps what this
// program does not write.
#pragma once

#include "ini/ini_body.h"
#include "ini/ini_file.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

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
    IniBodyRewriter bodies_;
};

} // namespace vantrel
