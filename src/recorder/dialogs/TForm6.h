// The single-value input dialog, 请输入: one whole number of pixels for the row height, the
// table height or the table width of the recorder that opened it last.
#pragma once

#include "app/form_base.h"
#include "recorder/dialogs/row_layout_rules.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace vantrel {

class PromptedField;
class RecorderWindow;

class TForm6 : public FormBase {
    Q_OBJECT
  public:
    // Outer heights, frame included, and the group box's heights: the opening adds room for
    // the note's second line, a confirmed value takes it away again.
    static constexpr int kRestingHeight = 149;
    static constexpr int kRestingGroupHeight = 81;
    static constexpr int kOpenHeight = 162;
    static constexpr int kOpenGroupHeight = 94;

    explicit TForm6(AppContext& context);

    // The opening steps of "设置行高", "设置表格高度" and "设置表格宽度".
    void openFrom(RecorderWindow& recorder, SizeSetting setting);

    // Parameters written by the opener; callerunit is emptied after each applied value.
    QString callerunit;
    QString inputkind;

    QGroupBox* Groupbox1;
    PromptedField* information;
    QPushButton* ok;
    QLabel* notice;

    void okClick();

    // The window's height, frame included.
    int outerHeight() const;

  protected:
    bool event(QEvent* event) override;

  private:
    void setHeights(int outer, int group);
    void fitOuterHeight();
    int frameHeight();
    void apply(RecorderWindow& recorder, const SizeSettingInfo& info, int value);

    int outerHeight_ = kRestingHeight;
};

} // namespace vantrel
