/*
 * Streams an old INI file into a new one through a single text buffer. Sections the reader yields
 * are copied or have their bodies rewritten, and the buffer is emptied to the writer once it
 * reaches kPiece. The flags in `written` carry over to a second loop, which appends the sections
 * that matched nothing.
 */
#include "ini/ini_stream_update.h"

#include <string>
#include <vector>

namespace vantrel {
namespace {

// The new file is handed on in pieces of about this size.
constexpr std::size_t kPiece = 4u << 20;

// The new file, handed on whenever a piece is full.
class PieceOut {
  public:
    explicit PieceOut(const IniWritePiece& write) : write_(write) {}

    // A soft limit: it is checked between sections, so one long section can carry the text well
    // past kPiece before it goes.
    void handOnIfFull() {
        if (text.size() >= kPiece) handOn();
    }
    void handOn() {
        if (text.empty()) return;
        // Kept because clear() loses it: the appending step needs it to tell whether the last line
        // is still open.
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
    forEachIniSectionInPieces(
        read,
        [&](std::string_view old, const IniSection& section, std::size_t from) {
            // `from` up to bodyBegin covers what precedes the body, the header line included, so
            // headers pass through unchanged.
            out.text.append(old, from, section.bodyBegin - from);
            const std::string_view body = old.substr(section.bodyBegin, section.bodyEnd - section.bodyBegin);
            const auto number = sections.find(old.substr(section.nameBegin, section.nameSize));
            if (number && !written[*number]) {
                written[*number] = true;
                bodies.rewrite(old, section, sections.entries(*number, body), out.text);
            } else {
                out.text += body;
            }
            out.handOnIfFull();
            return true;
        },
        [&](std::string_view old) { out.text += old; });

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
