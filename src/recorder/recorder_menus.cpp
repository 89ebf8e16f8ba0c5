// The recorder's menu bar: every item with its caption, access key, shortcut and handler.
#include "recorder/RecorderWindow.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>

namespace vantrel {
namespace {

struct MenuItem {
    const char* name; // nullptr: take the kind's name for this item
    const char* caption;
    QKeySequence shortcut;
    void (RecorderWindow::*handler)();
};

struct Menu {
    const char* name;
    const char* caption;
    std::vector<MenuItem> items;
};

} // namespace

void RecorderWindow::createMenus() {
    using W = RecorderWindow;
    const Menu menus[] = {
        {"dfile",
         "文件(&F)",
         {{"reading", "打开(&O)", QKeySequence(Qt::Key_F5), &W::readingClick},
          {"saving", "保存(&S)", QKeySequence(Qt::Key_F3), &W::savingClick},
          {"propertyshowing", "属性(&P)", QKeySequence(Qt::Key_F8), &W::propertyshowingClick}}},
        {"drecord",
         "记录(&R)",
         {{"adding", "添加(&A)", QKeySequence(Qt::Key_F6), &W::addingClick},
          {"clearing", "清除(&C)", QKeySequence(Qt::Key_F4), &W::clearingClick}}},
        {"dresults",
         "行(&W)",
         {{"addrow", "添加一行(&N)", QKeySequence(Qt::CTRL | Qt::Key_Insert), &W::addrowClick},
          {"delrow", "删除一行(&E)", QKeySequence(Qt::CTRL | Qt::Key_Delete), &W::delrowClick},
          {info().deleteAllItem, "删除所有行(&D)", QKeySequence(Qt::ALT | Qt::Key_D), &W::deleteAllRowsClick},
          {"addmorerow", "添加多行(&K)", QKeySequence(Qt::ALT | Qt::Key_K), &W::addmorerowClick},
          {"delmorerow", "删除多行(&L)", QKeySequence(Qt::ALT | Qt::Key_L), &W::delmorerowClick}}},
        {"dformxs",
         "格式(&M)",
         {{"setrowheight", "设置行高(&R)", QKeySequence(Qt::ALT | Qt::Key_R), &W::setrowheightClick},
          {"setcolwidth", "设置列宽(&C)", QKeySequence(Qt::ALT | Qt::Key_C), &W::setcolwidthClick},
          {"showid", "显示编号(&S)", QKeySequence(Qt::ALT | Qt::Key_S), &W::showidClick},
          {"hideid", "隐藏编号(&H)", QKeySequence(Qt::ALT | Qt::Key_H), &W::hideidClick},
          {"settableheight", "设置表格高度(&Y)", QKeySequence(Qt::ALT | Qt::Key_Y), &W::settableheightClick},
          {"settablewidth", "设置表格宽度(&U)", QKeySequence(Qt::ALT | Qt::Key_U), &W::settablewidthClick},
          {"resume", "恢复默认格式(&M)", QKeySequence(Qt::Key_F12), &W::resumeClick}}},
        {"ddata",
         "数据(&S)",
         {{"valaddconbybatch", "批量添加值(&L)", QKeySequence(Qt::SHIFT | Qt::Key_F7),
           &W::valaddconbybatchClick},
          {"valaddvarbybatch", "递增添加值(&D)", QKeySequence(Qt::SHIFT | Qt::Key_F8),
           &W::valaddvarbybatchClick},
          {info().randomFillItem, "批量添加随机数(&C)", QKeySequence(Qt::SHIFT | Qt::Key_F9),
           &W::randomFillClick}}},
    };
    for (const Menu& menu : menus) {
        QMenu* shown = menuBar()->addMenu(QString::fromUtf8(menu.caption));
        shown->setObjectName(QString::fromLatin1(menu.name));
        for (const MenuItem& item : menu.items) {
            QAction* action = shown->addAction(QString::fromUtf8(item.caption));
            action->setObjectName(QString::fromLatin1(item.name));
            action->setShortcut(item.shortcut);
            // Shortcuts work wherever the focus is in this window, the cell editor included.
            action->setShortcutContext(Qt::WindowShortcut);
            connect(action, &QAction::triggered, this,
                    command([this, handler = item.handler] { (this->*handler)(); }));
        }
    }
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
    return FormBase::event(event);
}

} // namespace vantrel
