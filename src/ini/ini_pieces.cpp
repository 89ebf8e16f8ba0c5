#include "ini/ini_pieces.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace vantrel {
namespace {

// The file is read in pieces of this size at most; the first ones are smaller, so that a
// small file costs little.
constexpr std::size_t kLargestPiece = 4u << 20;
constexpr std::size_t kFirstPiece = 4u << 10;

} // namespace

void forEachIniSectionInPieces(
    const IniReadPiece& read,
    const std::function<bool(std::string_view bytes, const IniSection& section, std::size_t from)>& visit,
    const std::function<void(std::string_view bytes)>& unsectioned) {
    // The part of the file not yet handed on: the first `filled` bytes of `buffer`. It always
    // starts at the file's start or at a section's header line, so that the scan finds the
    // same sections in it as in the whole file.
    std::string buffer;
    std::size_t filled = 0;
    bool any = false;
    bool stopped = false;
    for (std::size_t piece = kFirstPiece; !stopped;) {
        if (buffer.size() < filled + piece) buffer.resize(filled + piece);
        const std::size_t got = read(buffer.data() + filled, piece);
        filled += got;
        // Only a piece read whole asks for a larger one: a reader that hands out a little at a
        // time never makes the buffer grow to the largest piece for a small file.
        if (got == piece) piece = std::min(piece * 2, kLargestPiece);
        const bool atEnd = got == 0;
        const std::string_view bytes(buffer.data(), filled);

        std::size_t done = 0;
        forEachIniSection(bytes, [&](const IniSection& section) {
            // The last section may go on in the next piece.
            if (!atEnd && section.bodyEnd == bytes.size()) return false;
            any = true;
            stopped = !visit(bytes, section, done);
            done = section.bodyEnd;
            return !stopped;
        });
        if (atEnd) {
            if (!any && unsectioned) unsectioned(bytes);
            return;
        }
        std::memmove(buffer.data(), buffer.data() + done, filled - done);
        filled -= done;
    }
}

IniReadPiece readIniPiecesOf(std::string_view bytes) {
    auto left = std::make_shared<std::string_view>(bytes);
    return [left](char* into, std::size_t room) {
        const std::size_t got = left->copy(into, room);
        left->remove_prefix(got);
        return got;
    };
}

} // namespace vantrel
