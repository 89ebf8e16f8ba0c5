#include "recorder/windows/panel_bar.h"

#include <QLabel>

namespace vantrel {

PanelBar::PanelBar(QWidget* parent, const char* name, const QString& accessibleName,
                   const std::vector<int>& widths)
    : QFrame(parent), widths_(widths) {
    setObjectName(QString::fromLatin1(name));
    setAccessibleName(accessibleName);
    for (std::size_t i = 0; i < widths.size(); ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("%1_panel%2").arg(objectName()).arg(i));
        // A screen reader reads the panel's text; where the panel sits is its description.
        label->setAccessibleDescription(QStringLiteral("%1 第%2栏").arg(accessibleName).arg(i + 1));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setTextFormat(Qt::PlainText);
        label->setIndent(2);
        panels_.push_back(label);
        texts_.emplace_back();
    }
    placePanels();
}

QString PanelBar::text(int index) const {
    return texts_.at(static_cast<std::size_t>(index));
}

void PanelBar::setText(int index, const QString& text) {
    texts_.at(static_cast<std::size_t>(index)) = text;
    QString oneLine = text;
    oneLine.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    panel(index)->setText(oneLine);
    placePanels();
}

void PanelBar::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    placePanels();
}

void PanelBar::placePanels() {
    int left = 0;
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        // A panel keeps its laid-out width and grows only as far as its text needs, so that a
        // seven-digit row count is not clipped.
        int width = std::max(widths_[i], panels_[i]->sizeHint().width());
        if (i + 1 == panels_.size()) width = std::max(width, this->width() - left);
        panels_[i]->setGeometry(left, 0, width, height());
        left += width;
    }
}

} // namespace vantrel
