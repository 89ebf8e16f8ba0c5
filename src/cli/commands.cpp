/*
 * Turns operands already sorted from the command line into calls on the calculator, estimation and
 * recorder code. A calculation is looked up by name in a constant table that supplies its function
 * and field prompts. The conversions pass through a RecordTable local to the call: a record file
 * is opened into it and rendered as CSV, or CSV is read whole, parsed into it and only then
 * written as a record file. Problems leave as exceptions, so an import writes no output before
 * parsing has succeeded.
 */
#include "cli/commands.h"

#include "calculator/calculations.h"
#include "common/failure.h"
#include "common/file_io.h"
#include "common/number_text.h"
#include "common/shown_text.h"
#include "estimation/error_bound.h"
#include "estimation/squeeze_estimation.h"
#include "recorder/record_file.h"
#include "recorder/table_csv.h"
#include "recorder/table_import.h"

#include <algorithm>
#include <cctype>
#include <istream>
#include <ostream>

namespace vantrel {
namespace {

// In each row `operands` decides which pointer is set: 1 fills `one`, 2 fills `two` and
// `secondPrompt`, and the others stay null. calculate() relies on this and calls without a null
// check.
struct Calculation {
    const char* name;
    int operands;
    std::string (*one)(const PromptedText&);
    std::string (*two)(const PromptedText&, const PromptedText&);
    const char* firstPrompt;
    const char* secondPrompt;
};

// The calculator window's six groups, with the prompts of their fields.
constexpr Calculation kCalculations[] = {
    {"sqrt", 1, squareRootText, nullptr, kRadicandPrompt, nullptr},
    {"cbrt", 1, cubeRootText, nullptr, kRadicandPrompt, nullptr},
    {"root", 2, nullptr, nthRootText, kRadicandPrompt, kIndexPrompt},
    {"sqr", 1, squareText, nullptr, kBasePrompt, nullptr},
    {"cube", 1, cubeText, nullptr, kBasePrompt, nullptr},
    {"pow", 2, nullptr, powerText, kBasePrompt, kExponentPrompt},
};

// Only `text` is lowered, so `end` must be given in lower case. The size test comes first because
// the iterator subtraction would otherwise start before the text.
bool endsWithIgnoringCase(const std::string& text, std::string_view end) {
    return text.size() >= end.size() &&
           std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

} // namespace

std::string calculate(const std::vector<std::string>& operands) {
    if (operands.empty()) throw UsageError("calc 需要计算名称 / calc needs a computation name");
    const auto found = std::find_if(std::begin(kCalculations), std::end(kCalculations),
                                    [&](const Calculation& c) { return operands[0] == c.name; });
    if (found == std::end(kCalculations))
        throw UsageError("未知的计算 / unknown computation: " + shownInput(operands[0]));
    // The name itself takes one place: "pow 2 3" has size 3, which is 2 + 1. This check is what
    // makes operands[1] and operands[2] valid below.
    if (static_cast<int>(operands.size()) != found->operands + 1)
        throw UsageError(
            std::string("calc ") + found->name +
            (found->operands == 1 ? " 需要一个数 / needs one number" : " 需要两个数 / needs two numbers"));
    const PromptedText first{operands[1], found->firstPrompt};
    if (found->operands == 1) return found->one(first);
    return found->two(first, PromptedText{operands[2], found->secondPrompt});
}

std::vector<std::string> estimate(const std::vector<std::string>& operands) {
    if (operands.size() < 2 || operands.size() > 3)
        throw UsageError(
            "estimate 需要被开方数、根指数和可选的误差 / estimate needs A, N and an optional EPS");
    // An omitted bound becomes the empty text, so it takes the same path as an explicit "".
    const std::string bound = operands.size() == 3 ? operands[2] : std::string();
    return estimateRoot({operands[0], operands[1], errorBoundAfterLeaving(bound)});
}

std::string exportRecordFile(const std::string& path, RecorderKind kind) {
    RecordTable table;
    DocumentProperties properties;
    RecordFile::read(path).open(kind, table, properties);
    return csvText(table, kind);
}

namespace {

// The name that stands for standard input or output.
constexpr std::string_view kStandardStream = "-";

// A table's text is smaller than its record file, so the record file's limit holds.
Warning csvTooLarge() {
    return Warning("CSV文件过大，不能超过" + integerText(kMaxRecordFileBytes >> 20) + "MB！");
}

// Grows the text by 1 MiB a round and trims it to what arrived. Checking the limit every round
// stops endless input at most one piece past it.
std::string readStandardInput(std::istream& in) {
    std::string bytes;
    constexpr std::size_t kPiece = 1 << 20;
    for (;;) {
        const std::size_t had = bytes.size();
        bytes.resize(had + kPiece);
        in.read(bytes.data() + had, static_cast<std::streamsize>(kPiece));
        bytes.resize(had + static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > kMaxRecordFileBytes) throw csvTooLarge();
        // A short last read sets the fail bit too, but its bytes were already kept by the resize
        // above.
        if (!in) break;
    }
    if (in.bad()) throw Failure("Cannot read standard input.");
    return bytes;
}

std::string readCsv(const std::string& csvPath, std::istream& in) {
    if (csvPath == kStandardStream) return readStandardInput(in);
    try {
        return readFile(csvPath, kMaxRecordFileBytes);
    } catch (const FileError& error) {
        throw Failure("Cannot open file \"" + csvPath + "\". " + error.reason());
    } catch (const FileTooLarge&) {
        throw csvTooLarge();
    }
}

} // namespace

void importCsvFile(const std::string& csvPath, const std::string& recordPath, RecorderKind kind,
                   std::istream& in, std::ostream& out) {
    RecordTable table;
    {
        // The inner block frees the CSV text before the record file is built.
        const std::string csv = readCsv(csvPath, in);
        try {
            importTable(kind, table, csv);
        } catch (const Warning& refused) {
            // Each type is rethrown as itself, so the caller can still tell a Warning from a
            // Failure.
            throw Warning(std::string("vantrel-cli: ") + refused.what());
        } catch (const Failure& failed) {
            throw Failure(std::string("vantrel-cli: ") + failed.what());
        }
    }
    if (recordPath == kStandardStream)
        out << recordFileBytes(table, DocumentProperties{}, IniFile{});
    else
        saveRecordFile(recordPath, table, DocumentProperties{});
}

RecorderKind kindOfFileName(const std::string& path) {
    return endsWithIgnoringCase(path, ".kfini") ? RecorderKind::Root : RecorderKind::Power;
}

} // namespace vantrel
