#include "estimation/results_area.h"

#include <QScrollBar>
#include <QTextBlock>

namespace vantrel {
namespace {

// The lines as one block of text, so the area takes them in one edit however many they are.
QString joined(const ResultLines& lines) {
    std::string text;
    std::size_t size = 0;
    for (const std::string& line : lines)
        size += line.size() + 1;
    text.reserve(size);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\n';
        text += lines[i];
    }
    return QString::fromStdString(text);
}

} // namespace

ResultsArea::ResultsArea(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Report lines have no spaces to break at.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUndoRedoEnabled(false);
}

void ResultsArea::appendLines(const ResultLines& lines) {
    if (lines.empty()) return;
    QString text = joined(lines);
    // Lines that are all empty leave the document empty, and appending to an empty document
    // writes into its first block: start a block of our own so they stay on display.
    if (!lines_.empty() && document()->isEmpty()) text.prepend(QLatin1Char('\n'));
    const int firstNewBlock = lines_.empty() ? 0 : document()->blockCount();
    appendPlainText(text);
    lines_.insert(lines_.end(), lines.begin(), lines.end());
    // Show the new lines from their beginning, as far as the scroll range allows.
    verticalScrollBar()->setValue(document()->findBlockByNumber(firstNewBlock).firstLineNumber());
}

void ResultsArea::replaceLines(ResultLines lines) {
    setPlainText(joined(lines));
    lines_ = std::move(lines);
}

void ResultsArea::clearLines() {
    clear();
    lines_.clear();
}

} // namespace vantrel
