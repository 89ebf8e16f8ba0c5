// 开方估算 - Vantrel V1.2: the inputs of the squeeze estimation, its start button, and the
// results text with its menu for saving, reading, appending and clearing results files.
#pragma once

#include "estimation/estimation_results.h"
#include "ui/user_dialogs.h"
#include "ui/window_base.h"

#include <cstddef>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace vantrel {

class PromptedField;
class ResultsArea;
class SqueezePictureWindow;

class EstimationWindow : public WindowBase {
    Q_OBJECT
  public:
    explicit EstimationWindow(UserDialogs& dialogs);
    ~EstimationWindow() override;

    QLabel* titleLabel = nullptr;           // title
    QGroupBox* inputGroup = nullptr;        // kfcal
    QGroupBox* resultsGroup = nullptr;      // jieguo
    PromptedField* radicandField = nullptr; // xextracted
    PromptedField* indexField = nullptr;    // xtime
    QLineEdit* boundCaption = nullptr;      // wucha: "误差小于", read-only
    PromptedField* boundField = nullptr;    // xnumber
    QPushButton* startButton = nullptr;     // Acal
    ResultsArea* results = nullptr;         // jieguocontent

    void onStartClicked();
    // The error bound field was left: a bound it cannot use becomes the default.
    void onBoundLeft();
    void readResults();   // 读取
    void saveResults();   // 保存
    void appendResults(); // 添加
    void clearResults();  // 清除
    // Adds lines at the end of the results, as an estimation and 添加 do.
    void appendToResults(ResultText lines);
    // What the results area shows, and the reports 图示 pictures.
    const EstimationResults& resultsModel() const { return resultsModel_; }

    // The results area's context menu for a click at `at` (viewport pixels): the area's own
    // items and "图示", greyed while the text holds no report. The reports are the results'
    // own, read once: a right-click does not read the text again.
    std::unique_ptr<QMenu> resultsMenu(QPoint at);
    // 图示: the picture of the report that holds results line `line`, or of the last report.
    void showSqueezePicture(std::size_t line);
    // Made on its first use; nullptr until then.
    SqueezePictureWindow* squeezePicture() const { return squeezePicture_.get(); }

  protected:
    void buildContents() override;

  private:
    void createInputs();
    void createResults();
    void createMenu();

    // The open dialog (read and append) and the save dialog; each keeps the filter the user
    // left selected in it.
    FileRequest openRequest_;
    FileRequest saveRequest_;
    // The results text and its reports; the area only shows them.
    EstimationResults resultsModel_;
    // The window owns its picture: the picture exists only for its reports, and most sessions
    // never make one, so start-up does not either.
    std::unique_ptr<SqueezePictureWindow> squeezePicture_;
};

} // namespace vantrel
