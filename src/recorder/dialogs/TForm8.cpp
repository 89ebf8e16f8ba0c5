/*
 * Inserts a number of empty rows into the table of the recorder that opened the dialog. openFrom
 * records the caller's unit name and its row total and proposes the current row as the start;
 * addClick finds the recorder again by that name, has both texts checked and then changes the
 * table. The fields are created on demand, so openFrom calls ensureBuilt before it writes to them.
 */
#include "recorder/dialogs/TForm8.h"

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

TForm8::TForm8(AppContext& context)
    : FormBase(context, QStringLiteral("请输入要添加的行数"), QSize(340, 216), FrameKind::Dialog) {}

void TForm8::buildContents() {
    GroupBox1 =
        dialogGroup(client(), "GroupBox1", QStringLiteral("在这里输入要添加的行数"), QRect(8, 6, 324, 202));
    addcount = labelledIntegerField(GroupBox1, "addcount", QStringLiteral("添加的行数："),
                                    QStringLiteral("增加多少行？"), QRect(16, 40, 200, 24));
    addlocation = labelledIntegerField(GroupBox1, "addlocation", QStringLiteral("添加行的起始位置："),
                                       QStringLiteral("从第几行开始添加？"), QRect(16, 90, 200, 24));
    add = dialogButton(GroupBox1, "add", QStringLiteral("添加"), QRect(228, 89, 80, 26));
    addNote(GroupBox1, 16, 124, QStringLiteral("添加的行数和添加行的起始位置均不能为0，添加行的起"),
            QStringLiteral("始位置不能大于表格总行数。"));
    Label2 = new QLabel(QStringLiteral("当前表格的总行数"), GroupBox1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(16, 178, 292, 16);
    connect(add, &QPushButton::clicked, this, command([this] { addClick(); }));
    setTabOrder(addcount, addlocation);
    setTabOrder(addlocation, add);
}

void TForm8::openFrom(RecorderWindow& recorder) {
    ensureBuilt();
    callerunit = QString::fromUtf8(recorder.info().callerUnit);
    // A snapshot taken at opening: the notice shows it and addClick checks against it, so it is
    // not counted again at the click.
    rowtotal = recorder.table().dataRows();
    Label2->setText(QString::fromStdString(rowTotalNotice(rowtotal)));
    // The opener writes the start without touching its colour.
    addlocation->setText(QString::fromStdString(integerText(recorder.currentRow())));
    showForm();
}

void TForm8::addClick() {
    RecorderWindow* recorder = recorderFor(forms(), callerunit);
    // Both texts are checked even when no recorder is found; the table pointer is then null and
    // the result goes unused.
    const RowInsertion insertion =
        checkRowInsertion(addcount->text().toStdString(), addlocation->text().toStdString(), rowtotal,
                          recorder ? &recorder->table() : nullptr);
    if (recorder) {
        // The table has to change first, since the two calls after it bring the recorder's window
        // up to date with the new rows. A check that throws never gets this far, so the table
        // stays untouched and the entries remain.
        recorder->table().addRows(insertion.at, insertion.count);
        recorder->tableChanged();
        recorder->refreshRowTotalPanel();
    }
    hide();
    // Emptied without the prompt: it comes back once the field has had the focus and lost it.
    addcount->clear();
    addlocation->clear();
}

} // namespace vantrel
