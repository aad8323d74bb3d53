// The oval segmented bend against facts that do not come from its formulas: the patterns nest
// on each other at the kerf distance, the turned pieces meet without gap, the outlet lies where
// the bend's geometry puts it, each pattern keeps its piece's generators and area, a round
// section keeps its empty flats, and the join angle changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/GeometryError.h"
#include "geometry/LapBits.h"
#include "shapes/bends/model/CSegBendParallelOval.h"
// The contract's tests are defined by the round bend's file; this one instantiates them.
#include "tests/support/Measure.h"
#include "tests/support/ModelContract.h"

namespace {

using testsupport::Pi;

struct Bend {
    int16_t segments = 3;  // BendSegments: pieces - 1
    double angle = Pi / 2, bendRadius = 100, radius = 20, flats = 60, length1 = 30, length2 = 40, kerf = 2;
    int16_t layout = 1;    // Miscellaneous
    int32_t segs = 12;
    double joinAngle = 0;
    bool half = false;
};

CSegBendParallelOval Make(const Bend& b) {
    CSegBendParallelOval m;
    m.BendSegments = b.segments;
    m.BendAngle = b.angle;
    m.BendRadius = b.bendRadius;
    m.BaseRad = b.radius;
    m.OvalCenterDistance = b.flats;
    m.Length1 = b.length1;
    m.Length2 = b.length2;
    m.KerfSpacing = b.kerf;
    m.Miscellaneous = b.layout;
    m.segs = b.segs;
    m.JoinAngle = b.joinAngle;
    m.HalfPattern = b.half;
    return m;
}

std::vector<CRuleSurfPtr> Patterns(const Bend& b) {
    CSegBendParallelOval m = Make(b);
    m.DevelopModel();
    return modelcontract::PatternPieces(m);
}

std::vector<CRuleSurfPtr> Pieces(const Bend& b) {
    CSegBendParallelOval m = Make(b);
    m.ConstructModel();
    return modelcontract::ModelPieces(m);
}

using testsupport::Distance;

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

// The generator lengths of a surface, the closing one left out, in order of size.
std::vector<double> SortedLengths(const CRuleSurf& s) {
    std::vector<double> lengths;
    for (int i = 1; i < s.List1->Count(); ++i) lengths.push_back(Distance(*s.List1->Item(i), *s.List2->Item(i)));
    std::sort(lengths.begin(), lengths.end());
    return lengths;
}

const std::vector<Bend>& Bends() {
    static const std::vector<Bend> bends = {
        {},
        {.segments = 5, .angle = Pi * 2 / 3, .kerf = 0},
        {.segments = 1, .angle = Pi / 3, .radius = 30, .flats = 0},
        {.segments = 4, .bendRadius = 20, .length1 = 0, .length2 = 0},  // the bend radius at R
        {.segments = 6, .angle = 2 * Pi * 0.99, .bendRadius = 300, .radius = 25, .flats = 100, .kerf = 7},
    };
    return bends;
}

} // namespace

// Pattern j + 1's lower edge is pattern j's upper edge a kerf higher, at every girth position.
TEST(SegBendOval, ThePatternsNestAtTheKerf) {
    for (const Bend& b : Bends()) {
        for (int16_t layout : {1, 2}) {
            Bend c = b;
            c.layout = layout;
            const auto patterns = Patterns(c);
            const size_t expected = layout == 1 ? size_t(b.segments) + 1 : std::min<size_t>(3, size_t(b.segments) + 1);
            ASSERT_EQ(patterns.size(), expected) << b.segments << " " << layout;
            for (size_t j = 0; j + 1 < patterns.size(); ++j) {
                const CRuleSurf &lo = *patterns[j], &hi = *patterns[j + 1];
                ASSERT_EQ(lo.List1->Count(), 2 * c.segs + 3);
                ASSERT_EQ(hi.List2->Count(), lo.List1->Count());
                for (int i = 1; i <= lo.List1->Count(); ++i) {
                    EXPECT_NEAR(hi.List2->Item(i)->x, lo.List1->Item(i)->x, 1e-9) << j << " " << i;
                    EXPECT_NEAR(hi.List2->Item(i)->y, lo.List1->Item(i)->y + c.kerf, 1e-9) << j << " " << i;
                }
            }
            // The first pattern starts on its level end, the last ends on its own.
            for (const auto& p : *patterns.front()->List2) EXPECT_NEAR(p->y, -c.length1, 1e-9);
            const double top = patterns.back()->List1->Item(1)->y;
            for (const auto& p : *patterns.back()->List1) EXPECT_NEAR(p->y, top, 1e-9);
        }
    }
}

// Each piece's lower joint lies on the upper joint of the piece before it, point for point.
TEST(SegBendOval, ThePiecesMeetWithoutGap) {
    for (const Bend& b : Bends()) {
        const auto pieces = Pieces(b);
        ASSERT_EQ(pieces.size(), size_t(b.segments) + 1);
        for (size_t k = 1; k < pieces.size(); ++k)
            for (int i = 1; i <= pieces[k]->List2->Count(); ++i)
                EXPECT_NEAR(Distance(*pieces[k]->List2->Item(i), *pieces[k - 1]->List1->Item(i)), 0, 1e-9) << k << " " << i;
    }
}

// The outlet leaves in the direction (-sin A, 0, cos A) from the end of the bend's centre-line
// arc, its end square to that direction Length2 on; the inlet's end is level at -Length1.
TEST(SegBendOval, TheOutletIsPlacedWhereTheBendEnds) {
    for (const Bend& b : Bends()) {
        const auto pieces = Pieces(b);
        const double A = b.angle, Rb = b.bendRadius;
        const double ex = -Rb + Rb * std::cos(A), ez = Rb * std::sin(A);  // the arc's end
        const double ux = -std::sin(A), uz = std::cos(A);
        const CRuleSurf& last = *pieces.back();
        for (int i = 1; i <= last.List1->Count(); ++i) {
            const C3DPoint& p = *last.List1->Item(i);
            EXPECT_NEAR((p.x - ex) * ux + (p.Z - ez) * uz, b.length2, 1e-9) << i;
            // Across the outlet the section is the inlet's.
            const C3DPoint& q = *pieces.front()->List2->Item(i);
            const double across = (p.x - ex) * uz - (p.Z - ez) * ux;
            EXPECT_NEAR(std::hypot(across, p.y), std::hypot(q.x, q.y), 1e-9) << i;
            EXPECT_NEAR(q.Z, -b.length1, 1e-9);
        }
    }
    // The worked case: 90 degrees, the outlet's end centred at (-Rb - L2, 0, Rb).
    const Bend b;
    const CRuleSurfPtr outlet = Pieces(b).back();
    const CRuleSurf& last = *outlet;
    double cx = 0, cz = 0;
    const int n = last.List1->Count() - 1;
    for (int i = 1; i <= n; ++i) cx += last.List1->Item(i)->x / n, cz += last.List1->Item(i)->Z / n;
    EXPECT_NEAR(cx, -140, 1e-9);
    EXPECT_NEAR(cz, 100, 1e-9);
}

// Every pattern keeps its piece's generators (whichever seam it is developed from) and the
// lateral area of the piece: the girth times the mean length on the axis.
TEST(SegBendOval, EachPatternKeepsItsPiecesGeneratorsAndArea) {
    for (const Bend& b : Bends()) {
        const auto pieces = Pieces(b);
        const auto patterns = Patterns(b);
        ASSERT_EQ(patterns.size(), pieces.size());
        const double d = std::tan(b.angle / b.segments / 2) * b.bendRadius;
        const double girth = 2 * Pi * b.radius + 2 * b.flats;
        for (size_t k = 0; k < pieces.size(); ++k) {
            const auto inModel = SortedLengths(*pieces[k]), inPattern = SortedLengths(*patterns[k]);
            ASSERT_EQ(inModel.size(), inPattern.size());
            for (size_t i = 0; i < inModel.size(); ++i) EXPECT_NEAR(inPattern[i], inModel[i], 1e-9) << k << " " << i;
            const double axis = (k == 0 ? b.length1 + d : 0) + (k + 1 == pieces.size() ? b.length2 + d : 0) +
                                (k > 0 && k + 1 < pieces.size() ? 2 * d : 0);
            EXPECT_NEAR(Area(*patterns[k]), girth * axis, 1e-6) << k;
            EXPECT_NEAR(patterns[k]->List1->Item(patterns[k]->List1->Count())->x, girth, 1e-9);
        }
    }
}

// Pattern j is laid at j (2d + kerf) and developed from its seam at j pi: a full piece's
// generators are centred on that offset, and its seam generator is the outer wall's for even j,
// the inner wall's for odd j.
TEST(SegBendOval, FullPiecesLieAtTheirOffsetsWithAlternateSeams) {
    Bend b;
    b.segments = 4;
    const auto patterns = Patterns(b);
    ASSERT_EQ(patterns.size(), 5u);
    const double a = b.angle / 8, d = std::tan(a) * b.bendRadius, s = 2 * d + b.kerf;
    for (int j = 1; j <= 3; ++j) {
        const CRuleSurf& p = *patterns[size_t(j)];
        for (int i = 1; i <= p.List1->Count(); ++i)
            EXPECT_NEAR((p.List1->Item(i)->y + p.List2->Item(i)->y) / 2, j * s, 1e-9) << j << " " << i;
        const double seam = p.List1->Item(1)->y - p.List2->Item(1)->y;
        const double wall = j % 2 ? b.bendRadius - b.radius : b.bendRadius + b.radius;
        EXPECT_NEAR(seam, 2 * std::tan(a) * wall, 1e-9) << j;
    }
    // The reduced layout: the first, one full piece, and the last at 2s, seamed at 2 pi.
    b.layout = 2;
    const auto reduced = Patterns(b);
    ASSERT_EQ(reduced.size(), 3u);
    for (int i = 1; i <= reduced[2]->List1->Count(); ++i) {
        EXPECT_NEAR(reduced[2]->List1->Item(i)->y, 2 * s + b.length2, 1e-9);
        EXPECT_NEAR(reduced[2]->List2->Item(i)->y, patterns[4]->List2->Item(i)->y - 2 * s, 1e-9) << i;
    }
}

// With no flats the section is round: each flat is two generators at one girth position.
TEST(SegBendOval, ARoundSectionKeepsTwoCoincidentGeneratorsAtEachFlat) {
    Bend b;
    b.flats = 0;
    for (const auto& p : Patterns(b)) {
        const int n = p->List1->Count();
        ASSERT_EQ(n, 2 * b.segs + 3);
        for (int i : {b.segs + 1, 2 * b.segs + 2}) {
            EXPECT_NEAR(Distance(*p->List1->Item(i), *p->List1->Item(i + 1)), 0, 1e-12) << i;
            EXPECT_NEAR(Distance(*p->List2->Item(i), *p->List2->Item(i + 1)), 0, 1e-12) << i;
        }
        EXPECT_NEAR(p->List1->Item(n)->x, 2 * Pi * b.radius, 1e-9);
    }
    for (const auto& piece : Pieces(b))
        EXPECT_NEAR(Distance(*piece->List1->Item(b.segs + 1), *piece->List1->Item(b.segs + 2)), 0, 1e-12);
}

// Neither a join angle nor a half-pattern request changes the pieces or the patterns.
TEST(SegBendOval, TheJoinAngleAndAHalfPatternRequestChangeNothing) {
    const Bend plain;
    Bend asked = plain;
    asked.joinAngle = 0.7;
    asked.half = true;
    const auto a = Patterns(plain), b = Patterns(asked);
    ASSERT_EQ(a.size(), b.size());
    for (size_t k = 0; k < a.size(); ++k)
        EXPECT_TRUE(modelcontract::SameEdges(modelcontract::Snapshot(a[k]), modelcontract::Snapshot(b[k]))) << k;
    const auto p = Pieces(plain), q = Pieces(asked);
    ASSERT_EQ(p.size(), q.size());
    for (size_t k = 0; k < p.size(); ++k)
        EXPECT_TRUE(modelcontract::SameEdges(modelcontract::Snapshot(p[k]), modelcontract::Snapshot(q[k]))) << k;
    // Every piece starts at plan angle 0: on the outer wall's end of the +y half circle.
    for (const auto& piece : q) EXPECT_NEAR(piece->List2->Item(1)->y, plain.flats / 2, 1e-9);
}

TEST(SegBendOval, FewerThanTwoPiecesIsAnError) {
    Bend b;
    b.segments = 0;
    CSegBendParallelOval m = Make(b);
    EXPECT_THROW(m.ConstructModel(), geometry::GeometryError);
    EXPECT_THROW(m.DevelopModel(), geometry::GeometryError);
    EXPECT_TRUE(modelcontract::NoSurfaces(m));
}

namespace {
void WorkedOval(CSegBendParallelOval& m) { m = Make(Bend{}); }
void ReducedOval(CSegBendParallelOval& m) {
    Bend b;
    b.segments = 5;
    b.layout = 2;
    m = Make(b);
}
} // namespace

using modelcontract::ModelContract;
// Its pieces cannot be halved: it develops them whole whatever it is asked.
INSTANTIATE_TEST_SUITE_P(OvalBends, ModelContract,
                         ::testing::Values(modelcontract::Of<CSegBendParallelOval>("SegBendOval", WorkedOval, &CSegBendParallelOval::BaseRad, {.half = modelcontract::HalfPatternRule::Ignored}),
                                           modelcontract::Of<CSegBendParallelOval>("SegBendOvalReduced", ReducedOval, &CSegBendParallelOval::OvalCenterDistance, {.half = modelcontract::HalfPatternRule::Ignored})),
                         modelcontract::CaseName);
