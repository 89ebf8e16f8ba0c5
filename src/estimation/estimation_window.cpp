/*
 * Builds the estimation window and passes what the user does in it on to the results model. An
 * estimation's report and a loaded file both end up there: reading replaces the text, while
 * estimating and adding append to it. Work that may take long runs under a progress dialog, and
 * its outcome reaches the model only once it is complete. Saving goes the other way, from the
 * model's text through a check for lost characters to the file. The context menu leads from a
 * clicked line to the picture of its report.
 */
#include "estimation/estimation_window.h"

#include "estimation/error_bound.h"
#include "estimation/results_area.h"
#include "estimation/results_file.h"
#include "estimation/squeeze_estimation.h"
#include "estimation/squeeze_picture_window.h"
#include "ui/fonts.h"
#include "ui/keyboard_menu.h"
#include "ui/progress_dialog.h"
#include "ui/prompted_field.h"
#include "ui/qt_text.h"
#include "ui/user_dialogs.h"
#include "ui/widgets.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace vantrel {
namespace {

constexpr int kClientWidth = 643;
constexpr int kGroupLeft = 25;
// Centred in the client area: 25 + 593 = 618, which leaves 25 of the 643 pixels on the right as
// well.
constexpr int kGroupWidth = 593;
constexpr int kFieldTop = 24;
constexpr int kFieldHeight = 24;

// The common start of both requests; the constructor adds a proposed name and a suffix to the one
// for saving.
FileRequest resultsFileRequest() {
    FileRequest request;
    request.filters = {QStringLiteral("求根结果文件(*.rtresult)"), QStringLiteral("文本文件(*.txt)")};
    // The user may type any name; reading one that does not exist reports why.
    request.mustExist = false;
    return request;
}

std::string fieldText(const QLineEdit* field) {
    return field->text().toStdString();
}

} // namespace

EstimationWindow::EstimationWindow(UserDialogs& dialogs)
    : WindowBase(dialogs, QStringLiteral("开方估算 - Vantrel V1.2"), QSize(kClientWidth, 346),
                 FrameKind::Window),
      openRequest_(resultsFileRequest()), saveRequest_(resultsFileRequest()) {
    saveRequest_.fileName = QStringLiteral("求根结果.rtresult");
    saveRequest_.defaultSuffix = QStringLiteral("rtresult");
}

// Deleting a child widget also takes it out of its parent, so the group box does not delete it
// again. If the contents were never built, the pointer is null and the delete does nothing.
EstimationWindow::~EstimationWindow() {
    // The area shows the results the window owns, which go before the window's widgets would.
    delete results;
}

void EstimationWindow::buildContents() {
    titleLabel = label(client(), "title", QStringLiteral("开方估算"), QRect(0, 4, kClientWidth, 28));
    titleLabel->setFont(heitiFont(20));
    titleLabel->setAlignment(Qt::AlignCenter);

    createInputs();
    createResults();
    createMenu();
    // Has to follow createInputs and createResults, since the pointers listed here are null until
    // those have run.
    chainFocus({radicandField, indexField, boundCaption, boundField, startButton, results});
    radicandField->setFocus();
}

void EstimationWindow::createInputs() {
    inputGroup =
        groupBox(client(), "kfcal", QStringLiteral("开方运算"), QRect(kGroupLeft, 36, kGroupWidth, 62));
    // The row is laid out by hand: this field ends at 10 + 150 = 160 and the index field starts at
    // 166; that one ends at 278 and the caption starts at 284. Widening one means shifting all
    // that stand to its right.
    radicandField = promptedField(inputGroup, "xextracted", QString::fromUtf8(kEstimationRadicandPrompt),
                                  decimalKeyPasses, QStringLiteral("开方运算 被开方数"),
                                  QRect(10, kFieldTop, 150, kFieldHeight));
    indexField =
        promptedField(inputGroup, "xtime", QString::fromUtf8(kEstimationIndexPrompt), decimalKeyPasses,
                      QStringLiteral("开方运算 根指数"), QRect(166, kFieldTop, 112, kFieldHeight));

    // A read-only line edit rather than a label, so it can take the focus, and its text can be
    // selected and copied.
    boundCaption = new QLineEdit(QStringLiteral("误差小于"), inputGroup);
    boundCaption->setObjectName(QStringLiteral("wucha"));
    boundCaption->setAccessibleName(QStringLiteral("开方运算 误差说明"));
    boundCaption->setReadOnly(true);
    boundCaption->setGeometry(284, kFieldTop, 64, kFieldHeight);
    QPalette caption = boundCaption->palette();
    caption.setColor(QPalette::Base, QColor(227, 227, 227)); // the light edge colour of 3-D controls
    caption.setColor(QPalette::Text, Qt::black);
    boundCaption->setPalette(caption);

    // The key filter judges single keys, so an unusable text such as "0" can still be typed;
    // onBoundLeft deals with it when the field is left.
    boundField = promptedField(inputGroup, "xnumber", QString(), errorBoundKeyPasses,
                               QStringLiteral("误差小于"), QRect(350, kFieldTop, 100, kFieldHeight));
    boundField->setValue(QString::fromUtf8(kDefaultErrorBound));
    connect(boundField, &PromptedField::left, this, command([this] { onBoundLeft(); }));

    // One pixel taller than the fields at either end: it spans 23 to 49 where they span 24 to 48.
    startButton = button(inputGroup, "Acal", QStringLiteral("开始估算"),
                         QRect(462, kFieldTop - 1, 120, kFieldHeight + 2));
    connect(startButton, &QPushButton::clicked, this, command([this] { onStartClicked(); }));
}

void EstimationWindow::createResults() {
    // Starts 6 pixels below the input group, which ends at 36 + 62 = 98, and ends at 340, 6 above
    // the window's 346.
    resultsGroup =
        groupBox(client(), "jieguo", QStringLiteral("估算结果"), QRect(kGroupLeft, 104, kGroupWidth, 236));
    results = new ResultsArea(resultsModel_, resultsGroup);
    results->setObjectName(QStringLiteral("jieguocontent"));
    results->setAccessibleName(QStringLiteral("估算结果"));
    results->setGeometry(8, 20, 577, 208);
    results->setContextMenuPolicy(Qt::CustomContextMenu);
    openContextMenuOnShiftF10(results);
    connect(results, &QWidget::customContextMenuRequested, this, [this](QPoint at) {
        // exec returns only when the menu has closed, so the menu lives until the choice in it has
        // been made.
        const std::unique_ptr<QMenu> menu = resultsMenu(at);
        menu->exec(results->viewport()->mapToGlobal(at));
    });
}

void EstimationWindow::createMenu() {
    addMenu(*this, "results", "估算结果(&R)",
            {{"reading", "读取(&R)", QKeySequence(Qt::Key_F5), [this] { readResults(); }},
             {"saving", "保存(&S)", QKeySequence(Qt::Key_F3), [this] { saveResults(); }},
             {"adding", "添加(&A)", QKeySequence(Qt::Key_F6), [this] { appendResults(); }},
             {"clearing", "清除(&C)", QKeySequence(Qt::Key_F4), [this] { clearResults(); }}});
}

void EstimationWindow::onStartClicked() {
    // Clicking moved the focus to the button first, so the fields' leave steps have run.
    const EstimationFields fields{fieldText(radicandField), fieldText(indexField), fieldText(boundField)};
    // Declared outside the block so that the progress dialog is gone before the lines are added.
    std::vector<std::string> report;
    {
        // A squeeze hundreds of places deep takes a while: past half a second it shows how far
        // it has come, and 取消 stops it with nothing added.
        ProgressDialog progress(this, QStringLiteral("正在估算……"));
        report = estimateRoot(fields, progress);
    }
    appendToResults(report);
}

void EstimationWindow::onBoundLeft() {
    const QString bound = QString::fromStdString(errorBoundAfterLeaving(fieldText(boundField)));
    // "0" is changed to "0.1", while "0.01" comes back equal and is left alone: setting the text
    // again would lose the cursor position and the undo history.
    if (bound != boundField->text()) boundField->setText(bound);
    boundField->setTextColor(Qt::black);
}

void EstimationWindow::readResults() {
    const auto path = dialogs().openFile(this, openRequest_);
    if (!path) return;
    // Loaded before the present text is dropped, so a file that cannot be read costs nothing.
    ProgressDialog progress(this, QStringLiteral("正在读取估算结果……"));
    resultsModel_.replace(loadResultsFile(systemPath(*path), progress));
}

void EstimationWindow::saveResults() {
    const auto path = dialogs().saveFile(this, saveRequest_);
    if (!path) return;
    // Encoded in full before the file is touched, so the question about lost characters can still
    // stop the save.
    const ResultsFileContents contents = resultsFileContents(resultsModel_.text());
    // Characters GBK cannot hold (those of a file read with bytes that were no GBK) would be
    // saved as "?": the user decides before anything is written.
    if (contents.loss && !dialogs().warningQuestion(this, qt(codePageQuestion(*contents.loss)))) return;
    {
        ProgressDialog progress(this, QStringLiteral("正在保存估算结果……"));
        writeResultsFile(systemPath(*path), contents.bytes, progress);
    }
    // Reached only when writeResultsFile has returned normally, and after its progress dialog has
    // closed.
    dialogs().message(this, MessageIcon::Information, QStringLiteral("保存成功"),
                      QStringLiteral("求根结果保存成功！"));
}

void EstimationWindow::appendResults() {
    const auto path = dialogs().openFile(this, openRequest_);
    if (!path) return;
    ProgressDialog progress(this, QStringLiteral("正在读取估算结果……"));
    // The file is loaded completely before the first line is added, so a load that fails leaves
    // the results as they were.
    appendToResults(loadResultsFile(systemPath(*path), progress));
}

void EstimationWindow::clearResults() {
    // Replaces the text with an empty one, so the watcher is told and the found reports are
    // forgotten too.
    resultsModel_.clear();
}

void EstimationWindow::appendToResults(ResultText lines) {
    resultsModel_.append(std::move(lines));
}

// ---- the picture of a report ---------------------------------------------------------------

std::unique_ptr<QMenu> EstimationWindow::resultsMenu(QPoint at) {
    std::unique_ptr<QMenu> menu = results->createContextMenu();
    menu->addSeparator();
    QAction* picture = menu->addAction(QStringLiteral("图示"));
    picture->setObjectName(QStringLiteral("squeezepicture"));
    // The first call after a change may have to look through the added lines for reports; later
    // ones use what was found.
    picture->setEnabled(resultsModel_.holdsReport());
    // Fixed now and captured by value, because the pointer will have moved to the menu item by the
    // time 图示 is chosen.
    const std::size_t line = results->lineAt(at);
    connect(picture, &QAction::triggered, this, command([this, line] { showSqueezePicture(line); }));
    return menu;
}

void EstimationWindow::showSqueezePicture(std::size_t line) {
    std::optional<SqueezeReport> report = resultsModel_.reportAt(line);
    // The menu item is greyed without a report, but this method is public and can be called
    // without the menu.
    if (!report) return;
    // Kept after the first use, so each later 图示 shows its report in the same window.
    if (!squeezePicture_) squeezePicture_ = std::make_unique<SqueezePictureWindow>(dialogs());
    squeezePicture_->showReport(std::move(*report));
}

} // namespace vantrel
