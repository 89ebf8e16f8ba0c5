/*
 * Builds the widgets the recorder dialogs have in common: group boxes, captioned integer fields,
 * buttons and two-line notes, placed at fixed pixel positions. Each widget is created with a
 * parent that owns and deletes it, so the returned pointers are for use only and must not be
 * deleted separately.
 */
#include "recorder/dialogs/dialog_parts.h"

#include "common/key_filters.h"
#include "common/prompted_field.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace vantrel {

namespace {
constexpr int kLabelHeight = 16;
constexpr int kNoteLineHeight = 15;
} // namespace

QGroupBox* dialogGroup(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(QString::fromLatin1(name));
    group->setGeometry(geometry);
    return group;
}

PromptedField* labelledIntegerField(QGroupBox* group, const char* name, const QString& label,
                                    const QString& prompt, QRect geometry) {
    auto* caption = new QLabel(label, group);
    // The caption sits 2 px above the field: for a field at top 40 it starts at 40 - 16 - 2 = 22
    // and ends at 38. The geometry passed in therefore needs 18 px free above it.
    caption->setGeometry(geometry.left(), geometry.top() - kLabelHeight - 2, geometry.width(), kLabelHeight);
    auto* field = new PromptedField(group, prompt, integerKeyPasses);
    field->setObjectName(QString::fromLatin1(name));
    // Drops the last character, so the label has to end in its colon.
    field->setAccessibleName(label.chopped(1));
    field->setGeometry(geometry);
    caption->setBuddy(field);
    return field;
}

QPushButton* dialogButton(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(caption);
    button->setGeometry(geometry);
    // Enter in a field confirms nothing; only a click or the button's own key does.
    button->setAutoDefault(false);
    return button;
}

void addNote(QGroupBox* group, int left, int top, const QString& firstLine, const QString& secondLine) {
    auto* heading = new QLabel(QStringLiteral("注意："), group);
    heading->setObjectName(QStringLiteral("noticeTitle"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    // group->width() is read here, so the group needs its geometry before the note is added. A 324
    // px group with left 16 gives 300 px.
    heading->setGeometry(left, top, group->width() - left - 8, kLabelHeight);

    auto* note = new QLabel(firstLine + '\n' + secondLine, group);
    note->setObjectName(QStringLiteral("noticeText"));
    note->setAccessibleName(QStringLiteral("注意"));
    // With top 124 the note starts at 142 and is 2 * 15 + 2 = 32 px high, so it ends at 174.
    note->setGeometry(left, top + kLabelHeight + 2, group->width() - left - 8, 2 * kNoteLineHeight + 2);
}

QString twoLines(const char* first, const char* second) {
    return QString::fromUtf8(first) + '\n' + QString::fromUtf8(second);
}

} // namespace vantrel
