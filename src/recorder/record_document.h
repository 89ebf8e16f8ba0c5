// A recorder's document: its record table with the table's layout, its document properties,
// and what its open and save dialogs remember. Each recorder window owns one.
#pragma once

#include "recorder/document_properties.h"
#include "recorder/record_table.h"

#include <string>

namespace vantrel {

struct RecordDocument {
    RecordTable table;
    DocumentProperties properties;
    // The name last chosen in each of the open and the save dialog, and the filter the user
    // left selected there, UTF-8; empty until a file is chosen. Each dialog starts from its
    // own the next time.
    struct FileChoice {
        std::string fileName;
        std::string filter;
    };
    FileChoice opened;
    FileChoice saved;
};

} // namespace vantrel
