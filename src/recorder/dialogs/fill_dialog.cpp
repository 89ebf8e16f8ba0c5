/*
 * Shared frame of the fill dialogs: a group box whose controls the derived class creates through
 * builder methods, plus the path from opening to fill. The controls are built once, on the first
 * opening, and the member pointers are null until then. Each opening takes the caller, runs the
 * derived dialog's extra step and writes the start row; showing then rebuilds the column list from
 * the caller's titles. A press of the add button reaches the derived onAddClicked, which gathers
 * the texts with rowFields and runs its fill through fillCaller.
 */
#include "recorder/dialogs/fill_dialog.h"

#include "common/number_text.h"
#include "ui/prompted_field.h"
#include "ui/qt_text.h"
#include "ui/widgets.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace vantrel {
namespace {
// The right column starts 20 pixels after the left one ends: 16 + 176 + 20 = 212. It ends at 388,
// which leaves a 16-pixel margin in the 404-pixel group of a 420-pixel client.
constexpr int kLabelHeight = 16;
constexpr int kFieldHeight = 24;
constexpr int kLeftColumn = 16;
constexpr int kRightColumn = 212;
constexpr int kFieldWidth = 176;
} // namespace

FillDialog::FillDialog(UserDialogs& dialogs, const QString& caption, QSize clientSize,
                       const QString& groupCaption)
    : RecorderDialog(dialogs, caption, clientSize, FrameKind::Dialog), groupCaption_(groupCaption) {}

void FillDialog::buildContents() {
    // A client of 420 by 258 gives a group of 404 by 244: margins of 8 at the sides and below, 6
    // above.
    const QSize size = client()->size();
    group =
        groupBox(client(), "GroupBox1", groupCaption_, QRect(8, 6, size.width() - 16, size.height() - 14));
    // The controls come first because finishGroup sets fonts on the children it finds; a control
    // created later would inherit the bold caption font.
    createControls();
    finishGroup();
}

QLabel* FillDialog::label(const char* name, const QString& text, QRect geometry) {
    return vantrel::label(group, name, text, geometry);
}

PromptedField* FillDialog::field(const char* name, QLabel* caption, const QString& prompt, KeyFilter filter,
                                 QRect geometry) {
    // The caption must exist before its field: its text is read here, and it then becomes the
    // label whose buddy is the field.
    PromptedField* created = promptedField(group, name, prompt, filter, roleOf(caption->text()), geometry);
    caption->setBuddy(created);
    return created;
}

QComboBox* FillDialog::list(const char* name, const QString& accessibleName, KeyFilter filter, QRect geometry,
                            const QString& prompt) {
    auto* created = new QComboBox(group);
    created->setObjectName(QString::fromLatin1(name));
    created->setEditable(true);
    // The combo box hands its keys and focus changes to the line edit, which filters them.
    created->setLineEdit(new PromptedField(created, prompt, filter));
    // Without NoInsert, Enter in the edit line would add the typed text to the list as a new item.
    created->setInsertPolicy(QComboBox::NoInsert);
    // Inline completion would select the completed tail, and the key filters count a selected
    // "." as present: "0" completed to "0.1" would refuse the "." of "0.5".
    created->setCompleter(nullptr);
    created->setAccessibleName(accessibleName);
    created->setGeometry(geometry);
    return created;
}

void FillDialog::createRowFields(int top) {
    // With top 80 the labels stand at 80 and the fields at 98, ending at 122.
    const int fieldTop = top + kLabelHeight + 2;
    firstRowLabel = label("addbeginx", QStringLiteral("添加值的起始行："),
                          QRect(kLeftColumn, top, kFieldWidth, kLabelHeight));
    firstRowField = field("addbegin", firstRowLabel, {}, integerKeyPasses,
                          QRect(kLeftColumn, fieldTop, kFieldWidth, kFieldHeight));
    lastRowLabel = label("addendx", QStringLiteral("添加值的结束行："),
                         QRect(kRightColumn, top, kFieldWidth, kLabelHeight));
    lastRowField = field("addend", lastRowLabel, {}, integerKeyPasses,
                         QRect(kRightColumn, fieldTop, kFieldWidth, kFieldHeight));
}

void FillDialog::createColumnChoice(int top, KeyFilter filter) {
    // The 16-pixel labels sit 4 pixels lower than the 24-pixel list, which centres them on it.
    columnLabel = label("addto", QStringLiteral("添加至"), QRect(kLeftColumn, top + 4, 42, kLabelHeight));
    columnList =
        list("addcol", QStringLiteral("添加至列"), filter, QRect(kLeftColumn + 44, top, 120, kFieldHeight));
    columnLabel->setBuddy(columnList);
    columnUnitLabel =
        label("addto3", QStringLiteral("列"), QRect(kLeftColumn + 170, top + 4, 20, kLabelHeight));
    // In a 404-pixel group the button runs from 300 to 388, flush with the right edge of the
    // end-row field.
    addButton = button(group, "add", QStringLiteral("添加"), QRect(group->width() - 104, top - 1, 88, 26));
    connect(addButton, &QPushButton::clicked, this, command([this] { onAddClicked(); }));
}

void FillDialog::createAttention(int top) {
    attentionLabel = label("attention", QStringLiteral("注意："), QRect(kLeftColumn, top, 60, kLabelHeight));
}

void FillDialog::createRowTotalLabel(const char* name, int top) {
    rowTotalLabel = label(name, QStringLiteral("当前表格的总行数"), QRect(16, top, 372, 16));
    // Registering the label lets takeCaller write the row total of each opening; the text given
    // here only stands until then.
    setRowTotalLabel(rowTotalLabel);
}

void FillDialog::finishGroup() {
    // Explicit weights: a font that sets nothing would inherit the group's bold.
    QFont normal = client()->font();
    normal.setBold(false);
    QFont bold = normal;
    bold.setBold(true);
    group->setFont(bold);
    // The search is recursive, so it also reaches the line edit inside a list. In a dialog without
    // an attention label the pointer is null and every child gets the normal font.
    for (QWidget* child : group->findChildren<QWidget*>())
        child->setFont(child == attentionLabel ? bold : normal);
}

void FillDialog::openFrom(RecorderWindow& recorder) {
    // This must come first: the steps below use controls that do not exist before the first build.
    // The end row is not written here, so it keeps its text from one opening to the next.
    ensureBuilt();
    takeCaller(recorder);
    openingSteps();
    firstRowField->setText(qt(integerText(recorder.currentRow())));
    showWindow();
}

void FillDialog::onShow() {
    // The list starts empty at each showing, so an earlier column choice is not carried over; with
    // no caller it stays empty.
    columnList->clear();
    columnList->clearEditText();
    if (const RecorderWindow* recorder = caller()) {
        const auto& titles = recorder->info().columnTitles;
        const QString operand = QString::fromUtf8(titles[0]);
        columnList->addItems({operand, QString::fromUtf8(titles[1])});
        columnList->setEditText(operand);
    }
}

// The texts go out unconverted, and the column goes by its text and not its index, so a typed name
// counts as well as a chosen one.
RowFields FillDialog::rowFields() const {
    return {firstRowField->text().toStdString(), lastRowField->text().toStdString(),
            columnList->currentText().toStdString()};
}

bool FillDialog::fillCaller(StepKind step, const std::function<void(const FillTarget&)>& fill) {
    RecorderWindow* recorder = caller();
    if (!recorder) return false;
    // The row total is the one noted at opening, not a fresh count. A fill that throws skips the
    // lines below, so the dialog stays open with its fields as they were.
    recorder->fill(step, rowTotal(), fill);
    hide();
    return true;
}

} // namespace vantrel
