// The properties dialog: 文件属性 - xx记录器 - Vantrel V1.2. Its unit owns the eight document
// properties of both recorder kinds; the opening recorder names its kind in recordkind.
#pragma once

#include "app/form_base.h"
#include "recorder/document_properties.h"

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vantrel {

class RecorderWindow;

class TForm12 : public FormBase {
    Q_OBJECT
  public:
    explicit TForm12(AppContext& context);

    DocumentProperties& properties(RecorderKind kind) { return properties_.of(kind); }

    // "乘方" or "开方" from the opening recorder; empty until the first opening.
    QString recordkind;

    QGroupBox* GroupBox1 = nullptr;
    QLineEdit *titlex = nullptr, *subjectx = nullptr, *author = nullptr;
    QPlainTextEdit* intro = nullptr;
    QPushButton *ok = nullptr, *cancel = nullptr, *reset = nullptr;

    void okClick();
    void cancelClick();
    void resetClick();

  protected:
    void buildContents() override;
    void FormShow() override;

  private:
    // The kind recordkind names, with its recorder; nullptr when it names neither.
    const RecorderKindInfo* namedKind() const;

    RecordProperties properties_;
};

} // namespace vantrel
