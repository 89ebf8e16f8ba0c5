// The recorders' fixture with what the fill dialogs add: typing into an editable list, and
// reading a column of a recorder's table.
#pragma once

#include "recorder/dialogs/recorder_fixture.h"

#include <QComboBox>
#include <QLineEdit>

namespace vantrel::testing {

class FillDialogFixture : public RecorderFixture {
  protected:
    // Replaces the list's text by `text`, typed key by key after entering the list.
    static void enterList(QComboBox* list, const QString& text) {
        focus(list);
        list->lineEdit()->selectAll();
        type(list, QString(QChar(8)) + text);
    }

    // Column `column` of data rows first..last.
    static QStringList column(const RecorderWindow& recorder, int column, int first, int last) {
        QStringList texts;
        for (int r = first; r <= last; ++r)
            texts << QString::fromStdString(std::string(recorder.table().cell(column, r)));
        return texts;
    }

    static QStringList items(const QComboBox* list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    }

    static QColor textColour(const QLineEdit* field) { return field->palette().color(QPalette::Text); }

    // Empties rows 1..9 of both tables and gives column 2 of the root table "2".
    void clearTables() {
        for (RecorderWindow* recorder : {&power, &root}) {
            recorder->table().clearData(1, recorder->table().rowCount());
            recorder->tableChanged();
        }
    }
};

} // namespace vantrel::testing
