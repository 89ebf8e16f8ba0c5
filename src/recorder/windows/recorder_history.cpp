// The recorder's undo and redo: each command that changes the document runs as one step of
// the window's TableHistory, and the grid's context menu and keys take the steps back and
// forth.
#include "recorder/windows/recorder_window.h"

#include "recorder/windows/chart_window.h"
#include "recorder/windows/record_grid.h"
#include "recorder/windows/recorder_panels.h"
#include "ui/qt_text.h"
#include "ui/user_dialogs.h"

#include <QAction>
#include <QMenu>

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
    undoItem_ = new QAction(gridMenu_);
    undoItem_->setObjectName(QStringLiteral("undo"));
    undoItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redoItem_ = new QAction(gridMenu_);
    redoItem_->setObjectName(QStringLiteral("redo"));
    redoItem_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    for (QAction* item : {undoItem_, redoItem_}) {
        // As the clipboard's items: only while the grid itself has the focus. In an open cell
        // editor the key filter discards these keys as it always did.
        item->setShortcutContext(Qt::WidgetShortcut);
        grid_->addAction(item);
        gridMenu_->addAction(item);
    }
    connect(undoItem_, &QAction::triggered, this, command([this] { undo(); }));
    connect(redoItem_, &QAction::triggered, this, command([this] { redo(); }));
    gridMenu_->addSeparator();
    refreshUndoItems();
}

void RecorderWindow::refreshUndoItems() {
    if (!undoItem_) return;
    auto caption = [](const char* verb, const std::string& step) {
        return step.empty() ? QString::fromUtf8(verb) : QString::fromUtf8(verb) + ' ' + qt(step);
    };
    undoItem_->setText(caption("撤销", history_.undoName()));
    undoItem_->setEnabled(history_.canUndo());
    redoItem_->setText(caption("重做", history_.redoName()));
    redoItem_->setEnabled(history_.canRedo());
}

} // namespace vantrel
