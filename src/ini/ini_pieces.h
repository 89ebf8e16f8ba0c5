// The sections of a file read piece by piece, for files too large to hold whole: the scan
// holds a few megabytes of the file at a time, and at most its largest section whole.
#pragma once

#include "ini/ini_scanner.h"

#include <cstddef>
#include <functional>
#include <string_view>

namespace vantrel {

// Reads up to `room` bytes of the file into `into`; 0 at its end.
using IniReadPiece = std::function<std::size_t(char* into, std::size_t room)>;

// Calls visit(bytes, section, from) for the sections of the file, in file order, until it
// returns false. `bytes` holds the section whole, with its header line and, from `from` on,
// whatever went before it since the last section's body: the offsets of `section` are into
// `bytes`, valid for the call only. A file without sections is handed to `unsectioned` whole,
// at the end of the scan.
void forEachIniSectionInPieces(
    const IniReadPiece& read,
    const std::function<bool(std::string_view bytes, const IniSection& section, std::size_t from)>& visit,
    const std::function<void(std::string_view bytes)>& unsectioned = {});

// An IniReadPiece over bytes in memory; `bytes` must outlive it.
IniReadPiece readIniPiecesOf(std::string_view bytes);

} // namespace vantrel
