#include "estimation/squeeze_picture_window.h"

#include "estimation/estimation_window.h"
#include "estimation/results_area.h"
#include "estimation/results_file.h"
#include "estimation/squeeze_estimation.h"
#include "estimation/squeeze_picture.h"
#include "support/picture_checks.h"
#include "support/ui_driver.h"
#include "ui/prompted_field.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vantrel {
namespace {

using namespace testing;

class SqueezePictureTest : public ::testing::Test {
  protected:
    App app;
    EstimationWindow& estimation = app.windows->estimation();
    QTemporaryDir folder;

    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        estimation.showWindow();
    }

    void estimate(const QString& radicand, const QString& index) {
        for (auto [field, text] :
             {std::pair{estimation.radicandField, radicand}, {estimation.indexField, index}}) {
            focus(field);
            field->selectAll();
            type(field, text);
        }
        click(estimation.startButton);
    }

    // Where row `row` of the results area stands, in viewport pixels, once it is scrolled
    // into view.
    QPoint placeOfBlock(std::size_t row) { return estimation.results->showRow(row).center(); }

    static QAction* pictureItem(const QMenu& menu) {
        return menu.findChild<QAction*>(QStringLiteral("squeezepicture"));
    }

    // Right-clicks at `at` and chooses 图示; the picture window it opens, or nullptr.
    SqueezePictureWindow* pictureAt(QPoint at) {
        const auto menu = estimation.resultsMenu(at);
        QAction* item = pictureItem(*menu);
        if (!item) return nullptr;
        item->trigger();
        return estimation.squeezePicture();
    }
};

TEST_F(SqueezePictureTest, TheItemIsGreyedUntilTheTextHoldsAReport) {
    const auto empty = estimation.resultsMenu(QPoint(5, 5));
    QAction* item = pictureItem(*empty);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "图示");
    EXPECT_FALSE(item->isEnabled());
    // The area's own items stay, before it.
    EXPECT_GT(empty->actions().size(), 2);
    EXPECT_EQ(empty->actions().back(), item);

    estimation.results->appendLines({"不是报告的文字", kReportSeparator, "x^2=2.\n"});
    EXPECT_FALSE(pictureItem(*estimation.resultsMenu(QPoint(5, 5)))->isEnabled());

    estimate("2", "2");
    EXPECT_TRUE(pictureItem(*estimation.resultsMenu(QPoint(5, 5)))->isEnabled());
    // Nothing is made before it is asked for.
    EXPECT_EQ(estimation.squeezePicture(), nullptr);
}

TEST_F(SqueezePictureTest, OpensAModelessPictureOfTheReport) {
    estimate("2", "2");
    SqueezePictureWindow* window = pictureAt(placeOfBlock(4));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->windowTitle(), "图示 - 根的估算 - Vantrel V1.2");
    const SqueezeReport& report = window->picture->report();
    EXPECT_EQ(report.radicandText, "2");
    ASSERT_EQ(report.ladders.size(), 2u);
    EXPECT_EQ(report.ladders[1].rungs[2].kText, "-1.41");
    // The whole picture fits the window's first showing; both ladders side by side.
    EXPECT_EQ(window->picture->size(), window->picture->pictureSize());
    EXPECT_GT(window->picture->width(), window->picture->height());
    EXPECT_TRUE(drawsSomething(window->pictureImage()));
    EXPECT_TRUE(app.dialogs.shown.empty());
}

// Two reports between other lines: a click picks the report it is in, anywhere else the last.
TEST_F(SqueezePictureTest, PicturesTheReportUnderTheClickOrTheLastOne) {
    estimation.results->appendLines({"前面的文字"});
    estimate("2", "2");
    estimate("-10", "3");
    estimation.results->appendLines({"后面的文字"});
    const struct {
        int block;
        const char* radicand;
    } cases[] = {
        {0, "-10"}, {1, "2"}, {3, "2"}, {13, "2"}, {14, "-10"}, {20, "-10"}, {21, "-10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("block " + std::to_string(c.block));
        SqueezePictureWindow* window = pictureAt(placeOfBlock(c.block));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->picture->report().radicandText, c.radicand);
    }
    // One window, showing the last report asked for.
    EXPECT_EQ(estimation.squeezePicture()->picture->report().ladders.size(), 1u);
}

TEST_F(SqueezePictureTest, AReportReadFromAResultsFileDrawsToo) {
    const QString file = folder.filePath(QStringLiteral("结果.rtresult"));
    saveResultsFile(file.toStdString(), estimateRoot({"-10", "3", "0.1"}));
    app.dialogs.fileAnswers.push_back(file);
    trigger(&estimation, "reading");
    ASSERT_EQ(estimation.results->lines().size(), 7u);

    SqueezePictureWindow* window = pictureAt(placeOfBlock(5));
    ASSERT_NE(window, nullptr);
    const SqueezeReport& report = window->picture->report();
    ASSERT_EQ(report.ladders.size(), 1u);
    ASSERT_EQ(report.ladders[0].rungs.size(), 3u);
    EXPECT_EQ(report.ladders[0].rungs[2].jText, "-2.16");
    EXPECT_TRUE(app.dialogs.shown.empty());
}

TEST_F(SqueezePictureTest, TheWindowFitsEachNewPicture) {
    estimate("2", "2");
    SqueezePictureWindow* window = pictureAt(placeOfBlock(0));
    ASSERT_NE(window, nullptr);
    const int twoLadders = window->width();
    trigger(&estimation, "clearing");
    estimate("-10", "3");
    ASSERT_EQ(pictureAt(placeOfBlock(0)), window);
    EXPECT_LT(window->width(), twoLadders);
    EXPECT_GE(window->scroll->viewport()->width(), window->picture->width());
}

TEST_F(SqueezePictureTest, SavesAndCopiesThePicture) {
    estimate("2", "2");
    SqueezePictureWindow* window = pictureAt(placeOfBlock(0));
    ASSERT_NE(window, nullptr);
    expectPictureSavedAndCopied(*window, app.dialogs, folder.path());
}

// A bound of 1e-8 squeezes through ten steps: the picture grows and the window scrolls it.
TEST_F(SqueezePictureTest, ALongSqueezeScrollsInItsWindow) {
    focus(estimation.boundField);
    estimation.boundField->selectAll();
    type(estimation.boundField, "0.00000001");
    estimate("2", "2");
    SqueezePictureWindow* window = pictureAt(placeOfBlock(0));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->picture->report().ladders[0].rungs.size(), 10u);
    EXPECT_GT(window->picture->height(), window->scroll->viewport()->height());
    EXPECT_EQ(window->pictureImage().size(), window->picture->size());
}

} // namespace
} // namespace vantrel
