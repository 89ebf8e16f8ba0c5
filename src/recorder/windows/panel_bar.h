// A status bar of fixed-width text panels addressed by index, as the recorders show them.
#pragma once

#include <QFrame>
#include <vector>

class QLabel;

namespace vantrel {

class PanelBar : public QFrame {
    Q_OBJECT
  public:
    static constexpr int kHeight = 19;

    // One panel per width; a panel whose text needs more grows, and the last panel also takes
    // whatever room the bar has left.
    PanelBar(QWidget* parent, const char* name, const QString& accessibleName,
             const std::vector<int>& widths);

    int panelCount() const { return static_cast<int>(panels_.size()); }
    // The text as set; a panel shows its line breaks as blanks.
    QString text(int index) const;
    void setText(int index, const QString& text);
    QLabel* panel(int index) const { return panels_.at(static_cast<std::size_t>(index)); }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void placePanels();

    std::vector<QLabel*> panels_;
    std::vector<QString> texts_;
    std::vector<int> widths_;
};

} // namespace vantrel
