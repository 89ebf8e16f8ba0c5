// A recorder's controls as a test reaches them: by the object names they carry, as a user's
// tools (screen readers, UI automation) do.
#pragma once

#include "recorder/windows/panel_bar.h"
#include "recorder/windows/record_grid.h"
#include "recorder/windows/recorder_window.h"

#include <QLabel>
#include <QMenu>
#include <stdexcept>

namespace vantrel::testing {

// The control of this type and object name in the window; it must be there.
template <typename Control> Control* control(const QWidget& window, const char* name) {
    Control* found = window.findChild<Control*>(QString::fromLatin1(name));
    if (!found) throw std::logic_error(std::string("no control named ") + name);
    return found;
}

inline QLabel* titleLabel(const RecorderWindow& window) {
    return control<QLabel>(window, "title");
}
inline RecordGrid* recordGrid(const RecorderWindow& window) {
    return control<RecordGrid>(window, "tavke");
}
// stat1: row total, table height and width, row height.
inline PanelBar* sizeBar(const RecorderWindow& window) {
    return control<PanelBar>(window, "stat1");
}
// stat2: the four column widths.
inline PanelBar* columnWidthBar(const RecorderWindow& window) {
    return control<PanelBar>(window, "stat2");
}
// stat3: the intro.
inline PanelBar* introBar(const RecorderWindow& window) {
    return control<PanelBar>(window, "stat3");
}
// The grid's context menu.
inline QMenu* gridMenu(const RecorderWindow& window) {
    return control<QMenu>(window, "tavkeMenu");
}

} // namespace vantrel::testing
