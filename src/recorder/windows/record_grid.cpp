#include "recorder/windows/record_grid.h"

#include "recorder/result_rules.h"
#include "recorder/table_paste.h"
#include "ui/prompted_field.h"
#include "ui/qt_text.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace vantrel {
CellEditor::CellEditor(QWidget* parent, int column, int row) : QLineEdit(parent), column_(column), row_(row) {
    setObjectName(QStringLiteral("tavkeEditor"));
    setAccessibleName(QStringLiteral("记录表格 单元格编辑"));
    setFrame(false);
    // Input methods could only bring characters that the key filter refuses.
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

bool CellEditor::event(QEvent* event) {
    // The window's menu shortcuts come before the editor's own keys: Ctrl+Del deletes the row,
    // not the next word, as it does when the grid itself has the focus.
    if (event->type() == QEvent::ShortcutOverride) {
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        for (const QAction* item : window()->findChildren<QAction*>()) {
            if (item->shortcut() == pressed && item->isEnabled()) {
                event->ignore();
                return true;
            }
        }
    }
    return QLineEdit::event(event);
}

void CellEditor::keyPressEvent(QKeyEvent* event) {
    // tavkeKeyPress. Alt+letter is a menu shortcut, not a typed character.
    if (!(event->modifiers() & Qt::AltModifier) && swallowsTypedKey(cellKeyPasses, *event, text())) {
        event->accept();
        return;
    }
    // Left at the start and Right at the end of the text move on to the next cell, as Up
    // and Down do: the key goes on to the grid.
    const bool plain = !hasSelectedText() && event->modifiers() == Qt::NoModifier;
    if (plain && ((event->key() == Qt::Key_Left && cursorPosition() == 0) ||
                  (event->key() == Qt::Key_Right && cursorPosition() == text().size()))) {
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

class CellDelegate : public QStyledItemDelegate {
  public:
    explicit CellDelegate(RecordGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        auto* editor = new CellEditor(parent, index.column() + 1, index.row() + 1);
        grid_->editorOpened(editor);
        return editor;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        static_cast<CellEditor*>(editor)->setText(index.data(Qt::EditRole).toString());
    }
    // Every change already reached the store through cellEdited.
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::FocusOut && grid_->reporting()) return false;
        // The cell editor's key filter discards Enter, Tab and Escape like every other control
        // character: they neither close the editor nor move on. The editor closes when the
        // current cell changes or the focus leaves it.
        if (event->type() == QEvent::KeyPress) {
            switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
            case Qt::Key_Escape:
                event->accept();
                return true;
            default:
                break;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

  private:
    RecordGrid* grid_;
};

RecordGrid::RecordGrid(QWidget* parent) : QTableView(parent) {
    setItemDelegate(new CellDelegate(this));
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    // A vertical scroll bar only, rectangles of cells selected, no line wrapping.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setCornerButtonEnabled(false);
    setWordWrap(false);

    // Columns are as wide as the layout says, down to nothing, and their borders drag; the
    // titles are not buttons.
    QHeaderView* titles = horizontalHeader();
    titles->setMinimumSectionSize(0);
    titles->setSectionResizeMode(QHeaderView::Interactive);
    titles->setSectionsClickable(false);
    titles->setHighlightSections(false);
    titles->setStretchLastSection(false);
    connect(titles, &QHeaderView::sectionResized, this, [this](int section, int, int width) {
        if (!showingLayout_) emit columnDragged(section + 1, width);
    });

    // Rows are all of the layout's height, and the mouse does not resize them.
    QHeaderView* numbers = verticalHeader();
    numbers->setMinimumSectionSize(0);
    numbers->setSectionResizeMode(QHeaderView::Fixed);
    numbers->setSectionsClickable(false);
    numbers->setHighlightSections(false);
    numbers->setDefaultAlignment(Qt::AlignCenter);
    // The number column is the row header: Qt lets no user widen it, so its right border is
    // dragged here, like the other columns' borders.
    verticalHeader()->viewport()->installEventFilter(this);
    verticalHeader()->viewport()->setMouseTracking(true);
}

bool RecordGrid::onNumberBorder(int x) const {
    constexpr int kGrip = 4;
    return x >= verticalHeader()->width() - kGrip;
}

bool RecordGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched != verticalHeader()->viewport()) return QTableView::eventFilter(watched, event);
    QWidget* numbers = verticalHeader()->viewport();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !onNumberBorder(mouse->position().toPoint().x())) break;
        numberDrag_ = std::pair{mouse->globalPosition().toPoint().x(), verticalHeader()->width()};
        return true;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (numberDrag_) {
            const auto [startX, startWidth] = *numberDrag_;
            // At least a pixel, so the border stays there to be dragged back; hiding the
            // column is what "隐藏编号" is for.
            const int width = std::max(startWidth + mouse->globalPosition().toPoint().x() - startX, 1);
            verticalHeader()->setFixedWidth(width);
            emit columnDragged(0, width);
            return true;
        }
        if (onNumberBorder(mouse->position().toPoint().x()))
            numbers->setCursor(Qt::SplitHCursor);
        else
            numbers->unsetCursor();
        break;
    }
    case QEvent::MouseButtonRelease:
        if (!numberDrag_) break;
        numberDrag_.reset();
        return true;
    default:
        break;
    }
    return QTableView::eventFilter(watched, event);
}

void RecordGrid::editorOpened(CellEditor* editor) {
    editor_ = editor;
    ++editingSession_;
    connect(editor, &QLineEdit::textEdited, this, [this, editor](const QString& text) {
        // A text pasted into the editor keeps what stands before its first line break.
        const std::string edited = text.toStdString();
        const std::string_view line = firstLine(edited);
        if (line.size() != edited.size()) editor->setText(qt(line));
        report(editor);
    });
}

void RecordGrid::report(CellEditor* editor) {
    const bool outer = !reporting_;
    reporting_ = true;
    emit cellEdited(editor->column(), editor->row(), editor->text());
    if (outer) reporting_ = false;
}

void RecordGrid::showLayout(const TableLayout& layout) {
    resize(std::max(layout.width, 0), std::max(layout.height, 0));
    const int rowHeight = std::max(layout.defaultRowHeight, 0);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    // The title row is one row of the table and has the same height.
    horizontalHeader()->setFixedHeight(rowHeight);
    showColumnWidths(layout.columnWidths);
}

void RecordGrid::showColumnWidths(const std::array<int, 4>& widths) {
    showingLayout_ = true;
    QHeaderView* numbers = verticalHeader();
    numbers->setVisible(widths[0] > 0);
    numbers->setFixedWidth(std::max(widths[0], 0));
    for (int column = 1; column < RecordTable::kColumns; ++column)
        horizontalHeader()->resizeSection(column - 1, std::max(widths[column], 0));
    showingLayout_ = false;
}

void RecordGrid::keyPressEvent(QKeyEvent* event) {
    // tavkeKeyPress also decides whether a typed character may open the editor.
    if (state() != EditingState && !(event->modifiers() & Qt::AltModifier) &&
        swallowsTypedKey(cellKeyPasses, *event, QString())) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

// Return or Tab in the editor commits and closes it a moment later, by a queued call; a
// command that changed the table in between has already dropped that editor. Only the open
// editor is the grid's to commit or close.
void RecordGrid::commitData(QWidget* editor) {
    if (editor && editor == editor_) QTableView::commitData(editor);
}

void RecordGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (!editor || editor != editor_) return;
    auto* cellEditor = static_cast<CellEditor*>(editor);
    if (!dropping_ && !reporting_) report(cellEditor);
    editor_ = nullptr;
    QTableView::closeEditor(editor, hint);
}

void RecordGrid::dropEditor() {
    if (!editor_) return;
    dropping_ = true;
    closeEditor(editor_, QAbstractItemDelegate::NoHint);
    dropping_ = false;
}

} // namespace vantrel
