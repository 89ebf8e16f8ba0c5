// The properties dialog, 文件属性 - xx记录器 - Vantrel V1.2: the title, subject, author and
// intro of the recorder that opened it last. It edits a copy of that recorder's properties
// and hands it back on "确定".
#pragma once

#include "recorder/dialogs/recorder_dialog.h"
#include "recorder/document_properties.h"

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vantrel {

class PropertiesDialog : public RecorderDialog {
    Q_OBJECT
  public:
    explicit PropertiesDialog(UserDialogs& dialogs);

    // The opening steps of "属性": the caller and the caption, then showing. The fields are
    // filled from the caller's properties when the dialog goes from hidden to visible.
    void openFrom(RecorderWindow& recorder);

    QGroupBox* group = nullptr;           // GroupBox1
    QLineEdit* titleField = nullptr;      // titlex
    QLineEdit* subjectField = nullptr;    // subjectx
    QLineEdit* authorField = nullptr;     // author
    QPlainTextEdit* introField = nullptr; // intro
    QPushButton* okButton = nullptr;      // ok
    QPushButton* cancelButton = nullptr;  // cancel
    QPushButton* resetButton = nullptr;   // reset

    void onOkClicked();
    void onCancelClicked();
    void onResetClicked();

  protected:
    void buildContents() override;
    void onShow() override;

  private:
    void showProperties(const DocumentProperties& properties);
};

} // namespace vantrel
