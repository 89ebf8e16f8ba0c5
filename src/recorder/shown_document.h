// What a recorder window shows of its document beside the table: the title line, the texts of
// the status panels, and the size of the window's client area. A command that changes the
// document refreshes the parts it concerns from the document (refreshShown); the others keep
// what they showed, so that a panel can show an older value than the table until a command
// that refreshes it runs. The undo history keeps this state with the document and gives it
// back, so that nothing has to be read back from the window.
#pragma once

#include "recorder/row_layout_rules.h"

#include <array>
#include <string>

namespace vantrel {

struct RecorderKindInfo;

struct ClientSize {
    int width = 0;
    int height = 0;

    bool operator==(const ClientSize&) const = default;
};

struct ShownDocument {
    std::string titleLine; // title
    // stat1 panels 0..3.
    std::string rowTotal;
    std::string tableHeight;
    std::string tableWidth;
    std::string rowHeight;
    // stat2 panels 1..4: the number column's width and those of the three data columns.
    std::string numberColumnWidth;
    std::string operandColumnWidth;
    std::string indexColumnWidth;
    std::string resultColumnWidth;
    std::string introPanel; // stat3 panel 0
    // The window grows and shrinks with its table.
    ClientSize clientSize;

    bool operator==(const ShownDocument&) const = default;
};

// Every text of the shown state, each once, so that what compares or copies them by part
// (the undo history keeps only the texts a step changed) misses none.
inline constexpr std::array<std::string ShownDocument::*, 10> kShownTexts{
    &ShownDocument::titleLine,          &ShownDocument::rowTotal,         &ShownDocument::tableHeight,
    &ShownDocument::tableWidth,         &ShownDocument::rowHeight,        &ShownDocument::numberColumnWidth,
    &ShownDocument::operandColumnWidth, &ShownDocument::indexColumnWidth, &ShownDocument::resultColumnWidth,
    &ShownDocument::introPanel,
};
static_assert(sizeof(ShownDocument) == kShownTexts.size() * sizeof(std::string) + sizeof(ClientSize),
              "each text of ShownDocument belongs in kShownTexts");

// What a recorder shows before its first showing: the kind's name as the title line, its start
// intro, its client size, and empty size and width panels, which the first showing fills.
ShownDocument startShownDocument(const RecorderKindInfo& kind);

// The parts of the shown state that a command refreshes from the document.
enum class ShownPart : unsigned {
    TitleLine = 1u << 0,    // from the Title property
    RowTotal = 1u << 1,     // stat1 0
    TableHeight = 1u << 2,  // stat1 1
    TableWidth = 1u << 3,   // stat1 2
    RowHeight = 1u << 4,    // stat1 3
    ColumnWidths = 1u << 5, // stat2 1..4
    IntroPanel = 1u << 6,   // stat3 0, from the Intro property
};

class ShownParts {
  public:
    constexpr ShownParts() = default;
    constexpr ShownParts(ShownPart part) : bits_(static_cast<unsigned>(part)) {}
    constexpr ShownParts operator|(ShownParts other) const { return ShownParts(bits_ | other.bits_); }
    constexpr bool has(ShownPart part) const { return (bits_ & static_cast<unsigned>(part)) != 0; }
    constexpr bool operator==(const ShownParts&) const = default;

  private:
    constexpr explicit ShownParts(unsigned bits) : bits_(bits) {}
    unsigned bits_ = 0;
};

constexpr ShownParts operator|(ShownPart first, ShownPart second) {
    return ShownParts(first) | second;
}

// Which parts each kind of change refreshes. The recorders have always refreshed only these,
// and the panels left out keep their older texts.
namespace refreshed {

// Rows added or deleted: 添加一行 and the other row commands, and a fill or paste that changed
// the row count.
inline constexpr ShownParts kRowCount = ShownPart::RowTotal;
// The document properties replaced: 属性, and 添加 when the file's properties are taken.
inline constexpr ShownParts kProperties = ShownPart::TitleLine | ShownPart::IntroPanel;
// 打开: the file's properties and rows; its layout reaches the table but no panel.
inline constexpr ShownParts kOpenedFile = kProperties | ShownPart::RowTotal;
// 设置列宽.
inline constexpr ShownParts kColumnWidths = ShownPart::ColumnWidths;
// 恢复默认格式: the whole layout, but not the row total.
inline constexpr ShownParts kDefaultFormat =
    ShownPart::TableHeight | ShownPart::TableWidth | ShownPart::RowHeight | ShownPart::ColumnWidths;
// Showing the window: the row total and the whole layout.
inline constexpr ShownParts kShowing = kDefaultFormat | ShownPart::RowTotal;

// 设置行高, 设置表格高度 and 设置表格宽度: the one panel of the value set.
ShownParts sizePanel(SizeSetting setting);

} // namespace refreshed

} // namespace vantrel
