/*
 * Drives the document properties dialog from both recorders' menus and checks what reaches the
 * document, the title line, the intro bar and the undo history. An opening loads the fields from
 * the recorder that asked for it, and a confirmation writes them back to that same recorder. The
 * dialog is shared, so the tests also cover a second recorder taking it over while it is visible,
 * and a confirmation with no recorder behind it.
 */
#include "recorder/dialogs/properties_dialog.h"

#include "recorder/windows/panel_bar.h"
#include "recorder/windows/recorder_window.h"
#include "support/recorder_controls.h"
#include "support/ui_driver.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

namespace vantrel {
namespace {

using namespace testing;

class PropertiesDialogTest : public ::testing::Test {
  protected:
    // Must stay the first member: the references below are initialised from it, in the order of
    // declaration.
    App app;
    RecorderWindow& power = app.windows->powerRecorder();
    RecorderWindow& root = app.windows->rootRecorder();
    PropertiesDialog& dialog = built(app.windows->propertiesDialog());

    void SetUp() override {
        power.showWindow();
        root.showWindow();
    }
    // Same order as the arguments of fill(): title, subject, author, intro.
    QStringList fields() const {
        return {dialog.titleField->text(), dialog.subjectField->text(), dialog.authorField->text(),
                dialog.introField->toPlainText()};
    }
    // Sets the texts directly, without key events or focus changes, and replaces all four fields,
    // so an empty argument clears its field.
    void fill(const QString& title, const QString& subject, const QString& author, const QString& intro) {
        dialog.titleField->setText(title);
        dialog.subjectField->setText(subject);
        dialog.authorField->setText(author);
        dialog.introField->setPlainText(intro);
    }
};

TEST_F(PropertiesDialogTest, FirstOpeningShowsTheStartTexts) {
    // Before any opening the caption holds "xx" in the place where the opener's name goes.
    EXPECT_EQ(dialog.windowTitle(), "文件属性 - xx记录器 - Vantrel V1.2");
    trigger(&power, "propertyshowing");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.caller(), &power);
    EXPECT_EQ(dialog.windowTitle(), "文件属性 - 乘方记录器 - Vantrel V1.2");
    // The trailing space of the intro comes from the recorder's start text; the dialog does not
    // trim it.
    EXPECT_EQ(fields(), QStringList({"乘方记录器", "", "", "乘方记录器 "}));
    // Opening stores nothing; only 确定 does.
    EXPECT_EQ(power.document().properties, DocumentProperties{});
    EXPECT_EQ(root.document().properties, DocumentProperties{});
}

// 属性 is a step of the history only when its 确定 changes the stored properties: opening,
// cancelling, closing and confirming what is stored leave the history as it was.
TEST_F(PropertiesDialogTest, OnlyAConfirmedChangeIsAStepToUndo) {
    enum class Ending { Ok, Cancel, Close };
    const struct {
        const char* name;
        bool storedBefore; // 属性 confirmed once before, with the start texts
        // Runs after the opening has loaded the fields, so it states only how the case departs
        // from them.
        std::function<void(PropertiesDialog&)> edit;
        Ending ending;
        int steps;
    } cases[] = {
        {"cancelled", false, [](PropertiesDialog&) {}, Ending::Cancel, 0},
        {"cancelled after editing", true, [](PropertiesDialog& d) { d.titleField->setText("新"); },
         Ending::Cancel, 0},
        {"closed", false, [](PropertiesDialog&) {}, Ending::Close, 0},
        {"confirmed as stored", true, [](PropertiesDialog&) {}, Ending::Ok, 0},
        {"confirmed empty, which is the defaults as stored", true,
         [](PropertiesDialog& d) { d.titleField->clear(); }, Ending::Ok, 0},
        {"confirmed with a new subject", true, [](PropertiesDialog& d) { d.subjectField->setText("幂"); },
         Ending::Ok, 1},
        // Storing the start texts for the first time changes what a save writes.
        {"confirmed for the first time", false, [](PropertiesDialog&) {}, Ending::Ok, 1},
    };
    // The cases share one App, so each begins by putting the properties, the shown texts and the
    // history back to a known state.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptying the stored properties is not enough: the opening takes the intro from the shown
        // text, so the shown texts are put back as well.
        power.setProperties({});
        power.document().shown.titleLine = "乘方记录器";
        power.document().shown.introPanel = "简介：乘方记录器 ";
        if (c.storedBefore) {
            trigger(&power, "propertyshowing");
            click(dialog.okButton);
        }
        // The preparing confirmation is itself a step to undo, so the history is cleared only
        // after it and the count starts from zero.
        power.clearHistory();
        // A copy, not a reference, so it still holds the old values after the confirmation.
        const DocumentProperties before = power.document().properties;

        trigger(&power, "propertyshowing");
        ASSERT_TRUE(dialog.isVisible());
        c.edit(dialog);
        if (c.ending == Ending::Ok) click(dialog.okButton);
        if (c.ending == Ending::Cancel) click(dialog.cancelButton);
        if (c.ending == Ending::Close) dialog.close();
        EXPECT_FALSE(dialog.isVisible());
        // A cleared title is stored as the default title. When that is already what is stored,
        // nothing differs and no step is added.
        EXPECT_EQ(power.history().undoSteps(), c.steps);
        if (c.steps == 0) {
            EXPECT_EQ(power.document().properties, before);
            // No step was recorded, so there is nothing for the undo below to take back.
            continue;
        }
        EXPECT_EQ(power.history().undoName(), "属性");
        power.undo();
        EXPECT_EQ(power.document().properties, before);
    }
    EXPECT_TRUE(app.dialogs.shown.empty());
}

// Title and intro fall back to the name of the recorder's kind, while the subject has no default
// and stays empty.
TEST_F(PropertiesDialogTest, ConfirmingEmptyFieldsGivesTheDefaults) {
    trigger(&root, "propertyshowing");
    fill("", "", "", "");
    click(dialog.okButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(titleLabel(root)->text(), "开方记录器");
    EXPECT_EQ(introBar(root)->text(0), "简介：开方记录器");
    EXPECT_EQ(root.document().properties.subject, "");
}

// Both recorders are open, so the last two checks would catch a confirmation that wrote to the
// wrong document.
TEST_F(PropertiesDialogTest, ConfirmingUpdatesOnlyTheOpenersKind) {
    trigger(&root, "propertyshowing");
    fill("实验一", "幂", "", "第一组");
    click(dialog.okButton);
    const DocumentProperties& stored = root.document().properties;
    EXPECT_EQ(stored.title, "实验一");
    EXPECT_EQ(stored.subject, "幂");
    EXPECT_EQ(stored.author, "");
    EXPECT_EQ(stored.intro, "第一组");
    EXPECT_EQ(titleLabel(root)->text(), "实验一");
    EXPECT_EQ(introBar(root)->text(0), "简介：第一组");
    EXPECT_EQ(titleLabel(power)->text(), "乘方记录器");
    EXPECT_EQ(power.document().properties.subject, "");
}

TEST_F(PropertiesDialogTest, OpeningDropsOnlyTheFirstIntroPrefix) {
    // Written straight into the shown text to prove that the opening reads it from there. One
    // prefix is the label and goes; the second belongs to the user's text.
    power.document().shown.introPanel = "简介：简介：x";
    trigger(&power, "propertyshowing");
    EXPECT_EQ(dialog.introField->toPlainText(), "简介：x");
}

// Stores known values first, so that the last opening can tell the stored texts from the abandoned
// ones.
TEST_F(PropertiesDialogTest, CancelKeepsTheStoredValues) {
    trigger(&power, "propertyshowing");
    fill("甲", "乙", "丙", "丁");
    click(dialog.okButton);
    trigger(&power, "propertyshowing");
    fill("changed", "changed", "changed", "changed");
    click(dialog.cancelButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(titleLabel(power)->text(), "甲");
    // An opening after the dialog was hidden loads the fields again, which drops the cancelled
    // edits.
    trigger(&power, "propertyshowing");
    EXPECT_EQ(fields(), QStringList({"甲", "乙", "丙", "丁"}));
}

// Reset goes back to what the recorder holds, not to empty fields, and leaves the dialog open.
TEST_F(PropertiesDialogTest, ResetReloadsFromTheRecorder) {
    trigger(&power, "propertyshowing");
    fill("甲", "乙", "丙", "丁");
    click(dialog.okButton);
    trigger(&power, "propertyshowing");
    fill("x", "y", "z", "w");
    click(dialog.resetButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(fields(), QStringList({"甲", "乙", "丙", "丁"}));
}

// While the dialog is visible, another opening changes the caller and the caption but does not
// load the fields. The title typed for power therefore ends up in root.
TEST_F(PropertiesDialogTest, ASecondOpeningWhileVisibleKeepsTheFieldsAndRetargets) {
    trigger(&power, "propertyshowing");
    fill("共用", "", "", "");
    trigger(&root, "propertyshowing");
    EXPECT_EQ(dialog.titleField->text(), "共用");
    EXPECT_EQ(dialog.windowTitle(), "文件属性 - 开方记录器 - Vantrel V1.2");
    click(dialog.okButton);
    EXPECT_EQ(titleLabel(root)->text(), "共用");
    EXPECT_EQ(titleLabel(power)->text(), "乘方记录器");
}

TEST_F(PropertiesDialogTest, AMultiLineIntroComesBackWhole) {
    trigger(&power, "propertyshowing");
    fill("", "", "", "第一行\n第二行");
    click(dialog.okButton);
    // The bar keeps the text with its line break, while the panel on screen shows the break as a
    // space. Reopening must give back the former, or the two lines would merge for good.
    EXPECT_EQ(introBar(power)->text(0), "简介：第一行\n第二行");
    EXPECT_EQ(introBar(power)->panel(0)->text(), "简介：第一行 第二行");
    trigger(&power, "propertyshowing");
    EXPECT_EQ(dialog.introField->toPlainText(), "第一行\n第二行");
}

// Shown directly, not through a menu, the dialog has no caller. Confirming must still close it and
// leave both recorders alone.
TEST_F(PropertiesDialogTest, WithoutAnOpenerItAppliesNothing) {
    dialog.showWindow();
    fill("x", "", "", "");
    click(dialog.okButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(titleLabel(power)->text(), "乘方记录器");
    EXPECT_EQ(titleLabel(root)->text(), "开方记录器");
}

} // namespace
} // namespace vantrel
