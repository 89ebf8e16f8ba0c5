/*
 * Builds each window through one helper that stores it in an owning list and returns a plain
 * pointer, which the constructor keeps in a typed member. Once all windows exist, they are
 * connected to each other. From then on a recorder's request for a dialog arrives at one of the
 * open functions, which passes the calling recorder on, so both recorders share the same dialog
 * instances.
 */
#include "app/window_set.h"

#include "calculator/calculator_window.h"
#include "estimation/estimation_window.h"
#include "help/estimation_manual.h"
#include "help/help_window.h"
#include "help/recorder_manual.h"
#include "recorder/dialogs/column_widths_dialog.h"
#include "recorder/dialogs/incrementing_fill_dialog.h"
#include "recorder/dialogs/properties_dialog.h"
#include "recorder/dialogs/random_fill_dialog.h"
#include "recorder/dialogs/rows_dialog.h"
#include "recorder/dialogs/size_dialog.h"
#include "recorder/dialogs/value_fill_dialog.h"
#include "recorder/windows/recorder_window.h"

namespace vantrel {

// Puts dialogs_ ahead of the caller's arguments, so a window class used here must take it first.
// The returned pointer stays valid when windows_ grows, since reallocation moves the unique_ptrs
// and not the windows.
template <typename Window, typename... Arguments> Window* WindowSet::create(Arguments&&... arguments) {
    auto window = std::make_unique<Window>(dialogs_, std::forward<Arguments>(arguments)...);
    Window* raw = window.get();
    windows_.push_back(std::move(window));
    return raw;
}

WindowSet::WindowSet(UserDialogs& dialogs) : dialogs_(dialogs) {
    // The order of creation is the program's: the first window is the main window.
    calculator_ = create<CalculatorWindow>();
    estimation_ = create<EstimationWindow>();
    powerRecorder_ = create<RecorderWindow>(RecorderKind::Power);
    rootRecorder_ = create<RecorderWindow>(RecorderKind::Root);
    help_ = create<HelpWindow>();
    sizeDialog_ = create<SizeDialog>();
    columnWidthsDialog_ = create<ColumnWidthsDialog>();
    addRowsDialog_ = create<RowsDialog>(RowsAction::Add);
    deleteRowsDialog_ = create<RowsDialog>(RowsAction::Delete);
    valueFillDialog_ = create<ValueFillDialog>();
    incrementingFillDialog_ = create<IncrementingFillDialog>();
    propertiesDialog_ = create<PropertiesDialog>();
    estimationManual_ = create<EstimationManual>();
    recorderManual_ = create<RecorderManual>();
    randomFillDialog_ = create<RandomFillDialog>();
    // Must come last: it dereferences the manuals' pointers, which are null until their create
    // calls have run.
    connectWindows();
}

// The standard leaves open in which order a vector destroys its elements, hence the explicit loop:
// index 14, the random fill dialog, goes first and the calculator at index 0 last.
WindowSet::~WindowSet() {
    // Later windows may refer to earlier ones; release them in reverse order.
    while (!windows_.empty())
        windows_.pop_back();
}

void WindowSet::connectWindows() {
    calculator_->setMenuWindows({powerRecorder_, rootRecorder_, estimation_, help_});
    help_->setManuals(*estimationManual_, *recorderManual_);
    powerRecorder_->setRecorderDialogs(*this);
    rootRecorder_->setRecorderDialogs(*this);
}

void WindowSet::openAddRows(RecorderWindow& recorder) {
    addRowsDialog_->openFrom(recorder);
}

void WindowSet::openDeleteRows(RecorderWindow& recorder) {
    deleteRowsDialog_->openFrom(recorder);
}

void WindowSet::openSize(RecorderWindow& recorder, SizeSetting setting) {
    sizeDialog_->openFrom(recorder, setting);
}

void WindowSet::openColumnWidths(RecorderWindow& recorder) {
    columnWidthsDialog_->openFrom(recorder);
}

// A kind without a case here opens nothing.
void WindowSet::openFill(RecorderWindow& recorder, FillKind kind) {
    switch (kind) {
    case FillKind::Value:
        valueFillDialog_->openFrom(recorder);
        break;
    case FillKind::Incrementing:
        incrementingFillDialog_->openFrom(recorder);
        break;
    case FillKind::Random:
        randomFillDialog_->openFrom(recorder);
        break;
    }
}

void WindowSet::openProperties(RecorderWindow& recorder) {
    propertiesDialog_->openFrom(recorder);
}

} // namespace vantrel
