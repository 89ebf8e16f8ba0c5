/*
 * Builds the root estimation window and answers its button, bound field and menu. A click on the
 * start button hands the three input texts to estimateRoot and appends the lines it returns to the
 * results area. The menu handlers load files into that same text, save it or empty it; the form
 * keeps no other copy of the results. The widget pointers are null until buildContents() has run,
 * so no handler may be called before it.
 */
#include "estimation/TForm2.h"

#include "common/fonts.h"
#include "common/prompted_field.h"
#include "common/user_dialogs.h"
#include "estimation/error_bound.h"
#include "estimation/results_area.h"
#include "estimation/squeeze_estimation.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

namespace vantrel {
namespace {

// The group boxes are centred: 25 + 593 leaves 25 of the 643 pixels on the right. The field values
// are relative to the group box, not to the window.
constexpr int kClientWidth = 643;
constexpr int kGroupLeft = 25;
constexpr int kGroupWidth = 593;
constexpr int kFieldTop = 24;
constexpr int kFieldHeight = 24;

// The object name is separate from the visible caption, so a caption can change without affecting
// lookups by name.
QGroupBox* groupBox(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    return box;
}

// The filter decides which typed keys the field accepts; the accessible name is set apart from the
// prompt, which may be empty, as it is for xnumber.
PromptedField* inputField(QGroupBox* group, const char* name, const char* prompt, KeyFilter filter,
                          const QString& accessibleName, QRect geometry) {
    auto* field = new PromptedField(group, QString::fromUtf8(prompt), filter);
    field->setObjectName(QString::fromLatin1(name));
    field->setAccessibleName(accessibleName);
    field->setGeometry(geometry);
    return field;
}

// Shared by reading, saving and adding, so all three offer the same file types; savingClick adds
// its own name and suffix to its copy.
FileRequest resultsFileRequest() {
    FileRequest request;
    request.filters = {QStringLiteral("求根结果文件(*.rtresult)"), QStringLiteral("文本文件(*.txt)")};
    // The user may type any name; reading one that does not exist reports why.
    request.mustExist = false;
    return request;
}

// The text comes out as UTF-8, unparsed: whatever the field holds goes on as it is.
std::string fieldText(const QLineEdit* field) {
    return field->text().toStdString();
}

} // namespace

TForm2::TForm2(AppContext& context)
    : FormBase(context, QStringLiteral("开方估算 - Vantrel V1.2"), QSize(kClientWidth, 346),
               FrameKind::Window) {}

// The order matters: setFocusOrder() and the final setFocus() use widgets that createInputs() and
// createResults() make.
void TForm2::buildContents() {
    title = new QLabel(QStringLiteral("开方估算"), client());
    title->setObjectName(QStringLiteral("title"));
    title->setFont(heitiFont(20));
    title->setAlignment(Qt::AlignCenter);
    title->setGeometry(0, 4, kClientWidth, 28);

    createInputs();
    createResults();
    createMenu();
    setFocusOrder();
    xextracted->setFocus();
}

// The row is laid out by hand from left to right: the radicand ends at 160 and the index starts at
// 166, the index ends at 278 and the caption starts at 284. A wider field means moving those after
// it.
void TForm2::createInputs() {
    kfcal = groupBox(client(), "kfcal", QStringLiteral("开方运算"), QRect(kGroupLeft, 36, kGroupWidth, 62));
    xextracted = inputField(kfcal, "xextracted", kEstimationRadicandPrompt, decimalKeyPasses,
                            QStringLiteral("开方运算 被开方数"), QRect(10, kFieldTop, 150, kFieldHeight));
    xtime = inputField(kfcal, "xtime", kEstimationIndexPrompt, decimalKeyPasses,
                       QStringLiteral("开方运算 根指数"), QRect(166, kFieldTop, 112, kFieldHeight));

    // The caption is a read-only line edit rather than a label, so it can take the focus and its
    // text can be selected and copied; setFocusOrder() counts it in.
    wucha = new QLineEdit(QStringLiteral("误差小于"), kfcal);
    wucha->setObjectName(QStringLiteral("wucha"));
    wucha->setAccessibleName(QStringLiteral("开方运算 误差说明"));
    wucha->setReadOnly(true);
    wucha->setGeometry(284, kFieldTop, 64, kFieldHeight);
    QPalette caption = wucha->palette();
    caption.setColor(QPalette::Base, QColor(227, 227, 227)); // the light edge colour of 3-D controls
    caption.setColor(QPalette::Text, Qt::black);
    wucha->setPalette(caption);

    xnumber = inputField(kfcal, "xnumber", "", errorBoundKeyPasses, QStringLiteral("误差小于"),
                         QRect(350, kFieldTop, 100, kFieldHeight));
    // The field has no prompt and starts with the default bound, so a run without any editing
    // already has a usable one.
    xnumber->setValue(QString::fromUtf8(kDefaultErrorBound));
    connect(xnumber, &PromptedField::left, this, command([this] { xnumberExit(); }));

    Acal = new QPushButton(QStringLiteral("开始估算"), kfcal);
    Acal->setObjectName(QStringLiteral("Acal"));
    Acal->setAccessibleName(QStringLiteral("开始估算"));
    // One pixel taller than the fields on both sides: it spans 23 to 49 where they span 24 to 48.
    Acal->setGeometry(462, kFieldTop - 1, 120, kFieldHeight + 2);
    connect(Acal, &QPushButton::clicked, this, command([this] { gotorootClick(); }));
}

void TForm2::createResults() {
    jieguo =
        groupBox(client(), "jieguo", QStringLiteral("估算结果"), QRect(kGroupLeft, 104, kGroupWidth, 236));
    jieguocontent = new ResultsArea(jieguo);
    jieguocontent->setObjectName(QStringLiteral("jieguocontent"));
    jieguocontent->setAccessibleName(QStringLiteral("估算结果"));
    // Leaves 8 pixels at the left, right and bottom of the group (8 + 577 of 593, 20 + 208 of
    // 236); the 20 on top make room for its caption.
    jieguocontent->setGeometry(8, 20, 577, 208);
}

// The menu is built from a table, so a new entry takes one row and a handler without parameters.
void TForm2::createMenu() {
    struct Item {
        const char* name;
        const char* caption;
        Qt::Key shortcut;
        void (TForm2::*handler)();
    };
    QMenu* results = menuBar()->addMenu(QStringLiteral("估算结果(&R)"));
    results->setObjectName(QStringLiteral("results"));
    const Item items[] = {
        {"reading", "读取(&R)", Qt::Key_F5, &TForm2::readingClick},
        {"saving", "保存(&S)", Qt::Key_F3, &TForm2::savingClick},
        {"adding", "添加(&A)", Qt::Key_F6, &TForm2::addingClick},
        {"clearing", "清除(&C)", Qt::Key_F4, &TForm2::clearingClick},
    };
    for (const Item& item : items) {
        QAction* action = results->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        action->setShortcut(QKeySequence(item.shortcut));
        // The handler is copied into the lambda because items is local and is gone when the user
        // picks an entry.
        connect(action, &QAction::triggered, this,
                command([this, handler = item.handler] { (this->*handler)(); }));
    }
}

// setTabOrder links one pair at a time, so the six widgets take five calls, each starting where
// the last one ended.
void TForm2::setFocusOrder() {
    QWidget* const order[] = {xextracted, xtime, wucha, xnumber, Acal, jieguocontent};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TForm2::gotorootClick() {
    // Clicking moved the focus to the button first, so the fields' leave steps have run.
    jieguocontent->appendLines(estimateRoot({fieldText(xextracted), fieldText(xtime), fieldText(xnumber)}));
}

// An empty field or "0" turns into "0.1". The text is set only when it differs, since setText also
// moves the cursor and clears the undo history. The colour goes back to black in either case.
void TForm2::xnumberExit() {
    const QString bound = QString::fromStdString(errorBoundAfterLeaving(fieldText(xnumber)));
    if (bound != xnumber->text()) xnumber->setText(bound);
    xnumber->setTextColor(Qt::black);
}

// An empty path means that no file was chosen, and the present results stay.
void TForm2::readingClick() {
    const auto path = dialogs().openFile(this, resultsFileRequest());
    if (!path) return;
    // Loaded before the present text is dropped, so a file that cannot be read costs nothing.
    jieguocontent->replaceLines(loadResultsFile(path->toStdString()));
}

void TForm2::savingClick() {
    FileRequest request = resultsFileRequest();
    request.fileName = QStringLiteral("求根结果.rtresult");
    request.defaultSuffix = QStringLiteral("rtresult");
    const auto path = dialogs().saveFile(this, request);
    if (!path) return;
    // The success message follows only when this returns; an exception from it skips the message.
    saveResultsFile(path->toStdString(), jieguocontent->lines());
    dialogs().message(this, MessageIcon::Information, QStringLiteral("保存成功"),
                      QStringLiteral("求根结果保存成功！"));
}

// Differs from readingClick() only in that the loaded lines go after the present ones.
void TForm2::addingClick() {
    const auto path = dialogs().openFile(this, resultsFileRequest());
    if (!path) return;
    jieguocontent->appendLines(loadResultsFile(path->toStdString()));
}

void TForm2::clearingClick() {
    jieguocontent->clearLines();
}

} // namespace vantrel
