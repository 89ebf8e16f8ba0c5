// The UserDialogs of the benchmarks that drive windows: any box is a failed run, so it keeps
// the text of the last one for the benchmark to report; questions are answered OK and file
// dialogs cancelled.
#pragma once

#include "ui/user_dialogs.h"

namespace vantrel {

class NoBoxes final : public UserDialogs {
  public:
    void message(QWidget*, MessageIcon, const QString&, const QString& text) override { shown = text; }
    bool question(QWidget*, const QString&, const QString&) override { return true; }
    std::optional<QString> openFile(QWidget*, FileRequest&) override { return {}; }
    std::optional<QString> saveFile(QWidget*, FileRequest&) override { return {}; }
    QString shown;
};

} // namespace vantrel
