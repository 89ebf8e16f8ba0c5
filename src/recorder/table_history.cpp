/*
 * Steps are built between begin and commit, then move between two stacks as undo and redo swap
 * them with the document. begin copies the properties and the shown state; commit compares the
 * copies with what stands then and stores the differences beside the table's changes. bytes_ is
 * kept equal to the summed size of both stacks, so a step's size is taken off before the step is
 * altered or dropped and added again afterwards. undo and redo expect the document as the last
 * commit, revert, undo or redo left it.
 */
#include "recorder/table_history.h"

#include <algorithm>

namespace vantrel {
namespace {

// An estimate from capacity, not length: a capacity of 15 counts as the string object alone, one
// of 40 adds 40 bytes.
std::size_t textBytes(const std::string& text) {
    return sizeof(std::string) + (text.capacity() > 15 ? text.capacity() : 0);
}

std::size_t propertiesBytes(const DocumentProperties& properties) {
    return textBytes(properties.title) + textBytes(properties.subject) + textBytes(properties.author) +
           textBytes(properties.intro);
}

} // namespace

// Computed afresh at each call, so the result changes once the table part is swapped or joined;
// take it before and after such a change.
std::size_t TableHistory::Step::bytes() const {
    std::size_t total = sizeof(Step) + textBytes(name) + table.bytes();
    if (properties) total += propertiesBytes(properties->first) + propertiesBytes(properties->second);
    for (const TextChange& text : texts)
        total += sizeof(TextChange) + textBytes(text.before) + textBytes(text.after);
    return total;
}

TableHistory::TableHistory(std::size_t budget) : budget_(budget) {}
TableHistory::~TableHistory() = default;

void TableHistory::setBudget(std::size_t bytes) {
    budget_ = bytes;
    trim();
}

// One step may use the whole budget, whatever older steps hold, because trim makes room for it at
// commit.
void TableHistory::begin(RecordDocument& document, ShownDocument shown,
                         std::function<bool()> goOnUnrecorded) {
    document_ = &document;
    propertiesBefore_ = document.properties;
    shownBefore_ = std::move(shown);
    changes_.start(document.table, budget_, std::move(goOnUnrecorded));
}

void TableHistory::commit(const ShownDocument& shown, std::string name, bool joinLast) {
    changes_.finish();
    const DocumentProperties& properties = document_->properties;
    document_ = nullptr;
    // Clearing also drops the redo steps and raises the generation, so a window cannot join to a
    // step that is gone.
    if (changes_.unrecorded()) {
        changes_ = TableChanges();
        clear();
        return;
    }
    Step step{std::move(name), std::move(changes_), std::nullopt, {}, std::nullopt};
    // The old object was moved from; the next begin needs a fresh one.
    changes_ = TableChanges();
    if (!(properties == propertiesBefore_)) step.properties.emplace(propertiesBefore_, properties);
    for (std::size_t index = 0; index < shown.texts.size() && index < shownBefore_.texts.size(); ++index) {
        if (shown.texts[index] != shownBefore_.texts[index])
            step.texts.push_back({index, shownBefore_.texts[index], shown.texts[index]});
    }
    const Size sizeBefore{shownBefore_.outerHeight, shownBefore_.outerWidth};
    const Size sizeAfter{shown.outerHeight, shown.outerWidth};
    if (sizeBefore != sizeAfter) step.outerSize.emplace(sizeBefore, sizeAfter);
    // Returning here leaves the redo steps and the generation as they were.
    if (step.table.empty() && !step.properties && step.texts.empty() && !step.outerSize) return;

    // A new step ends what could be redone.
    for (const Step& undone : undone_)
        bytes_ -= undone.bytes();
    undone_.clear();
    // With no step left to join, for instance after trimming, the new one stands alone. A joined
    // step keeps the earlier name.
    if (!joinLast || done_.empty()) {
        push(std::move(step));
        return;
    }
    // One step from the first change before to the last change after.
    Step& last = done_.back();
    bytes_ -= last.bytes();
    last.table.append(std::move(step.table));
    if (step.properties) {
        // Copied, not referenced, because emplace destroys the old pair before building the new
        // one.
        const DocumentProperties before = last.properties ? last.properties->first : step.properties->first;
        last.properties.emplace(before, step.properties->second);
    }
    for (TextChange& text : step.texts) {
        // A text that went from A to B and now from B to C is kept as A to C.
        auto same = std::find_if(last.texts.begin(), last.texts.end(),
                                 [&](const TextChange& kept) { return kept.index == text.index; });
        if (same == last.texts.end())
            last.texts.push_back(std::move(text));
        else
            same->after = std::move(text.after);
    }
    if (step.outerSize) {
        const Size before = last.outerSize ? last.outerSize->first : step.outerSize->first;
        last.outerSize.emplace(before, step.outerSize->second);
    }
    bytes_ += last.bytes();
    ++generation_;
    trim();
}

// Hands back every text and the size, since what the window shows by now is not known here. Both
// stacks stay valid because the document is back where they left it.
ShownAgain TableHistory::revert() {
    ShownAgain shown;
    changes_.revert();
    changes_ = TableChanges();
    if (document_) document_->properties = propertiesBefore_;
    document_ = nullptr;
    for (std::size_t index = 0; index < shownBefore_.texts.size(); ++index)
        shown.texts.emplace_back(index, shownBefore_.texts[index]);
    shown.outerSize.emplace(shownBefore_.outerHeight, shownBefore_.outerWidth);
    return shown;
}

void TableHistory::push(Step step) {
    bytes_ += step.bytes();
    done_.push_back(std::move(step));
    ++generation_;
    trim();
}

std::string TableHistory::undoName() const {
    return done_.empty() ? std::string() : done_.back().name;
}

std::string TableHistory::redoName() const {
    return undone_.empty() ? std::string() : undone_.back().name;
}

ShownAgain TableHistory::undo(RecordDocument& document) {
    ShownAgain shown;
    if (done_.empty()) return shown;
    Step step = std::move(done_.back());
    done_.pop_back();
    // Subtracted before the swap, which can change how much the table part holds.
    bytes_ -= step.bytes();
    step.table.undo(document.table);
    if (step.properties) document.properties = step.properties->first;
    for (const TextChange& text : step.texts)
        shown.texts.emplace_back(text.index, text.before);
    if (step.outerSize) shown.outerSize = step.outerSize->first;
    bytes_ += step.bytes();
    undone_.push_back(std::move(step));
    ++generation_;
    trim();
    return shown;
}

ShownAgain TableHistory::redo(RecordDocument& document) {
    ShownAgain shown;
    if (undone_.empty()) return shown;
    Step step = std::move(undone_.back());
    undone_.pop_back();
    bytes_ -= step.bytes();
    step.table.redo(document.table);
    if (step.properties) document.properties = step.properties->second;
    for (const TextChange& text : step.texts)
        shown.texts.emplace_back(text.index, text.after);
    if (step.outerSize) shown.outerSize = step.outerSize->second;
    bytes_ += step.bytes();
    done_.push_back(std::move(step));
    ++generation_;
    trim();
    return shown;
}

void TableHistory::clear() {
    done_.clear();
    undone_.clear();
    bytes_ = 0;
    ++generation_;
}

// With a budget of 100 and steps of 60, 30 and 40, dropping the 60 leaves 70 and the loop stops. A
// step larger than the budget is itself dropped.
void TableHistory::trim() {
    while (bytes_ > budget_ && !done_.empty()) {
        bytes_ -= done_.front().bytes();
        done_.pop_front();
    }
    // Dropping from the front keeps the remaining redo steps an unbroken chain from the present
    // document.
    while (bytes_ > budget_ && !undone_.empty()) {
        bytes_ -= undone_.front().bytes();
        undone_.erase(undone_.begin());
    }
}

} // namespace vantrel
