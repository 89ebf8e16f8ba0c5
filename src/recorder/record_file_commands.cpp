// The recorder's record-file commands: open, save and append.
#include "recorder/RecorderWindow.h"

#include "common/qt_text.h"
#include "common/user_dialogs.h"
#include "recorder/record_file.h"

#include <QFile>

namespace vantrel {
namespace {

// What the file commands say and offer, per kind.
struct RecordFileTexts {
    QStringList filters;
    QString saveName; // the save dialog's first file name
    QString saved;
    QString layoutQuestion;
    QString propertiesQuestion;
};

const RecordFileTexts& recordFileTexts(RecorderKind kind) {
    static const RecordFileTexts power{
        {QStringLiteral("乘方记录文件(*.cfini)"), QStringLiteral("数据文件(*.ini)")},
        QStringLiteral("乘方记录.cfini"),
        QStringLiteral("乘方记录文件保存成功！"),
        QStringLiteral("是否应用此乘方记录文件的格式？"),
        QStringLiteral("是否应用此乘方记录文件的属性？"),
    };
    static const RecordFileTexts root{
        {QStringLiteral("开方记录文件(*.kfini)"), QStringLiteral("配置文件(*.ini)")},
        QStringLiteral("开方记录.kfini"),
        QStringLiteral("开方记录文件保存成功！"),
        QStringLiteral("是否应用此开方记录文件的格式？"),
        QStringLiteral("是否应用此开方记录文件的属性？"),
    };
    return kind == RecorderKind::Power ? power : root;
}

// The window's open or save dialog (`openini`, `saveini`): what it offers and the name last
// chosen in it, from which it starts the next time.
class RecordFileDialog : public QObject {
  public:
    RecordFileDialog(QObject* window, const char* name, FileRequest request)
        : QObject(window), request(std::move(request)) {
        setObjectName(QString::fromLatin1(name));
    }
    FileRequest request;
};

RecordFileDialog& fileDialog(RecorderWindow& window, const char* name) {
    if (auto* dialog =
            dynamic_cast<RecordFileDialog*>(window.findChild<QObject*>(name, Qt::FindDirectChildrenOnly)))
        return *dialog;
    const RecordFileTexts& texts = recordFileTexts(window.kind());
    const bool save = std::string_view(name) == "saveini";
    // The save dialog neither adds an extension nor asks before replacing a file; the open
    // dialog takes existing files only.
    FileRequest request{texts.filters, save ? texts.saveName : QString(), QString(), !save};
    return *new RecordFileDialog(&window, name, std::move(request));
}

std::optional<std::string> chooseFile(RecorderWindow& window, const char* dialogName) {
    RecordFileDialog& dialog = fileDialog(window, dialogName);
    const bool save = std::string_view(dialogName) == "saveini";
    const std::optional<QString> chosen = save ? window.dialogs().saveFile(&window, dialog.request)
                                               : window.dialogs().openFile(&window, dialog.request);
    if (!chosen || chosen->isEmpty()) return std::nullopt;
    dialog.request.fileName = *chosen;
    return QFile::encodeName(*chosen).toStdString();
}

} // namespace

void RecorderWindow::savingClick() {
    const auto path = chooseFile(*this, "saveini");
    if (!path) return;
    saveRecordFile(*path, table(), properties());
    dialogs().message(this, MessageIcon::Information, QStringLiteral("保存记录"),
                      recordFileTexts(kind()).saved);
}

void RecorderWindow::readingClick() {
    const auto path = chooseFile(*this, "openini");
    if (!path) return;
    const RecordFile file = RecordFile::read(*path);
    file.open(kind(), table(), properties());
    setTitleLine(qt(properties().title));
    refreshIntroPanel();
    applyLayout();
    tableChanged();
    refreshRowTotalPanel();
}

void RecorderWindow::addingClick() {
    const auto path = chooseFile(*this, "openini");
    if (!path) return;
    const RecordFile file = RecordFile::read(*path);
    // A file that cannot be appended is refused before any question.
    file.checkAppend(table());
    const RecordFileTexts& texts = recordFileTexts(kind());
    if (dialogs().ask(this, texts.layoutQuestion)) {
        file.applyLayout(table().layout);
        applyLayout();
    }
    if (dialogs().ask(this, texts.propertiesQuestion)) {
        file.applyProperties(kind(), properties());
        setTitleLine(qt(properties().title));
        refreshIntroPanel();
    }
    file.appendRows(table());
    tableChanged();
    refreshRowTotalPanel();
}

} // namespace vantrel
