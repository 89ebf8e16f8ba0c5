#include "support/recording_dialogs.h"

namespace vantrel::testing {

void RecordingDialogs::message(QWidget*, MessageIcon icon, const QString& title, const QString& text) {
    shown.push_back({icon, title, text});
}

bool RecordingDialogs::question(QWidget*, const QString& title, const QString& text) {
    shown.push_back({MessageIcon::Information, title, text, true});
    if (questionAnswers.empty()) return true;
    const bool answer = questionAnswers.front();
    questionAnswers.pop_front();
    return answer;
}

namespace {
std::optional<QString> nextAnswer(std::deque<QString>& answers) {
    if (answers.empty()) return std::nullopt;
    const QString answer = answers.front();
    answers.pop_front();
    if (answer.isEmpty()) return std::nullopt;
    return answer;
}
} // namespace

std::optional<QString> RecordingDialogs::openFile(QWidget*, const FileRequest& request) {
    openRequests.push_back(request);
    return nextAnswer(fileAnswers);
}

std::optional<QString> RecordingDialogs::saveFile(QWidget*, const FileRequest& request) {
    saveRequests.push_back(request);
    return nextAnswer(fileAnswers);
}

} // namespace vantrel::testing
