#include "shapes/misc/model/CAuger.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "geometry/CTriangulation.h"
#include "geometry/GeometryError.h"
#include "geometry/MathModule.h"

using geometry::CheckedDiv;
using geometry::ToInt16;
using MathModule::PolarPoint;
using MathModule::TwoPi;

C3DPointsPtr CAuger::HelixPoints(double fraction, const C3DPoint& start, double radiusStep, int16_t steps,
                                 double radius, double pitch) {
    const double da = CheckedDiv(TwoPi, steps) * fraction;
    const double dr = CheckedDiv(radiusStep, steps) * fraction;
    const double dh = CheckedDiv(pitch, steps) * fraction;
    auto points = NewPoints();
    C3DPoint p = PolarPoint(start, 0.0, radius);
    p.Flag = PointFlag::Key;
    points->Add(p);
    double angle = 0.0, r = radius, h = 0.0;
    for (int32_t i = 2; i <= steps + 1; ++i) {
        angle += da;
        r += dr;
        h += dh;
        p = PolarPoint(start, angle, r);
        p.Z = start.Z + h;
        p.Flag = static_cast<int16_t>(i & 1);
        points->Add(p);
    }
    return points;
}

double CAuger::ExtentX(const C3DPoints& points) {
    double most = 0.0;
    double least = points.Item(1)->x;
    for (const auto& p : points) {
        if (p->x > most) most = p->x;
        if (p->x < least) least = p->x;
    }
    return most - least;
}

void CAuger::ConstructSurfaces() {
    double OR1 = OutsideDia1 / 2, IR1 = InsideDia1 / 2;
    const double OR2 = OutsideDia2 / 2, IR2 = InsideDia2 / 2;

    // The whole turns are a 16-bit count: beyond it the flight is an overflow, not wrapped.
    const double turns = CheckedDiv(Length, Pitch);
    const int16_t whole = ToInt16(std::trunc(geometry::CheckFinite(turns)));
    const double part = turns - whole;

    double outerStep = 0.0, innerStep = 0.0;
    if (Dtype == 1) {
        // The start radii are taken half a thickness in from the start face; the far end is not.
        const double halfT = Thickness / 2;
        OR1 -= (OR1 - OR2) * CheckedDiv(halfT, Length);
        IR1 -= (IR1 - IR2) * CheckedDiv(halfT, Length);
        outerStep = (OR2 - OR1) * CheckedDiv(Pitch, Length);
        innerStep = (IR2 - IR1) * CheckedDiv(Pitch, Length);
    }

    const int16_t steps = ToInt16(2LL * segs);
    auto turnsList = std::make_shared<CRuleSurfs>();
    C3DPoint S;
    double inner = IR1, outer = OR1;
    auto addTurn = [&](double fraction) {
        auto turn = std::make_shared<CRuleSurf>();
        turn->List1 = HelixPoints(fraction, S, innerStep, steps, inner, Pitch);
        turn->List2 = HelixPoints(fraction, S, outerStep, steps, outer, Pitch);
        turnsList->Add(turn);
    };
    for (int32_t k = 1; k <= whole; ++k) {
        addTurn(1.0);
        inner += innerStep;
        outer += outerStep;
        S.Z += Pitch;
    }
    if (part > 0 && part < 1) addTurn(part);

    RefuseHalfPattern();
    ModelSurfaceList = turnsList;
}

void CAuger::DevelopSurfaces() {
    PatternSurfaceList = std::make_shared<CRuleSurfs>();
    if (Dtype == 2 || Dtype == 3) {
        DevelopRing();
        return;
    }
    if (Dtype != 0 && Dtype != 1) return;
    ConstructModel();
    double X = 0.0;
    // The outlines of the turns laid so far, and the size the laying is measured against.
    std::vector<Outline> laid;
    double size = 0.0;
    for (const auto& turn : geometry::Deref(ModelSurfaceList)) {
        CTriangulation tri;
        tri.ModelSurface = turn;
        tri.BasePoint = std::make_shared<C3DPoint>(X, 0.0, 0.0);
        tri.DevelopSurface();
        CRuleSurf& piece = *tri.Pattern;
        // A turn laid from where the last one's outer edge ends touches it when the rings keep
        // their size or shrink; when they grow, each turn reaches further back than the last and
        // would lie over it. Such a turn is moved on along +x until, at every height, it stands
        // clear of the turns laid before it.
        Outline outline = OutlineOf(piece);
        size = std::max(size, outline.right - outline.left);
        double over = 0.0;
        for (const Outline& before : laid)
            if (before.right > outline.left) over = std::max(over, Overlap(before, outline));
        if (over > 1e-9 * size) {
            piece.Move(C3DPoint(X, 0.0, 0.0), C3DPoint(X + over, 0.0, 0.0));
            X += over;
            outline = OutlineOf(piece);
        }
        laid.push_back(std::move(outline));
        PatternSurfaceList->Add(tri.Pattern);
        // The next turn starts where this one's outer edge ends, with no gap.
        X += ExtentX(*piece.List2);
    }
}

CAuger::Outline CAuger::OutlineOf(const CRuleSurf& piece) {
    Outline o;
    const C3DPoints& inner = geometry::Deref(piece.List1);
    const C3DPoints& outer = geometry::Deref(piece.List2);
    for (int i = 1; i <= inner.Count(); ++i) o.points.emplace_back(inner.At(i).x, inner.At(i).y);
    for (int i = outer.Count(); i >= 1; --i) o.points.emplace_back(outer.At(i).x, outer.At(i).y);
    o.left = HUGE_VAL;
    o.right = -HUGE_VAL;
    for (const auto& [x, y] : o.points) {
        o.left = std::min(o.left, x);
        o.right = std::max(o.right, x);
    }
    return o;
}

namespace {

// The rightmost x (or leftmost) of an outline's edges at each of the ascending heights `ys`;
// none where no edge reaches it. A sweep keeps only the edges that span the height, so a turn
// of tens of thousands of points costs no more than sorting them.
std::vector<std::optional<double>> Envelope(const std::vector<std::pair<double, double>>& points,
                                            const std::vector<double>& ys, bool right) {
    const size_t n = points.size();
    std::vector<size_t> edges(n);
    for (size_t i = 0; i < n; ++i) edges[i] = i;
    auto lo = [&](size_t i) { return std::min(points[i].second, points[(i + 1) % n].second); };
    auto hi = [&](size_t i) { return std::max(points[i].second, points[(i + 1) % n].second); };
    std::sort(edges.begin(), edges.end(), [&](size_t l, size_t r) { return lo(l) < lo(r); });
    std::vector<std::optional<double>> result(ys.size());
    std::vector<size_t> active;
    size_t next = 0;
    for (size_t k = 0; k < ys.size(); ++k) {
        const double y = ys[k];
        while (next < n && lo(edges[next]) <= y) active.push_back(edges[next++]);
        std::optional<double>& best = result[k];
        for (size_t j = 0; j < active.size();) {
            const size_t i = active[j];
            if (hi(i) < y) {  // passed for good: the heights only rise
                active[j] = active.back();
                active.pop_back();
                continue;
            }
            ++j;
            const auto [px, py] = points[i];
            const auto [qx, qy] = points[(i + 1) % n];
            // A level edge reaches y at both its ends.
            const double at = py == qy ? qx : px + (y - py) * (qx - px) / (qy - py);
            for (double x : {py == qy ? px : at, at})
                if (!best || (right ? x > *best : x < *best)) best = x;
        }
    }
    return result;
}

} // namespace

double CAuger::Overlap(const Outline& a, const Outline& b) {
    // Between two heights at which either outline has a corner, each side of both is one
    // straight edge: the most b must move is found at a corner's height.
    std::vector<double> ys;
    ys.reserve(a.points.size() + b.points.size());
    for (const Outline* o : {&a, &b})
        for (const auto& p : o->points) ys.push_back(p.second);
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    const auto ra = Envelope(a.points, ys, true), lb = Envelope(b.points, ys, false);
    double over = 0.0;
    for (size_t k = 0; k < ys.size(); ++k)
        if (ra[k] && lb[k]) over = std::max(over, *ra[k] - *lb[k]);
    return over;
}

void CAuger::DevelopRing() {
    const double w = (OutsideDia1 - InsideDia1) / 2;
    double inner, outer;
    if (Dtype == 2) {
        // The inner circumference is one turn of the inner helix.
        inner = MathModule::Hypotenuse(MathModule::Pi * InsideDia1, Pitch) / TwoPi;
        outer = inner + w;
    } else {
        outer = MathModule::Hypotenuse(MathModule::Pi * OutsideDia1, Pitch) / TwoPi;
        inner = outer - w;
    }
    const int16_t points = ToInt16(2LL * segs + 1);
    const double step = CheckedDiv(TwoPi, 2.0 * segs);
    const C3DPoint centre;
    auto ring = std::make_shared<CRuleSurf>();
    ring->List1 = NewPoints();
    ring->List2 = NewPoints();
    double theta = JoinAngle;
    for (int32_t i = 1; i <= points; ++i) {
        C3DPoint a = PolarPoint(centre, theta, inner), b = PolarPoint(centre, theta, outer);
        a.Flag = b.Flag = static_cast<int16_t>(i & 1);
        ring->List1->Add(a);
        ring->List2->Add(b);
        theta += step;
    }
    ring->RefPoint = std::make_shared<C3DPoint>(centre);
    ring->RefPointDisplay = true;
    PatternSurfaceList->Add(ring);
}
