/*
 * Answers the program's dialogs from queues and records what was asked. A box or file request is
 * recorded first, then its answer, if it needs one, is taken from the front of the matching queue,
 * so a cancelled dialog still leaves a record.
 */
#include "support/recording_dialogs.h"

namespace vantrel::testing {

void RecordingDialogs::message(QWidget*, MessageIcon icon, const QString& title, const QString& text) {
    shown.push_back({icon, title, text});
}

bool RecordingDialogs::question(QWidget*, const QString& title, const QString& text) {
    shown.push_back({MessageIcon::Information, title, text, true});
    return takeAnswer();
}

bool RecordingDialogs::takeAnswer() {
    if (questionAnswers.empty()) return true;
    const bool answer = questionAnswers.front();
    questionAnswers.pop_front();
    return answer;
}

bool RecordingDialogs::warningQuestion(QWidget*, const QString& text) {
    shown.push_back({MessageIcon::Warning, QStringLiteral("警告"), text, true});
    return takeAnswer();
}

std::optional<QString> RecordingDialogs::answerFile(FileRequest& request) {
    if (fileAnswers.empty()) return std::nullopt;
    const QString answer = fileAnswers.front();
    fileAnswers.pop_front();
    // The empty answer is used up but filterAnswers stays untouched, so filters pair with chosen
    // files only.
    if (answer.isEmpty()) return std::nullopt;
    if (!filterAnswers.empty()) {
        request.selectedFilter = filterAnswers.front();
        filterAnswers.pop_front();
    }
    return answer;
}

std::optional<QString> RecordingDialogs::openFile(QWidget*, FileRequest& request) {
    openRequests.push_back(request);
    return answerFile(request);
}

std::optional<QString> RecordingDialogs::saveFile(QWidget*, FileRequest& request) {
    // Copied before answerFile can change selectedFilter, so the record keeps the filter as asked.
    saveRequests.push_back(request);
    return answerFile(request);
}

} // namespace vantrel::testing
