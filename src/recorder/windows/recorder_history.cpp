// The recorder's undo and redo: each command that changes the document runs as one step of
// the window's TableHistory, and the grid's context menu and keys take the steps back and
// forth.
#include "recorder/windows/recorder_window.h"

#include "recorder/windows/panel_bar.h"
#include "recorder/windows/record_grid.h"
#include "ui/qt_text.h"
#include "ui/user_dialogs.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace vantrel {
namespace {

// The texts a step may change beside the table, by their index in ShownDocument::texts.
constexpr int kTitleText = 0;
constexpr int kIntroText = 1;
constexpr int kSizePanels = 2;        // sizeBar 0..3
constexpr int kColumnWidthPanels = 6; // columnWidthBar 0..4
constexpr int kShownTexts = 11;

} // namespace

void RecorderWindow::recordStep(const char* name, const std::function<void()>& change, bool joinLast) {
    if (history_.recording()) {
        change();
        return;
    }
    history_.begin(document_, shownDocument(), [this] {
        return dialogs().ask(
            this,
            QStringLiteral("此操作改动的数据过多，完成后将无法撤销，之前的操作也将无法撤销。是否继续？"));
    });
    try {
        change();
    } catch (const UndoLimitRefused&) {
        showAgain(history_.revert());
        refreshUndoItems();
        throw;
    } catch (...) {
        // What the command changed before it failed stays, and can be undone.
        history_.commit(shownDocument(), name, joinLast);
        refreshUndoItems();
        throw;
    }
    history_.commit(shownDocument(), name, joinLast);
    refreshUndoItems();
}

ShownDocument RecorderWindow::shownDocument() const {
    ShownDocument shown;
    shown.texts.reserve(kShownTexts);
    shown.texts.push_back(titleLine().toStdString());
    shown.texts.push_back(introPanel().toStdString());
    for (int panel = 0; panel < kColumnWidthPanels - kSizePanels; ++panel)
        shown.texts.push_back(sizeBar->text(panel).toStdString());
    for (int panel = 0; panel < kShownTexts - kColumnWidthPanels; ++panel)
        shown.texts.push_back(columnWidthBar->text(panel).toStdString());
    shown.outerHeight = outerHeight();
    shown.outerWidth = outerWidth();
    return shown;
}

void RecorderWindow::showAgain(const ShownAgain& shown) {
    for (const auto& [index, text] : shown.texts) {
        const auto at = static_cast<int>(index);
        if (at == kTitleText)
            setTitleLine(qt(text));
        else if (at == kIntroText)
            setIntroPanel(qt(text));
        else if (at < kColumnWidthPanels)
            sizeBar->setText(at - kSizePanels, qt(text));
        else
            columnWidthBar->setText(at - kColumnWidthPanels, qt(text));
    }
    if (shown.outerSize) setOuterSize(shown.outerSize->first, shown.outerSize->second);
    applyLayout();
    tableChanged();
}

void RecorderWindow::undo() {
    if (history_.recording() || !history_.canUndo()) return;
    showAgain(history_.undo(document_));
    refreshUndoItems();
}

void RecorderWindow::redo() {
    if (history_.recording() || !history_.canRedo()) return;
    showAgain(history_.redo(document_));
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
    undoItem_ = new QAction(gridMenu);
    undoItem_->setObjectName(QStringLiteral("undo"));
    undoItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redoItem_ = new QAction(gridMenu);
    redoItem_->setObjectName(QStringLiteral("redo"));
    redoItem_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    for (QAction* item : {undoItem_, redoItem_}) {
        // As the clipboard's items: only while the grid itself has the focus. In an open cell
        // editor the key filter discards these keys as it always did.
        item->setShortcutContext(Qt::WidgetShortcut);
        grid->addAction(item);
        gridMenu->addAction(item);
    }
    connect(undoItem_, &QAction::triggered, this, command([this] { undo(); }));
    connect(redoItem_, &QAction::triggered, this, command([this] { redo(); }));
    gridMenu->addSeparator();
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
