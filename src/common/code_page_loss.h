// Characters that a save in GBK would turn into "?". Typing them is allowed everywhere; a save
// that would lose them asks first, naming the first of them and where they are.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// The characters a question names at most.
inline constexpr std::size_t kNamedLostCharacters = 5;

struct CodePageLoss {
    // Where the characters are, as the question says it: "标题", "第3行".
    std::string place;
    // The first characters there that GBK cannot hold, each once.
    std::vector<std::string> characters;
    // Whether that place holds more of them.
    bool more = false;
};

// The loss in a text at `place`, or nothing when GBK holds all of it.
std::optional<CodePageLoss> codePageLoss(std::string_view utf8, std::string place);

// The place "第<row>行".
std::string rowPlace(std::size_t row);

// The "警告" question asked before such a save, answered 是 (save anyway) or 否, e.g.
// "标题中的字符“😀”（U+1F600）不能用GBK编码保存，保存后会变成“?”。是否仍然保存？"
std::string codePageQuestion(const CodePageLoss& loss);

} // namespace vantrel
