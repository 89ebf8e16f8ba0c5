// The recorder's title line and its three status bars: stat1 (row total, table height, table
// width, row height), stat2 (the column widths) and stat3 (the intro). They show the
// document's shown state (ShownDocument), which the window's commands refresh; the panels
// themselves never decide what to show.
#pragma once

#include "recorder/shown_document.h"

#include <QSize>

class QLabel;
class QWidget;

namespace vantrel {

class PanelBar;
struct RecorderKindInfo;

class RecorderPanels {
  public:
    // Builds the title line and the bars on `client`, showing the kind's start texts: the title
    // line before the client's other controls, the bars after them.
    RecorderPanels(QWidget* client, const RecorderKindInfo& kind);

    // The title line across the top of a client area of this size, the bars along its bottom.
    void place(QSize client);
    // Shows `shown`, rewriting only the texts that differ from what was shown before.
    void show(const ShownDocument& shown);

  private:
    QLabel* title_;
    PanelBar* sizeBar_;
    PanelBar* columnWidthBar_;
    PanelBar* introBar_;
    // What the controls were last told to show.
    ShownDocument shown_;
};

} // namespace vantrel
