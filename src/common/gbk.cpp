#include "common/gbk.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace vantrel {
namespace {

// One iconv conversion descriptor per direction, opened on first use and reset per call.
class Converter {
  public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {
        if (handle_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("GBK conversion is not available");
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts `input`; a sequence that cannot be converted is replaced by `replacement` and
    // skipped by `skip(input)` bytes.
    template <typename Skip>
    std::string convert(std::string_view input, std::string_view replacement, Skip skip) {
        std::string output;
        output.reserve(input.size() * 3 / 2 + 16);
        convertAppending(input, replacement, skip, output);
        return output;
    }

    // convert, appending to `output`; false when anything was replaced. For each sequence
    // replaced, `replaced(sequence)` is called.
    template <typename Skip, typename Replaced>
    bool convertAppending(std::string_view input, std::string_view replacement, Skip skip,
                          std::string& output, Replaced replaced) {
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        bool whole = true;
        char buffer[4096];
        auto* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        while (inLeft > 0) {
            char* out = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t result = iconv(handle_, &in, &inLeft, &out, &outLeft);
            output.append(buffer, out - buffer);
            if (result != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
            // EILSEQ, or EINVAL for a sequence cut off at the end of the input.
            output += replacement;
            whole = false;
            const std::size_t skipped = std::min(inLeft, skip(std::string_view(in, inLeft)));
            if (!replaced(std::string_view(in, skipped))) return false;
            in += skipped;
            inLeft -= skipped;
        }
        return whole;
    }
    template <typename Skip>
    bool convertAppending(std::string_view input, std::string_view replacement, Skip skip,
                          std::string& output) {
        return convertAppending(input, replacement, skip, output, [](std::string_view) { return true; });
    }

  private:
    iconv_t handle_;
};

std::size_t utf8SequenceLength(std::string_view rest) {
    const auto lead = static_cast<unsigned char>(rest.front());
    std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // Never skip past a byte that cannot continue the sequence.
    for (std::size_t i = 1; i < length; ++i)
        if (i >= rest.size() || (static_cast<unsigned char>(rest[i]) & 0xC0) != 0x80) return i;
    return length;
}

Converter& toGbk() {
    static Converter converter("CP936", "UTF-8");
    return converter;
}

} // namespace

std::string utf8ToGbk(std::string_view utf8) {
    return toGbk().convert(utf8, "?", utf8SequenceLength);
}

bool appendUtf8AsGbk(std::string_view utf8, std::string& gbk) {
    return toGbk().convertAppending(utf8, "?", utf8SequenceLength, gbk);
}

std::vector<std::string> charactersGbkCannotHold(std::string_view utf8, std::size_t most, bool& more) {
    std::vector<std::string> found;
    more = false;
    // Plain ASCII, as most cells are, needs no conversion.
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return found;
    std::string ignored;
    toGbk().convertAppending(utf8, "?", utf8SequenceLength, ignored, [&](std::string_view character) {
        if (std::find(found.begin(), found.end(), character) != found.end()) return true;
        if (found.size() == most) {
            more = true;
            return false;
        }
        found.emplace_back(character);
        return true;
    });
    return found;
}

std::string gbkToUtf8(std::string_view gbk) {
    static Converter converter("UTF-8", "CP936");
    return converter.convert(gbk, "\xEF\xBF\xBD",
                             [](std::string_view rest) { return gbkCharacterLength(rest, 0); });
}

} // namespace vantrel
