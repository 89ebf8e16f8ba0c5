#include "recorder/windows/history_items.h"

#include "recorder/table_history.h"
#include "ui/qt_text.h"

#include <QAction>
#include <QMenu>

namespace vantrel {

HistoryItems::HistoryItems(QWidget* grid, QMenu* menu)
    : undoItem_(new QAction(menu)), redoItem_(new QAction(menu)) {
    undoItem_->setObjectName(QStringLiteral("undo"));
    undoItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redoItem_->setObjectName(QStringLiteral("redo"));
    redoItem_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    for (QAction* item : {undoItem_, redoItem_}) {
        // As the clipboard's items: only while the grid itself has the focus. In an open cell
        // editor the key filter discards these keys as it always did.
        item->setShortcutContext(Qt::WidgetShortcut);
        grid->addAction(item);
        menu->addAction(item);
    }
    menu->addSeparator();
}

void HistoryItems::refresh(const TableHistory& history) {
    auto caption = [](const char* verb, const std::string& step) {
        return step.empty() ? QString::fromUtf8(verb) : QString::fromUtf8(verb) + ' ' + qt(step);
    };
    undoItem_->setText(caption("撤销", history.undoName()));
    undoItem_->setEnabled(history.canUndo());
    redoItem_->setText(caption("重做", history.redoName()));
    redoItem_->setEnabled(history.canRedo());
}

} // namespace vantrel
