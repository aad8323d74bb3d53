#pragma once
// The ordered lists of the display (views, dimensions, label lines): positions from 1, Add
// stores a copy of the given record and hands back the stored one, Item hands out the stored
// record itself.
#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/GeometryError.h"

template <typename T>
class OrderedList {
public:
    using ItemPtr = std::shared_ptr<T>;

    // Later changes to `item` do not reach the list.
    ItemPtr Add(const T& item) {
        items_.push_back(std::make_shared<T>(item));
        return items_.back();
    }
    // Out of range outside 1..Count.
    ItemPtr Item(long long vntIndexKey) const { return items_[Index(vntIndexKey)]; }
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    void Remove(long long vntIndexKey) { items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(Index(vntIndexKey))); }

    // NewEnum: the stored records from the first to the last.
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    size_t Index(long long vntIndexKey) const {
        if (vntIndexKey < 1 || vntIndexKey > static_cast<long long>(items_.size()))
            geometry::Raise(geometry::ErrorKind::OutOfRange);
        return static_cast<size_t>(vntIndexKey - 1);
    }

    std::vector<ItemPtr> items_;
};
