/*
 * Keeps an ordered list of shared points whose storage comes from larger blocks, so that most
 * additions need no allocation for the point itself. Add takes a slot from NewSlot, builds the
 * copy there and stores a handle that shares the block's count; a removed point therefore lives
 * on, with its whole block, while someone holds it. Reserve only notes the size of the next block,
 * which NewSlot then uses up. Copied lists share points but not the block being filled.
 */
#include "C3DPoint.h"

#include <algorithm>
#include <new>
#include <type_traits>

#include "GeometryError.h"

using geometry::ErrorKind;
using geometry::Raise;

namespace {
// Blocks grow with the list up to this many points (64 KiB): a point kept alive keeps its
// block alive, and blocks this small come from the heap's free lists, never from fresh pages
// that the system has to clear on first touch.
constexpr size_t kFirstBlock = 4;
constexpr size_t kLargestBlock = 2048;
} // namespace

C3DPoints& C3DPoints::operator=(const C3DPoints& other) {
    if (this != &other) {
        points_ = other.points_;
        // Drops only this list's hold on its block; the next Add starts a new one, sized from the
        // copied list.
        block_.reset();
        blockUsed_ = blockSize_ = nextBlock_ = 0;
    }
    return *this;
}

C3DPoints& C3DPoints::operator=(C3DPoints&& other) noexcept {
    if (this != &other) {
        points_ = std::move(other.points_);
        block_ = std::move(other.block_);
        // With zeros left behind, the source sees a full block and allocates on its next Add
        // instead of writing through a null block_.
        blockUsed_ = std::exchange(other.blockUsed_, 0);
        blockSize_ = std::exchange(other.blockSize_, 0);
        nextBlock_ = std::exchange(other.nextBlock_, 0);
        other.points_.clear();
    }
    return *this;
}

C3DPoints::Slot* C3DPoints::NewSlot() {
    if (blockUsed_ == blockSize_) {
        size_t size = nextBlock_;
        // Without a request the block matches the list's length: 4 slots when empty, 4 again at 4
        // points, then 8 at 8 and 16 at 16, up to the limit.
        if (size == 0) size = std::clamp(points_.size(), kFirstBlock, kLargestBlock);
        block_ = std::make_shared_for_overwrite<Slot[]>(size);
        blockSize_ = size;
        blockUsed_ = 0;
        nextBlock_ = 0;
    }
    return &block_[blockUsed_++];
}

C3DPointPtr C3DPoints::Add(const C3DPoint& p) {
    // Points need no destruction: a block is given back as it is.
    static_assert(std::is_trivially_destructible_v<C3DPoint>);
    C3DPoint* stored = new (NewSlot()->bytes) C3DPoint(p);
    // block_ is read only after NewSlot, which may have replaced it; the handle must share the
    // block that holds the point.
    points_.push_back(C3DPointPtr(block_, stored));
    return points_.back();
}

void C3DPoints::Reverse() { std::reverse(points_.begin(), points_.end()); }

void C3DPoints::Reserve(int32_t count) {
    if (count <= Count()) return;
    const size_t wanted = static_cast<size_t>(count);
    points_.reserve(wanted);
    const size_t more = wanted - points_.size();
    // Free slots are used first: with 10 points, 2 free slots and a count of 20, the next block
    // gets 8.
    if (blockSize_ - blockUsed_ < more) nextBlock_ = std::min(more - (blockSize_ - blockUsed_), kLargestBlock);
}

const C3DPoint& C3DPoints::At(long long vntIndexKey) const {
    if (vntIndexKey < 1 || vntIndexKey > static_cast<long long>(points_.size())) Raise(ErrorKind::OutOfRange);
    return *points_[static_cast<size_t>(vntIndexKey - 1)];
}

C3DPoint& C3DPoints::At(long long vntIndexKey) {
    if (vntIndexKey < 1 || vntIndexKey > static_cast<long long>(points_.size())) Raise(ErrorKind::OutOfRange);
    return *points_[static_cast<size_t>(vntIndexKey - 1)];
}

C3DPointPtr C3DPoints::Add(const C3DPointPtr& p) {
    if (!p) Raise(ErrorKind::AbsentObject);
    return Add(*p);
}

C3DPointPtr C3DPoints::Item(long long vntIndexKey) const {
    if (vntIndexKey < 1 || vntIndexKey > static_cast<long long>(points_.size())) Raise(ErrorKind::OutOfRange);
    return points_[static_cast<size_t>(vntIndexKey - 1)];
}

void C3DPoints::Remove(long long vntIndexKey) {
    if (vntIndexKey < 1 || vntIndexKey > static_cast<long long>(points_.size())) Raise(ErrorKind::OutOfRange);
    // Later points move down one position. The slot is not reused.
    points_.erase(points_.begin() + (vntIndexKey - 1));
}

namespace GlobalProcesses {
C3DPointsPtr FilterPointsByFlag(const C3DPointsPtr& list) {
    if (!list) Raise(ErrorKind::AbsentObject);
    auto result = NewPoints();
    for (const auto& p : *list)
        if (IsKeyPointFlag(p->Flag)) result->Add(*p);
    return result;
}
} // namespace GlobalProcesses
