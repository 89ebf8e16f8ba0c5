/*
 * Keeps rows in a list of blocks, with running row totals in starts_ by which locate() finds a
 * row's block. cut() takes rows out, moving whole blocks and splitting the others; put() brings
 * rows in, inside one block if they fit there, else as blocks of their own. Both then join small
 * neighbours and call updateStarts(). Until that call starts_ does not match blocks_, so size()
 * and locate() must not be used in between.
 */
#include "recorder/row_store.h"

#include <iterator>
#include <tuple>

namespace vantrel {

namespace {

std::size_t blockBytes(const RowStore::Block& rows) {
    std::size_t bytes = rows.capacity() * sizeof(RowStore::Row);
    for (const RowStore::Row& row : rows)
        bytes += row.heapBytes();
    return bytes;
}

} // namespace

// Measures the run and drops its blocks when every row is empty. size_ is left alone, so that
// put() can make the same number of empty rows again.
void RowStore::Run::compact() {
    bytes_ = 0;
    bool allEmpty = true;
    for (const Block& rows : blocks_) {
        bytes_ += rows.capacity() * sizeof(Row);
        for (const Row& row : rows) {
            bytes_ += row.heapBytes();
            allEmpty = allEmpty && row.empty();
        }
    }
    if (allEmpty) {
        blocks_.clear();
        bytes_ = 0;
    }
}

std::size_t RowStore::bytes() const {
    std::size_t bytes = 0;
    for (const Block& rows : blocks_)
        bytes += blockBytes(rows);
    return bytes;
}

// The run keeps real blocks and must not be compacted here: put() hands a run without blocks to
// insertEmpty(), which comes back here when the rows do not fit one block, so the two would call
// each other without end.
RowStore::Run RowStore::emptyRows(int count) {
    Run run;
    for (int left = count; left > 0;) {
        const int size = std::min(left, kFillBlock);
        run.blocks_.emplace_back(static_cast<std::size_t>(size));
        left -= size;
    }
    run.size_ = std::max(count, 0);
    return run;
}

void RowStore::insertEmpty(int row, int count) {
    if (count <= 0) return;
    if (row >= size()) {
        appendEmpty(count);
        return;
    }
    auto [block, offset] = locate(row);
    Block& target = blocks_[block];
    if (static_cast<int>(target.size()) + count <= kMaxBlock) {
        target.insert(target.begin() + offset, static_cast<std::size_t>(count), Row{});
        updateStarts(block);
        return;
    }
    put(row, emptyRows(count));
}

RowStore::Run RowStore::take(int first, int count) {
    Run run = cut(first, count);
    run.compact();
    return run;
}

RowStore::Run RowStore::cut(int first, int count) {
    Run run;
    if (first >= size() || count <= 0) return run;
    count = std::min(count, size() - first);
    auto [block, offset] = locate(first);
    const std::size_t firstTouched = block;
    run.size_ = count;
    while (count > 0) {
        Block& rows = blocks_[block];
        const int taken = std::min(count, static_cast<int>(rows.size()) - offset);
        // A block taken whole leaves the list, so the next one slides to the same index; after a
        // partial take the index moves on. With three blocks of 100 rows, cut(50, 200) takes 50
        // rows from block 0, the old block 1 whole, then 50 rows from the block now at index 1.
        if (offset == 0 && taken == static_cast<int>(rows.size())) {
            run.blocks_.push_back(std::move(rows));
            blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(block));
        } else {
            run.blocks_.emplace_back(std::make_move_iterator(rows.begin() + offset),
                                     std::make_move_iterator(rows.begin() + offset + taken));
            rows.erase(rows.begin() + offset, rows.begin() + offset + taken);
            ++block;
            offset = 0;
        }
        count -= taken;
    }
    mergeSmall(firstTouched);
    // The merge may have lengthened the block before firstTouched, so the totals are rebuilt from
    // that one.
    updateStarts(firstTouched == 0 ? 0 : firstTouched - 1);
    return run;
}

void RowStore::put(int row, Run run) {
    if (run.size_ <= 0) return;
    // A run kept as its number of empty rows.
    if (run.blocks_.empty()) {
        insertEmpty(row, run.size_);
        return;
    }
    if (row > size()) appendEmpty(row - size());
    std::size_t block = blocks_.size();
    if (row < size()) {
        int offset = 0;
        std::tie(block, offset) = locate(row);
        Block& target = blocks_[block];
        if (static_cast<int>(target.size()) + run.size_ <= kMaxBlock) {
            auto at = target.begin() + offset;
            for (Block& rows : run.blocks_) {
                at = target.insert(at, std::make_move_iterator(rows.begin()),
                                   std::make_move_iterator(rows.end()));
                at += static_cast<std::ptrdiff_t>(rows.size());
            }
            updateStarts(block);
            return;
        }
        // The run's blocks go between the two halves of the block it lands in.
        Block tail(std::make_move_iterator(target.begin() + offset), std::make_move_iterator(target.end()));
        target.erase(target.begin() + offset, target.end());
        if (!tail.empty()) run.blocks_.push_back(std::move(tail));
        ++block;
    }
    const std::size_t inserted = run.blocks_.size();
    blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(block),
                   std::make_move_iterator(run.blocks_.begin()), std::make_move_iterator(run.blocks_.end()));
    // The blocks at the seams may be small: the ends of a run, the halves of a split block.
    for (std::size_t seam = std::min(block + inserted, blocks_.size() - 1);
         seam >= std::max<std::size_t>(block, 1); --seam)
        mergeSmall(seam);
    // A split at offset 0 leaves the block before the run empty, and the merge above fills it only
    // if the block after it is small enough.
    if (block > 0) dropEmptyBlock(block - 1);
    updateStarts(0);
}

// The entries before `from` must already be right, since the sum goes on from the last of them.
void RowStore::updateStarts(std::size_t from) {
    starts_.resize(blocks_.size());
    int end = blockStart(std::min(from, blocks_.size()));
    for (std::size_t b = from; b < blocks_.size(); ++b) {
        end += static_cast<int>(blocks_[b].size());
        starts_[b] = end;
    }
    cachedBlock_ = 0;
}

void RowStore::appendEmpty(int count) {
    const std::size_t from = blocks_.empty() ? 0 : blocks_.size() - 1;
    while (count > 0) {
        if (blocks_.empty() || static_cast<int>(blocks_.back().size()) >= kFillBlock) blocks_.emplace_back();
        Block& last = blocks_.back();
        const int added = std::min(count, kFillBlock - static_cast<int>(last.size()));
        last.resize(last.size() + static_cast<std::size_t>(added));
        count -= added;
    }
    updateStarts(from);
}

void RowStore::dropEmptyBlock(std::size_t block) {
    if (block < blocks_.size() && blocks_[block].empty())
        blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(block));
}

bool RowStore::mergeSmall(std::size_t block) {
    if (block == 0 || block >= blocks_.size()) return false;
    Block& before = blocks_[block - 1];
    Block& after = blocks_[block];
    // The limit is kFillBlock, half of kMaxBlock, so a joined block still has room for rows
    // inserted in place.
    if (before.size() + after.size() > static_cast<std::size_t>(kFillBlock)) return false;
    before.insert(before.end(), std::make_move_iterator(after.begin()), std::make_move_iterator(after.end()));
    blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(block));
    return true;
}

} // namespace vantrel
