// The commands of vantrel-cli, each on arguments already sorted from its options. Each throws
// what the core throws: a Warning with the text of the window's "警告" box, a Failure with the
// error box's message.
#pragma once

#include "recorder/recorder_kind.h"

#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

namespace vantrel {

// A command line the commands do not understand; the message says what is wrong.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// "calc NAME X [N]": the result text of the calculator's computation NAME (sqrt, cbrt, sqr,
// cube with one operand; root, pow with two), as its result field shows it.
std::string calculate(const std::vector<std::string>& operands);

// "estimate A N [EPS]": the report's lines, as the estimation window appends them. A bound
// is read as the window reads its bound field after leaving it: none, "" and "0" are 0.1.
std::vector<std::string> estimate(const std::vector<std::string>& operands);

// The record file's data rows as CSV.
std::string exportRecordFile(const std::string& path, RecorderKind kind);

// The CSV file as a record file saved at `recordPath` as the recorder saves it, properties
// never set and the layout as the recorder starts with. A CSV path "-" reads `in`, a record
// path "-" writes the file's bytes to `out`. A file refused (table_import.h) throws its
// Warning or Failure as "vantrel-cli: 第N行: ...", and nothing is written.
void importCsvFile(const std::string& csvPath, const std::string& recordPath, RecorderKind kind,
                   std::istream& in, std::ostream& out);

// The kind a record file's name suggests: ".kfini" is the root recorder's, any other the
// power recorder's.
RecorderKind kindOfFileName(const std::string& path);

} // namespace vantrel
