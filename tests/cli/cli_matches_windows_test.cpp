// vantrel-cli against the windows: for the same inputs it prints what the calculator's result
// field and the estimation's results text show, says what their boxes say, and turns what a
// recorder saved into CSV and back into the very same file.
#include "calculator/calculator_window.h"
#include "common/file_io.h"
#include "estimation/estimation_window.h"
#include "estimation/results_area.h"
#include "estimation/results_file.h"
#include "recorder/windows/recorder_window.h"
#include "run_cli.h"
#include "support/file_bytes.h"
#include "support/ui_driver.h"
#include "ui/prompted_field.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vantrel {
namespace {

using namespace testing;

// Puts the text into the field as a paste would, or leaves the field showing its prompt.
void fill(PromptedField* field, const std::string& text) {
    // A case that holds the field's own prompt stands for a field nobody typed in, so it goes
    // through showPrompt instead of being set as a value. An empty string differs from the prompt
    // and is set as a value.
    if (text == field->prompt().toStdString())
        field->showPrompt();
    else
        field->setValue(QString::fromStdString(text));
}

// What the window showed, as the command line would print it: the output, or the box's text.
Outcome shownByWindow(const App& app, std::size_t boxesBefore, const std::string& output) {
    // The boxes pile up in app.dialogs.shown over a whole test, so only growth since boxesBefore
    // tells that this click raised one. Without a new box the run counts as status 0.
    if (app.dialogs.shown.size() == boxesBefore) return {0, output, ""};
    const ShownMessage& box = app.dialogs.last();
    // A warning box answers to exit status 1 and a box with any other icon to 2. The output is
    // dropped here, since the command line is expected to print nothing to standard output when it
    // reports a problem.
    return {box.icon == MessageIcon::Warning ? 1 : 2, "", box.text.toStdString() + "\n"};
}

// GoogleTest builds a new fixture for each test, so windows and recorded boxes never carry over
// from one test to another. Within a test the cases share them.
class CliMatchesWindows : public ::testing::Test {
  protected:
    App app;
};

TEST_F(CliMatchesWindows, CalculationsGiveTheResultFieldsTextsAndBoxes) {
    CalculatorWindow& calculator = app.windows->calculator();
    calculator.showWindow();
    // The keys are the words that follow "calc" on the command line. A case whose first word is
    // missing here makes at() throw.
    const std::map<std::string, CalculatorWindow::Computation*> groups{
        {"sqrt", &calculator.squareRoot}, {"cbrt", &calculator.cubeRoot}, {"root", &calculator.nthRoot},
        {"sqr", &calculator.square},      {"cube", &calculator.cube},     {"pow", &calculator.power}};
    // Each row is the computation's word and then its one or two operands, exactly as they are
    // passed to the command line.
    const std::vector<std::vector<std::string>> cases{
        {"sqrt", "2"},
        {"sqrt", "0"},
        {"sqrt", "-1"},
        {"sqrt", ""},
        {"sqrt", "请输入被开方数"},
        {"sqrt", "-"},
        {"cbrt", "27"},
        {"cbrt", "-8"},
        {"cbrt", "0"},
        {"cbrt", "12-"},
        {"root", "-8", "3"},
        {"root", "-16", "4"},
        {"root", "3", "0.5"},
        {"root", "2", "0"},
        {"root", "2", "0.0"},
        {"root", "8", "-3"},
        {"root", "-32", "2.5"},
        {"root", "", "2"},
        {"root", "8", "请输入根指数"},
        {"pow", "2", "10"},
        {"pow", "2", "0.5"},
        {"pow", "-2", "0.5"},
        {"pow", "0", "0"},
        {"pow", "0.0", "0"},
        {"pow", "0", "-1"},
        {"pow", "10", "400"},
        {"pow", "2", ""},
        {"pow", "请输入底数", "2"},
        {"sqr", "1E200"},
        {"sqr", "-3"},
        {"cube", "3"},
        {"cube", "-0.5"},
    };
    for (const auto& c : cases) {
        CalculatorWindow::Computation& group = *groups.at(c[0]);
        fill(group.operand, c[1]);
        // Only rows of three strings have a second operand. For the others group.second is not
        // touched.
        if (c.size() == 3) fill(group.second, c[2]);
        // Several cases use the same group, so a result left by an earlier one could otherwise
        // pass for this one's.
        group.result->clear();
        // The count has to be taken before the click, or a box raised by this very case would go
        // unnoticed.
        const std::size_t boxes = app.dialogs.shown.size();
        click(group.button);
        const Outcome window = shownByWindow(app, boxes, group.result->text().toStdString() + "\n");
        std::vector<std::string> arguments{"calc"};
        // The row is appended unchanged: {"root", "-8", "3"} runs as "calc root -8 3", with the
        // negative number given without a preceding "--".
        arguments.insert(arguments.end(), c.begin(), c.end());
        const Outcome cli = run(arguments);
        const std::string name = c[0] + " " + c[1] + (c.size() == 3 ? " " + c[2] : "");
        EXPECT_EQ(cli.status, window.status) << name;
        EXPECT_EQ(cli.out, window.out) << name;
        EXPECT_EQ(cli.err, window.err) << name;
    }
}

TEST_F(CliMatchesWindows, EstimatesGiveTheResultsTextOrItsFileBytes) {
    EstimationWindow& estimation = app.windows->estimation();
    estimation.showWindow();
    const std::vector<std::vector<std::string>> cases{
        {"2", "2", "0.1"},
        {"-10", "3", "0.1"},
        {"1.21", "2", "0.01"},
        {"0.5", "2", "1"},
        {"2", "-2", "0.1"},
        {"-4", "2.5", "1"},
        {"2", "2", "0"},
        {"2", "2", ""},
        {"4", "2", "0.1"},
        {"-4", "2", "0.1"},
        {"2", "0.0", "0.1"},
        {"abc", "2", "0.1"},
        {"请输入被开方数", "2", "0.1"},
        {"2", "请输入根指数", "0.1"},
        {"2", "2", "0.00000000000001"},
    };
    for (const auto& c : cases) {
        fill(estimation.radicandField, c[0]);
        fill(estimation.indexField, c[1]);
        // The bound is set as plain text, without the prompt handling of the other two fields, so
        // an empty third string simply leaves the field empty.
        estimation.boundField->setText(QString::fromStdString(c[2]));
        estimation.clearResults();
        // The bound field is left for the button, as a click on it leaves it.
        focus(estimation.boundField);
        const std::size_t boxes = app.dialogs.shown.size();
        click(estimation.startButton);
        // The model's lines are joined with a line feed after each, the last included, to match
        // what the command prints.
        std::string text;
        for (const std::string_view line : estimation.resultsModel().text())
            (text += line) += "\n";
        const Outcome window = shownByWindow(app, boxes, text);
        const std::string name = c[0] + " " + c[1] + " " + c[2];
        const Outcome cli = run({"estimate", c[0], c[1], c[2]});
        EXPECT_EQ(cli.status, window.status) << name;
        EXPECT_EQ(cli.out, window.out) << name;
        EXPECT_EQ(cli.err, window.err) << name;
        // With a box there is no results text to save, so the --gbk bytes are compared only after
        // a successful estimate.
        if (window.status == 0) {
            EXPECT_EQ(run({"estimate", c[0], c[1], c[2], "--gbk"}).out,
                      resultsFileBytes(estimation.resultsModel().text()))
                << name;
        }
    }
}

TEST_F(CliMatchesWindows, ARecordersSavedFileComesBackFromItsCsvByteForByte) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The extensions matter: export and import get no --kind below, so .cfini and .kfini have to
    // tell them which recorder the file belongs to.
    const struct {
        RecorderWindow* recorder;
        const char* name;
    } recorders[] = {{&app.windows->powerRecorder(), "saved.cfini"},
                     {&app.windows->rootRecorder(), "saved.kfini"}};
    for (const auto& r : recorders) {
        RecorderWindow& recorder = *r.recorder;
        recorder.showWindow();
        // The rows mix spellings such as 1.50, 1E3 and 00 with an empty operand and negative ones.
        // A row dropped or a saved cell respelled on the way through CSV would show in the byte
        // comparison.
        recorder.pasteRows(1, 1,
                           "2\t10\n-8\t3\n1.50\t2\n-4\t2\n\t7\n0.5\t-2\n1E3\t0.5\n00\t1\n3\t3\n-27\t3\n");
        const QString saved = folder.filePath(r.name);
        // The answer to the file dialog must be in place before "saving" is triggered.
        app.dialogs.fileAnswers = {saved};
        trigger(&recorder, "saving");
        const std::string csv = folder.filePath("saved.csv").toStdString();
        ASSERT_EQ(run({"export", saved.toStdString(), "-o", csv}).status, 0);
        // The prefix goes in front so that the extension survives: back-saved.kfini is still
        // imported as a root record.
        const std::string back = folder.filePath(QString("back-") + r.name).toStdString();
        ASSERT_EQ(run({"import", csv, "-o", back}).status, 0);
        EXPECT_EQ(testing::fileBytes(back), testing::fileBytes(saved.toStdString())) << r.name;
    }
}

} // namespace
} // namespace vantrel
