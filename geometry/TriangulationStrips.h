#pragma once
// The arithmetic of the development by triangles, on points however they are stored: the
// generators of a ruled surface laid flat one strip after another, from the first generator
// to the last (CTriangulation hands them out in reverse). Shared by the development and the
// benchmark that measures it against flat arrays.
#include <cstdint>

#include "C3DPoint.h"
#include "MathModule.h"

namespace geometry {

// Generator i (1 to n) joins a(i) and b(i). Its image, the points laid for its two ends, each
// with the flag of the point it develops, goes to lay(end1, end2), generator by generator; the
// first generator starts at `start`.
template <typename A, typename B, typename Lay>
void LayStrips(int32_t n, const A& a, const B& b, const C3DPoint& start, const Lay& lay) {
    using namespace MathModule;
    // The running point starts as a copy: the caller's base point is never moved.
    C3DPoint p = start;
    double theta = 0.0;
    for (int32_t i = 1; i <= n; ++i) {
        const C3DPoint& A_ = a(i);
        const C3DPoint& B_ = b(i);
        double ab = Distance3D(A_, B_);
        if (i < n) {
            const C3DPoint& C_ = a(i + 1);
            const C3DPoint& D_ = b(i + 1);
            double ac = Distance3D(A_, C_);
            double bd = Distance3D(B_, D_);
            double ad = Distance3D(A_, D_);
            double bc = Distance3D(B_, C_);
            const double h = TriangleAngle(bc, ac, ab);
            const double k = TriangleAngle(bd, ab, ad);
            const C3DPoint pb = PolarPoint(p, theta, ab);
            const C3DPoint pc = PolarPoint(p, theta - h, ac);
            const C3DPoint pd = PolarPoint(p, theta - k, ad);
            theta = PlanAngle(pc, pd);
            lay(C3DPoint(p.x, p.y, p.Z, A_.Flag), C3DPoint(pb.x, pb.y, pb.Z, B_.Flag));
            p = pc;
        } else {
            // The strip back to the first generator would be discarded, so only the last
            // generator itself is laid; a length below 1e-8 still counts as 0.
            const float f = static_cast<float>(ab);
            if (f > -1e-8f && f < 1e-8f) ab = 0.0;
            const C3DPoint pb = PolarPoint(p, theta, ab);
            lay(C3DPoint(p.x, p.y, p.Z, A_.Flag), C3DPoint(pb.x, pb.y, pb.Z, B_.Flag));
        }
    }
}

} // namespace geometry
