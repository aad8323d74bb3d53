// The segmented bend against facts that do not come from its formulas: the patterns nest on
// each other at the kerf distance, the turned pieces meet without gap, the outlet lies where the
// bend's geometry puts it, the development keeps the surface's area, and the worked case.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/GeometryError.h"
#include "shapes/bends/model/CPipeToBend.h"
#include "shapes/bends/model/CSegBendParallel.h"
#include "shapes/bends/model/CSegBendTapered.h"
#include "tests/support/Measure.h"
#include "tests/support/ModelContract.h"

namespace {

using testsupport::Pi;

struct Bend {
    int16_t segments = 3;  // BendSegments: pieces - 1
    double angle = Pi / 2, bendRadius = 100, radius = 20, length1 = 30, length2 = 40, kerf = 2;
    double joinAngle = 0;
    int16_t layout = 1;    // Miscellaneous
    int32_t segs = 12;
    bool half = false;
    int16_t template_ = 0;
    double thickness = 0;
};

CSegBendParallel Make(const Bend& b) {
    CSegBendParallel m;
    m.BendSegments = b.segments;
    m.BendAngle = b.angle;
    m.BendRadius = b.bendRadius;
    m.BaseRad = b.radius;
    m.Length1 = b.length1;
    m.Length2 = b.length2;
    m.KerfSpacing = b.kerf;
    m.JoinAngle = b.joinAngle;
    m.Miscellaneous = b.layout;
    m.segs = b.segs;
    m.HalfPattern = b.half;
    m.TemplateType = b.template_;
    m.Thickness = b.thickness;
    return m;
}

std::vector<CRuleSurfPtr> Patterns(const Bend& b) {
    CSegBendParallel m = Make(b);
    m.DevelopModel();
    return modelcontract::PatternPieces(m);
}

std::vector<CRuleSurfPtr> Pieces(const Bend& b) {
    CSegBendParallel m = Make(b);
    m.ConstructModel();
    return modelcontract::ModelPieces(m);
}

using testsupport::Distance;

// The area of a pattern: its lower edge forward, its upper edge back.
double Area(const CRuleSurf& s) {
    std::vector<C3DPoint> ring;
    for (const auto& p : *s.List2) ring.push_back(*p);
    for (int i = s.List1->Count(); i >= 1; --i) ring.push_back(*s.List1->Item(i));
    double twice = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const C3DPoint& p = ring[i];
        const C3DPoint& q = ring[(i + 1) % ring.size()];
        twice += p.x * q.y - q.x * p.y;
    }
    return std::fabs(twice) / 2;
}

// The centre of a closed ring of points (the closing point left out).
C3DPoint Centre(const C3DPoints& ring) {
    C3DPoint c;
    const int n = ring.Count() - 1;
    for (int i = 1; i <= n; ++i) {
        c.x += ring.Item(i)->x / n;
        c.y += ring.Item(i)->y / n;
        c.Z += ring.Item(i)->Z / n;
    }
    return c;
}

} // namespace

TEST(SegBendParallel, TheWorkedCase) {
    const Bend b;  // 90 degrees, 4 pieces, R 20, Rb 100, L1 30, L2 40, kerf 2
    const auto patterns = Patterns(b);
    ASSERT_EQ(patterns.size(), 4u);
    const int n = 2 * b.segs + 1;

    // A full piece: its longest generator is on the outside of the bend, its shortest inside.
    double longest = 0, shortest = 1e300;
    for (int i = 1; i <= n; ++i) {
        const double h = patterns[1]->List1->Item(i)->y - patterns[1]->List2->Item(i)->y;
        longest = std::max(longest, h);
        shortest = std::min(shortest, h);
    }
    EXPECT_NEAR(longest, 64.31, 0.005);
    EXPECT_NEAR(shortest, 42.87, 0.005);
    EXPECT_NEAR((longest + shortest) / 4, 26.79, 0.005) << "d";

    // Each intermediate pattern is centred on its shift; the last ends level at shift + L2.
    for (int j : {1, 2}) {
        double mean = 0;
        for (int i = 1; i < n; ++i) mean += (patterns[j]->List1->Item(i)->y + patterns[j]->List2->Item(i)->y) / 2 / (n - 1);
        EXPECT_NEAR(mean, j * 55.59, 0.005) << "shift of pattern " << j;
    }
    for (const auto& p : *patterns[0]->List2) EXPECT_NEAR(p->y, -30, 1e-9);
    for (const auto& p : *patterns[3]->List1) EXPECT_NEAR(p->y, 206.77, 0.005);
    for (const auto& p : *patterns[3]->List1) EXPECT_NEAR(p->y, patterns[3]->List1->Item(1)->y, 1e-9);

    // The outlet points along -x: its end circle is centred at (-140, 0, 100) in the plane x = -140.
    const auto pieces = Pieces(b);
    ASSERT_EQ(pieces.size(), 4u);
    const C3DPoint c = Centre(*pieces[3]->List1);
    EXPECT_NEAR(c.x, -140, 1e-9);
    EXPECT_NEAR(c.y, 0, 1e-9);
    EXPECT_NEAR(c.Z, 100, 1e-9);
    for (const auto& p : *pieces[3]->List1) EXPECT_NEAR(p->x, -140, 1e-9);
}

// The outlet's end circle for any bend: centred at (-Rb(1 - cos A) - L2 sin A, 0,
// Rb sin A + L2 cos A), square to the outlet's direction (-sin A, 0, cos A), of the tube's radius.
TEST(SegBendParallel, TheOutletLeavesAlongTheBendAngle) {
    for (double degrees : {30.0, 90.0, 135.0, 250.0, 360.0}) {
        for (int16_t segments : {int16_t(2), int16_t(5)}) {
            Bend b;
            b.angle = degrees * Pi / 180;
            b.segments = segments;
            b.joinAngle = 0.4;
            SCOPED_TRACE(std::to_string(degrees) + " degrees, " + std::to_string(segments) + " joints");
            const auto pieces = Pieces(b);
            ASSERT_EQ(pieces.size(), size_t(segments + 1));
            const double A = b.angle;
            const C3DPoint expected(-b.bendRadius * (1 - std::cos(A)) - b.length2 * std::sin(A), 0,
                                    b.bendRadius * std::sin(A) + b.length2 * std::cos(A));
            const C3DPoints& end = *pieces.back()->List1;
            EXPECT_NEAR(Distance(Centre(end), expected), 0, 1e-9);
            for (const auto& p : end) {
                EXPECT_NEAR(-(p->x - expected.x) * std::sin(A) + (p->Z - expected.Z) * std::cos(A), 0, 1e-9);
                EXPECT_NEAR(Distance(*p, expected), b.radius, 1e-9);
            }
            // The inlet: the circle of radius R about (0, 0, -L1) in a level plane.
            for (const auto& p : *pieces.front()->List2) {
                EXPECT_NEAR(p->Z, -b.length1, 1e-9);
                EXPECT_NEAR(std::hypot(p->x, p->y), b.radius, 1e-9);
            }
        }
    }
}

// The turned lower cut of each piece lies on the upper cut of the piece before it: the same
// points, its seam half a turn round, so point i meets point i + segs of the other.
TEST(SegBendParallel, ThePiecesMeetWithoutGap) {
    for (int16_t segments : {int16_t(1), int16_t(3), int16_t(8)}) {
        Bend b;
        b.segments = segments;
        b.angle = 2.2;
        b.joinAngle = 0.3;
        b.segs = 8;
        SCOPED_TRACE(segments);
        const auto pieces = Pieces(b);
        ASSERT_EQ(pieces.size(), size_t(segments + 1));
        const int ring = 2 * b.segs;
        for (size_t k = 0; k + 1 < pieces.size(); ++k)
            for (int i = 1; i <= ring + 1; ++i) {
                const int j = (i - 1 + b.segs) % ring + 1;
                EXPECT_NEAR(Distance(*pieces[k + 1]->List2->Item(i), *pieces[k]->List1->Item(j)), 0, 1e-9)
                    << "piece " << k + 1 << " point " << i;
            }
    }
}

// In every layout, with any kerf, seam and half pattern: each pattern's lower edge is the upper
// edge of the pattern below it moved up by the kerf, point for point; the first lower edge is
// y = -L1 and the last upper edge y = shift + L2.
TEST(SegBendParallel, ThePatternsNestAtTheKerfDistance) {
    struct Case {
        int16_t segments, layout;
        double kerf, joinAngle;
        bool half;
        size_t patterns;
    } cases[] = {
        {3, 1, 2, 0, false, 4},   {7, 1, 0, 1.1, false, 8}, {5, 1, 3.5, 0.2, true, 6}, {1, 1, 2, 0, false, 2},
        {1, 2, 2, 0, false, 2},   {2, 2, 1, 0.5, false, 3}, {6, 2, 1, 0, true, 3},     {6, 0, 0, 0, false, 3},
    };
    for (const Case& c : cases) {
        Bend b;
        b.segments = c.segments;
        b.layout = c.layout;
        b.kerf = c.kerf;
        b.joinAngle = c.joinAngle;
        b.half = c.half;
        b.angle = 2.0;
        SCOPED_TRACE(std::to_string(c.segments) + " joints, layout " + std::to_string(c.layout));
        const auto patterns = Patterns(b);
        ASSERT_EQ(patterns.size(), c.patterns);
        const double a = b.angle / c.segments / 2;
        const double d = std::tan(a) * b.bendRadius;
        for (size_t j = 0; j + 1 < patterns.size(); ++j) {
            const C3DPoints& upper = *patterns[j]->List1;
            const C3DPoints& lower = *patterns[j + 1]->List2;
            ASSERT_EQ(upper.Count(), lower.Count());
            for (int i = 1; i <= upper.Count(); ++i) {
                EXPECT_NEAR(lower.Item(i)->x, upper.Item(i)->x, 1e-9);
                EXPECT_NEAR(lower.Item(i)->y, upper.Item(i)->y + c.kerf, 1e-9) << "pattern " << j + 1 << " point " << i;
            }
        }
        for (const auto& p : *patterns.front()->List2) EXPECT_NEAR(p->y, -b.length1, 1e-9);
        const double shift = double(patterns.size() - 1) * (2 * d + c.kerf);
        for (const auto& p : *patterns.back()->List1) EXPECT_NEAR(p->y, shift + b.length2, 1e-9);
        for (const auto& p : patterns) EXPECT_EQ(p->List1->Count(), c.half ? b.segs + 1 : 2 * b.segs + 1);
    }
}

// Development keeps area: with the cosine terms of the cuts cancelling round the tube, a full
// piece is 2*pi*rho*2d, the first 2*pi*rho*(d + L1) and the last 2*pi*rho*(d + L2), rho the
// development radius (R, or R + T/2 wrapped round the outside).
TEST(SegBendParallel, ThePatternsKeepTheSurfacesArea) {
    for (int16_t wraps : {int16_t(0), int16_t(1)}) {
        Bend b;
        b.segments = 4;
        b.template_ = wraps;
        b.thickness = 3;
        b.segs = 36;
        SCOPED_TRACE(wraps ? "wraps around OD" : "mean line");
        const double rho = b.radius + (wraps ? b.thickness / 2 : 0);
        const double d = std::tan(b.angle / b.segments / 2) * b.bendRadius;
        const auto patterns = Patterns(b);
        ASSERT_EQ(patterns.size(), 5u);
        EXPECT_NEAR(Area(*patterns.front()), 2 * Pi * rho * (d + b.length1), 1e-6);
        for (size_t j = 1; j + 1 < patterns.size(); ++j) EXPECT_NEAR(Area(*patterns[j]), 2 * Pi * rho * 2 * d, 1e-6);
        EXPECT_NEAR(Area(*patterns.back()), 2 * Pi * rho * (d + b.length2), 1e-6);
        // The girth: each pattern is as wide as the tube is round.
        for (const auto& p : patterns) EXPECT_NEAR(p->List1->Item(p->List1->Count())->x, 2 * Pi * rho, 1e-9);
    }
}

// The reduced layout develops the first piece, one intermediate and the last, with the last
// pattern's seam a whole turn from the first: it nests like every other pair. A bend of two
// pieces has no intermediate and develops the two it has.
TEST(SegBendParallel, TheReducedLayoutDevelopsThePiecesThatExist) {
    Bend b;
    b.layout = 2;
    b.segments = 5;
    b.length1 = b.length2 = 0;
    const auto reduced = Patterns(b);
    ASSERT_EQ(reduced.size(), 3u);
    b.layout = 1;
    const auto full = Patterns(b);
    ASSERT_EQ(full.size(), 6u);
    // The first and intermediate patterns are those of the full layout; the last is the full
    // layout's last piece cut on the other side, its seam on the first piece's side.
    for (int i = 1; i <= full[0]->List1->Count(); ++i) {
        EXPECT_NEAR(Distance(*reduced[0]->List1->Item(i), *full[0]->List1->Item(i)), 0, 1e-9);
        EXPECT_NEAR(Distance(*reduced[1]->List1->Item(i), *full[1]->List1->Item(i)), 0, 1e-9);
        EXPECT_NEAR(reduced[2]->List2->Item(i)->y - reduced[1]->List1->Item(i)->y, b.kerf, 1e-9);
    }
    // Both ends are half pieces: the first pattern's lower edge is the line y = 0.
    for (const auto& p : *reduced[0]->List2) EXPECT_NEAR(p->y, 0, 1e-9);

    b.segments = 1;
    for (int16_t layout : {int16_t(1), int16_t(2)}) {
        b.layout = layout;
        EXPECT_EQ(Patterns(b).size(), 2u) << "layout " << layout;
    }
}

// Seams: piece k's seam is at JoinAngle + k*pi about its own axis, from the outside of the bend.
TEST(SegBendParallel, SeamsAlternateBetweenTheOutsideAndTheInside) {
    Bend b;
    b.segments = 3;
    b.angle = 1e-7;  // almost straight, so every piece's frame is nearly the model's
    const auto pieces = Pieces(b);
    for (size_t k = 0; k < pieces.size(); ++k) {
        const C3DPoint& seam = *pieces[k]->List1->Item(1);
        EXPECT_NEAR(seam.x, k % 2 ? -b.radius : b.radius, 1e-3) << "piece " << k;
        EXPECT_NEAR(seam.y, 0, 1e-3);
    }
    // With a half pattern each piece covers the half that starts at its own seam.
    b.half = true;
    b.joinAngle = Pi / 2;
    const auto halves = Pieces(b);
    for (size_t k = 0; k < halves.size(); ++k)
        for (const auto& p : *halves[k]->List1) EXPECT_LE(k % 2 ? -p->x : p->x, 1e-3) << "piece " << k;
}

// The pipe-to-bend's use: ConstructModel alone, Length1, Length2 and JoinAngle left at 0.
TEST(SegBendParallel, AsThePipeToBendBuildsIt) {
    CSegBendParallel m;
    m.segs = 12;
    m.BendSegments = 12;
    m.BaseRad = 25;
    m.BendRadius = 150;
    m.BendAngle = 1.570796326794895;
    m.ConstructModel();
    ASSERT_TRUE(m.ModelSurfaceList);
    ASSERT_EQ(m.ModelSurfaceList->Count(), 13);
    const C3DPoint start = Centre(*m.ModelSurfaceList->Item(1)->List2);
    const C3DPoint end = Centre(*m.ModelSurfaceList->Item(13)->List1);
    EXPECT_NEAR(Distance(start, C3DPoint(0, 0, 0)), 0, 1e-9);
    EXPECT_NEAR(Distance(end, C3DPoint(-150, 0, 150)), 0, 1e-9);
    for (const auto& p : *m.ModelSurfaceList->Item(1)->List2) EXPECT_NEAR(p->Z, 0, 1e-9);
    for (const auto& p : *m.ModelSurfaceList->Item(13)->List1) EXPECT_NEAR(p->x, -150, 1e-9);
}

TEST(SegBendParallel, FewerThanTwoPiecesIsAnError) {
    for (int16_t segments : {int16_t(0), int16_t(-2)}) {
        Bend b;
        b.segments = segments;
        CSegBendParallel m = Make(b);
        EXPECT_THROW(m.ConstructModel(), geometry::GeometryError);
        EXPECT_THROW(m.DevelopModel(), geometry::GeometryError);
        EXPECT_TRUE(modelcontract::NoSurfaces(m));
    }
}

namespace {
void WorkedBend(CSegBendParallel& m) {
    m.BendSegments = 3;
    m.BendAngle = Pi / 2;
    m.BendRadius = 100;
    m.BaseRad = 20;
    m.Length1 = 30;
    m.Length2 = 40;
    m.KerfSpacing = 2;
    m.Miscellaneous = 1;
}
void ReducedBend(CSegBendParallel& m) {
    WorkedBend(m);
    m.BendSegments = 6;
    m.Miscellaneous = 2;
}
// The pipe to bend's worked case.
void PipeIntoBend(CPipeToBend& m) {
    m.BendCLRadius = 100;
    m.BendRadius = 50;
    m.PipeRadius = 30;
    m.PipeCLHeight = 120;
    m.PipeLength = 300;
}
} // namespace

using modelcontract::ModelContract;
INSTANTIATE_TEST_SUITE_P(Bends, ModelContract,
                         ::testing::Values(modelcontract::Of<CSegBendParallel>("SegBendParallel", WorkedBend, &CSegBendParallel::BaseRad),
                                           modelcontract::Of<CSegBendParallel>("SegBendParallelReduced", ReducedBend,
                                                                               &CSegBendParallel::BendRadius),
                                           modelcontract::Of<CPipeToBend>("PipeToBend", PipeIntoBend, &CPipeToBend::PipeRadius)),
                         modelcontract::CaseName);

namespace {
void ValidTaperedBend(CSegBendTapered& m) {
    m.BigRad = 100;
    m.SmallRad = 50;
    m.BendSegments = 4;
    m.BendAngle = Pi / 2;
    m.BendRadius = 200;
    // No kerf: a half pattern's kerf follows the middle generator of the half, so its bands
    // are not where the full pattern's first halves lie.
    m.KerfSpacing = 0;
}
} // namespace

INSTANTIATE_TEST_SUITE_P(TaperedBends, ModelContract,
                         ::testing::Values(modelcontract::Of<CSegBendTapered>("SegBendTapered", ValidTaperedBend,
                                                                              &CSegBendTapered::BigRad),
                                           modelcontract::Of<CSegBendTapered>("SegBendTaperedRadius", ValidTaperedBend,
                                                                              &CSegBendTapered::BendRadius)),
                         modelcontract::CaseName);
