// The recorder's undo and redo: each command that changes the document runs as one step of
// the window's TableHistory, and the grid's context menu and keys take the steps back and
// forth.
#include "recorder/windows/recorder_window.h"

#include "recorder/windows/chart_window.h"
#include "recorder/windows/history_items.h"
#include "recorder/windows/record_grid.h"
#include "recorder/windows/recorder_panels.h"
#include "ui/qt_text.h"
#include "ui/user_dialogs.h"

#include <QAction>

namespace vantrel {

void RecorderWindow::recordStep(StepKind step, const std::function<void()>& change) {
    runStep(step, std::nullopt, change);
}

void RecorderWindow::recordStep(const MergeKey& key, const std::function<void()>& change) {
    runStep(key.step, key, change);
}

void RecorderWindow::runStep(StepKind step, std::optional<MergeKey> key,
                             const std::function<void()>& change) {
    if (history_.recording()) {
        change();
        return;
    }
    history_.begin(document_, [this] {
        return dialogs().ask(
            this,
            QStringLiteral("此操作改动的数据过多，完成后将无法撤销，之前的操作也将无法撤销。是否继续？"));
    });
    auto commit = [&] {
        if (key)
            history_.commit(*key);
        else
            history_.commit(step);
        refreshUndoItems();
    };
    try {
        change();
    } catch (const UndoLimitRefused&) {
        const ShownDocument shown = document_.shown;
        history_.revert();
        showAgain(shown);
        // A refused step leaves the window at its size from before, centred again.
        resizeClient(document_.shown.clientSize);
        refreshUndoItems();
        throw;
    } catch (...) {
        // What the command changed before it failed stays, and can be undone.
        commit();
        throw;
    }
    commit();
}

void RecorderWindow::showAgain(const ShownDocument& before) {
    const ShownDocument& shown = document_.shown;
    panels_->show(shown);
    if (chart_ && shown.titleLine != before.titleLine) chart_->setTitle(qt(shown.titleLine));
    if (shown.clientSize != before.clientSize) resizeClient(shown.clientSize);
    applyLayout();
    tableChanged();
}

void RecorderWindow::undo() {
    if (history_.recording() || !history_.canUndo()) return;
    const ShownDocument before = document_.shown;
    history_.undo(document_);
    showAgain(before);
    refreshUndoItems();
}

void RecorderWindow::redo() {
    if (history_.recording() || !history_.canRedo()) return;
    const ShownDocument before = document_.shown;
    history_.redo(document_);
    showAgain(before);
    refreshUndoItems();
}

void RecorderWindow::setUndoBudget(std::size_t bytes) {
    history_.setBudget(bytes);
    refreshUndoItems();
}

void RecorderWindow::clearHistory() {
    history_.clear();
    refreshUndoItems();
}

void RecorderWindow::createUndoItems() {
    historyItems_ = std::make_unique<HistoryItems>(grid_, gridMenu_);
    connect(historyItems_->undoItem(), &QAction::triggered, this, command([this] { undo(); }));
    connect(historyItems_->redoItem(), &QAction::triggered, this, command([this] { redo(); }));
    refreshUndoItems();
}

void RecorderWindow::refreshUndoItems() {
    if (historyItems_) historyItems_->refresh(history_);
}

} // namespace vantrel
