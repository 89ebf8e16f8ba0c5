// A recorder's document: its record table with the table's layout, its document properties,
// what its window shows of it beside the table, and what its open and save dialogs remember.
// Each recorder window owns one.
#pragma once

#include "recorder/document_properties.h"
#include "recorder/record_table.h"
#include "recorder/shown_document.h"

#include <string>

namespace vantrel {

struct RecordDocument {
    RecordTable table;
    DocumentProperties properties;
    // The title line and the status panels as the last commands refreshed them, and the client
    // size: part of the document's history, since undo gives them back with the table.
    ShownDocument shown;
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

// Rebuilds the named parts of `document.shown` from the document's table and properties, with
// the kind's labels.
void refreshShown(RecordDocument& document, const RecorderKindInfo& kind, ShownParts parts);

} // namespace vantrel
