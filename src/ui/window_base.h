// What every window of the program shares: a fixed client area, a fixed frame, centring on
// first showing, controls that may wait for the first showing, modeless showing that only
// raises a visible window, closing that hides, and commands wrapped so that their warnings
// and failures reach the user.
#pragma once

#include "ui/command.h"

#include <QMainWindow>
#include <functional>

class QScrollArea;

namespace vantrel {

class UserDialogs;

enum class FrameKind {
    Window, // close and minimise boxes
    Dialog, // close box only
};

class WindowBase : public QMainWindow {
    Q_OBJECT
  public:
    // `dialogs` shows the window's message boxes and file dialogs.
    WindowBase(UserDialogs& dialogs, const QString& caption, QSize clientSize, FrameKind frame);

    // Shows the window without blocking; a visible window is only brought to the front.
    void showWindow();

    // Creates the controls of a window that builds them on first showing, if that has not
    // happened yet. Code that touches such a window's controls before showing it calls this.
    void ensureBuilt();

    // The area that the window's controls are laid out on, in client pixels.
    QWidget* client() const { return client_; }
    void setClientSize(QSize size);

    UserDialogs& dialogs() const { return dialogs_; }

    // A slot that runs `handler` as a user command of this window.
    template <typename Handler> auto command(Handler handler) {
        return [this, handler] { runCommand(dialogs(), this, [&] { handler(); }); };
    }
    void run(const std::function<void()>& handler) { runCommand(dialogs(), this, handler); }

    void centreOnDesktop();

    // The frame the window manager draws around the window: none where there is no window
    // manager; a hidden window reports the last frame it was seen with.
    QMargins windowFrame() const;
    // The window's size, frame included.
    QSize outerSize() const { return size().grownBy(windowFrame()); }
    // The largest client area the screen has room for, beside the frame and the menu bar.
    QSize clientRoomOnScreen() const;

    void setVisible(bool visible) override;

    // True while the window is larger than the screen and shows its client area in a
    // scrolling view.
    bool scrollsItsContent() const { return scrollArea_ != nullptr; }

  protected:
    // Windows that size themselves to what the user asks for (the recorders follow their
    // table) keep their full size on any screen; every other window scrolls its content
    // where its fixed size would run off the screen.
    void setScrollsWhenTooLarge(bool scrolls) { scrollsWhenTooLarge_ = scrolls; }
    // Pictures grow and shrink with their window, down to a client area of `minimum`; every
    // other window keeps its fixed border. A resizable window never scrolls its content.
    void makeResizable(QSize minimum);

    // Creates the window's controls, once. Start-up creates every window but shows only the
    // main one, so windows that most sessions never open build their controls here instead
    // of in the constructor; the others keep this empty.
    virtual void buildContents() {}
    // Runs each time the window goes from hidden to visible, before it appears.
    virtual void onShow() {}
    void showEvent(QShowEvent* event) override;

  private:
    void fitToScreen();
    void setScrolling(bool scrolling);

    UserDialogs& dialogs_;
    QWidget* client_;
    QScrollArea* scrollArea_ = nullptr;
    bool scrollsWhenTooLarge_ = true;
    bool built_ = false;
    bool placed_ = false;
    mutable QMargins lastFrame_;
};

} // namespace vantrel
