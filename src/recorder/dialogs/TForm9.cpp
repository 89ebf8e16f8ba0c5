/*
 * Deletes a range of rows from the table of the recorder that opened the dialog. openFrom records
 * the caller's unit name and row total and proposes the current row as the begin, leaving the end
 * to the user; addClick looks the recorder up by that name, turns the two texts into a checked
 * range and deletes it. As the widgets are built on demand, openFrom has to call ensureBuilt
 * first.
 */
#include "recorder/dialogs/TForm9.h"

#include "app/forms.h"
#include "common/number_text.h"
#include "common/prompted_field.h"
#include "recorder/RecorderWindow.h"
#include "recorder/dialogs/dialog_parts.h"
#include "recorder/dialogs/row_layout_rules.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace vantrel {

TForm9::TForm9(AppContext& context)
    : FormBase(context, QStringLiteral("请输入要删除的行数"), QSize(340, 216), FrameKind::Dialog) {}

void TForm9::buildContents() {
    GroupBox1 =
        dialogGroup(client(), "GroupBox1", QStringLiteral("在这里输入要删除的行数"), QRect(8, 6, 324, 202));
    addbegin = labelledIntegerField(GroupBox1, "addbegin", QStringLiteral("删除行的起始位置："),
                                    QStringLiteral("哪一行开始删除？"), QRect(16, 40, 200, 24));
    addend = labelledIntegerField(GroupBox1, "addend", QStringLiteral("删除行的结束位置："),
                                  QStringLiteral("删除到哪一行？"), QRect(16, 90, 200, 24));
    // Despite its name, add is the button that deletes, and addClick its handler.
    add = dialogButton(GroupBox1, "add", QStringLiteral("删除"), QRect(228, 89, 80, 26));
    addNote(GroupBox1, 16, 124, QStringLiteral("删除行的起始位置和结束位置均不能为0，均不能大于表"),
            QStringLiteral("格总行数。"));
    Label2 = new QLabel(QStringLiteral("当前表格的总行数"), GroupBox1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(16, 178, 292, 16);
    connect(add, &QPushButton::clicked, this, command([this] { addClick(); }));
    setTabOrder(addbegin, addend);
    setTabOrder(addend, add);
}

void TForm9::openFrom(RecorderWindow& recorder) {
    ensureBuilt();
    callerunit = QString::fromUtf8(recorder.info().callerUnit);
    // Taken once per opening. The notice and the check in addClick both use this number, so the
    // limit applied is the one the user was shown.
    rowtotal = recorder.table().dataRows();
    Label2->setText(QString::fromStdString(rowTotalNotice(rowtotal)));
    // The opener writes the begin without touching its colour.
    addbegin->setText(QString::fromStdString(integerText(recorder.currentRow())));
    showForm();
}

void TForm9::addClick() {
    RecorderWindow* recorder = recorderFor(forms(), callerunit);
    // The check runs with or without a recorder; without one it gets a null table and its range is
    // not used.
    const RowRange range = checkRowDeletion(addbegin->text().toStdString(), addend->text().toStdString(),
                                            rowtotal, recorder ? &recorder->table() : nullptr);
    if (recorder) {
        // Rows go first and the display follows, so tableChanged and the row total panel work from
        // the shortened table.
        recorder->table().deleteRows(range.first, range.last);
        recorder->tableChanged();
        recorder->refreshRowTotalPanel();
    }
    hide();
    // Emptied without the prompt: it comes back once the field has had the focus and lost it.
    addbegin->clear();
    addend->clear();
}

} // namespace vantrel
