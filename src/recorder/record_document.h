// A recorder's document: its record table with the table's layout, its document properties,
// and the file names its open and save dialogs remember. Each recorder window owns one.
#pragma once

#include "recorder/document_properties.h"
#include "recorder/record_table.h"

#include <string>

namespace vantrel {

struct RecordDocument {
    RecordTable table;
    DocumentProperties properties;
    // The names last chosen in the open and the save dialog, UTF-8; empty until one is
    // chosen. Each dialog starts from its own name the next time.
    std::string openedFileName;
    std::string savedFileName;
};

} // namespace vantrel
