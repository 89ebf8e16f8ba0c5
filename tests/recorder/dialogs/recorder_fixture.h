// A fixture for the row and layout dialogs: the whole window set with both recorders shown,
// and helpers that fill a table, read its rows and type into fields as a user does.
#pragma once

#include "recorder/record_table.h"
#include "recorder/windows/panel_bar.h"
#include "recorder/windows/record_grid.h"
#include "recorder/windows/recorder_window.h"
#include "support/ui_driver.h"
#include "ui/prompted_field.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace vantrel::testing {

class RecorderFixture : public ::testing::Test {
  protected:
    App app;
    RecorderWindow& power = app.windows->powerRecorder();
    RecorderWindow& root = app.windows->rootRecorder();

    void SetUp() override {
        power.showWindow();
        root.showWindow();
    }

    // Gives data rows 1..rows the texts "a<r>", "b<r>", "c<r>" and sets the row count.
    static void fill(RecorderWindow& recorder, int rows) {
        RecordTable& table = recorder.table();
        table.setRowCount(rows + 1);
        for (int r = 1; r <= rows; ++r) {
            for (int column = 1; column <= 3; ++column) {
                table.setCell(column, r,
                              QStringLiteral("%1%2").arg(QChar('a' + column - 1)).arg(r).toStdString());
            }
        }
        table.numberRows(1, rows + 1);
        recorder.tableChanged();
    }

    // Column 1 of data rows 1..n, as "a4" or "" for an empty row.
    static QStringList operands(const RecorderWindow& recorder) {
        QStringList texts;
        for (int r = 1; r <= recorder.table().dataRows(); ++r) {
            texts << QString::fromStdString(std::string(recorder.table().cell(1, r)));
        }
        return texts;
    }

    // True when column 0 of rows 1..n+1 (the spare row included) reads 1..n+1.
    static bool numbered(const RecorderWindow& recorder) {
        for (int r = 1; r <= recorder.table().rowCount(); ++r) {
            if (recorder.table().cell(0, r) != std::to_string(r)) return false;
        }
        return true;
    }

    // Replaces what the field holds by `text`, typed key by key after entering the field.
    static void enter(PromptedField* field, const QString& text) {
        focus(field);
        field->selectAll();
        type(field, QString(QChar(8)) + text);
    }

    // A field that the previous confirmation emptied: entering and leaving it empty would
    // bring its prompt back, so an empty text reaches the checks only this way.
    static void enterOrEmpty(PromptedField* field, const QString& text) {
        if (text.isEmpty())
            field->clear();
        else
            enter(field, text);
    }

    void expectWarning(const QString& text) {
        ASSERT_FALSE(app.dialogs.shown.empty()) << "no box for " << text.toStdString();
        EXPECT_EQ(app.dialogs.last().title, "警告");
        EXPECT_EQ(app.dialogs.last().icon, MessageIcon::Warning);
        EXPECT_EQ(app.dialogs.last().text, text);
    }

    void expectError(const QString& text) {
        ASSERT_FALSE(app.dialogs.shown.empty()) << "no box for " << text.toStdString();
        EXPECT_EQ(app.dialogs.last().title, "Vantrel");
        EXPECT_EQ(app.dialogs.last().icon, MessageIcon::Error);
        EXPECT_EQ(app.dialogs.last().text, text);
    }
};

} // namespace vantrel::testing
