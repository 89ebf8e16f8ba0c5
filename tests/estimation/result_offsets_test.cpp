#include "estimation/result_offsets.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

// The text as a screen reader gets it, one code point at a time: the lines joined by line
// feeds. Each entry is the place where that code point begins.
struct CodePoint {
    ResultText::Place place;
    unsigned units;
};

std::vector<CodePoint> codePointsOf(const ResultText& text) {
    std::vector<CodePoint> points;
    for (std::size_t line = 0; line < text.size(); ++line) {
        const std::string_view shown = text[line];
        for (std::size_t byte = 0; byte < shown.size(); ++byte) {
            const auto lead = static_cast<unsigned char>(shown[byte]);
            if ((lead & 0xC0) != 0x80) points.push_back({{line, byte}, lead >= 0xF0 ? 2u : 1u});
        }
        if (line + 1 < text.size()) points.push_back({{line, shown.size()}, 1});
    }
    return points;
}

void expectOffsetsOf(const ResultText& text) {
    ResultOffsets offsets;
    offsets.extend(text);
    std::uint64_t offset = 0;
    for (const CodePoint& point : codePointsOf(text)) {
        SCOPED_TRACE("line " + std::to_string(point.place.line) + " byte " +
                     std::to_string(point.place.byte));
        ASSERT_EQ(offsets.offsetOf(text, point.place), offset);
        for (unsigned unit = 0; unit < point.units; ++unit) {
            const ResultText::Place found = offsets.placeAt(text, offset + unit);
            ASSERT_EQ(found.line, point.place.line);
            ASSERT_EQ(found.byte, point.place.byte);
        }
        offset += point.units;
    }
    EXPECT_EQ(offsets.size(text), offset);
    const ResultText::Place end = offsets.placeAt(text, offset);
    EXPECT_EQ(end.line, text.empty() ? 0 : text.size() - 1);
    EXPECT_EQ(end.byte, text.empty() ? 0 : text.back().size());
    EXPECT_EQ(offsets.placeAt(text, offset + 1000).byte, end.byte);
}

// Offsets count UTF-16 code units, as Qt does: a Chinese character is one, a character beyond
// the BMP two, and each line ends in one line feed but the last.
TEST(ResultOffsets, CountCodeUnitsAndALineFeedBetweenLines) {
    const ResultText text{"因为1.4^2=1.96", "", "x^2=2.\n", "😀a", "-"};
    ResultOffsets offsets;
    offsets.extend(text);
    EXPECT_EQ(offsets.size(text), 12u + 1 + 0 + 1 + 7 + 1 + 3 + 1 + 1);
    EXPECT_EQ(offsets.offsetOf(text, {3, 4}), 24u);
    EXPECT_EQ(offsets.placeAt(text, 22).byte, 0u); // within 😀
    EXPECT_EQ(offsets.placeAt(text, 13).line, 1u); // the empty line
    expectOffsetsOf(text);
}

// Lines longer than a step, steps that fall within characters, and many short lines are
// counted alike; so is a text that grows.
TEST(ResultOffsets, EveryPlaceAndItsOffsetFindEachOther) {
    std::string chinese;
    for (int i = 0; i < 3000; ++i)
        chinese += i % 97 == 0 ? "😀" : "因";
    ResultText text{"a", chinese, std::string(3 * ResultOffsets::kStepBytes + 5, '9')};
    for (int line = 0; line < 700; ++line)
        text.push_back(line % 3 == 0 ? "" : "第" + std::to_string(line) + "行");
    expectOffsetsOf(text);
    expectOffsetsOf(ResultText{});
    expectOffsetsOf(ResultText{""});

    ResultOffsets offsets;
    ResultText growing{"a"};
    offsets.extend(growing);
    growing.append(text);
    offsets.extend(growing);
    ResultOffsets fresh;
    fresh.extend(growing);
    EXPECT_EQ(offsets.size(growing), fresh.size(growing));
    EXPECT_EQ(offsets.offsetOf(growing, {600, 1}), fresh.offsetOf(growing, {600, 1}));
}

TEST(ResultOffsets, CodeUnitsOfUtf8) {
    EXPECT_EQ(utf16Units("a因😀"), 4u);
    const std::string_view text = "a因😀b";
    const struct {
        std::uint64_t units;
        std::size_t bytes;
    } cases[] = {{0, 0}, {1, 1}, {2, 4}, {3, 4}, {4, 8}, {5, 9}, {9, 9}};
    for (const auto& c : cases)
        EXPECT_EQ(bytesOfUnits(text, c.units), c.bytes) << c.units;
}

} // namespace
} // namespace vantrel
