// The single-value input dialog, 请输入: one whole number of pixels for the row height, the
// table height or the table width of the recorder that opened it last.
#pragma once

#include "recorder/dialogs/recorder_dialog.h"
#include "recorder/row_layout_rules.h"

#include <optional>

class QGroupBox;
class QLabel;
class QPushButton;

namespace vantrel {

class PromptedField;

class SizeDialog : public RecorderDialog {
    Q_OBJECT
  public:
    // Outer heights, frame included, and the group box's heights: the opening adds room for
    // the note's second line, a confirmed value takes it away again.
    static constexpr int kRestingHeight = 149;
    static constexpr int kRestingGroupHeight = 81;
    static constexpr int kOpenHeight = 162;
    static constexpr int kOpenGroupHeight = 94;

    explicit SizeDialog(UserDialogs& dialogs);

    // The opening steps of "设置行高", "设置表格高度" and "设置表格宽度".
    void openFrom(RecorderWindow& recorder, SizeSetting setting);

    // What the dialog asks for: nothing before the first opening, then the setting of the
    // last opening, kept after use. The caller is let go of after each applied value.
    std::optional<SizeSetting> setting() const { return setting_; }

    QGroupBox* group;          // Groupbox1
    PromptedField* valueField; // information
    QPushButton* okButton;     // ok
    QLabel* note;              // notice

    void onOkClicked();

    // The window's height, frame included.
    int outerHeight() const;

  protected:
    bool event(QEvent* event) override;

  private:
    void setHeights(int outer, int groupHeight);
    void fitOuterHeight();
    int frameHeight();

    std::optional<SizeSetting> setting_;
    int outerHeight_ = kRestingHeight;
};

} // namespace vantrel
