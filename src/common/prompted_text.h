// A prompted field's text together with its prompt, which a field left blank may still show.
// The commands read fields this way: a field is blank when it is empty or shows its prompt,
// compared as text whatever its colour.
#pragma once

#include <string>

namespace vantrel {

struct PromptedText {
    std::string text;
    std::string prompt;

    bool blank() const { return text.empty() || text == prompt; }
};

} // namespace vantrel
