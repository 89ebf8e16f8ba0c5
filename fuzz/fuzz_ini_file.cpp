// The INI reader and the in-place update: no input may crash them, a key written must read
// back as written, and the sections the update does not write must read as before.
#include "ini/ini_file.h"
#include "ini/ini_scanner.h"
#include "ini/ini_stream_update.h"
#include "ini/ini_update.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace {

using vantrel::IniEntry;
using vantrel::IniFile;
using vantrel::IniUpdate;

// Names that the reader treats specially or that are likely in the input.
constexpr const char* kNames[] = {"main", "MAIN", "1", "2", "RowCount", "Title", "", "a"};

const std::string kNonAscii = [] {
    std::string bytes;
    for (int c = 0x80; c <= 0xFF; ++c)
        bytes += static_cast<char>(c);
    return bytes;
}();

void check(bool condition) {
    if (!condition) std::abort();
}

// "main" and "1", as the update below writes them.
class MainAndFirstRow final : public vantrel::IniSectionsWritten {
  public:
    MainAndFirstRow(std::span<const IniEntry> main, std::span<const IniEntry> row) : main_(main), row_(row) {}
    std::size_t count() const override { return 2; }
    std::optional<std::size_t> find(std::string_view gbkName) const override {
        if (vantrel::gbkNamesEqual(gbkName, "main")) return 0;
        if (gbkName == "1") return 1;
        return std::nullopt;
    }
    std::string_view name(std::size_t section) override { return section == 0 ? "main" : "1"; }
    std::span<const IniEntry> entries(std::size_t section, std::string_view) override {
        return section == 0 ? main_ : row_;
    }

  private:
    std::span<const IniEntry> main_;
    std::span<const IniEntry> row_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const IniFile file(bytes);
    for (const char* section : kNames) {
        for (const char* key : kNames) {
            const auto text = file.readString(section, key);
            check(!text || text->size() <= 3 * IniFile::kMaxValueBytes);
            (void)file.readInteger(section, key, 7);
        }
    }

    // A printable ASCII value taken from the input; it must come back exactly.
    std::string value;
    for (const char c : bytes.substr(0, 64))
        if (c >= 0x20 && c < 0x7F) value += c;

    IniUpdate update(file);
    const IniEntry mainEntries[] = {{"Title", value}, {"RowCount", "10"}};
    const IniEntry rowEntries[] = {{"1", value}, {"2", ""}};
    update.writeSection("main", mainEntries);
    update.writeSection("1", rowEntries);
    const std::string updated = update.finish();
    const IniFile written(updated);

    // The update in pieces gives the same bytes, the old file's pieces ending wherever the
    // input's first byte says. At least a 64th of the input a piece: each short read scans
    // again the section it ends in, and so many reads would spend the time on that alone.
    const std::size_t piece = std::max<std::size_t>(size == 0 ? 1 : 1 + data[0] % 64, size / 64);
    std::size_t at = 0;
    std::string inPieces;
    MainAndFirstRow sections(mainEntries, rowEntries);
    vantrel::updateIniInPieces(
        [&](char* into, std::size_t room) {
            const std::size_t got = bytes.copy(into, std::min(room, piece), at);
            at += got;
            return got;
        },
        sections, [&](std::string_view written) { inPieces += written; });
    check(inPieces == updated);

    check(written.readString("Main", "title") == value);
    check(written.readInteger("main", "rowcount", -1) == 10);
    check(written.readString("1", "1") == value);
    check(written.readString("1", "2") == "");
    for (const auto& section : file.sections()) {
        const std::string_view name = file.name(section);
        // Lookups take UTF-8 names, which only ASCII names are in both encodings.
        if (name.find_first_of(kNonAscii) != std::string_view::npos) continue;
        if (vantrel::gbkNamesEqual(name, "main") || vantrel::gbkNamesEqual(name, "1")) continue;
        // The first section of each other name keeps its values.
        const IniFile::Section* before = file.section(std::string(name));
        const IniFile::Section* after = written.section(std::string(name));
        if (!before || before != &section) continue;
        check(after != nullptr);
        for (const char* key : kNames)
            check(file.rawValue(*before, key) == written.rawValue(*after, key));
    }
    return 0;
}
