// Opening and appending a record file: no input may crash them, and a document opened from
// any file must save and open again to the same file (the save is stable), whether it is
// written afresh or into the file it came from.
#include "common/failure.h"
#include "common/number_text.h"
#include "recorder/record_file.h"

#include <cstdlib>
#include <string>

namespace {

using namespace vantrel;

// Tables larger than this are left out: they only cost time, not coverage.
constexpr int kMaxFuzzRows = 2000;

void check(bool condition) {
    if (!condition) std::abort();
}

bool sameDocument(const RecordTable& a, const DocumentProperties& pa, const RecordTable& b,
                  const DocumentProperties& pb) {
    if (a.rowCount() != b.rowCount() || pa.title != pb.title || pa.subject != pb.subject ||
        pa.author != pb.author || pa.intro != pb.intro || a.layout.height != b.layout.height ||
        a.layout.width != b.layout.width || a.layout.defaultRowHeight != b.layout.defaultRowHeight ||
        a.layout.columnWidths != b.layout.columnWidths)
        return false;
    for (int row = 1; row <= a.rowCount(); ++row)
        for (int column = 0; column < RecordTable::kColumns; ++column)
            if (a.cell(column, row) != b.cell(column, row)) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const RecordFile file(bytes);
    const IniFile ini(bytes);
    const int rows = ini.readInteger("main", "RowCount", 10);
    if (rows > kMaxFuzzRows || file.appendCount() > kMaxFuzzRows) return 0;

    RecordTable table;
    DocumentProperties properties;
    try {
        file.open(RecorderKind::Root, table, properties);
    } catch (const Warning&) {
        return 0;
    }
    check(table.rowCount() >= 2);
    // The rows, read in one pass over the file, are what an indexed reader finds there.
    for (int row = 1; row <= table.rowCount(); ++row)
        for (int column = 1; column < RecordTable::kColumns; ++column)
            check(table.cell(column, row) ==
                  ini.readString(integerText(row), integerText(column)).value_or(""));
    // Within what the dialogs accept: no file can push the grid past int pixels.
    check(table.layout.height >= 1 && table.layout.height <= 30000);
    check(table.layout.width >= 1 && table.layout.width <= 30000);
    check(table.layout.defaultRowHeight >= 1 && table.layout.defaultRowHeight <= 200);
    for (const int width : table.layout.columnWidths)
        check(width >= 0 && width <= 30000);

    const IniFile empty;
    const std::string fresh = recordFileBytes(table, properties, empty);
    RecordTable again;
    DocumentProperties againProperties;
    RecordFile(fresh).open(RecorderKind::Power, again, againProperties);
    check(recordFileBytes(again, againProperties, empty) == fresh);

    // Saved into the file it came from, the document reads as it does from a fresh file.
    RecordTable inPlace;
    DocumentProperties inPlaceProperties;
    RecordFile(recordFileBytes(again, againProperties, ini))
        .open(RecorderKind::Power, inPlace, inPlaceProperties);
    check(sameDocument(again, againProperties, inPlace, inPlaceProperties));

    // Append, with layout and properties taken.
    file.checkAppend(table);
    file.applyLayout(table.layout);
    file.applyProperties(RecorderKind::Power, properties);
    const int before = table.rowCount();
    file.appendRows(table);
    check(table.rowCount() == before + file.appendCount());
    return 0;
}
