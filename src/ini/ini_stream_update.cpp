#include "ini/ini_stream_update.h"

#include <cstring>
#include <string>
#include <vector>

namespace vantrel {
namespace {

// The old file is read, and the new one handed on, in pieces of about this size.
constexpr std::size_t kPiece = 4u << 20;

// The new file, handed on whenever a piece is full.
class PieceOut {
  public:
    explicit PieceOut(const IniWritePiece& write) : write_(write) {}

    void handOnIfFull() {
        if (text.size() >= kPiece) handOn();
    }
    void handOn() {
        if (text.empty()) return;
        last_ = text.back();
        write_(text);
        text.clear();
    }
    // The last byte of the new file so far, or nothing.
    std::optional<char> last() const {
        if (!text.empty()) return text.back();
        return last_;
    }

    std::string text;

  private:
    const IniWritePiece& write_;
    std::optional<char> last_;
};

} // namespace

void updateIniInPieces(const IniReadPiece& read, IniSectionsWritten& sections, const IniWritePiece& write,
                       Progress& appending) {
    PieceOut out(write);
    IniBodyRewriter bodies;
    std::vector<bool> written(sections.count());
    // The part of the old file not yet handed on: its first `filled` bytes. It always starts
    // at the file's start or at a section's header line, so that the scan finds the same
    // sections in it as in the whole file.
    std::string buffer;
    std::size_t filled = 0;
    // The pieces grow to their full size from a small first one, so that a small file costs
    // little.
    std::size_t piece = std::size_t{64} << 10;
    for (bool atEnd = false; !atEnd; piece = std::min(piece * 2, kPiece)) {
        if (buffer.size() < filled + piece) buffer.resize(filled + piece);
        const std::size_t got = read(buffer.data() + filled, piece);
        filled += got;
        atEnd = got == 0;
        const std::string_view old(buffer.data(), filled);

        std::size_t done = 0;
        forEachIniSection(old, [&](const IniSection& section) {
            // The last section may go on in the next piece.
            if (!atEnd && section.bodyEnd == old.size()) return false;
            out.text.append(old, done, section.bodyBegin - done);
            const std::string_view body = old.substr(section.bodyBegin, section.bodyEnd - section.bodyBegin);
            const auto number = sections.find(old.substr(section.nameBegin, section.nameSize));
            if (number && !written[*number]) {
                written[*number] = true;
                bodies.rewrite(old, section, sections.entries(*number, body), out.text);
            } else {
                out.text += body;
            }
            done = section.bodyEnd;
            out.handOnIfFull();
            return true;
        });
        if (atEnd) {
            out.text.append(old, done);
            done = filled;
        }
        std::memmove(buffer.data(), buffer.data() + done, filled - done);
        filled -= done;
    }

    bool first = true;
    for (std::size_t number = 0; number < written.size(); ++number) {
        if (written[number]) continue;
        if (first) {
            if (const auto last = out.last()) out.text += iniLineEndAfter(*last);
            first = false;
        }
        appendIniSection(out.text, sections.name(number), sections.entries(number, {}));
        if (number % (1u << 14) == 0) appending.reach(number, written.size());
        out.handOnIfFull();
    }
    out.handOn();
}

} // namespace vantrel
