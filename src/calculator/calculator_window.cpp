/*
 * Lays out the main window in code and wires six calculation buttons to the text functions of
 * calculations.h. The constructor makes the menus, then the groups, then the focus chain; the
 * chain and the first focus use widget pointers that the groups step fills in, so it has to come
 * before them. A click runs one compute method, which takes the prompted text of its operand
 * fields, has a calculation function turn it into a result text and hands that to writeResult. The
 * menus reach the other windows through menuWindows_, and closing this window ends the program.
 */
#include "calculator/calculator_window.h"

#include "calculator/calculations.h"
#include "ui/fonts.h"
#include "ui/prompted_field.h"
#include "ui/qt_text.h"
#include "ui/user_dialogs.h"
#include "ui/widgets.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vantrel {
namespace {

// One computation group: operand row on top, result row below.
constexpr int kGroupHeight = 80;
// Both rows are measured from the top of the group box: operands cover 20 to 44 and the result 50
// to 72, which fits in the height of 80.
constexpr int kOperandTop = 20;
constexpr int kResultTop = 50;
constexpr QRect kWideOperand(12, kOperandTop, 230, 24);
// The two narrow fields cover 12 to 124 and 130 to 242, so a pair ends at the same right edge as
// one wide operand.
constexpr QRect kLeftOperand(12, kOperandTop, 112, 24);
constexpr QRect kRightOperand(130, kOperandTop, 112, 24);
// One pixel higher and two taller than the fields, so the button is centred on the operand row.
// Its right edge, 322, is also that of the result field (84 + 238).
constexpr QRect kButton(250, kOperandTop - 1, 72, 26);

// Several groups use the same role, such as "底数", so the accessible name puts the group's title in
// front of it to tell the fields apart.
PromptedField* operandField(QGroupBox* group, const char* name, const char* prompt, const QString& role,
                            QRect geometry) {
    return promptedField(group, name, QString::fromUtf8(prompt), decimalKeyPasses,
                         group->title() + " " + role, geometry);
}

// The accessible name set here is used again by writeResult, which puts its own colon and the
// result after it.
QLineEdit* resultField(QGroupBox* group, const char* name, const QString& caption) {
    QLabel* text = label(group, nullptr, caption, QRect(12, kResultTop, 72, 22));
    auto* field = new QLineEdit(group);
    field->setObjectName(QString::fromLatin1(name));
    field->setAccessibleName(group->title() + " " + roleOf(caption));
    field->setGeometry(84, kResultTop, 238, 22);
    text->setBuddy(field);
    return field;
}

} // namespace

// The groups reach x = 729 and y = 316 inside the 737 by 322 client layout. The first focus goes
// to the field that also begins the chain in setFocusOrder.
CalculatorWindow::CalculatorWindow(UserDialogs& dialogs)
    : WindowBase(dialogs, QStringLiteral("Vantrel V1.2"), QSize(737, 322), FrameKind::Window) {
    createMenus();
    createGroups();
    setFocusOrder();
    squareRoot.result->setFocus();
}

// The actions capture only `this` and read menuWindows_ when they are triggered. The menus can
// therefore be made in the constructor, while those pointers are still null, and follow a later
// setMenuWindows.
void CalculatorWindow::createMenus() {
    addMenu(*this, "tools", "工具(&T)",
            {{"cfrecord", "乘方记录器(&R)", QKeySequence(Qt::Key_F5),
              [this] { showFromMenu(menuWindows_.powerRecorder); }},
             {"kfrecord", "开方记录器(&T)", QKeySequence(Qt::Key_F6),
              [this] { showFromMenu(menuWindows_.rootRecorder); }},
             {"kfinfapp", "开方估算(&G)", QKeySequence(Qt::Key_F7),
              [this] { showFromMenu(menuWindows_.estimation); }}});
    addMenu(
        *this, "helping", "帮助(&H)",
        {{"about", "关于(&A)", QKeySequence(Qt::Key_F4), [this] { showAbout(); }},
         {"help", "使用帮助(&H)", QKeySequence(Qt::Key_F3), [this] { showFromMenu(menuWindows_.help); }}});
}

// Fills in the six Computation members: operand fields first, then the buttons and result fields
// through one table. Nothing before this call may use their pointers.
void CalculatorWindow::createGroups() {
    QLabel* title = label(client(), "title", QStringLiteral("Vantrel"), QRect(0, 4, 737, 28));
    title->setFont(heitiFont(20));
    title->setAlignment(Qt::AlignCenter);

    // The root group stands first in the focus order; it sits on the right.
    QGroupBox* kaifang = groupBox(client(), "kaifang", QStringLiteral("开方运算"), QRect(373, 36, 356, 280));
    QGroupBox* chengfang =
        groupBox(client(), "chengfang", QStringLiteral("乘方运算"), QRect(8, 36, 356, 280));
    // Rows are 84 apart, so the boxes start at 22, 106 and 190; the last ends at 270, within the
    // outer box's 280.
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
    squareRoot.operand = operandField(sqrtcal, "Aextracted", kRadicandPrompt, radicand, kWideOperand);
    cubeRoot.operand = operandField(coertcal, "Bextracted", kRadicandPrompt, radicand, kWideOperand);
    nthRoot.operand = operandField(rtcal, "Cextracted", kRadicandPrompt, radicand, kLeftOperand);
    nthRoot.second = operandField(rtcal, "Ctime", kIndexPrompt, QStringLiteral("根指数"), kRightOperand);
    square.operand = operandField(sqrcal, "Dbase", kBasePrompt, base, kWideOperand);
    cube.operand = operandField(coecal, "Ebase", kBasePrompt, base, kWideOperand);
    power.operand = operandField(powcal, "Fbase", kBasePrompt, base, kLeftOperand);
    power.second = operandField(powcal, "Ftime", kExponentPrompt, QStringLiteral("指数"), kRightOperand);

    // Each row refers to a Computation member, so the loops below store their widgets straight
    // into the window. The table itself lives only until this function returns.
    const struct {
        Computation& computation;
        QGroupBox* group;
        const char* buttonName;
        const char* resultName;
        const char* resultCaption;
        void (CalculatorWindow::*compute)();
    } groups[] = {
        {squareRoot, sqrtcal, "Acal", "Asqrt", "平方根：", &CalculatorWindow::computeSquareRoot},
        {cubeRoot, coertcal, "Bcal", "Bcoert", "立方根：", &CalculatorWindow::computeCubeRoot},
        {nthRoot, rtcal, "Ccal", "Crt", "开方根：", &CalculatorWindow::computeNthRoot},
        {square, sqrcal, "Dcal", "Dmi", "平方幂：", &CalculatorWindow::computeSquare},
        {cube, coecal, "Ecal", "Emi", "立方幂：", &CalculatorWindow::computeCube},
        {power, powcal, "Fcal", "Fmi", "幂：", &CalculatorWindow::computePower},
    };
    for (const auto& group : groups) {
        group.computation.button = button(group.group, group.buttonName, QStringLiteral("计算"), kButton,
                                          group.group->title() + " 计算");
    }
    for (const auto& group : groups)
        group.computation.result =
            resultField(group.group, group.resultName, QString::fromUtf8(group.resultCaption));
    for (const auto& group : groups) {
        // The member pointer is copied into the lambda, because a click comes long after `group`
        // and the table are gone.
        connect(group.computation.button, &QPushButton::clicked, this,
                command([this, compute = group.compute] { (this->*compute)(); }));
    }
}

// Lists all 20 widgets, so a field added to a group needs a place here too. The order differs by
// group: square root and cube root begin with the result, the n-th root and the power with their
// two operands, square and cube with their one.
void CalculatorWindow::setFocusOrder() {
    chainFocus({squareRoot.result, squareRoot.operand, squareRoot.button, cubeRoot.result, cubeRoot.operand,
                cubeRoot.button,   nthRoot.operand,    nthRoot.second,    nthRoot.result,  nthRoot.button,
                square.operand,    square.result,      square.button,     cube.operand,    cube.result,
                cube.button,       power.operand,      power.second,      power.result,    power.button});
}

namespace {
// The field tells a screen reader of its new text. A reader speaks what changes on the control
// that has the focus, though, which is the button just pressed: its description says the result
// too, "开方根计算 开方根：2".
void writeResult(const CalculatorWindow::Computation& computation, const std::string& text) {
    computation.result->setText(qt(text));
    // Taking the name from the result field keeps the spoken text the same as the name the field
    // itself carries.
    computation.button->setAccessibleDescription(computation.result->accessibleName() + QStringLiteral("：") +
                                                 qt(text));
}
} // namespace

// The result text is worked out before writeResult is entered, so if the calculation throws, the
// field and the button's description keep their former text. The other five compute methods work
// the same way.
void CalculatorWindow::computeSquareRoot() {
    writeResult(squareRoot, squareRootText(squareRoot.operand->promptedText()));
}
void CalculatorWindow::computeCubeRoot() {
    writeResult(cubeRoot, cubeRootText(cubeRoot.operand->promptedText()));
}
// Radicand first, root index second: both are the same type, so the compiler would not notice a
// swap.
void CalculatorWindow::computeNthRoot() {
    writeResult(nthRoot, nthRootText(nthRoot.operand->promptedText(), nthRoot.second->promptedText()));
}
void CalculatorWindow::computeSquare() {
    writeResult(square, squareText(square.operand->promptedText()));
}
void CalculatorWindow::computeCube() {
    writeResult(cube, cubeText(cube.operand->promptedText()));
}
// Base first, exponent second, matching the prompts given to the two fields in createGroups.
void CalculatorWindow::computePower() {
    writeResult(power, powerText(power.operand->promptedText(), power.second->promptedText()));
}

// An entry whose window has not been handed over yet holds null, and choosing it does nothing.
void CalculatorWindow::showFromMenu(WindowBase* window) {
    if (window) window->showWindow();
}

void CalculatorWindow::showAbout() {
    dialogs().message(this, MessageIcon::Information, QStringLiteral("关于本软件"), qt(aboutText()));
}

void CalculatorWindow::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program, whatever else is open; nothing is asked.
    WindowBase::closeEvent(event);
    // By default Qt leaves the event loop only when the last visible window closes, so an open
    // recorder or help window would otherwise keep the program running.
    QCoreApplication::quit();
}

} // namespace vantrel
