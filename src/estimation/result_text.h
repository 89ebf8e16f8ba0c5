// The lines of the estimation's results text, held as one buffer of UTF-8 with where each
// line ends: eight bytes a line beyond the text itself, so that a results file of hundreds of
// megabytes takes about its own size, and adding lines costs only what they hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

class ResultText {
  public:
    ResultText() = default;
    // A report's lines, as the estimation writes them.
    ResultText(const std::vector<std::string>& lines); // NOLINT: a report is a results text
    ResultText(std::initializer_list<std::string_view> lines);

    // The lines of a text in which CR LF, a lone CR and a lone LF each end a line; a last
    // line without an end still counts.
    static ResultText fromText(std::string_view text);

    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    std::string_view operator[](std::size_t line) const;
    std::string_view back() const { return (*this)[size() - 1]; }
    // The bytes of all lines together, line ends not counted.
    std::size_t textSize() const { return text_.size(); }
    // Those bytes, line after line with nothing between them.
    std::string_view bytes() const { return text_; }
    // Where line `line` begins in bytes(); size() gives the end of the last line.
    std::uint64_t lineStart(std::size_t line) const { return line == 0 ? 0 : ends_[line - 1]; }

    // A place in the text: a line and a byte within it.
    struct Place {
        std::size_t line = 0;
        std::size_t byte = 0;
    };
    // The text from `from` up to `to`, the lines joined by line feeds, as copying a
    // selection gives it. Nothing when `to` is not after `from`.
    std::string between(Place from, Place to) const;

    void push_back(std::string_view line);
    // Adds the lines of `text` as fromText reads them; with `continuesLastLine`, its first
    // line is the rest of this text's last line. A text given in pieces must not be cut
    // between the CR and the LF of a line end.
    void appendText(std::string_view text, bool continuesLastLine = false);
    void reserve(std::size_t textBytes, std::size_t lines) {
        text_.reserve(textBytes);
        ends_.reserve(lines);
    }
    void append(const ResultText& more);
    // Takes over the buffers of `more` when it holds more lines than this text.
    void append(ResultText&& more);
    void clear();

    bool operator==(const ResultText& other) const { return ends_ == other.ends_ && text_ == other.text_; }

    class const_iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        const_iterator() = default;
        const_iterator(const ResultText* text, std::size_t line) : text_(text), line_(line) {}
        std::string_view operator*() const { return (*text_)[line_]; }
        const_iterator& operator++() {
            ++line_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++line_;
            return before;
        }
        bool operator==(const const_iterator& other) const { return line_ == other.line_; }

      private:
        const ResultText* text_ = nullptr;
        std::size_t line_ = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

  private:
    std::string text_;
    // Where each line ends in text_, which is where the next one begins.
    std::vector<std::uint64_t> ends_;
};

} // namespace vantrel
