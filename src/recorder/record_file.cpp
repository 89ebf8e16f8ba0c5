#include "recorder/record_file.h"

#include "common/failure.h"
#include "common/file_io.h"
#include "common/number_text.h"
#include "common/shown_text.h"
#include "ini/ini_pieces.h"
#include "ini/ini_scanner.h"
#include "ini/ini_stream_update.h"
#include "recorder/row_layout_rules.h"

#include <algorithm>
#include <array>
#include <deque>
#include <optional>
#include <span>
#include <unistd.h>
#include <vector>

namespace vantrel {
namespace {

constexpr const char* kMain = "main";
constexpr std::string_view kCellKeys[] = {"1", "2", "3"};
constexpr const char* kColumnWidthKeys[] = {"colwidth0", "colwidth1", "colwidth2", "colwidth3"};
// Rows a file without "rowcount" adds: the initial table's data rows.
constexpr int kDefaultAppendCount = 9;

std::string introLineKey(int line) {
    return "Intro." + integerText(line);
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (;;) {
        const std::size_t end = text.find_first_of("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return lines;
        const std::size_t next = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
        text.remove_prefix(next);
    }
}

// The intro with its extra lines, or nothing when the file has no "Intro".
// The line number of an "Intro.<n>" key, or 0 for any other key.
int introLineNumber(std::string_view gbkKey) {
    constexpr std::string_view kPrefix = "Intro.";
    if (gbkKey.size() <= kPrefix.size() || gbkKey.size() > kPrefix.size() + 9 ||
        !gbkNamesEqual(gbkKey.substr(0, kPrefix.size()), kPrefix) || gbkKey[kPrefix.size()] == '0')
        return 0;
    int line = 0;
    for (const char digit : gbkKey.substr(kPrefix.size())) {
        if (digit < '0' || digit > '9') return 0;
        line = line * 10 + (digit - '0');
    }
    return line;
}

// The intro with its extra lines, or nothing when the file has no "Intro".
std::optional<std::string> readIntro(const IniFile& ini, const IniFile::Section* main) {
    auto intro = ini.readString(main, "Intro");
    if (!intro) return std::nullopt;
    const int lines = ini.readInteger(main, "IntroLines", 1);
    if (lines < 2) return intro;
    // One pass over the section, not one per line: a file may hold any number of them.
    std::vector<std::pair<int, std::string_view>> found;
    ini.forEachEntry(*main, [&](std::string_view key, std::string_view value) {
        const int line = introLineNumber(key);
        if (line >= 2 && line <= lines) found.emplace_back(line, value);
    });
    // Stable, so that of a repeated key the first one counts; a missing line ends the intro.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    int next = 2;
    std::string buffer;
    for (const auto& [line, value] : found) {
        if (line < next) continue;
        if (line > next) break;
        *intro += '\n';
        *intro += IniFile::text(value, buffer);
        ++next;
    }
    return intro;
}

// The row a section name stands for: a whole number in plain decimal, as the file writes it
// ("01" is another name), or 0.
int rowOfSection(std::string_view name) {
    if (name.empty() || name.size() > 9 || name[0] == '0') return 0;
    int row = 0;
    for (const char digit : name) {
        if (digit < '0' || digit > '9') return 0;
        row = row * 10 + (digit - '0');
    }
    return row;
}

// The sections of a record file: "main", with the document's properties and layout, then a
// section for each row, named by its number.
class RecordSections final : public IniSectionsWritten {
  public:
    RecordSections(const RecordTable& table, const DocumentProperties& properties)
        : table_(table), properties_(properties) {}

    std::size_t count() const override { return static_cast<std::size_t>(table_.rowCount()) + 1; }

    std::optional<std::size_t> find(std::string_view gbkName) const override {
        if (gbkNamesEqual(gbkName, kMain)) return 0;
        const int row = rowOfSection(gbkName);
        if (row >= 1 && row <= table_.rowCount()) return static_cast<std::size_t>(row);
        return std::nullopt;
    }

    std::string_view name(std::size_t section) override {
        name_ = section == 0 ? std::string(kMain) : integerText(static_cast<int>(section));
        return name_;
    }

    std::span<const IniEntry> entries(std::size_t section, std::string_view oldBody) override {
        if (section == 0) return mainEntries(oldBody);
        const int row = static_cast<int>(section);
        cells_ = {{{kCellKeys[0], table_.cell(1, row)},
                   {kCellKeys[1], table_.cell(2, row)},
                   {kCellKeys[2], table_.cell(3, row)}}};
        return cells_;
    }

  private:
    std::span<const IniEntry> mainEntries(std::string_view oldBody) {
        main_.clear();
        texts_.clear();
        auto add = [&](std::string_view key, std::string_view value) { main_.push_back({key, value}); };
        auto addNumber = [&](std::string_view key, int value) {
            add(key, texts_.emplace_back(integerText(value)));
        };

        introLines_ = splitLines(properties_.intro);
        add("Title", properties_.title);
        add("Subject", properties_.subject);
        add("Author", properties_.author);
        add("Intro", introLines_.front());
        // A file that counts its intro lines goes on counting them, even for one line.
        std::optional<std::string_view> introLineCount;
        constexpr std::string_view kIntroLines[] = {"IntroLines"};
        IniFile::rawValues(oldBody, kIntroLines, {&introLineCount, 1});
        if (introLines_.size() > 1 || introLineCount)
            addNumber("IntroLines", static_cast<int>(introLines_.size()));
        for (std::size_t line = 1; line < introLines_.size(); ++line)
            add(texts_.emplace_back(introLineKey(static_cast<int>(line) + 1)), introLines_[line]);

        const TableLayout& layout = table_.layout;
        addNumber("RowCount", table_.rowCount());
        addNumber("Height", layout.height);
        addNumber("Width", layout.width);
        addNumber("DefaultRowHeight", layout.defaultRowHeight);
        for (std::size_t column = 0; column < layout.columnWidths.size(); ++column)
            addNumber(kColumnWidthKeys[column], layout.columnWidths[column]);
        return main_;
    }

    const RecordTable& table_;
    const DocumentProperties& properties_;
    std::string name_;
    std::array<IniEntry, 3> cells_{};
    std::vector<IniEntry> main_;
    std::vector<std::string_view> introLines_;
    // The texts behind the entries of "main"; a deque never moves them.
    std::deque<std::string> texts_;
};

// Writes the record file that replaces the old one read by `read`, of `oldSize` bytes.
void writeRecordFile(const RecordTable& table, const DocumentProperties& properties, const IniReadPiece& read,
                     std::uint64_t oldSize, const IniWritePiece& write, Progress& progress) {
    // The share of the work that goes through the old file: all of it when the file holds
    // the table's rows already, none for a new file. A row takes some 45 bytes of a file.
    const double newSize = static_cast<double>(table.rowCount()) * 45.0;
    const double readShare =
        oldSize == 0 ? 0.0 : static_cast<double>(oldSize) / std::max(newSize, double(oldSize));
    ProgressStage reading(progress, 0.0, readShare);
    ProgressStage appending(progress, readShare, 1.0);
    std::uint64_t readSoFar = 0;
    RecordSections sections(table, properties);
    updateIniInPieces(
        [&](char* into, std::size_t room) {
            const std::size_t got = read(into, room);
            readSoFar += got;
            reading.reach(readSoFar, std::max(oldSize, readSoFar));
            return got;
        },
        sections, write, appending);
}

Warning tooManyRows() {
    return Warning(rowLimitWarning("记录文件的行数过多，"));
}

Warning tooLarge() {
    return Warning("记录文件过大，不能超过" + integerText(kMaxRecordFileBytes >> 20) + "MB！");
}

} // namespace

RecordFile::RecordFile(std::string bytes) : bytes_(std::move(bytes)) {
    findMain(noProgress());
}

RecordFile::RecordFile(RecordFile&&) noexcept = default;
RecordFile::~RecordFile() = default;

RecordFile RecordFile::read(const std::string& path, Progress& progress) {
    RecordFile file;
    file.path_ = path;
    try {
        file.file_ = std::make_unique<FileReader>(path, kMaxRecordFileBytes);
    } catch (const FileError& error) {
        throw Failure(cannotOpenFile(path, error.reason()));
    } catch (const FileTooLarge&) {
        throw tooLarge();
    }
    file.findMain(progress);
    return file;
}

void RecordFile::scan(const std::function<bool(std::string_view, const IniSection&)>& visit,
                      Progress& progress) const {
    const auto size = static_cast<std::uint64_t>(file_ ? file_->size() : bytes_.size());
    std::uint64_t readSoFar = 0;
    const IniReadPiece fromMemory = readIniPiecesOf(bytes_);
    auto read = [&](char* into, std::size_t room) {
        const std::size_t got = file_ ? file_->read(into, room) : fromMemory(into, room);
        readSoFar += got;
        progress.reach(readSoFar, std::max(size, readSoFar));
        return got;
    };
    try {
        if (file_) file_->rewind();
        forEachIniSectionInPieces(read, [&](std::string_view bytes, const IniSection& section, std::size_t) {
            return visit(bytes, section);
        });
    } catch (const FileError& error) {
        throw Failure(cannotOpenFile(path_, error.reason()));
    } catch (const FileTooLarge&) {
        throw tooLarge();
    }
}

void RecordFile::findMain(Progress& progress) {
    std::string text;
    scan(
        [&](std::string_view bytes, const IniSection& section) {
            if (!gbkNamesEqual(bytes.substr(section.nameBegin, section.nameSize), kMain)) return true;
            text = "[main]\r\n";
            text += bytes.substr(section.bodyBegin, section.bodyEnd - section.bodyBegin);
            return false;
        },
        progress);
    main_ = IniFile(std::move(text));
}

int RecordFile::openRowCount(int current) const {
    const int rowCount = main_.readInteger(kMain, "RowCount", current);
    if (rowCount > RecordTable::kMaxRowCount) throw tooManyRows();
    // A table always keeps its title row and one data row.
    return std::max(rowCount, 2);
}

void RecordFile::open(RecorderKind kind, RecordTable& table, DocumentProperties& properties,
                      Progress& progress) const {
    const int rowCount = openRowCount(table.rowCount());
    RecordTable opened;
    opened.setRowCount(rowCount);
    opened.layout = table.layout;
    applyLayout(opened.layout);
    readRows(opened, 1, rowCount, progress);
    // Past its rows a table keeps what it held, as its title row does.
    opened.keepRowsOf(table, rowCount + 1);
    table = std::move(opened);
    applyProperties(kind, properties);
}

int RecordFile::appendCount() const {
    return std::max(main_.readInteger(kMain, "rowcount", kDefaultAppendCount), 0);
}

void RecordFile::checkAppend(const RecordTable& table) const {
    if (appendCount() > RecordTable::kMaxRowCount - table.rowCount()) throw tooManyRows();
}

void RecordFile::applyLayout(TableLayout& layout) const {
    const IniFile::Section* main = main_.section(kMain);
    // A file's sizes are held within what the dialogs accept, so that no file can lay the
    // grid's rows out past what its pixels can count.
    auto size = [&](const char* key, int current, int least, int most) {
        return std::clamp(main_.readInteger(main, key, current), least, most);
    };
    layout.height = size("Height", layout.height, 1, sizeSettingInfo(SizeSetting::TableHeight).maximum);
    layout.width = size("Width", layout.width, 1, sizeSettingInfo(SizeSetting::TableWidth).maximum);
    layout.defaultRowHeight =
        size("DefaultRowHeight", layout.defaultRowHeight, 1, sizeSettingInfo(SizeSetting::RowHeight).maximum);
    // A column is no wider than the widest table the width dialog lets one set.
    for (std::size_t column = 0; column < layout.columnWidths.size(); ++column)
        layout.columnWidths[column] = size(kColumnWidthKeys[column], layout.columnWidths[column], 0,
                                           sizeSettingInfo(SizeSetting::TableWidth).maximum);
}

void RecordFile::applyProperties(RecorderKind kind, DocumentProperties& properties) const {
    const IniFile::Section* main = main_.section(kMain);
    const char* kindName = kindInfo(kind).name;
    properties.title = main_.readString(main, "Title").value_or(kindName);
    properties.subject = main_.readString(main, "Subject").value_or("");
    properties.author = main_.readString(main, "Author").value_or("");
    properties.intro = readIntro(main_, main).value_or(kindName);
}

void RecordFile::appendRows(RecordTable& table, Progress& progress) const {
    const int first = table.rowCount();
    const int count = appendCount();
    if (count > RecordTable::kMaxRowCount - first) throw tooManyRows();
    RecordTable appended;
    appended.setRowCount(std::max(count + 1, 2));
    readRows(appended, 1, count, progress);
    table.setRowCount(first + count);
    table.numberRows(first + 1, first + count);
    table.reserveRows(first + count);
    for (int row = 1; row <= count; ++row)
        for (int column = 1; column < RecordTable::kColumns; ++column)
            table.setCell(column, first + row, appended.cell(column, row));
}

void RecordFile::readRows(RecordTable& table, int firstRow, int count, Progress& progress) const {
    if (count <= 0) return;
    const int lastRow = firstRow + count - 1;
    table.clearData(firstRow, lastRow);
    // Numbering and making room for ten million rows takes a while of its own: done in pieces,
    // each reported, as the first part of the work.
    ProgressStage preparing(progress, 0.0, 0.4);
    table.reserveNumbers(lastRow);
    constexpr int kPiece = 1 << 18;
    for (int from = firstRow; from <= lastRow; from += kPiece) {
        const int to = std::min(lastRow, from + kPiece - 1);
        table.numberRows(from, to);
        table.reserveRows(to);
        preparing.reach(static_cast<std::uint64_t>(to - firstRow + 1), count);
    }
    ProgressStage reading(progress, 0.4, 1.0);
    // Of a repeated section the first one counts.
    std::vector<bool> read(static_cast<std::size_t>(count) + 1);
    // One buffer a column: a converted value points into its own.
    std::array<std::string, 3> buffers;
    scan(
        [&](std::string_view bytes, const IniSection& section) {
            const int k = rowOfSection(bytes.substr(section.nameBegin, section.nameSize));
            if (k < 1 || k > count || read[k]) return true;
            read[k] = true;
            std::array<std::optional<std::string_view>, 3> values;
            IniFile::rawValues(bytes.substr(section.bodyBegin, section.bodyEnd - section.bodyBegin),
                               kCellKeys, values);
            const int row = firstRow + k - 1;
            std::array<std::string_view, 3> texts;
            for (int column = 1; column <= 3; ++column) {
                const auto& value = values[column - 1];
                texts[column - 1] =
                    value ? IniFile::text(*value, buffers[column - 1]) : table.cell(column, row);
            }
            // The three cells in one write: setting them one by one packs the row each time.
            table.setDataCells(row, texts);
            return true;
        },
        reading);
}

std::string recordFileBytes(const RecordTable& table, const DocumentProperties& properties,
                            const IniFile& existing, Progress& progress) {
    std::string bytes;
    writeRecordFile(
        table, properties, readIniPiecesOf(existing.bytes()), existing.bytes().size(),
        [&](std::string_view piece) { bytes += piece; }, progress);
    return bytes;
}

std::optional<CodePageLoss> findCodePageLoss(const RecordTable& table, const DocumentProperties& properties) {
    const std::pair<const char*, const std::string*> named[] = {
        {"标题", &properties.title},
        {"主题", &properties.subject},
        {"作者", &properties.author},
        {"简介", &properties.intro},
    };
    for (const auto& [place, text] : named)
        if (auto loss = codePageLoss(*text, place)) return loss;
    auto isAscii = [](std::string_view text) {
        return std::all_of(text.begin(), text.end(),
                           [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    };
    for (int row = 1; row <= table.rowCount(); ++row) {
        const std::string_view cells[] = {table.cell(1, row), table.cell(2, row), table.cell(3, row)};
        // Most rows hold numbers only: nothing to convert.
        if (std::all_of(std::begin(cells), std::end(cells), isAscii)) continue;
        const std::string joined =
            std::string(cells[0]) + "\n" + std::string(cells[1]) + "\n" + std::string(cells[2]);
        if (auto loss = codePageLoss(joined, rowPlace(static_cast<std::size_t>(row)))) return loss;
    }
    return std::nullopt;
}

void saveRecordFile(const std::string& path, const RecordTable& table, const DocumentProperties& properties,
                    Progress& progress, std::uint64_t limit) {
    // A full disk, a read-only file: each says the system's reason after the message.
    auto unableToWrite = [&](const std::string& reason) {
        return Failure("Unable to write to " + printableText(path) + ". " + reason);
    };
    // The old file is read as the new one is written, piece by piece: a table of millions of
    // rows is never held as a file as well, once old and once new. Read so, an old file of
    // any size costs no memory; the new one is held to what an open takes.
    std::optional<FileReader> old;
    if (::access(path.c_str(), F_OK) == 0) {
        try {
            old.emplace(path, kNoSizeLimit);
        } catch (const FileError& error) {
            // A file that is there but cannot be read would lose its other lines: refuse it,
            // as anything but a regular file.
            throw unableToWrite(error.reason());
        }
    }
    const IniReadPiece read = [&](char* into, std::size_t room) { return old ? old->read(into, room) : 0; };
    try {
        replaceFile(
            path,
            [&](const IniWritePiece& write) {
                writeRecordFile(table, properties, read, old ? old->size() : 0, write, progress);
            },
            limit);
    } catch (const FileError& error) {
        throw unableToWrite(error.reason());
    } catch (const FileTooLarge&) {
        // Refused before the file was touched: a file that 打开 would refuse is never saved.
        throw tooLarge();
    }
}

} // namespace vantrel
