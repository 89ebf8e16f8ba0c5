// The INI reader and the in-place update: no input may crash them, a key written must read
// back as written, and the sections the update does not write must read as before.
#include "ini/ini_file.h"
#include "ini/ini_scanner.h"
#include "ini/ini_update.h"

#include <cstdlib>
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
    const IniFile written(update.finish());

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
