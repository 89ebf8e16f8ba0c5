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
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <cmath>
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

    estimation.appendToResults({"不是报告的文字", kReportSeparator, "x^2=2.\n"});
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
    estimation.appendToResults({"前面的文字"});
    estimate("2", "2");
    estimate("-10", "3");
    estimation.appendToResults({"后面的文字"});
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
    ASSERT_EQ(estimation.resultsModel().text().size(), 7u);

    SqueezePictureWindow* window = pictureAt(placeOfBlock(5));
    ASSERT_NE(window, nullptr);
    const SqueezeReport& report = window->picture->report();
    ASSERT_EQ(report.ladders.size(), 1u);
    ASSERT_EQ(report.ladders[0].rungs.size(), 3u);
    EXPECT_EQ(report.ladders[0].rungs[2].jText, "-2.16");
    EXPECT_TRUE(app.dialogs.shown.empty());
}

// A file read is not read for reports until a right-click asks; then each right-click and
// 图示 use the reports read then, and read no line again.
TEST_F(SqueezePictureTest, RightClicksReadTheTextForReportsOnce) {
    const QString file = folder.filePath(QStringLiteral("结果.rtresult"));
    saveResultsFile(file.toStdString(), estimateRoot({"2", "2", "0.1"}));
    app.dialogs.fileAnswers.push_back(file);
    trigger(&estimation, "reading");
    const EstimationResults& results = estimation.resultsModel();
    EXPECT_EQ(results.reportLinesRead(), 0u);

    EXPECT_TRUE(pictureItem(*estimation.resultsMenu(placeOfBlock(0)))->isEnabled());
    const std::size_t read = results.reportLinesRead();
    EXPECT_EQ(read, results.text().size());
    ASSERT_NE(pictureAt(placeOfBlock(4)), nullptr);
    EXPECT_TRUE(pictureItem(*estimation.resultsMenu(placeOfBlock(0)))->isEnabled());
    EXPECT_EQ(results.reportLinesRead(), read);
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

// The squeeze of √2 to 120 decimals: twelve rungs of 110 to 121 decimals, such as a report
// squeezed that deep writes, over one ladder.
SqueezeReport deepReport() {
    const std::string digits = "4142135623730950488016887242096980785696718753769480731766797379907324784621"
                               "0703885038753432764157273501384623091229702492483605585073721264";
    SqueezeReport report{"2", "2", {}, 0, 0};
    SqueezeLadder ladder{LadderSide::Positive, {{"1", "2"}}};
    for (std::size_t places = 110; places <= 120; ++places) {
        std::string k = "1." + digits.substr(0, places);
        // One unit more in the last place, carried through nines.
        std::string j = k;
        std::size_t at = j.size() - 1;
        for (; j[at] == '9'; --at)
            j[at] = '0';
        ++j[at];
        ladder.rungs.push_back({k, j});
    }
    report.ladders.push_back(ladder);
    return report;
}

using Label = SqueezePicture::Label;

// Every line is labelled at both ends and its bracket at both of its ends; no label runs out of
// the picture, over another or off its place, and each is drawn where it is said to be.
void expectEveryLineLabelled(const SqueezePicture& picture) {
    const SqueezeReport& report = picture.report();
    const QRectF whole(QPointF(0, 0), QSizeF(picture.pictureSize()));
    const std::vector<Label>& labels = picture.labels();
    std::size_t lines = 0;
    for (const SqueezeLadder& ladder : report.ladders)
        lines += ladder.rungs.size();
    ASSERT_EQ(labels.size(), 4 * lines);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_TRUE(whole.contains(labels[i].rect)) << labels[i].text.toStdString();
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(labels[i].rect.intersects(labels[j].rect))
                << labels[i].text.toStdString() << " and " << labels[j].text.toStdString();
    }
    // The labels of one rung: the line's two ends, then the bracket's.
    for (std::size_t at = 0; at < labels.size(); at += 4) {
        const Label& low = labels[at];
        const Label& high = labels[at + 1];
        SCOPED_TRACE(low.text.toStdString() + " " + std::to_string(low.rung));
        EXPECT_EQ(low.place, Label::Place::LineEnd);
        EXPECT_EQ(high.place, Label::Place::LineEnd);
        EXPECT_EQ(labels[at + 2].place, Label::Place::BracketEnd);
        EXPECT_EQ(labels[at + 3].place, Label::Place::BracketEnd);
        EXPECT_LT(labels[at + 2].rect.right(), labels[at + 3].rect.left());
        // Centred on the line's ends, the same length apart on every line of the ladder.
        const Label& first = labels[at - 4 * low.rung];
        EXPECT_NEAR(high.rect.center().x() - low.rect.center().x(),
                    labels[at - 4 * low.rung + 1].rect.center().x() - first.rect.center().x(), 0.5);
        // After the first line, the ends are the bracket before, in the report's words.
        if (low.rung > 0) {
            EXPECT_EQ(low.text, labels[at - 2].text);
            EXPECT_EQ(high.text, labels[at - 1].text);
        }
    }
    QImage image(picture.pictureSize(), QImage::Format_RGB32);
    QPainter painter(&image);
    picture.paintPicture(painter, image.size());
    painter.end();
    for (const Label& label : labels) {
        bool ink = false;
        const QRect box = label.rect.toAlignedRect() & image.rect();
        for (int y = box.top(); y <= box.bottom() && !ink; ++y)
            for (int x = box.left(); x <= box.right() && !ink; ++x)
                ink = qGray(image.pixel(x, y)) < 200;
        EXPECT_TRUE(ink) << label.text.toStdString();
    }
}

TEST_F(SqueezePictureTest, EveryLineIsLabelledAtBothEnds) {
    estimate("2", "2");
    SqueezePictureWindow* window = pictureAt(placeOfBlock(0));
    ASSERT_NE(window, nullptr);
    const std::vector<Label>& labels = window->picture->labels();
    // The first line of each ladder is labelled with the stretch it is drawn on.
    ASSERT_GE(labels.size(), 4u);
    EXPECT_EQ(labels[0].text, "-3");
    EXPECT_EQ(labels[1].text, "0");
    expectEveryLineLabelled(*window->picture);

    for (const char* bound : {"0.000000000001", "0.1"}) {
        SCOPED_TRACE(bound);
        trigger(&estimation, "clearing");
        focus(estimation.boundField);
        estimation.boundField->selectAll();
        type(estimation.boundField, bound);
        estimate("-10", "3");
        ASSERT_EQ(pictureAt(placeOfBlock(0)), window);
        expectEveryLineLabelled(*window->picture);
    }
    EXPECT_EQ(window->picture->report().ladders[0].rungs.size(), 3u);
}

// Labels of a hundred decimals and more: the picture grows to hold labels of about fifty
// digits, and a longer number keeps its first and its last digits, where the steps differ.
TEST_F(SqueezePictureTest, LongNumbersWidenThePictureAndKeepBothEnds) {
    SqueezePicture picture(nullptr);
    picture.setReport(deepReport());
    expectEveryLineLabelled(picture);
    double widest = 0;
    for (const Label& label : picture.labels()) {
        widest = std::max(widest, label.rect.width());
        // The first bracket, 1 to 2, and the line drawn on it are short.
        if (label.rung == 0 || (label.rung == 1 && label.place == Label::Place::LineEnd)) continue;
        const std::string text = label.text.toStdString();
        SCOPED_TRACE(text);
        EXPECT_EQ(text.rfind("1.41421356", 0), 0u);
        EXPECT_NE(text.find("…"), std::string::npos);
    }
    EXPECT_GT(widest, 300);
    EXPECT_LE(widest, 360);
    EXPECT_GT(picture.pictureSize().width(), 2 * widest);
    // The last digits stand: K and J of the last step differ only there.
    const Label& lastLow = picture.labels()[picture.labels().size() - 2];
    const Label& lastHigh = picture.labels().back();
    EXPECT_NE(lastLow.text, lastHigh.text);
    EXPECT_TRUE(lastHigh.text.endsWith(QStringLiteral("12297025")));
}

// The window opens as large as its picture, up to what the screen has room for; only what is
// beyond that scrolls. The first picture shown is a large one: a window's first showing would
// otherwise hold it to two thirds of the screen.
TEST_F(SqueezePictureTest, TheWindowFitsItsPictureUpToTheScreen) {
    // Twelve steps of both signs: taller and wider than the room; the window takes all of it.
    focus(estimation.boundField);
    estimation.boundField->selectAll();
    type(estimation.boundField, "0.0000000001");
    estimate("2", "2");
    SqueezePictureWindow* window = pictureAt(placeOfBlock(0));
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->picture->report().ladders[0].rungs.size(), 12u);
    const QSize room = window->clientRoomOnScreen();
    ASSERT_GT(window->picture->width(), room.width());
    ASSERT_GT(window->picture->height(), room.height());
    EXPECT_EQ(window->client()->size(), room);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(window->geometry()))
        << window->geometry().x() << "," << window->geometry().y();
    EXPECT_GT(window->scroll->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(window->scroll->verticalScrollBar()->maximum(), 0);

    // A short squeeze: the whole picture, without scroll bars.
    trigger(&estimation, "clearing");
    focus(estimation.boundField);
    estimation.boundField->selectAll();
    type(estimation.boundField, "0.1");
    estimate("-10", "3");
    ASSERT_EQ(pictureAt(placeOfBlock(0)), window);
    ASSERT_LT(window->picture->width(), room.width());
    ASSERT_LT(window->picture->height(), room.height());
    // As the window appears: its scroll area lays out its bars.
    QCoreApplication::processEvents();
    EXPECT_GE(window->scroll->viewport()->width(), window->picture->width());
    EXPECT_GE(window->scroll->viewport()->height(), window->picture->height());
    EXPECT_FALSE(window->scroll->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(window->scroll->verticalScrollBar()->isVisible());
}

} // namespace
} // namespace vantrel
