/*
 * Asks for one integer for a chosen size setting and applies it to the caller. openFrom loads the
 * setting's texts, enlarges the window and shows it; confirming checks the value, applies it,
 * shrinks the window again and lets go of the caller. Heights are kept as outer heights, frame
 * included, so the client area is recomputed whenever the frame turns out to differ.
 */
#include "recorder/dialogs/size_dialog.h"

#include "ui/prompted_field.h"
#include "ui/widgets.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QWindow>

namespace vantrel {

namespace {
constexpr int kClientWidth = 370;
}

// The controls are created here, not on first opening, so openFrom can fill them at once.
SizeDialog::SizeDialog(UserDialogs& dialogs)
    : RecorderDialog(dialogs, QStringLiteral("请输入"), QSize(kClientWidth, kRestingHeight),
                     FrameKind::Dialog) {
    group = groupBox(client(), "Groupbox1", QStringLiteral("在这里输入"),
                     QRect(8, 4, kClientWidth - 16, kRestingGroupHeight));
    valueField = promptedField(group, "information", QString(), integerKeyPasses, QStringLiteral("数值"),
                               QRect(16, 22, 200, 24));
    okButton = button(group, "ok", QStringLiteral("确定"), QRect(250, 21, 80, 26));
    // Two lines of 15 px: the group box's resting height shows only the first.
    note = label(group, "notice", QString(), QRect(16, 52, kClientWidth - 48, 32));
    note->setAccessibleDescription(QStringLiteral("说明"));
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(okButton, &QPushButton::clicked, this, command([this] { onOkClicked(); }));
    setTabOrder(valueField, okButton);
    // The constructor passed this height as the client height; from here on it counts as the outer
    // height, and the client area gives up the frame's share.
    setHeights(kRestingHeight, kRestingGroupHeight);
}

void SizeDialog::setHeights(int outer, int groupHeight) {
    group->resize(group->width(), groupHeight);
    outerHeight_ = outer;
    fitOuterHeight();
}

int SizeDialog::frameHeight() {
    const QMargins frame = windowFrame();
    return frame.top() + frame.bottom();
}

int SizeDialog::outerHeight() const {
    return outerSize().height();
}

void SizeDialog::fitOuterHeight() {
    // For example, an outer height of 100 with a 38 px frame leaves a client height of 62. The
    // lower bound of 1 keeps the height positive if the frame is taller than the target.
    const int clientHeight = std::max(outerHeight_ - frameHeight(), 1);
    // Stopping when nothing changes also ends the cycle in which a resize causes a paint and the
    // paint asks for another fit.
    if (client()->height() == clientHeight) return;
    setClientSize(QSize(kClientWidth, clientHeight));
    // A hidden window follows its client area only when its layout runs.
    layout()->activate();
}

bool SizeDialog::event(QEvent* event) {
    const bool handled = RecorderDialog::event(event);
    // The frame arrives after the window is shown, with no event of its own: the first
    // events after it fit the height again, outside their handling.
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::WindowActivate:
    case QEvent::Paint:
        if (client()->height() != outerHeight_ - frameHeight()) {
            // Queued, so the resize runs from the event loop after the current event and not
            // inside its handling.
            QMetaObject::invokeMethod(this, &SizeDialog::fitOuterHeight, Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    return handled;
}

void SizeDialog::openFrom(RecorderWindow& recorder, SizeSetting setting) {
    const SizeSettingInfo& info = sizeSettingInfo(setting);
    takeCaller(recorder);
    setWindowTitle(QString::fromUtf8(info.caption));
    setGroupTitle(group, QString::fromUtf8(info.groupTitle));
    note->setText(twoLines(info.noteLines[0], info.noteLines[1]));
    setHeights(kOpenHeight, kOpenGroupHeight);
    setting_ = setting;
    valueField->setAccessibleName(QString::fromUtf8(info.quantity));
    showWindow();
    // The frame may have become known while showing, so the height is fitted once more.
    fitOuterHeight();
}

void SizeDialog::onOkClicked() {
    if (setting_) {
        // Checked before anything changes: if this throws, the dialog stays open with its text,
        // height and caller. The check runs even when the caller is gone.
        const int value = checkSizeValue(sizeSettingInfo(*setting_), valueField->text().toStdString());
        if (RecorderWindow* recorder = caller()) recorder->setSize(*setting_, value);
    }
    hide();
    setHeights(kRestingHeight, kRestingGroupHeight);
    valueField->clear();
    // A further click before the next opening changes no recorder, though setting_ keeps its value
    // and the text is still checked.
    dropCaller();
}

} // namespace vantrel
