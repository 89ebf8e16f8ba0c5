// A UserDialogs for tests: records every box shown and answers from queues the test fills.
#pragma once

#include "ui/user_dialogs.h"

#include <deque>
#include <optional>
#include <vector>

namespace vantrel::testing {

struct ShownMessage {
    MessageIcon icon;
    QString title;
    QString text;
    bool isQuestion = false;
};

class RecordingDialogs final : public UserDialogs {
  public:
    void message(QWidget* parent, MessageIcon icon, const QString& title, const QString& text) override;
    bool question(QWidget* parent, const QString& title, const QString& text) override;
    // Shown as a warning question titled "警告"; answered from questionAnswers too.
    bool warningQuestion(QWidget* parent, const QString& text) override;
    std::optional<QString> openFile(QWidget* parent, FileRequest& request) override;
    std::optional<QString> saveFile(QWidget* parent, FileRequest& request) override;

    // Answers, taken in order. With no answer queued a question is answered OK and a
    // file dialog is cancelled; an empty file answer cancels too.
    std::deque<bool> questionAnswers;
    std::deque<QString> fileAnswers;
    // The filter the user leaves selected with each chosen file; with none queued the
    // request's own stays.
    std::deque<QString> filterAnswers;

    std::vector<ShownMessage> shown;
    std::vector<FileRequest> openRequests;
    std::vector<FileRequest> saveRequests;

    // The last box shown, or an empty message when none was.
    ShownMessage last() const { return shown.empty() ? ShownMessage{} : shown.back(); }
    void clear() {
        shown.clear();
        openRequests.clear();
        saveRequests.clear();
    }

  private:
    bool takeAnswer();
    std::optional<QString> answerFile(FileRequest& request);
};

} // namespace vantrel::testing
