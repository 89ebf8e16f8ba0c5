#include "ui/progress_dialog.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QProgressDialog>

namespace vantrel {
namespace {
// How often the windows are repainted while the work goes on; more often costs the work time.
constexpr int kRepaintMilliseconds = 50;
constexpr int kSteps = 1000;
} // namespace

ProgressDialog::ProgressDialog(QWidget* parent, const QString& text, int delayMilliseconds)
    : parent_(parent), text_(text), delay_(delayMilliseconds) {
    started_.start();
}

ProgressDialog::~ProgressDialog() {
    delete dialog_;
}

void ProgressDialog::reach(std::uint64_t done, std::uint64_t total) {
    if (!dialog_) {
        if (started_.elapsed() < delay_) return;
        dialog_ = new QProgressDialog(text_, QStringLiteral("取消"), 0, kSteps, parent_);
        dialog_->setObjectName(QStringLiteral("progress"));
        dialog_->setWindowTitle(QStringLiteral("Vantrel"));
        // Every window waits for the work; the dialog's 取消 is the one thing the user can do.
        dialog_->setWindowModality(Qt::ApplicationModal);
        dialog_->setMinimumDuration(0);
        dialog_->setAutoReset(false);
        dialog_->setAutoClose(false);
        // A screen reader hears what is being done with the dialog and with each change of its
        // bar, which Qt tells it of and which it speaks as a percentage.
        dialog_->setAccessibleDescription(text_);
        if (auto* bar = dialog_->findChild<QProgressBar*>()) bar->setAccessibleName(text_);
        dialog_->show();
        sinceRepaint_.invalidate();
    }
    if (sinceRepaint_.isValid() && sinceRepaint_.elapsed() < kRepaintMilliseconds) return;
    sinceRepaint_.start();
    const double part = total == 0 ? 1.0 : static_cast<double>(done) / static_cast<double>(total);
    dialog_->setValue(static_cast<int>(std::min(part, 1.0) * (kSteps - 1)));
    QCoreApplication::processEvents();
    if (dialog_->wasCanceled()) throw Cancelled();
}

} // namespace vantrel
