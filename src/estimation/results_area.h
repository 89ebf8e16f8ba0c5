// The estimation window's results text: the logical lines that are saved, shown in a
// read-only area that wraps them for display only.
#pragma once

#include "estimation/results_file.h"

#include <QPlainTextEdit>

namespace vantrel {

class ResultsArea : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit ResultsArea(QWidget* parent);

    // The lines as they are saved; wrapping for display never splits one. A report heading
    // holds its own line feed and so shows as the heading and an empty line.
    const ResultLines& lines() const { return lines_; }

    void appendLines(const ResultLines& lines);
    void replaceLines(ResultLines lines);
    void clearLines();

  private:
    ResultLines lines_;
};

} // namespace vantrel
