// Building blocks of the row and layout dialogs: the group box, a labelled prompted field,
// a button and the bold "注意：" note, all placed in client pixels.
#pragma once

#include <QRect>
#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace vantrel {

class PromptedField;

QGroupBox* dialogGroup(QWidget* parent, const char* name, const QString& caption, QRect geometry);

// An integer field with its prompt; the label (ending in "：") stands on the line above.
PromptedField* labelledIntegerField(QGroupBox* group, const char* name, const QString& label,
                                    const QString& prompt, QRect geometry);

QPushButton* dialogButton(QWidget* parent, const char* name, const QString& caption, QRect geometry);

// "注意：" in bold at (left, top) with the two note lines below it.
void addNote(QGroupBox* group, int left, int top, const QString& firstLine, const QString& secondLine);

// The two-line texts of notes and notices.
QString twoLines(const char* first, const char* second);

} // namespace vantrel
