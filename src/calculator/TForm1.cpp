/*
 * Turns the texts of the operand fields into result texts for three roots and three powers, and
 * opens the other windows from its menus. The constructor builds the menus, then the groups, then
 * the focus chain over the finished controls. A click on a calculate button pairs each operand
 * text with its prompt, passes them to a function of calculations.h and writes the returned text
 * beside it; input checks and arithmetic are left to those functions. Button and menu handlers
 * alike are connected through command().
 */
#include "calculator/TForm1.h"

#include "app/forms.h"
#include "calculator/calculations.h"
#include "common/fonts.h"
#include "common/prompted_field.h"
#include "common/user_dialogs.h"
#include "estimation/TForm2.h"
#include "help/TForm5.h"
#include "recorder/TForm3.h"
#include "recorder/TForm4.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

namespace vantrel {
namespace {

const QString kRadicandPrompt = QStringLiteral("请输入被开方数");
const QString kBasePrompt = QStringLiteral("请输入底数");

QGroupBox* groupBox(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    return box;
}

PromptedField* operandField(QGroupBox* group, const char* name, const QString& prompt, const QString& role,
                            QRect geometry) {
    auto* field = new PromptedField(group, prompt, decimalKeyPasses);
    field->setObjectName(QString::fromLatin1(name));
    // Several groups have an operand of the same role, so the group title goes in front to tell
    // them apart, as in "平方根计算 被开方数".
    field->setAccessibleName(group->title() + " " + role);
    field->setGeometry(geometry);
    return field;
}

QPushButton* calculateButton(QGroupBox* group, const char* name, QRect geometry) {
    auto* button = new QPushButton(QStringLiteral("计算"), group);
    button->setObjectName(QString::fromLatin1(name));
    // The six buttons share one caption; the group title makes their accessible names distinct.
    button->setAccessibleName(group->title() + " 计算");
    button->setGeometry(geometry);
    return button;
}

QLineEdit* resultField(QGroupBox* group, const char* name, const QString& caption, int top) {
    auto* label = new QLabel(caption, group);
    label->setGeometry(12, top, 72, 22);
    auto* field = new QLineEdit(group);
    field->setObjectName(QString::fromLatin1(name));
    // chopped(1) drops the full-width colon that ends the caption, so a caption passed here must
    // end in one character that can go.
    field->setAccessibleName(group->title() + " " + caption.chopped(1));
    field->setGeometry(84, top, 238, 22);
    label->setBuddy(field);
    return field;
}

// One computation group: operand row on top, result row below.
constexpr int kGroupHeight = 80;
constexpr int kOperandTop = 20;
constexpr int kResultTop = 50;
constexpr QRect kWideOperand(12, kOperandTop, 230, 24);
// The two narrow operands fill the width of the wide one: 12 + 112 = 124, a gap of 6, then 130 +
// 112 = 242, which is also 12 + 230.
constexpr QRect kLeftOperand(12, kOperandTop, 112, 24);
constexpr QRect kRightOperand(130, kOperandTop, 112, 24);
// One pixel higher and two taller than the operands, so both are centred on y = 32. The right
// edge, 250 + 72 = 322, matches that of the result field, 84 + 238.
constexpr QRect kButton(250, kOperandTop - 1, 72, 26);

} // namespace

TForm1::TForm1(AppContext& context)
    : FormBase(context, QStringLiteral("Vantrel V1.2"), QSize(737, 322), FrameKind::Window) {
    // createGroups must run before the two steps after it: the control pointers have no initial
    // value and are set only there.
    createMenus();
    createGroups();
    setFocusOrder();
    Asqrt->setFocus();
}

void TForm1::createMenus() {
    // One row per menu entry; a new entry needs a row in the table below and a handler taking no
    // arguments.
    struct Item {
        QMenu* menu;
        const char* name;
        const char* caption;
        Qt::Key shortcut;
        void (TForm1::*handler)();
    };
    QMenu* tools = menuBar()->addMenu(QStringLiteral("工具(&T)"));
    tools->setObjectName(QStringLiteral("tools"));
    QMenu* helping = menuBar()->addMenu(QStringLiteral("帮助(&H)"));
    helping->setObjectName(QStringLiteral("helping"));
    const Item items[] = {
        {tools, "cfrecord", "乘方记录器(&R)", Qt::Key_F5, &TForm1::cfrecordClick},
        {tools, "kfrecord", "开方记录器(&T)", Qt::Key_F6, &TForm1::kfrecordClick},
        {tools, "kfinfapp", "开方估算(&G)", Qt::Key_F7, &TForm1::kfinfappClick},
        {helping, "about", "关于(&A)", Qt::Key_F4, &TForm1::aboutClick},
        {helping, "help", "使用帮助(&H)", Qt::Key_F3, &TForm1::helpClick},
    };
    for (const Item& item : items) {
        QAction* action = item.menu->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        action->setShortcut(QKeySequence(item.shortcut));
        // The handler is copied into the lambda because `item` refers to a local array that is
        // gone by the time the action fires.
        connect(action, &QAction::triggered, this,
                command([this, handler = item.handler] { (this->*handler)(); }));
    }
}

void TForm1::createGroups() {
    auto* title = new QLabel(QStringLiteral("Vantrel"), client());
    title->setObjectName(QStringLiteral("title"));
    title->setFont(heitiFont(20));
    title->setAlignment(Qt::AlignCenter);
    title->setGeometry(0, 4, 737, 28);

    // The root group stands first in the focus order; it sits on the right.
    QGroupBox* kaifang = groupBox(client(), "kaifang", QStringLiteral("开方运算"), QRect(373, 36, 356, 280));
    QGroupBox* chengfang =
        groupBox(client(), "chengfang", QStringLiteral("乘方运算"), QRect(8, 36, 356, 280));
    // Rows are 84 pixels apart, so they start at 22, 106 and 190; the last ends at 270, inside the
    // outer group's 280.
    auto inner = [](QGroupBox* outer, const char* name, const QString& caption, int row) {
        return groupBox(outer, name, caption, QRect(8, 22 + row * (kGroupHeight + 4), 340, kGroupHeight));
    };

    QGroupBox* sqrtcal = inner(kaifang, "sqrtcal", QStringLiteral("平方根计算"), 0);
    QGroupBox* coertcal = inner(kaifang, "coertcal", QStringLiteral("立方根计算"), 1);
    QGroupBox* rtcal = inner(kaifang, "rtcal", QStringLiteral("开方根计算"), 2);
    QGroupBox* sqrcal = inner(chengfang, "sqrcal", QStringLiteral("平方计算"), 0);
    QGroupBox* coecal = inner(chengfang, "coecal", QStringLiteral("立方计算"), 1);
    QGroupBox* powcal = inner(chengfang, "powcal", QStringLiteral("乘方计算"), 2);

    const QString radicand = QStringLiteral("被开方数");
    const QString base = QStringLiteral("底数");
    Aextracted = operandField(sqrtcal, "Aextracted", kRadicandPrompt, radicand, kWideOperand);
    Bextracted = operandField(coertcal, "Bextracted", kRadicandPrompt, radicand, kWideOperand);
    Cextracted = operandField(rtcal, "Cextracted", kRadicandPrompt, radicand, kLeftOperand);
    Ctime =
        operandField(rtcal, "Ctime", QStringLiteral("请输入根指数"), QStringLiteral("根指数"), kRightOperand);
    Dbase = operandField(sqrcal, "Dbase", kBasePrompt, base, kWideOperand);
    Ebase = operandField(coecal, "Ebase", kBasePrompt, base, kWideOperand);
    Fbase = operandField(powcal, "Fbase", kBasePrompt, base, kLeftOperand);
    Ftime =
        operandField(powcal, "Ftime", QStringLiteral("请输入指数"), QStringLiteral("指数"), kRightOperand);

    Acal = calculateButton(sqrtcal, "Acal", kButton);
    Bcal = calculateButton(coertcal, "Bcal", kButton);
    Ccal = calculateButton(rtcal, "Ccal", kButton);
    Dcal = calculateButton(sqrcal, "Dcal", kButton);
    Ecal = calculateButton(coecal, "Ecal", kButton);
    Fcal = calculateButton(powcal, "Fcal", kButton);

    Asqrt = resultField(sqrtcal, "Asqrt", QStringLiteral("平方根："), kResultTop);
    Bcoert = resultField(coertcal, "Bcoert", QStringLiteral("立方根："), kResultTop);
    Crt = resultField(rtcal, "Crt", QStringLiteral("开方根："), kResultTop);
    Dmi = resultField(sqrcal, "Dmi", QStringLiteral("平方幂："), kResultTop);
    Emi = resultField(coecal, "Emi", QStringLiteral("立方幂："), kResultTop);
    Fmi = resultField(powcal, "Fmi", QStringLiteral("幂："), kResultTop);

    connect(Acal, &QPushButton::clicked, this, command([this] { AcalClick(); }));
    connect(Bcal, &QPushButton::clicked, this, command([this] { BcalClick(); }));
    connect(Ccal, &QPushButton::clicked, this, command([this] { CcalClick(); }));
    connect(Dcal, &QPushButton::clicked, this, command([this] { DcalClick(); }));
    connect(Ecal, &QPushButton::clicked, this, command([this] { EcalClick(); }));
    connect(Fcal, &QPushButton::clicked, this, command([this] { FcalClick(); }));
}

// The chain does not follow the layout: in the square and cube root groups the result comes before
// the operand, elsewhere after it. A control left out of the list gets no defined place in the
// chain.
void TForm1::setFocusOrder() {
    QWidget* const order[] = {Asqrt, Aextracted, Acal,  Bcoert, Bextracted, Bcal, Cextracted,
                              Ctime, Crt,        Ccal,  Dbase,  Dmi,        Dcal, Ebase,
                              Emi,   Ecal,       Fbase, Ftime,  Fmi,        Fcal};
    // Starts at 1 because each step links a widget to the one before it: 20 widgets make 19 links.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

namespace {
// The prompt travels with the text so that the calculation can treat a field still showing its
// prompt as blank.
Operand operand(const PromptedField* field) {
    return {field->text().toStdString(), field->prompt().toStdString()};
}
// The text is computed before this is called, so when a calculation throws, the field keeps its
// earlier result.
void writeResult(QLineEdit* field, const std::string& text) {
    field->setText(QString::fromStdString(text));
}
} // namespace

void TForm1::AcalClick() {
    writeResult(Asqrt, squareRootText(operand(Aextracted)));
}
void TForm1::BcalClick() {
    writeResult(Bcoert, cubeRootText(operand(Bextracted)));
}
// The index decides how a negative radicand is treated: "-8" with "3" puts a minus sign before the
// cube root of 8, since 3 / 2 is not whole, while "-8" with "2" ends in a Warning and Crt is not
// written.
void TForm1::CcalClick() {
    writeResult(Crt, nthRootText(operand(Cextracted), operand(Ctime)));
}
void TForm1::DcalClick() {
    writeResult(Dmi, squareText(operand(Dbase)));
}
void TForm1::EcalClick() {
    writeResult(Emi, cubeText(operand(Ebase)));
}
// "0" with "0" is refused by a Warning, and a blank base is reported before a blank exponent.
void TForm1::FcalClick() {
    writeResult(Fmi, powerText(operand(Fbase), operand(Ftime)));
}

// This and the next three handlers create nothing; they show forms held by the object that forms()
// returns.
void TForm1::cfrecordClick() {
    forms().Form3->showForm();
}
void TForm1::kfrecordClick() {
    forms().Form4->showForm();
}
void TForm1::kfinfappClick() {
    forms().Form2->showForm();
}
void TForm1::helpClick() {
    forms().Form5->showForm();
}

// The text is passed on as it is, with lone carriage returns between its lines.
void TForm1::aboutClick() {
    dialogs().message(this, MessageIcon::Information, QStringLiteral("关于本软件"),
                      QString::fromStdString(aboutText()));
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program, whatever else is open; nothing is asked.
    FormBase::closeEvent(event);
    // Reached whatever the base class decided about the event, as its outcome is not looked at.
    QCoreApplication::quit();
}

} // namespace vantrel
