// A single-line field with an optional grey prompt and an optional key filter.
// Entering the field clears a standing prompt; leaving it empty puts the prompt back.
#pragma once

#include "common/key_filters.h"
#include "common/prompted_text.h"

#include <QLineEdit>

namespace vantrel {

class PromptedField : public QLineEdit {
    Q_OBJECT
  public:
    // An empty prompt means the field has no prompt steps.
    explicit PromptedField(QWidget* parent, const QString& prompt = {}, KeyFilter filter = nullptr);

    const QString& prompt() const { return prompt_; }
    void setPrompt(const QString& prompt) { prompt_ = prompt; }
    void setKeyFilter(KeyFilter filter);

    // The text with its prompt, as the commands read a field.
    PromptedText promptedText() const { return {text().toStdString(), prompt_.toStdString()}; }
    bool isBlank() const { return promptedText().blank(); }
    // Writes the prompt in grey, as a freshly created field shows it.
    void showPrompt();
    void setTextColor(const QColor& color);
    // Writes a value in black.
    void setValue(const QString& value);

    // The two prompt steps, also run by the focus events.
    void clearPrompt();
    void restorePrompt();

    static const QColor& promptColor();

  signals:
    // Emitted when the field loses the focus to another control, after prompt restoring.
    void left();

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

  private:
    QString prompt_;
    KeyFilter filter_ = nullptr;
};

// True when the key event carries a typed character that the filter swallows.
bool swallowsTypedKey(KeyFilter filter, const QKeyEvent& event, const QString& currentText);

} // namespace vantrel
