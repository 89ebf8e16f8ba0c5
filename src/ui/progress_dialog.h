// The progress of a long command as the user sees it: nothing for work that ends within half
// a second; after that a modal dialog in the program's style with a bar, which keeps the
// windows painted, and 取消, which stops the work at its next report.
#pragma once

#include "common/progress.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>
#include <QString>

class QWidget;

namespace vantrel {

class ProgressDialog final : public Progress {
  public:
    // `text` says what is being done, e.g. "正在打开记录文件……".
    ProgressDialog(QWidget* parent, const QString& text, int delayMilliseconds = 500);
    ~ProgressDialog() override;
    ProgressDialog(const ProgressDialog&) = delete;
    ProgressDialog& operator=(const ProgressDialog&) = delete;

    void reach(std::uint64_t done, std::uint64_t total) override;

    // The dialog once it shows, or nullptr.
    QProgressDialog* dialog() const { return dialog_; }

  private:
    QWidget* parent_;
    QString text_;
    int delay_;
    QElapsedTimer started_;
    QElapsedTimer sinceRepaint_;
    QPointer<QProgressDialog> dialog_;
};

} // namespace vantrel
