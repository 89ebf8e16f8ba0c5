// The in-place update of ini_update.h for a file too large to hold twice: the old file is
// read piece by piece and the new one handed on piece by piece, so that an update of any size
// holds a few megabytes of either, and at most the largest section of the old file whole.
//
// It gives the bytes IniUpdate gives: a section written replaces the body of the first
// section of its name where that one stands, and the sections the file lacks follow at its
// end, in the order of their numbers. What it writes is asked for as the old file's sections
// go by, so that nothing is built ahead.
#pragma once

#include "common/progress.h"
#include "ini/ini_body.h"
#include "ini/ini_pieces.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace vantrel {

// The sections an update writes, numbered from 0.
class IniSectionsWritten {
  public:
    virtual ~IniSectionsWritten() = default;
    virtual std::size_t count() const = 0;
    // The number of the section written under this name of the file (GBK), or nothing. Names
    // that differ only in the case of ASCII letters give the same number.
    virtual std::optional<std::size_t> find(std::string_view gbkName) const = 0;
    // The section's name (UTF-8); valid until the next call.
    virtual std::string_view name(std::size_t section) = 0;
    // The section's entries, given the body it replaces ("" for a section the file lacks);
    // valid until the next call.
    virtual std::span<const IniEntry> entries(std::size_t section, std::string_view oldBody) = 0;
};

// Takes the next piece of the new file.
using IniWritePiece = std::function<void(std::string_view piece)>;

// Reports the sections the file lacked to `appending` as they are written.
void updateIniInPieces(const IniReadPiece& read, IniSectionsWritten& sections, const IniWritePiece& write,
                       Progress& appending = noProgress());

} // namespace vantrel
