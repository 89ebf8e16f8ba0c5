// The recorder's menus: the menu bar, every item with its caption, access key, shortcut and
// command, and the Alt shortcuts that share their key with a menu title's access key; and the
// grid's context menu.
#include "recorder/windows/recorder_window.h"

#include "recorder/windows/record_grid.h"
#include "recorder/windows/recorder_dialogs.h"
#include "ui/keyboard_menu.h"
#include "ui/widgets.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace vantrel {

void RecorderWindow::createMenus() {
    auto size = [this](SizeSetting setting) {
        return [this, setting] { recorderDialogs().openSize(*this, setting); };
    };
    auto fill = [this](FillKind kind) { return [this, kind] { recorderDialogs().openFill(*this, kind); }; };
    addMenu(*this, "dfile", "文件(&F)",
            {{"reading", "打开(&O)", QKeySequence(Qt::Key_F5), [this] { openRecordFile(); }},
             {"saving", "保存(&S)", QKeySequence(Qt::Key_F3), [this] { saveRecordFile(); }},
             {"propertyshowing", "属性(&P)", QKeySequence(Qt::Key_F8), [this] { showProperties(); }}});
    addMenu(*this, "drecord", "记录(&R)",
            {{"adding", "添加(&A)", QKeySequence(Qt::Key_F6), [this] { appendRecordFile(); }},
             {"clearing", "清除(&C)", QKeySequence(Qt::Key_F4), [this] { clearData(); }}});
    addMenu(*this, "dresults", "行(&W)",
            {{"addrow", "添加一行(&N)", QKeySequence(Qt::CTRL | Qt::Key_Insert), [this] { addRow(); }},
             {"delrow", "删除一行(&E)", QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { deleteRow(); }},
             {info().deleteAllItem, "删除所有行(&D)", QKeySequence(Qt::ALT | Qt::Key_D),
              [this] { deleteAllRows(); }},
             {"addmorerow", "添加多行(&K)", QKeySequence(Qt::ALT | Qt::Key_K),
              [this] { recorderDialogs().openAddRows(*this); }},
             {"delmorerow", "删除多行(&L)", QKeySequence(Qt::ALT | Qt::Key_L),
              [this] { recorderDialogs().openDeleteRows(*this); }}});
    addMenu(
        *this, "dformxs", "格式(&M)",
        {{"setrowheight", "设置行高(&R)", QKeySequence(Qt::ALT | Qt::Key_R), size(SizeSetting::RowHeight)},
         {"setcolwidth", "设置列宽(&C)", QKeySequence(Qt::ALT | Qt::Key_C),
          [this] { recorderDialogs().openColumnWidths(*this); }},
         {"showid", "显示编号(&S)", QKeySequence(Qt::ALT | Qt::Key_S), [this] { showNumbers(); }},
         {"hideid", "隐藏编号(&H)", QKeySequence(Qt::ALT | Qt::Key_H), [this] { hideNumbers(); }},
         {"settableheight", "设置表格高度(&Y)", QKeySequence(Qt::ALT | Qt::Key_Y),
          size(SizeSetting::TableHeight)},
         {"settablewidth", "设置表格宽度(&U)", QKeySequence(Qt::ALT | Qt::Key_U),
          size(SizeSetting::TableWidth)},
         {"resume", "恢复默认格式(&M)", QKeySequence(Qt::Key_F12), [this] { restoreDefaultFormat(); }}});
    addMenu(
        *this, "ddata", "数据(&S)",
        {{"valaddconbybatch", "批量添加值(&L)", QKeySequence(Qt::SHIFT | Qt::Key_F7), fill(FillKind::Value)},
         {"valaddvarbybatch", "递增添加值(&D)", QKeySequence(Qt::SHIFT | Qt::Key_F8),
          fill(FillKind::Incrementing)},
         {info().randomFillItem, "批量添加随机数(&C)", QKeySequence(Qt::SHIFT | Qt::Key_F9),
          fill(FillKind::Random)}});
}

void RecorderWindow::createGridMenu() {
    gridMenu_ = new QMenu(grid_);
    gridMenu_->setObjectName(QStringLiteral("tavkeMenu"));
    createUndoItems();
    struct GridItem {
        const char* name;
        const char* caption;
        // Not the platform's standard keys: on X11 those add Ctrl+Insert (添加一行) and
        // Shift+Insert.
        QKeySequence shortcut;
        void (RecorderWindow::*command)();
    };
    const GridItem items[] = {
        {"copycells", "复制", QKeySequence(Qt::CTRL | Qt::Key_C), &RecorderWindow::copyCells},
        {"pastecells", "粘贴", QKeySequence(Qt::CTRL | Qt::Key_V), &RecorderWindow::pasteCells},
        {"selectcells", "全选", QKeySequence(Qt::CTRL | Qt::Key_A), &RecorderWindow::selectAllCells},
    };
    for (const GridItem& item : items) {
        QAction* action = gridMenu_->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        action->setShortcut(item.shortcut);
        // Only the grid itself: in an open cell editor these keys are typed characters, which
        // the key filter discards.
        action->setShortcutContext(Qt::WidgetShortcut);
        grid_->addAction(action);
        connect(action, &QAction::triggered, this,
                command([this, command = item.command] { (this->*command)(); }));
    }
    gridMenu_->addSeparator();
    QAction* chartItem = gridMenu_->addAction(QStringLiteral("图表"));
    chartItem->setObjectName(QStringLiteral("showchart"));
    grid_->addAction(chartItem);
    connect(chartItem, &QAction::triggered, this, command([this] { showChart(); }));
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    openContextMenuOnShiftF10(grid_);
    connect(grid_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { gridMenu_->popup(grid_->viewport()->mapToGlobal(at)); });
}

namespace {

// The item whose shortcut is this key press, among those that share their key with a menu
// title's access key (Alt+R is "设置行高(&R)" and also opens "记录(&R)").
QAction* shadowedShortcut(QMenuBar* bar, const QKeyEvent& key) {
    if (!(key.modifiers() & Qt::AltModifier)) return nullptr;
    const QKeySequence pressed(key.keyCombination());
    for (QAction* title : bar->actions()) {
        if (QKeySequence::mnemonic(title->text()) != pressed) continue;
        for (QAction* item : bar->findChildren<QAction*>()) {
            if (item->shortcut() == pressed && item->isEnabled()) return item;
        }
    }
    return nullptr;
}

} // namespace

bool RecorderWindow::event(QEvent* event) {
    // The items' shortcuts come before the menu titles' access keys, so both Alt+R and Alt+S
    // run their format command; the menus still open with F10 or the mouse.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        if (QAction* item = shadowedShortcut(menuBar(), *static_cast<QKeyEvent*>(event))) {
            event->accept();
            if (event->type() == QEvent::KeyPress) item->trigger();
            return true;
        }
    }
    return WindowBase::event(event);
}

} // namespace vantrel
