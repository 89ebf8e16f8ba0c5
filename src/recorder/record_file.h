// Record files: a recorder's document (its properties, the table's layout values and cells)
// as an INI file in GBK. Section "main" holds the properties and layout, sections "1" to
// RowCount hold columns 1..3 of the data rows and the spare row.
//
// The intro may hold line breaks, which no INI value can: its first line is stored under
// "Intro", so every INI reader sees at least that, and a longer intro adds "IntroLines=<n>"
// and its lines 2..n under "Intro.2" ... "Intro.<n>", keys other readers ignore. The extra
// lines are read only up to IntroLines, so the stale lines of an earlier, longer intro left
// in an overwritten file are never read back; a save over a file that has IntroLines always
// rewrites it.
#pragma once

#include "common/code_page_loss.h"
#include "common/file_io.h"
#include "common/progress.h"
#include "ini/ini_file.h"
#include "recorder/document_properties.h"
#include "recorder/record_table.h"
#include "recorder/recorder_kind.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

// The largest record file opened, appended or saved. An open reads the file piece by piece
// into the table, which takes about 1.1 to 1.2 bytes of memory for each byte of the file, the
// most for cells hundreds of characters long; so the largest file stays near 1.3 GB of
// memory, well within 2 GB. A save that would pass it is refused rather than the limit
// raised: a table can hold cells of any length, so no limit could cover every save, and a
// file that could be saved but never opened again would be lost to the user.
inline constexpr std::uint64_t kMaxRecordFileBytes = 1024ull * 1024 * 1024;

// A record file ready to apply to a recorder. Only its "main" section is held; the rows are
// read in one pass over the file, piece by piece, when they are applied, so that the file is
// never held whole beside the table. Nothing is applied before the file has been checked, so
// a refused file changes nothing.
class RecordFile {
  public:
    // A file held in memory.
    explicit RecordFile(std::string bytes);
    RecordFile(RecordFile&&) noexcept;
    ~RecordFile();

    // Opens the file and reads its "main" section. Throws Failure("Cannot open file "<path>".
    // <reason>"), or a Warning for a file larger than kMaxRecordFileBytes; so does applying
    // its rows when the file can no longer be read.
    static RecordFile read(const std::string& path, Progress& progress = noProgress());

    // "打开": the kind's properties, the layout, RowCount and the cells of rows 1..RowCount
    // all come from the file, each value missing from it taking its default. Throws Warning,
    // with nothing changed, when RowCount is beyond the table's limit.
    // The rows are read into a table of their own first: a failure or a cancelled read
    // leaves the document as it was.
    void open(RecorderKind kind, RecordTable& table, DocumentProperties& properties,
              Progress& progress = noProgress()) const;

    // "添加", in the order the command runs it: checkAppend before any question (throws
    // Warning when the rows would take the table past its limit), the layout and the
    // properties only where the user agrees, then appendRows.
    void checkAppend(const RecordTable& table) const;
    void applyLayout(TableLayout& layout) const;
    void applyProperties(RecorderKind kind, DocumentProperties& properties) const;
    // Appends the file's sections 1..rowcount below the current RowCount; a cancelled read
    // appends nothing.
    void appendRows(RecordTable& table, Progress& progress = noProgress()) const;

    // The number of rows append adds: the file's rowcount (9 when missing; none when below 0).
    int appendCount() const;

  private:
    int openRowCount(int current) const;
    // Writes sections 1..count into rows firstRow..firstRow+count-1 (a row whose section is
    // missing is emptied); numbers the rows.
    void readRows(RecordTable& table, int firstRow, int count, Progress& progress) const;
    RecordFile() = default;
    void findMain(Progress& progress);
    // Calls visit for the file's sections from its start (see forEachIniSectionInPieces),
    // reporting the bytes read to `progress`.
    void scan(const std::function<bool(std::string_view, const IniSection&)>& visit,
              Progress& progress) const;

    // The file held in memory, or the path of the file read from its start for each scan.
    std::string bytes_;
    std::string path_;
    std::unique_ptr<FileReader> file_;
    // The file's first "main" section on its own.
    IniFile main_;
};

// The new contents of a record file holding `existing`: the document's keys replaced or
// added, every other line of the old file kept.
std::string recordFileBytes(const RecordTable& table, const DocumentProperties& properties,
                            const IniFile& existing, Progress& progress = noProgress());

// The first place of the document, in the order a save writes it (标题, 主题, 作者, 简介,
// then 第N行), that holds characters GBK cannot hold; nothing when there is none.
std::optional<CodePageLoss> findCodePageLoss(const RecordTable& table, const DocumentProperties& properties);

// "保存": writes the document into the file at `path` atomically; a file that already exists
// keeps its other lines. Throws Failure("Unable to write to <path>. <reason>") with the old
// file intact, and Warning("记录文件过大，不能超过1024MB！"), before the file is touched, for a
// file of more than `limit` bytes, which 打开 would refuse. A cancelled save leaves the old
// file as it was.
void saveRecordFile(const std::string& path, const RecordTable& table, const DocumentProperties& properties,
                    Progress& progress = noProgress(), std::uint64_t limit = kMaxRecordFileBytes);

} // namespace vantrel
