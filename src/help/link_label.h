// A label that opens something, like a link on a web page: hand pointer, link colour and
// underline, activated by a click or, once it has the keyboard focus, by Enter or Space.
// Screen readers announce it as a link that can be pressed.
#pragma once

#include <QLabel>

namespace vantrel::help {

class LinkLabel : public QLabel {
    Q_OBJECT
  public:
    LinkLabel(const QString& text, QWidget* parent);

    // Follows the link, as a click does.
    void activate() { emit activated(); }

  signals:
    void activated();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    bool pressed_ = false;
};

// The 14×14 picture that stands before a link to a manual: a small closed book.
const QPixmap& manualPicture();

} // namespace vantrel::help
