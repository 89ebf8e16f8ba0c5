/*
 * Keeps the prompt in the line edit's own text: it is told from a value by comparing with prompt_,
 * and shown in grey instead of black. Focus events take the prompt out and put it back, while
 * typed keys and input-method text pass the filter checks before QLineEdit sees them. The left()
 * signal comes last, so its receivers find the prompt already back in an empty field.
 */
#include "ui/prompted_field.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace vantrel {

bool swallowsTypedKey(KeyFilter filter, const QKeyEvent& event, const QString& currentText) {
    if (!filter) return false;
    const QString typed = event.text();
    // Keys that type nothing (arrows, Home, Delete, function keys) are not characters.
    if (typed.isEmpty() || event.key() == Qt::Key_Delete) return false;
    // The filter judges only the first code point, against the text as it stands before the key
    // takes effect.
    const char32_t character = typed.toUcs4().value(0);
    return !filter(character, currentText.toStdString());
}

PromptedField::PromptedField(QWidget* parent, const QString& prompt, KeyFilter filter)
    : QLineEdit(parent), prompt_(prompt) {
    setKeyFilter(filter);
    if (!prompt_.isEmpty())
        showPrompt();
    else
        setTextColor(Qt::black);
}

void PromptedField::setKeyFilter(KeyFilter filter) {
    filter_ = filter;
    // Filtered fields take no input-method text: it could only bring characters the filter refuses.
    setAttribute(Qt::WA_InputMethodEnabled, filter_ == nullptr);
}

const QColor& PromptedField::promptColor() {
    static const QColor grey(128, 128, 128);
    return grey;
}

void PromptedField::setTextColor(const QColor& color) {
    QPalette colours = palette();
    colours.setColor(QPalette::Text, color);
    setPalette(colours);
}

void PromptedField::showPrompt() {
    setText(prompt_);
    setTextColor(promptColor());
}

void PromptedField::setValue(const QString& value) {
    setText(value);
    setTextColor(Qt::black);
}

void PromptedField::clearPrompt() {
    // A value that equals the prompt counts as the prompt and is cleared too. Going through
    // setValue also resets the colour, or the user would type in grey.
    if (!prompt_.isEmpty() && text() == prompt_) setValue(QString());
}

void PromptedField::restorePrompt() {
    // Spaces are not empty, so a field holding only blanks keeps them.
    if (!prompt_.isEmpty() && text().isEmpty()) showPrompt();
}

void PromptedField::focusInEvent(QFocusEvent* event) {
    clearPrompt();
    QLineEdit::focusInEvent(event);
}

void PromptedField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Switching to another window or opening the context menu does not leave the field.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) return;
    restorePrompt();
    emit left();
}

void PromptedField::keyPressEvent(QKeyEvent* event) {
    if (swallowsTypedKey(filter_, *event, text())) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void PromptedField::inputMethodEvent(QInputMethodEvent* event) {
    // A commit is dropped whole without asking the filter; events that commit nothing still reach
    // QLineEdit.
    if (filter_ && !event->commitString().isEmpty()) {
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

} // namespace vantrel
