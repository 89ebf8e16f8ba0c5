// Shift+F10 asks for a widget's context menu from the keyboard, as the Menu key does: the
// desktop's rule, which Qt keeps only for the Menu key. Either way the widget gets a context
// menu event from the keyboard at its input-method cursor (a text's caret, a table's current
// cell), where it opens its menu.
#pragma once

class QWidget;

namespace vantrel {

void openContextMenuOnShiftF10(QWidget* widget);

} // namespace vantrel
