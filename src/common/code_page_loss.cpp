/*
 * Finds what a GBK save would lose from a text and words the question about it. codePageLoss
 * gathers the characters and their place, and codePageQuestion builds the sentence from that
 * result alone, without seeing the text again.
 */
#include "common/code_page_loss.h"

#include "common/gbk.h"
#include "common/shown_text.h"

#include <cstdio>

namespace vantrel {
namespace {

// "U+1F600" for a UTF-8 character, or "" for bytes that are none.
std::string codePointName(std::string_view character) {
    // Plain char may be signed, which would make every lead byte negative and fail the comparisons
    // below.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(character[i]); };
    const std::size_t length = character.size();
    char32_t point = 0;
    if (length == 2 && byte(0) >= 0xC0) point = (byte(0) & 0x1F) << 6 | (byte(1) & 0x3F);
    if (length == 3 && byte(0) >= 0xE0)
        point = (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
    // F0 9F 98 80 gives 0x1F << 12 | 0x18 << 6 = 0x1F600.
    if (length == 4 && byte(0) >= 0xF0)
        point = (byte(0) & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 | (byte(3) & 0x3F);
    // Zero means no branch matched, so a single byte, even ASCII, gets no number.
    if (point == 0) return "";
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(point));
    return name;
}

} // namespace

std::optional<CodePageLoss> codePageLoss(std::string_view utf8, std::string place) {
    CodePageLoss loss;
    loss.characters = charactersGbkCannotHold(utf8, kNamedLostCharacters, loss.more);
    if (loss.characters.empty()) return std::nullopt;
    loss.place = std::move(place);
    return loss;
}

// The row is printed as given, with no 1 added: 3 gives "第3行".
std::string rowPlace(std::size_t row) {
    return "第" + std::to_string(row) + "行";
}

// Expects at least one character, as codePageLoss ensures; an empty list would leave the sentence
// naming none.
std::string codePageQuestion(const CodePageLoss& loss) {
    std::string text = loss.place + "中的字符";
    for (std::size_t i = 0; i < loss.characters.size(); ++i) {
        if (i > 0) text += "、";
        // An invisible character is told by its number; a byte that is no UTF-8 is written out.
        text += "“" + printableText(loss.characters[i]) + "”";
        const std::string name = codePointName(loss.characters[i]);
        if (!name.empty()) text += "（" + name + "）";
    }
    if (loss.more) text += "等";
    text += "不能用GBK编码保存，保存后会变成“?”。\n是否仍然保存？";
    return text;
}

} // namespace vantrel
