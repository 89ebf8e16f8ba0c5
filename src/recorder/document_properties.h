// The four document properties of a recorder kind. The properties dialog's unit owns the
// eight texts of both kinds; the recorders read and write them in their file commands.
#pragma once

#include "recorder/recorder_kind.h"

#include <string>

namespace vantrel {

struct DocumentProperties {
    std::string title, subject, author, intro;
};

// The eight texts, empty when the program starts.
class RecordProperties {
  public:
    DocumentProperties& of(RecorderKind kind) { return kind == RecorderKind::Power ? power_ : root_; }
    const DocumentProperties& of(RecorderKind kind) const {
        return kind == RecorderKind::Power ? power_ : root_;
    }

  private:
    DocumentProperties power_;
    DocumentProperties root_;
};

} // namespace vantrel
