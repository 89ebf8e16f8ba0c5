// The composition of the program: creates the fifteen windows once, in their fixed order,
// hands each window the ones it opens, and owns them until the end. The recorders' dialogs
// are opened through it, so a recorder knows them only by what it asks of them.
#pragma once

#include "recorder/windows/recorder_dialogs.h"
#include "ui/window_base.h"

#include <memory>
#include <vector>

namespace vantrel {

// Declarations are enough for the pointers and references below; code that calls into a window
// includes that window's own header, as main.cpp does for the calculator.
class CalculatorWindow;
class ColumnWidthsDialog;
class EstimationManual;
class EstimationWindow;
class HelpWindow;
class IncrementingFillDialog;
class PropertiesDialog;
class RandomFillDialog;
class RecorderManual;
class RecorderWindow;
class RowsDialog;
class SizeDialog;
class UserDialogs;
class ValueFillDialog;

// The base is private, so outside code cannot use the set as a RecorderDialogs; only its own
// members can make that conversion, as connectWindows does for the two recorders.
class WindowSet final : private RecorderDialogs {
  public:
    // Keeps a reference to `dialogs`, which must therefore outlive the set; main declares it first
    // for that reason.
    explicit WindowSet(UserDialogs& dialogs);
    ~WindowSet();
    // A copy's plain pointers would lead to the windows of the source, and the recorders are
    // connected to this very object. Deleting the copy also leaves no implicit move, so the set
    // stays at one address.
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;

    // The windows in the order they were created; the first is the main window.
    const std::vector<std::unique_ptr<WindowBase>>& windows() const { return windows_; }

    // These accessors dereference without a check, which holds because the constructor fills every
    // pointer before it returns. A const set still hands out windows that can be changed.
    CalculatorWindow& calculator() const { return *calculator_; }
    EstimationWindow& estimation() const { return *estimation_; }
    RecorderWindow& powerRecorder() const { return *powerRecorder_; }
    RecorderWindow& rootRecorder() const { return *rootRecorder_; }
    HelpWindow& help() const { return *help_; }
    SizeDialog& sizeDialog() const { return *sizeDialog_; }
    ColumnWidthsDialog& columnWidthsDialog() const { return *columnWidthsDialog_; }
    RowsDialog& addRowsDialog() const { return *addRowsDialog_; }
    RowsDialog& deleteRowsDialog() const { return *deleteRowsDialog_; }
    ValueFillDialog& valueFillDialog() const { return *valueFillDialog_; }
    IncrementingFillDialog& incrementingFillDialog() const { return *incrementingFillDialog_; }
    PropertiesDialog& propertiesDialog() const { return *propertiesDialog_; }
    EstimationManual& estimationManual() const { return *estimationManual_; }
    RecorderManual& recorderManual() const { return *recorderManual_; }
    RandomFillDialog& randomFillDialog() const { return *randomFillDialog_; }

  private:
    // Defined in window_set.cpp, so it can be instantiated only there.
    template <typename Window, typename... Arguments> Window* create(Arguments&&... arguments);
    void connectWindows();

    void openAddRows(RecorderWindow& recorder) override;
    void openDeleteRows(RecorderWindow& recorder) override;
    void openSize(RecorderWindow& recorder, SizeSetting setting) override;
    void openColumnWidths(RecorderWindow& recorder) override;
    void openFill(RecorderWindow& recorder, FillKind kind) override;
    void openProperties(RecorderWindow& recorder) override;

    UserDialogs& dialogs_;
    // The sole owner of the windows. Creation only appends, and release relies on that order.
    std::vector<std::unique_ptr<WindowBase>> windows_;
    // This pointer and those below own nothing: each refers to an element of windows_ under its
    // concrete type, and must not be deleted or used once the destructor has started emptying the
    // list.
    CalculatorWindow* calculator_ = nullptr;
    EstimationWindow* estimation_ = nullptr;
    RecorderWindow* powerRecorder_ = nullptr;
    RecorderWindow* rootRecorder_ = nullptr;
    HelpWindow* help_ = nullptr;
    SizeDialog* sizeDialog_ = nullptr;
    ColumnWidthsDialog* columnWidthsDialog_ = nullptr;
    RowsDialog* addRowsDialog_ = nullptr;
    RowsDialog* deleteRowsDialog_ = nullptr;
    ValueFillDialog* valueFillDialog_ = nullptr;
    IncrementingFillDialog* incrementingFillDialog_ = nullptr;
    PropertiesDialog* propertiesDialog_ = nullptr;
    EstimationManual* estimationManual_ = nullptr;
    RecorderManual* recorderManual_ = nullptr;
    RandomFillDialog* randomFillDialog_ = nullptr;
};

} // namespace vantrel
