// Columns 1..3 of a record table's rows 0..size()-1, in blocks of contiguous rows. A block
// holds at most kMaxBlock rows; an insert or erase touches the rows of the blocks at its ends
// and shifts only the block list, which for a million rows is a few dozen entries. A full
// block is megabytes long, so that a large table comes in huge pages.
//
// Rows can also be taken out as a Run and put back, at the same or another place: whole
// blocks move, so taking a million rows out and putting them back copies at most the rows of
// the two blocks at the ends.
#pragma once

#include "common/huge_pages.h"
#include "recorder/packed_texts.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace vantrel {

class RowStore {
  public:
    using Row = PackedTexts<3, 48>;
    using Block = std::vector<Row, HugePageAllocator<Row>>;

    // Rows taken out of a store, in the blocks they were kept in.
    class Run {
      public:
        int size() const { return size_; }
        // The memory the run holds: its blocks and the longer texts they point to.
        std::size_t bytes() const { return bytes_; }
        // Its rows are all empty (also when it has none).
        bool emptyRowsOnly() const { return blocks_.empty(); }

      private:
        friend class RowStore;
        // Rows that are all empty are kept as their number only: undoing an insertion of a
        // million empty rows keeps nothing of them.
        void compact();

        std::vector<Block> blocks_;
        int size_ = 0;
        std::size_t bytes_ = 0;
    };

    static Run emptyRows(int count);

    int size() const { return static_cast<int>(starts_.empty() ? 0 : starts_.back()); }
    // The memory the store holds: its blocks and the longer texts they point to.
    std::size_t bytes() const;

    const Row* find(int row) const {
        if (row < 0 || row >= size()) return nullptr;
        const auto [block, offset] = locate(row);
        return &blocks_[block][offset];
    }

    // Grows the store up to `row` when it is beyond it.
    Row& at(int row) {
        if (row >= size()) appendEmpty(row + 1 - size());
        const auto [block, offset] = locate(row);
        return blocks_[block][offset];
    }

    // Inserts `count` empty rows before `row` (0 <= row <= size()).
    void insertEmpty(int row, int count);
    // Removes rows first..first+count-1 (clamped to the stored rows).
    void erase(int first, int count) { cut(first, count); }

    // Takes rows first..first+count-1 out (clamped to the stored rows); the rows below move up.
    Run take(int first, int count);
    // Puts a run's rows in before `row` (0 <= row <= size()); the rows from `row` on move down.
    void put(int row, Run run);

  private:
    // A filled block takes one huge page. Inserting at the top of a full block moves 4 MB,
    // well under a millisecond.
    static constexpr int kFillBlock = static_cast<int>(kHugePageBytes / sizeof(Row));
    static constexpr int kMaxBlock = 2 * kFillBlock;

    std::pair<std::size_t, int> locate(int row) const {
        if (cachedBlock_ < blocks_.size() && row >= blockStart(cachedBlock_) && row < starts_[cachedBlock_]) {
            return {cachedBlock_, row - blockStart(cachedBlock_)};
        }
        const auto end = std::upper_bound(starts_.begin(), starts_.end(), row);
        const auto block = static_cast<std::size_t>(end - starts_.begin());
        cachedBlock_ = block;
        return {block, row - blockStart(block)};
    }

    // starts_[b] is the row just past block b, so block b starts at starts_[b-1].
    int blockStart(std::size_t block) const { return block == 0 ? 0 : starts_[block - 1]; }

    // take() without measuring what it took.
    Run cut(int first, int count);
    void updateStarts(std::size_t from);
    void appendEmpty(int count);
    void dropEmptyBlock(std::size_t block);
    // Joins the block at `block` with the one before when both became small, so that many
    // deletions do not leave a long list of tiny blocks. True when it joined them.
    bool mergeSmall(std::size_t block);

    std::vector<Block> blocks_;
    std::vector<int> starts_;
    mutable std::size_t cachedBlock_ = 0;
};

} // namespace vantrel
