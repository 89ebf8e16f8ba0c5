/*
 * Asks for one whole number and applies it to the row height, table height or table width of a
 * recorder. openFrom notes the caller's unit name and the setting's inputkind as strings, and
 * okClick looks both up again, so these strings are the link back to the opener. The window is
 * measured by its outer height: setHeights records the target, and fitOuterHeight derives the
 * client height from it once more whenever the frame may have changed.
 */
#include "recorder/dialogs/TForm6.h"

#include "app/forms.h"
#include "common/prompted_field.h"
#include "recorder/RecorderWindow.h"
#include "recorder/dialogs/dialog_parts.h"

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

// The widgets are created here and not in buildContents, so openFrom can write to them without
// calling ensureBuilt first.
TForm6::TForm6(AppContext& context)
    : FormBase(context, QStringLiteral("请输入"), QSize(kClientWidth, kRestingHeight), FrameKind::Dialog) {
    Groupbox1 = dialogGroup(client(), "Groupbox1", QStringLiteral("在这里输入"),
                            QRect(8, 4, kClientWidth - 16, kRestingGroupHeight));
    information = new PromptedField(Groupbox1, QString(), integerKeyPasses);
    information->setObjectName(QStringLiteral("information"));
    information->setAccessibleName(QStringLiteral("数值"));
    information->setGeometry(16, 22, 200, 24);
    ok = dialogButton(Groupbox1, "ok", QStringLiteral("确定"), QRect(250, 21, 80, 26));
    notice = new QLabel(Groupbox1);
    notice->setObjectName(QStringLiteral("notice"));
    notice->setAccessibleName(QStringLiteral("说明"));
    notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Two lines of 15 px: the group box's resting height shows only the first.
    notice->setGeometry(16, 52, kClientWidth - 48, 32);
    connect(ok, &QPushButton::clicked, this, command([this] { okClick(); }));
    setTabOrder(information, ok);
    setHeights(kRestingHeight, kRestingGroupHeight);
}

void TForm6::setHeights(int outer, int group) {
    Groupbox1->resize(Groupbox1->width(), group);
    // The target has to be recorded before the fit, which reads outerHeight_ and takes no
    // argument.
    outerHeight_ = outer;
    fitOuterHeight();
}

int TForm6::frameHeight() {
    const QMargins frame = windowFrame();
    return frame.top() + frame.bottom();
}

int TForm6::outerHeight() const {
    return outerSize().height();
}

void TForm6::fitOuterHeight() {
    // With a frame of 31 + 8 px, for example, the open height of 162 leaves 162 - 39 = 123 px for
    // the client area. The lower bound of 1 keeps the size positive when the frame takes up the
    // whole target.
    const int clientHeight = std::max(outerHeight_ - frameHeight(), 1);
    if (client()->height() == clientHeight) return;
    setClientSize(QSize(kClientWidth, clientHeight));
    // A hidden window follows its client area only when its layout runs.
    layout()->activate();
}

bool TForm6::event(QEvent* event) {
    // The base class handles the event first, so the height is compared in the state that handling
    // leaves; its result is returned unchanged.
    const bool handled = FormBase::event(event);
    // The frame arrives after the window is shown, with no event of its own: the first
    // events after it fit the height again, outside their handling.
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::WindowActivate:
    case QEvent::Paint:
        if (client()->height() != outerHeight_ - frameHeight()) {
            // Several events may each queue a fit before the first one runs; the later ones then
            // find the height right and return early, which also keeps the paint events of a
            // resize from starting another round.
            QMetaObject::invokeMethod(this, &TForm6::fitOuterHeight, Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    return handled;
}

void TForm6::openFrom(RecorderWindow& recorder, SizeSetting setting) {
    const SizeSettingInfo& info = sizeSettingInfo(setting);
    callerunit = QString::fromUtf8(recorder.info().callerUnit);
    setWindowTitle(QString::fromUtf8(info.caption));
    Groupbox1->setTitle(QString::fromUtf8(info.groupTitle));
    notice->setText(twoLines(info.noteLines[0], info.noteLines[1]));
    setHeights(kOpenHeight, kOpenGroupHeight);
    inputkind = QString::fromUtf8(info.inputkind);
    information->setAccessibleName(QString::fromUtf8(info.inputkind));
    showForm();
    // The fit made by setHeights ran before the window was shown, when the frame margins may not
    // have been known yet, so it is repeated here.
    fitOuterHeight();
}

void TForm6::okClick() {
    if (const SizeSettingInfo* info = sizeSettingFor(inputkind.toStdString())) {
        // The check runs before the recorder is looked up, and so even when no recorder is found.
        // Should it leave by an exception, nothing is applied and the hiding and clearing below
        // are skipped.
        const int value = checkSizeValue(*info, information->text().toStdString());
        if (RecorderWindow* recorder = recorderFor(forms(), callerunit)) apply(*recorder, *info, value);
    }
    hide();
    // Window and group box both shrink by 13 px, 162 to 149 and 94 to 81, so the space below the
    // box stays the same.
    setHeights(kRestingHeight, kRestingGroupHeight);
    information->clear();
    callerunit.clear();
}

void TForm6::apply(RecorderWindow& recorder, const SizeSettingInfo& info, int value) {
    TableLayout& layout = recorder.table().layout;
    // Each case writes the layout before applyLayout and refreshes its own panel last. A new row
    // height leaves the window's size alone; the two table sizes resize the window as well.
    switch (info.setting) {
    case SizeSetting::RowHeight:
        layout.defaultRowHeight = value;
        recorder.applyLayout();
        recorder.refreshRowHeightPanel();
        break;
    case SizeSetting::TableHeight:
        layout.height = value;
        recorder.applyLayout();
        // setOuterSize takes the height first. The new height is the table's plus a fixed extra,
        // whatever the window measured before, and the current width is handed back unchanged.
        recorder.setOuterSize(value + kWindowHeightBeyondTable, recorder.outerWidth());
        recorder.refreshTableHeightPanel();
        break;
    case SizeSetting::TableWidth:
        layout.width = value;
        recorder.applyLayout();
        recorder.setOuterSize(recorder.outerHeight(), value + kWindowWidthBeyondTable);
        recorder.refreshTableWidthPanel();
        break;
    }
}

} // namespace vantrel
