// The three fills of the recorders' "数据(&S)" menu, from the dialogs' field texts to the
// record table: one value, an incrementing run, random numbers. Each checks its fields in
// order and throws a Warning with the exact text for the first problem, before any cell is
// written; a reading or arithmetic Failure ends it where it occurs, keeping what it wrote.
#pragma once

#include "common/progress.h"
#include "common/prompted_text.h"
#include "recorder/recorder_kind.h"

#include <string>
#include <string_view>

namespace vantrel {

class RandomSource;
class RecordTable;

// The fields every fill has: the run of rows and the column list.
struct RowFields {
    std::string begin;  // addbegin
    std::string end;    // addend
    std::string column; // addcol
};

// The table a fill acts on, the kind of its recorder and the row total the dialog was told
// when it was opened, and where it reports its progress. A cancelled fill keeps what it
// wrote, as a failed one does.
struct FillTarget {
    RecordTable& table;
    RecorderKind kind;
    int rowTotal;
    Progress& progress = noProgress();
};

struct ValueFill {
    PromptedText value;
    RowFields rows;
};

struct IncrementingFill {
    PromptedText base;
    std::string operation; // "+", "-", "×" or "÷"
    std::string increment;
    RowFields rows;
};

struct RandomFill {
    PromptedText minimum;
    PromptedText maximum;
    PromptedText precision;
    RowFields rows;
};

// The precision list's key filter: digits, Enter, Backspace and one "."; no "-".
bool precisionKeyPasses(char32_t typed, std::string_view currentText);

// The column a name of the column list selects: the operand names of both kinds give 1, the
// exponent and index names 2, any other text the number column 0.
int columnForName(std::string_view name);

// Writes the value text as typed into the run, then refreshes every row of the table.
void fillWithValue(const FillTarget& target, const ValueFill& fields);
// Writes the base and each further row from the row before, then refreshes every row.
void fillIncrementing(const FillTarget& target, const IncrementingFill& fields);
// Reseeds the source, writes a drawn number into each row of the run and refreshes those rows.
void fillRandom(const FillTarget& target, const RandomFill& fields, RandomSource& random);

} // namespace vantrel
