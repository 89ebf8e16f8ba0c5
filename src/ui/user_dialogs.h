// Every message box and file dialog of the program goes through this interface, so tests
// can answer them and read what they said. QtUserDialogs is the real one.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace vantrel {

enum class MessageIcon { Warning, Information, Error };

struct FileRequest {
    QStringList filters; // entries such as "求根结果文件(*.rtresult)"
    // The entry selected at the start, the first when empty or unknown; when a file is
    // chosen, the entry the user left selected.
    QString selectedFilter;
    QString fileName;       // the name the dialog starts from
    QString defaultSuffix;  // added to a name typed without an extension; empty adds nothing
    bool mustExist = false; // open dialogs that accept only existing files
};

class UserDialogs {
  public:
    virtual ~UserDialogs() = default;

    // A modal box with one OK button.
    virtual void message(QWidget* parent, MessageIcon icon, const QString& title, const QString& text) = 0;
    // A modal information box with OK and Cancel; true when the user chose OK.
    virtual bool question(QWidget* parent, const QString& title, const QString& text) = 0;
    // A modal box titled "警告" with the warning icon and the buttons 是 and 否; true when the
    // user chose 是. For a command that would lose something unless the user agrees. Dialogs
    // that answer every question alike may leave it to question().
    virtual bool warningQuestion(QWidget* parent, const QString& text) {
        return question(parent, QStringLiteral("警告"), text);
    }
    // The chosen file's path, or nothing when the user cancelled.
    virtual std::optional<QString> openFile(QWidget* parent, FileRequest& request) = 0;
    virtual std::optional<QString> saveFile(QWidget* parent, FileRequest& request) = 0;

    // The "警告" box of a command that stops on an input problem.
    void warning(QWidget* parent, const QString& text);
    // The error box of a failed command: titled "Vantrel", with the full stop rule applied.
    void error(QWidget* parent, const QString& failureMessage);
    // The question box titled "提示".
    bool ask(QWidget* parent, const QString& text) { return question(parent, QStringLiteral("提示"), text); }
};

class QtUserDialogs final : public UserDialogs {
  public:
    void message(QWidget* parent, MessageIcon icon, const QString& title, const QString& text) override;
    bool question(QWidget* parent, const QString& title, const QString& text) override;
    bool warningQuestion(QWidget* parent, const QString& text) override;
    std::optional<QString> openFile(QWidget* parent, FileRequest& request) override;
    std::optional<QString> saveFile(QWidget* parent, FileRequest& request) override;
};

} // namespace vantrel
