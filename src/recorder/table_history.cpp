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

std::size_t TableHistory::Step::bytes() const {
    std::size_t total = sizeof(Step) + table.bytes();
    if (properties) total += propertiesBytes(properties->first) + propertiesBytes(properties->second);
    for (const ShownTextChange& text : shownTexts)
        total += sizeof(ShownTextChange) + textBytes(text.before) + textBytes(text.after);
    return total;
}

TableHistory::TableHistory(std::size_t budget) : budget_(budget) {}
TableHistory::~TableHistory() = default;

void TableHistory::setBudget(std::size_t bytes) {
    budget_ = bytes;
    trim();
}

void TableHistory::begin(RecordDocument& document, std::function<bool()> goOnUnrecorded) {
    document_ = &document;
    propertiesBefore_ = document.properties;
    shownBefore_ = document.shown;
    changes_.start(document.table, budget_, std::move(goOnUnrecorded));
}

void TableHistory::commit(StepKind step) {
    finish(step, std::nullopt);
}

void TableHistory::commit(const MergeKey& key) {
    finish(key.step, key);
}

void TableHistory::finish(StepKind kind, std::optional<MergeKey> key) {
    changes_.finish();
    const RecordDocument& document = *document_;
    document_ = nullptr;
    if (changes_.unrecorded()) {
        changes_ = TableChanges();
        clear();
        return;
    }
    Step step{kind, std::move(changes_), std::nullopt, {}, std::nullopt};
    changes_ = TableChanges();
    if (!(document.properties == propertiesBefore_))
        step.properties.emplace(propertiesBefore_, document.properties);
    for (std::string ShownDocument::*text : kShownTexts) {
        if (document.shown.*text != shownBefore_.*text)
            step.shownTexts.push_back({text, shownBefore_.*text, document.shown.*text});
    }
    if (document.shown.clientSize != shownBefore_.clientSize)
        step.clientSize.emplace(shownBefore_.clientSize, document.shown.clientSize);
    // A step that changed nothing leaves the last one open to joining.
    if (step.table.empty() && !step.properties && step.shownTexts.empty() && !step.clientSize) return;

    // A new step ends what could be redone.
    for (const Step& undone : undone_)
        bytes_ -= undone.bytes();
    undone_.clear();
    const bool joins = key && lastKey_ == key && !done_.empty();
    if (joins)
        join(std::move(step));
    else
        push(std::move(step));
    lastKey_ = key;
}

void TableHistory::join(Step step) {
    // One step from the first change before to the last change after.
    Step& last = done_.back();
    bytes_ -= last.bytes();
    last.table.append(std::move(step.table));
    if (step.properties) {
        const DocumentProperties before = last.properties ? last.properties->first : step.properties->first;
        last.properties.emplace(before, step.properties->second);
    }
    for (ShownTextChange& text : step.shownTexts) {
        auto same = std::find_if(last.shownTexts.begin(), last.shownTexts.end(),
                                 [&](const ShownTextChange& kept) { return kept.text == text.text; });
        if (same == last.shownTexts.end())
            last.shownTexts.push_back(std::move(text));
        else
            same->after = std::move(text.after);
    }
    if (step.clientSize) {
        const ClientSize before = last.clientSize ? last.clientSize->first : step.clientSize->first;
        last.clientSize.emplace(before, step.clientSize->second);
    }
    bytes_ += last.bytes();
    trim();
}

void TableHistory::revert() {
    changes_.revert();
    changes_ = TableChanges();
    if (document_) {
        document_->properties = propertiesBefore_;
        document_->shown = shownBefore_;
    }
    document_ = nullptr;
}

void TableHistory::push(Step step) {
    bytes_ += step.bytes();
    done_.push_back(std::move(step));
    trim();
}

std::string TableHistory::undoName() const {
    return done_.empty() ? std::string() : stepCaption(done_.back().kind);
}

std::string TableHistory::redoName() const {
    return undone_.empty() ? std::string() : stepCaption(undone_.back().kind);
}

void TableHistory::undo(RecordDocument& document) {
    if (done_.empty()) return;
    Step step = std::move(done_.back());
    done_.pop_back();
    bytes_ -= step.bytes();
    step.table.undo(document.table);
    if (step.properties) document.properties = step.properties->first;
    for (const ShownTextChange& text : step.shownTexts)
        document.shown.*text.text = text.before;
    if (step.clientSize) document.shown.clientSize = step.clientSize->first;
    bytes_ += step.bytes();
    undone_.push_back(std::move(step));
    lastKey_.reset();
    trim();
}

void TableHistory::redo(RecordDocument& document) {
    if (undone_.empty()) return;
    Step step = std::move(undone_.back());
    undone_.pop_back();
    bytes_ -= step.bytes();
    step.table.redo(document.table);
    if (step.properties) document.properties = step.properties->second;
    for (const ShownTextChange& text : step.shownTexts)
        document.shown.*text.text = text.after;
    if (step.clientSize) document.shown.clientSize = step.clientSize->second;
    bytes_ += step.bytes();
    done_.push_back(std::move(step));
    lastKey_.reset();
    trim();
}

void TableHistory::clear() {
    done_.clear();
    undone_.clear();
    bytes_ = 0;
    lastKey_.reset();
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
