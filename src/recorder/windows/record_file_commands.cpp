// The recorder's record-file commands: open, save and append. Open and append refresh the
// row total and, when they take a file's properties, the title line and the intro; the other
// panels keep their texts.
#include "recorder/windows/recorder_window.h"

#include "recorder/record_file.h"
#include "ui/progress_dialog.h"
#include "ui/qt_text.h"
#include "ui/user_dialogs.h"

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

enum class FileDialog { Open, Save };

// Asks for a file in the window's open or save dialog (`openini`, `saveini`), which starts
// from the name and filter last chosen in it; the save dialog's first name is the kind's.
std::optional<std::string> chooseFile(RecorderWindow& window, FileDialog which) {
    const RecordFileTexts& texts = recordFileTexts(window.kind());
    RecordDocument& document = window.document();
    RecordDocument::FileChoice& remembered = which == FileDialog::Save ? document.saved : document.opened;
    FileRequest request;
    request.filters = texts.filters;
    request.selectedFilter = qt(remembered.filter);
    if (!remembered.fileName.empty())
        request.fileName = qt(remembered.fileName);
    else if (which == FileDialog::Save)
        request.fileName = texts.saveName;
    // The save dialog neither adds an extension nor asks before replacing a file; the open
    // dialog takes existing files only.
    request.mustExist = which == FileDialog::Open;
    const std::optional<QString> chosen = which == FileDialog::Save
                                              ? window.dialogs().saveFile(&window, request)
                                              : window.dialogs().openFile(&window, request);
    if (!chosen || chosen->isEmpty()) return std::nullopt;
    remembered = {chosen->toStdString(), request.selectedFilter.toStdString()};
    return systemPath(*chosen);
}

} // namespace

void RecorderWindow::saveRecordFile() {
    const auto path = chooseFile(*this, FileDialog::Save);
    if (!path) return;
    // Characters GBK cannot hold would be saved as "?": the user decides before anything is
    // written.
    const auto loss = findCodePageLoss(document_.table, document_.properties);
    if (loss && !dialogs().warningQuestion(this, qt(codePageQuestion(*loss)))) return;
    ProgressDialog progress(this, QStringLiteral("正在保存记录文件……"));
    vantrel::saveRecordFile(*path, document_.table, document_.properties, progress);
    dialogs().message(this, MessageIcon::Information, QStringLiteral("保存记录"),
                      recordFileTexts(kind()).saved);
}

void RecorderWindow::openRecordFile() {
    const auto path = chooseFile(*this, FileDialog::Open);
    if (!path) return;
    ProgressDialog progress(this, QStringLiteral("正在打开记录文件……"));
    ProgressStage reading(progress, 0.0, 0.02);
    const RecordFile file = RecordFile::read(*path, reading);
    ProgressStage opening(progress, 0.02, 1.0);
    recordStep(StepKind::Open, [&] {
        file.open(kind(), document_.table, document_.properties, opening);
        applyLayout();
        tableChanged();
        refreshPanels(refreshed::kOpenedFile);
    });
}

void RecorderWindow::appendRecordFile() {
    const auto path = chooseFile(*this, FileDialog::Open);
    if (!path) return;
    RecordFile file = [&] {
        ProgressDialog progress(this, QStringLiteral("正在读取记录文件……"));
        return RecordFile::read(*path, progress);
    }();
    // A file that cannot be appended is refused before any question.
    file.checkAppend(document_.table);
    const RecordFileTexts& texts = recordFileTexts(kind());
    // What the answers choose is applied with the rows, so that a cancelled append changes
    // nothing.
    std::optional<TableLayout> layout;
    if (dialogs().ask(this, texts.layoutQuestion)) file.applyLayout(layout.emplace(document_.table.layout));
    std::optional<DocumentProperties> properties;
    if (dialogs().ask(this, texts.propertiesQuestion))
        file.applyProperties(kind(), properties.emplace(document_.properties));
    recordStep(StepKind::Append, [&] {
        {
            ProgressDialog progress(this, QStringLiteral("正在添加记录……"));
            file.appendRows(document_.table, progress);
        }
        if (layout) {
            document_.table.layout = *layout;
            applyLayout();
        }
        if (properties) setProperties(*properties);
        tableChanged();
        refreshPanels(refreshed::kRowCount);
    });
}

} // namespace vantrel
