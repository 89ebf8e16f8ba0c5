/*
 * Opens a fill dialog for one recorder and runs the chosen fill on that recorder's table. openFrom
 * builds the controls if needed, records the caller tag and row total, and shows the form;
 * FormShow then lists the columns that fit the tag. On a click, a derived dialog packs its texts
 * with promptedText and rowFields and hands a fill to fillCaller, which looks the recorder up
 * again by the tag kept since opening.
 */
#include "batch/BatchFillDialog.h"

#include "common/failure.h"
#include "common/number_text.h"
#include "common/prompted_field.h"
#include "recorder/RecorderWindow.h"
#include "recorder/dialogs/dialog_parts.h"
#include "recorder/dialogs/row_layout_rules.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace vantrel {
namespace {
constexpr int kLabelHeight = 16;
constexpr int kFieldHeight = 24;
constexpr int kLeftColumn = 16;
// The left field ends at 16 + 176 = 192, so this leaves a 20-pixel gap; the right field ends at
// 388.
constexpr int kRightColumn = 212;
constexpr int kFieldWidth = 176;
} // namespace

// No controls are made here: createControls is virtual and a base constructor can't reach the
// derived override, so the control pointers stay null until the first opening.
BatchFillDialog::BatchFillDialog(AppContext& context, const QString& caption, QSize clientSize,
                                 const QString& groupCaption)
    : FormBase(context, caption, clientSize, FrameKind::Dialog), groupCaption_(groupCaption) {}

// The order is fixed: the builders parent their widgets to GroupBox1, and finishGroup sets fonts
// only on children that already exist.
void BatchFillDialog::buildContents() {
    const QSize size = client()->size();
    GroupBox1 =
        dialogGroup(client(), "GroupBox1", groupCaption_, QRect(8, 6, size.width() - 16, size.height() - 14));
    createControls();
    finishGroup();
}

QLabel* BatchFillDialog::label(const char* name, const QString& text, QRect geometry) {
    auto* created = new QLabel(text, GroupBox1);
    created->setObjectName(QString::fromLatin1(name));
    created->setGeometry(geometry);
    return created;
}

PromptedField* BatchFillDialog::field(const char* name, QLabel* caption, const QString& prompt,
                                      KeyFilter filter, QRect geometry) {
    auto* created = new PromptedField(GroupBox1, prompt, filter);
    created->setObjectName(QString::fromLatin1(name));
    QString role = caption->text();
    // The accessible name drops the full-width colon, so "添加值的起始行：" is announced without it; a
    // caption without one is kept whole.
    if (role.endsWith(QStringLiteral("："))) role.chop(1);
    created->setAccessibleName(role);
    created->setGeometry(geometry);
    caption->setBuddy(created);
    return created;
}

QComboBox* BatchFillDialog::list(const char* name, const QString& accessibleName, KeyFilter filter,
                                 QRect geometry, const QString& prompt) {
    auto* created = new QComboBox(GroupBox1);
    created->setObjectName(QString::fromLatin1(name));
    created->setEditable(true);
    // The combo box hands its keys and focus changes to the line edit, which filters them.
    created->setLineEdit(new PromptedField(created, prompt, filter));
    // Without this, pressing Enter would add the typed text to the list as a new item.
    created->setInsertPolicy(QComboBox::NoInsert);
    // Inline completion would select the completed tail, and the key filters count a selected
    // "." as present: "0" completed to "0.1" would refuse the "." of "0.5".
    created->setCompleter(nullptr);
    created->setAccessibleName(accessibleName);
    created->setGeometry(geometry);
    return created;
}

// Labels start at `top` and fields 18 pixels lower: with top = 80 the fields span 98 to 122.
void BatchFillDialog::createRowFields(int top) {
    const int fieldTop = top + kLabelHeight + 2;
    addbeginx = label("addbeginx", QStringLiteral("添加值的起始行："),
                      QRect(kLeftColumn, top, kFieldWidth, kLabelHeight));
    addbegin = field("addbegin", addbeginx, {}, integerKeyPasses,
                     QRect(kLeftColumn, fieldTop, kFieldWidth, kFieldHeight));
    addendx = label("addendx", QStringLiteral("添加值的结束行："),
                    QRect(kRightColumn, top, kFieldWidth, kLabelHeight));
    addend = field("addend", addendx, {}, integerKeyPasses,
                   QRect(kRightColumn, fieldTop, kFieldWidth, kFieldHeight));
}

void BatchFillDialog::createColumnChoice(int top, KeyFilter filter) {
    addto = label("addto", QStringLiteral("添加至"), QRect(kLeftColumn, top + 4, 42, kLabelHeight));
    addcol =
        list("addcol", QStringLiteral("添加至列"), filter, QRect(kLeftColumn + 44, top, 120, kFieldHeight));
    addto->setBuddy(addcol);
    addto3 = label("addto3", QStringLiteral("列"), QRect(kLeftColumn + 170, top + 4, 20, kLabelHeight));
    // In a dialog 420 wide the group is 404 wide, so the button runs from 300 to 388 and lines up
    // with the right-hand field.
    add = dialogButton(GroupBox1, "add", QStringLiteral("添加"),
                       QRect(GroupBox1->width() - 104, top - 1, 88, 26));
    connect(add, &QPushButton::clicked, this, command([this] { addClick(); }));
}

void BatchFillDialog::createAttention(int top) {
    attention = label("attention", QStringLiteral("注意："), QRect(kLeftColumn, top, 60, kLabelHeight));
}

void BatchFillDialog::chainFocus(std::initializer_list<QWidget*> order) {
    QWidget* previous = nullptr;
    for (QWidget* widget : order) {
        if (previous) setTabOrder(previous, widget);
        previous = widget;
    }
}

void BatchFillDialog::finishGroup() {
    // Explicit weights: a font that sets nothing would inherit the group's bold.
    QFont normal = client()->font();
    normal.setBold(false);
    QFont bold = normal;
    bold.setBold(true);
    GroupBox1->setFont(bold);
    // The search is recursive, so the line edit inside a combo box gets its font here too. If
    // createAttention was not called, `attention` is null and no child turns bold.
    for (QWidget* child : GroupBox1->findChildren<QWidget*>())
        child->setFont(child == attention ? bold : normal);
}

// ensureBuilt comes first because the label and fields written below are null before it. The tag
// must be set before showing, since FormShow reads it. The end row is not touched here.
void BatchFillDialog::openFrom(RecorderWindow& recorder) {
    ensureBuilt();
    callerunit = QString::fromUtf8(recorder.info().callerUnit);
    rowtotal = recorder.table().dataRows();
    rowTotalLabel_->setText(QString::fromStdString(rowTotalNotice(rowtotal)));
    openingSteps();
    addbegin->setText(QString::fromStdString(integerText(recorder.currentRow())));
    showForm();
}

void BatchFillDialog::FormShow() {
    addcol->clear();
    addcol->clearEditText();
    // A tag that matches no kind leaves the list and its text empty.
    if (const RecorderKindInfo* kind = kindForCallerUnit(callerunit.toUtf8().constData())) {
        const QString operand = QString::fromUtf8(kind->columnTitles[0]);
        addcol->addItems({operand, QString::fromUtf8(kind->columnTitles[1])});
        addcol->setEditText(operand);
    }
}

RowFields BatchFillDialog::rowFields() const {
    return {addbegin->text().toStdString(), addend->text().toStdString(),
            addcol->currentText().toStdString()};
}

PromptedText BatchFillDialog::promptedText(const PromptedField* field) {
    return {field->text().toStdString(), field->prompt().toStdString()};
}

// Returns false, with nothing changed, when no recorder answers to the tag. The row total passed
// on is the one taken at opening, not a fresh count.
bool BatchFillDialog::fillCaller(const std::function<void(const FillTarget&)>& fill) {
    RecorderWindow* recorder = recorderFor(forms(), callerunit);
    if (!recorder) return false;
    try {
        fill(FillTarget{recorder->table(), recorder->kind(), rowtotal});
    } catch (const Warning&) {
        // Passed on without a refresh, and the dialog stays open with its texts so they can be
        // corrected.
        throw;
    } catch (...) {
        // The cells written before the failure stay; the table shows them.
        recorder->tableChanged();
        throw;
    }
    recorder->tableChanged();
    hide();
    return true;
}

} // namespace vantrel
