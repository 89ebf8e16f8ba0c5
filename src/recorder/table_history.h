// The undo history of one recorder's document: each command that changes the document is one
// step, named by its StepKind, which can be undone and redone.
//
// A step keeps what the command changed and no more: the table's part is a TableChanges; the
// document properties, and what the window shows about the document beside the table (its
// title line, status panels and size, RecordDocument::shown), are kept before and after where
// the step changed them. The properties are part of the document because 打开 and 添加 replace
// them with the rows: undoing an 打开 without them would leave the opened file's title over the
// old table, and a save would write that mixture.
//
// The history holds at most its budget of memory. The oldest steps go when a new one needs
// the room; a step that alone would pass the budget asks, as soon as it would, whether to go
// on without an undo step (the history is then emptied, since its older steps no longer lead
// back from the changed document) or to take back what it did so far and stop.
#pragma once

#include "recorder/history_steps.h"
#include "recorder/record_document.h"
#include "recorder/table_changes.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vantrel {

class TableHistory {
  public:
    static constexpr std::size_t kDefaultBudget = std::size_t{256} << 20;

    explicit TableHistory(std::size_t budget = kDefaultBudget);
    ~TableHistory();
    TableHistory(const TableHistory&) = delete;
    TableHistory& operator=(const TableHistory&) = delete;

    std::size_t budget() const { return budget_; }
    // Drops the oldest steps beyond the new budget.
    void setBudget(std::size_t bytes);
    // The memory the steps keep.
    std::size_t bytes() const { return bytes_; }

    // ---- recording a step ------------------------------------------------------------------

    // Starts a step of `document`. If the step would pass the budget, `goOnUnrecorded` is
    // asked (see TableChanges::start).
    void begin(RecordDocument& document, std::function<bool()> goOnUnrecorded);
    bool recording() const { return document_ != nullptr; }
    // Ends the step begun. It is kept unless it changed nothing; a step made unrecorded empties
    // the history.
    void commit(StepKind step);
    // The same, but the step becomes part of the last one when that was kept with the same
    // key and no other step, undo or redo came since (see MergeKey).
    void commit(const MergeKey& key);
    // Ends the step begun after UndoLimitRefused, taking back what it changed.
    void revert();

    // ---- undo and redo ---------------------------------------------------------------------

    bool canUndo() const { return !done_.empty(); }
    bool canRedo() const { return !undone_.empty(); }
    // The name of the step that undo or redo would take; "" when there is none.
    std::string undoName() const;
    std::string redoName() const;
    int undoSteps() const { return static_cast<int>(done_.size()); }
    int redoSteps() const { return static_cast<int>(undone_.size()); }

    // Takes the document back before the last step done / forward past the last step undone;
    // nothing when there is none.
    void undo(RecordDocument& document);
    void redo(RecordDocument& document);
    void clear();

  private:
    struct ShownTextChange {
        std::string ShownDocument::*text;
        std::string before;
        std::string after;
    };
    struct Step {
        StepKind kind;
        TableChanges table;
        std::optional<std::pair<DocumentProperties, DocumentProperties>> properties;
        // The shown texts the step changed, and the client size if it changed.
        std::vector<ShownTextChange> shownTexts;
        std::optional<std::pair<ClientSize, ClientSize>> clientSize;
        std::size_t bytes() const;
    };

    void finish(StepKind step, std::optional<MergeKey> key);
    void push(Step step);
    // Makes `step` part of the last step done.
    void join(Step step);
    // Drops the oldest steps done, then the furthest undone, until the rest fit the budget.
    void trim();

    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::deque<Step> done_;
    std::vector<Step> undone_; // the next to redo last
    // The key of the last step kept, while nothing else came since.
    std::optional<MergeKey> lastKey_;

    // While a step is recorded.
    RecordDocument* document_ = nullptr;
    TableChanges changes_;
    DocumentProperties propertiesBefore_;
    ShownDocument shownBefore_;
};

} // namespace vantrel
