// A fixed number of short texts packed into `Bytes` bytes. Together up to Bytes - Count bytes
// long they sit inline; longer ones share one heap buffer. A record row's three cells take
// 48 bytes this way instead of the 96 of three std::string, and a cell of 16 to 45 bytes, such
// as a 15-digit result, needs no allocation of its own.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace vantrel {

template <int Count, int Bytes> class PackedTexts {
  public:
    PackedTexts() noexcept { clearBytes(); }
    ~PackedTexts() { release(); }

    PackedTexts(const PackedTexts& other) { copyFrom(other); }
    PackedTexts& operator=(const PackedTexts& other) {
        if (this != &other) {
            release();
            copyFrom(other);
        }
        return *this;
    }
    PackedTexts(PackedTexts&& other) noexcept {
        std::memcpy(bytes_, other.bytes_, Bytes);
        other.clearBytes();
    }
    PackedTexts& operator=(PackedTexts&& other) noexcept {
        if (this != &other) {
            release();
            std::memcpy(bytes_, other.bytes_, Bytes);
            other.clearBytes();
        }
        return *this;
    }

    std::string_view text(int index) const {
        const Layout layout = this->layout();
        return {layout.data + layout.begin[index], layout.size[index]};
    }

    // `newText` may be a view of this object's own texts.
    void set(int index, std::string_view newText) {
        std::array<std::string_view, Count> texts;
        for (int i = 0; i < Count; ++i)
            texts[i] = i == index ? newText : text(i);
        assign(texts);
    }

    // All texts at once: one packing where setting them one by one packs the row each time.
    void setAll(const std::array<std::string_view, Count>& texts) { assign(texts); }

    void clear() {
        release();
        clearBytes();
    }

    // Every text empty; such a row's bytes are all zero.
    bool empty() const {
        for (int i = 0; i < Count; ++i)
            if (sizes()[i] != 0) return false;
        return true;
    }

    // The bytes of the heap buffer that longer texts share, 0 when they sit inline.
    std::size_t heapBytes() const {
        if (!onHeap()) return 0;
        std::size_t total = 0;
        for (const std::uint32_t size : heap().size)
            total += size;
        return total;
    }

  private:
    static constexpr int kInline = Bytes - Count;
    // The first size byte of a row whose texts are on the heap: no inline size reaches it.
    static constexpr std::uint8_t kOnHeap = 0xFF;
    static_assert(kInline < kOnHeap);

    // On the heap the inline bytes hold the buffer's address and then each text's size.
    struct Heap {
        char* data;
        std::array<std::uint32_t, Count> size;
    };
    static constexpr std::size_t kSizesAt = sizeof(char*);
    static_assert(kSizesAt + Count * sizeof(std::uint32_t) <= kInline);

    struct Layout {
        const char* data;
        std::array<std::size_t, Count> begin;
        std::array<std::size_t, Count> size;
    };

    std::uint8_t* sizes() { return reinterpret_cast<std::uint8_t*>(bytes_ + kInline); }
    const std::uint8_t* sizes() const { return reinterpret_cast<const std::uint8_t*>(bytes_ + kInline); }
    bool onHeap() const { return sizes()[0] == kOnHeap; }
    Heap heap() const {
        Heap heap;
        std::memcpy(&heap.data, bytes_, sizeof heap.data);
        std::memcpy(heap.size.data(), bytes_ + kSizesAt, sizeof heap.size);
        return heap;
    }

    Layout layout() const {
        Layout layout{};
        const Heap heap = onHeap() ? this->heap() : Heap{};
        layout.data = onHeap() ? heap.data : bytes_;
        std::size_t at = 0;
        for (int i = 0; i < Count; ++i) {
            layout.begin[i] = at;
            layout.size[i] = onHeap() ? heap.size[i] : sizes()[i];
            at += layout.size[i];
        }
        return layout;
    }

    void assign(const std::array<std::string_view, Count>& texts) {
        std::size_t total = 0;
        for (const std::string_view text : texts)
            total += text.size();
        // Built apart first, as the texts may point into this object.
        if (total <= static_cast<std::size_t>(kInline)) {
            char packed[Bytes] = {};
            std::size_t at = 0;
            for (int i = 0; i < Count; ++i) {
                std::copy_n(texts[i].data(), texts[i].size(), packed + at);
                at += texts[i].size();
                packed[kInline + i] = static_cast<char>(texts[i].size());
            }
            release();
            std::memcpy(bytes_, packed, Bytes);
            return;
        }
        Heap heap{new char[total], {}};
        std::size_t at = 0;
        for (int i = 0; i < Count; ++i) {
            std::copy_n(texts[i].data(), texts[i].size(), heap.data + at);
            at += texts[i].size();
            heap.size[i] = static_cast<std::uint32_t>(texts[i].size());
        }
        release();
        clearBytes();
        std::memcpy(bytes_, &heap.data, sizeof heap.data);
        std::memcpy(bytes_ + kSizesAt, heap.size.data(), sizeof heap.size);
        sizes()[0] = kOnHeap;
    }

    void copyFrom(const PackedTexts& other) {
        if (!other.onHeap()) {
            std::memcpy(bytes_, other.bytes_, Bytes);
            return;
        }
        clearBytes();
        std::array<std::string_view, Count> texts;
        for (int i = 0; i < Count; ++i)
            texts[i] = other.text(i);
        assign(texts);
    }

    void release() {
        if (onHeap()) delete[] heap().data;
    }
    void clearBytes() { std::memset(bytes_, 0, Bytes); }

    alignas(8) char bytes_[Bytes];
};

} // namespace vantrel
