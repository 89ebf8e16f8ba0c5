/*
 * Drives the document properties dialog that both recorders share, from opening through its
 * confirm, cancel and reset buttons. Opening it from a recorder sets the kind it works for and
 * loads that recorder's texts. Confirming stores the four fields under that kind and writes the
 * title and the intro back to the recorder. The tests check both ends, the dialog's stored
 * properties and the recorder's own labels, and that the other recorder stays as it was.
 */
#include "recorder/dialogs/TForm12.h"

#include "recorder/RecorderWindow.h"
#include "recorder/TForm3.h"
#include "recorder/TForm4.h"
#include "recorder/panel_bar.h"
#include "support/ui_driver.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace vantrel {
namespace {

using namespace testing;

// One dialog serves both recorders, so each test starts with a fresh application to keep stored
// texts from leaking into the next one.
class PropertiesDialog : public ::testing::Test {
  protected:
    App app;
    RecorderWindow& power = *app.forms().Form3;
    RecorderWindow& root = *app.forms().Form4;
    TForm12& dialog = built(app.forms().Form12);

    void SetUp() override {
        power.showForm();
        root.showForm();
    }
    // Same order as the parameters of fill: title, subject, author, intro.
    QStringList fields() const {
        return {dialog.titlex->text(), dialog.subjectx->text(), dialog.author->text(),
                dialog.intro->toPlainText()};
    }
    void fill(const QString& title, const QString& subject, const QString& author, const QString& intro) {
        dialog.titlex->setText(title);
        dialog.subjectx->setText(subject);
        dialog.author->setText(author);
        dialog.intro->setPlainText(intro);
    }
};

TEST_F(PropertiesDialog, FirstOpeningShowsTheStartTexts) {
    // Before the first opening no kind is set, and the caption still has "xx" in its place.
    EXPECT_EQ(dialog.windowTitle(), "文件属性 - xx记录器 - Vantrel V1.2");
    trigger(&power, "propertyshowing");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.recordkind, "乘方");
    EXPECT_EQ(dialog.windowTitle(), "文件属性 - 乘方记录器 - Vantrel V1.2");
    EXPECT_EQ(fields(), QStringList({"乘方记录器", "", "", "乘方记录器 "}));
    EXPECT_EQ(dialog.properties(RecorderKind::Power).title, "乘方记录器");
    // Opening stores the start title for the opener's kind alone; the root entry remains empty
    // until its own recorder opens the dialog.
    EXPECT_EQ(dialog.properties(RecorderKind::Root).title, "");
}

TEST_F(PropertiesDialog, ConfirmingEmptyFieldsGivesTheDefaults) {
    trigger(&root, "propertyshowing");
    fill("", "", "", "");
    click(dialog.ok);
    EXPECT_FALSE(dialog.isVisible());
    // The defaults go to the recorder's title and intro, while an empty subject is stored as it
    // is.
    EXPECT_EQ(root.title->text(), "开方记录器");
    EXPECT_EQ(root.stat3->text(0), "简介：开方记录器");
    EXPECT_EQ(dialog.properties(RecorderKind::Root).subject, "");
}

TEST_F(PropertiesDialog, ConfirmingUpdatesOnlyTheOpenersKind) {
    trigger(&root, "propertyshowing");
    fill("实验一", "幂", "", "第一组");
    click(dialog.ok);
    const DocumentProperties& stored = dialog.properties(RecorderKind::Root);
    EXPECT_EQ(stored.title, "实验一");
    EXPECT_EQ(stored.subject, "幂");
    EXPECT_EQ(stored.author, "");
    EXPECT_EQ(stored.intro, "第一组");
    EXPECT_EQ(root.title->text(), "实验一");
    EXPECT_EQ(root.stat3->text(0), "简介：第一组");
    EXPECT_EQ(power.title->text(), "乘方记录器");
    EXPECT_EQ(dialog.properties(RecorderKind::Power).subject, "");
}

// The recorder's panel holds the intro behind a label, which the dialog strips on loading.
// Stripping every occurrence would damage an intro that itself begins with the same word.
TEST_F(PropertiesDialog, OpeningDropsOnlyTheFirstIntroPrefix) {
    power.setIntroPanel("简介：简介：x");
    trigger(&power, "propertyshowing");
    EXPECT_EQ(dialog.intro->toPlainText(), "简介：x");
}

// The first round confirms known values, so the later reopening can tell the stored texts from the
// abandoned ones.
TEST_F(PropertiesDialog, CancelKeepsTheStoredValues) {
    trigger(&power, "propertyshowing");
    fill("甲", "乙", "丙", "丁");
    click(dialog.ok);
    trigger(&power, "propertyshowing");
    fill("changed", "changed", "changed", "changed");
    click(dialog.cancel);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(power.title->text(), "甲");
    trigger(&power, "propertyshowing");
    EXPECT_EQ(fields(), QStringList({"甲", "乙", "丙", "丁"}));
}

TEST_F(PropertiesDialog, ResetReloadsFromTheRecorder) {
    trigger(&power, "propertyshowing");
    fill("甲", "乙", "丙", "丁");
    click(dialog.ok);
    trigger(&power, "propertyshowing");
    fill("x", "y", "z", "w");
    click(dialog.reset);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(fields(), QStringList({"甲", "乙", "丙", "丁"}));
}

// The second opening changes the target but does not reload the fields, so the text typed for the
// power recorder is applied to the root recorder on confirming.
TEST_F(PropertiesDialog, ASecondOpeningWhileVisibleKeepsTheFieldsAndRetargets) {
    trigger(&power, "propertyshowing");
    fill("共用", "", "", "");
    trigger(&root, "propertyshowing");
    EXPECT_EQ(dialog.titlex->text(), "共用");
    EXPECT_EQ(dialog.windowTitle(), "文件属性 - 开方记录器 - Vantrel V1.2");
    click(dialog.ok);
    EXPECT_EQ(root.title->text(), "共用");
    EXPECT_EQ(power.title->text(), "乘方记录器");
}

TEST_F(PropertiesDialog, AMultiLineIntroComesBackWhole) {
    trigger(&power, "propertyshowing");
    fill("", "", "", "第一行\n第二行");
    click(dialog.ok);
    // The bar keeps the line break in its stored text and shows a space in the panel's label. The
    // dialog has to reload from the stored text, or the break would be lost.
    EXPECT_EQ(power.stat3->text(0), "简介：第一行\n第二行");
    EXPECT_EQ(power.stat3->panel(0)->text(), "简介：第一行 第二行");
    trigger(&power, "propertyshowing");
    EXPECT_EQ(dialog.intro->toPlainText(), "第一行\n第二行");
}

TEST_F(PropertiesDialog, AnUnknownKindAppliesNothing) {
    // Set by hand and shown directly, because opening from a recorder's menu would overwrite the
    // kind with that recorder's own.
    dialog.recordkind = "立方";
    dialog.showForm();
    fill("x", "", "", "");
    click(dialog.ok);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(power.title->text(), "乘方记录器");
    EXPECT_EQ(root.title->text(), "开方记录器");
}

} // namespace
} // namespace vantrel
