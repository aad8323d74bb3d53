#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// A point in space with a mark. Flag 1, 3, 5 or 7 marks a key point (the end of a fold
// line); 4 and 5 mark corners through which no arc is fitted on export.
struct C3DPoint {
    double x = 0.0;
    double y = 0.0;
    double Z = 0.0;
    int16_t Flag = 0;

    C3DPoint() = default;
    C3DPoint(double x_, double y_, double z_, int16_t flag = 0) : x(x_), y(y_), Z(z_), Flag(flag) {}
};

using C3DPointPtr = std::shared_ptr<C3DPoint>;

// The marks the models give their points.
namespace PointFlag {
inline constexpr int16_t Plain = 0;
inline constexpr int16_t Key = 1;       // the end of a fold line
inline constexpr int16_t Corner = 4;    // a corner that is no fold line
inline constexpr int16_t KeyCorner = 5; // a corner on a fold line

// Round a circle every other point is a fold line, the first one included (positions from 1).
inline int16_t Alternating(long long position) { return position % 2 == 1 ? Key : Plain; }
} // namespace PointFlag

inline bool IsKeyPointFlag(int16_t flag) { return flag == 1 || flag == 3 || flag == 5 || flag == 7; }

// An ordered list of points, positions from 1. Add stores a copy; Item hands out the stored
// point itself, so a change through it changes the list (the laps move pattern edges so).
// A point lives as long as anyone holds it, in the list or not.
class C3DPoints {
public:
    C3DPoints() = default;
    // A copy holds the same points; it stores the points added to it apart.
    C3DPoints(const C3DPoints& other) : points_(other.points_) {}
    C3DPoints& operator=(const C3DPoints& other);
    C3DPoints(C3DPoints&& other) noexcept { *this = std::move(other); }
    C3DPoints& operator=(C3DPoints&& other) noexcept;

    C3DPointPtr Add(const C3DPoint& p);
    C3DPointPtr Add(const C3DPointPtr& p); // absent object when p is null
    C3DPointPtr Item(long long vntIndexKey) const; // out of range outside 1..Count
    int32_t Count() const { return static_cast<int32_t>(points_.size()); }
    void Remove(long long vntIndexKey);

    // The same points in the opposite order.
    void Reverse();
    // Room for `count` points in all, so that adding up to that many allocates once.
    void Reserve(int32_t count);
    // The stored point itself, as Item gives it, for a caller that keeps no hold on it
    // (out of range outside 1..Count).
    const C3DPoint& At(long long vntIndexKey) const;
    C3DPoint& At(long long vntIndexKey);

    // NewEnum: iteration over the stored points in order.
    auto begin() const { return points_.begin(); }
    auto end() const { return points_.end(); }

private:
    // Room for points, each made in place as it is added.
    struct alignas(C3DPoint) Slot {
        unsigned char bytes[sizeof(C3DPoint)];
    };
    // Points are stored in blocks of many, each point's handle sharing its block's count: an
    // Add allocates only when a block is full.
    Slot* NewSlot();

    std::vector<C3DPointPtr> points_;
    std::shared_ptr<Slot[]> block_;
    size_t blockUsed_ = 0;
    size_t blockSize_ = 0;
    size_t nextBlock_ = 0; // the size of the next block, when Reserve has asked for one
};

using C3DPointsPtr = std::shared_ptr<C3DPoints>;

inline C3DPointsPtr NewPoints() { return std::make_shared<C3DPoints>(); }

namespace GlobalProcesses {
// Copies of the key points (Flag exactly 1, 3, 5 or 7), in list order.
C3DPointsPtr FilterPointsByFlag(const C3DPointsPtr& list);
} // namespace GlobalProcesses
