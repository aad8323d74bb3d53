// The tapered bend against independent facts: its bands are the development of one cone cut by
// alternating planes, neighbouring bands sharing their cut a kerf apart; each band develops its
// model piece exactly; the pieces meet joint to joint and the small end lies where a centre
// line of the bend radius ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "geometry/GeometryError.h"
#include "geometry/LapBits.h"
#include "geometry/MathModule.h"
#include "shapes/bends/model/CSegBendTapered.h"
#include "tests/support/Measure.h"

namespace {

using testsupport::Pi;
using testsupport::Distance;

struct Bend {
    int16_t pieces = 4;
    double angle = 90;  // degrees
    double R = 100, r = 50, radius = 200, kerf = 0;
    bool half = false;
    int32_t segs = 12;
};

CSegBendTapered Make(const Bend& b) {
    CSegBendTapered m;
    m.BendSegments = b.pieces;
    m.BendAngle = b.angle == 90 ? 1.570796326794895 : b.angle * Pi / 180;
    m.BigRad = b.R;
    m.SmallRad = b.r;
    m.BendRadius = b.radius;
    m.KerfSpacing = b.kerf;
    m.HalfPattern = b.half;
    m.segs = b.segs;
    return m;
}

std::string Name(const Bend& b) {
    return std::to_string(b.pieces) + " pieces, " + std::to_string(b.angle) + " degrees, kerf " + std::to_string(b.kerf) +
           (b.half ? ", half" : "");
}

const std::vector<Bend>& Cases() {
    static const std::vector<Bend> cases = {
        {},
        {2, 90, 100, 50, 100, 4},
        {3, 60, 100, 80, 150, 2.5},
        {5, 150, 300, 100, 300, 3},
        {6, 120, 100, 50, 200, 0, true},
        {4, 45, 100, 99, 120, 1, false, 7},
        {2, 170, 80, 20, 80, 2, true, 9},
    };
    return cases;
}

// With a kerf s every band's joint with the next is the next one's, moved s nearer the apex
// along the middle generator; the apex marks lie s, 2s, ... n s from the origin on that line.
TEST(TaperedBend, NeighbouringBandsShareTheirCutAKerfApart) {
    for (const Bend& b : Cases()) {
        SCOPED_TRACE(Name(b));
        CSegBendTapered m = Make(b);
        m.DevelopModel();
        EXPECT_FALSE(m.PatternSurface);
        EXPECT_FALSE(m.ModelSurface);
        ASSERT_EQ(m.PatternSurfaceList->Count(), b.pieces);
        const int count = b.half ? b.segs + 1 : 2 * b.segs + 1;
        const int mid = count / 2 + 1;
        const CRuleSurfPtr first = m.PatternSurfaceList->Item(1);
        const double theta = MathModule::PlanAngle(*first->List1->Item(mid), *first->List2->Item(mid));
        const double ux = std::cos(theta), uy = std::sin(theta);
        for (int i = 1; i <= b.pieces; ++i) {
            const CRuleSurfPtr band = m.PatternSurfaceList->Item(i);
            ASSERT_EQ(band->List1->Count(), count);
            ASSERT_TRUE(band->RefPoint);
            EXPECT_NEAR(band->RefPoint->x, -i * b.kerf * ux, 1e-9) << "apex mark " << i;
            EXPECT_NEAR(band->RefPoint->y, -i * b.kerf * uy, 1e-9) << "apex mark " << i;
            const double t = MathModule::PlanAngle(*band->List1->Item(mid), *band->List2->Item(mid));
            EXPECT_NEAR(std::remainder(t - theta, 2 * Pi), 0, 1e-9) << "the middle generators on one ray";
            if (i == b.pieces) break;
            const CRuleSurfPtr next = m.PatternSurfaceList->Item(i + 1);
            for (int k = 1; k <= count; ++k) {
                EXPECT_NEAR(next->List2->Item(k)->x - band->List1->Item(k)->x, -b.kerf * ux, 1e-9) << i << " " << k;
                EXPECT_NEAR(next->List2->Item(k)->y - band->List1->Item(k)->y, -b.kerf * uy, 1e-9) << i << " " << k;
            }
        }
    }
}

// Every band unrolls a piece of the one cone: each point at its true distance from the apex,
// measured from the band's apex mark, at the sector angle R / slant of its plan angle, and its
// generators those of the model's piece of the same number (an odd one turned half a turn).
TEST(TaperedBend, EachBandIsTheDevelopmentOfItsPiece) {
    for (const Bend& b : Cases()) {
        SCOPED_TRACE(Name(b));
        CSegBendTapered m = Make(b);
        m.DevelopModel();
        const double A = m.BendAngle, half = A / (2 * b.pieces - 2);
        const double L = (2 * b.pieces - 2) * std::tan(half) * b.radius;
        const double H = b.R * L / (b.R - b.r);
        const double slant = std::hypot(b.R, H);
        for (int i = 1; i <= b.pieces; ++i) {
            const CRuleSurfPtr band = m.PatternSurfaceList->Item(i), piece = m.ModelSurfaceList->Item(i);
            const C3DPoint mark = *band->RefPoint;
            std::vector<double> developed, built;
            for (int k = 1; k <= band->List1->Count(); ++k) {
                const double angle = (k - 1) * Pi / b.segs * b.R / slant;
                for (const auto& list : {band->List1, band->List2}) {
                    const C3DPoint& q = *list->Item(k);
                    const double a = std::atan2(q.y - mark.y, q.x - mark.x);
                    EXPECT_NEAR(std::remainder(a - angle, 2 * Pi), 0, 1e-9) << i << " " << k;
                    EXPECT_EQ(q.Flag, k % 2 ? PointFlag::Key : PointFlag::Plain);
                }
                developed.push_back(Distance(*band->List1->Item(k), *band->List2->Item(k)));
                built.push_back(Distance(*piece->List1->Item(k), *piece->List2->Item(k)));
            }
            if (i == 1) {
                for (const auto& q : *band->List2) EXPECT_NEAR(Distance(*q, mark), slant, 1e-12 * slant + 1e-9) << "the base circle";
            }
            if (i == b.pieces) {
                for (const auto& q : *band->List1) EXPECT_NEAR(Distance(*q, mark), b.r / b.R * slant, 1e-12 * slant + 1e-9) << "the small end";
            }
            if (!b.half) {
                // The ring without its closing generator, which repeats the seam.
                developed.pop_back();
                built.pop_back();
                std::sort(developed.begin(), developed.end());
                std::sort(built.begin(), built.end());
                for (size_t k = 0; k < built.size(); ++k) EXPECT_NEAR(developed[k], built[k], 1e-9) << "piece " << i;
            }
            for (double g : built) EXPECT_GT(g, 0) << "piece " << i;
        }
    }
}

struct V {
    double x, y, z;
};
V Sub(const C3DPoint& a, const C3DPoint& b) { return {a.x - b.x, a.y - b.y, a.Z - b.Z}; }
double Dot(V a, V b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V Cross(V a, V b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
V Unit(V a) {
    const double l = std::sqrt(Dot(a, a));
    return {a.x / l, a.y / l, a.z / l};
}

// With the seam at 0 each piece's joint curve is its neighbour's: every joint point of the next
// piece lies on this piece's joint plane and on its cone (found from its generators, wherever
// it was turned and moved). The points themselves are spaced about each piece's own axis.
TEST(TaperedBend, ThePiecesMeetJointToJoint) {
    for (const Bend& b : Cases()) {
        if (b.half) continue;
        SCOPED_TRACE(Name(b));
        CSegBendTapered m = Make(b);
        m.ConstructModel();
        ASSERT_EQ(m.ModelSurfaceList->Count(), b.pieces);
        const int n = 2 * b.segs + 1, quarter = b.segs / 2 + 1;
        for (int i = 1; i < b.pieces; ++i) {
            const CRuleSurfPtr piece = m.ModelSurfaceList->Item(i), next = m.ModelSurfaceList->Item(i + 1);
            const C3DPoint &p1 = *piece->List1->Item(1), &p2 = *piece->List1->Item(quarter), &p3 = *piece->List1->Item(b.segs + 1);
            const V normal = Unit(Cross(Sub(p2, p1), Sub(p3, p1)));
            // The axis (towards the apex): the mean of the generators' directions; the apex where two opposite
            // generators meet, in the plane they span.
            V axis{0, 0, 0};
            for (int k = 1; k < n; ++k) {
                const V g = Unit(Sub(*piece->List1->Item(k), *piece->List2->Item(k)));
                axis = {axis.x + g.x, axis.y + g.y, axis.z + g.z};
            }
            axis = Unit(axis);
            const C3DPoint &a1 = *piece->List2->Item(1), &a2 = *piece->List2->Item(b.segs + 1);
            const V g1 = Unit(Sub(*piece->List1->Item(1), a1)), g2 = Unit(Sub(*piece->List1->Item(b.segs + 1), a2));
            // a1 + s g1 = a2 + t g2, solved in the least-squares sense.
            const V w = Sub(a1, a2);
            const double B = Dot(g1, g2), d = Dot(g1, w), e = Dot(g2, w);
            const double s = (B * e - d) / (1 - B * B);
            const C3DPoint apex(a1.x + s * g1.x, a1.y + s * g1.y, a1.Z + s * g1.z, 0);
            const double half = std::acos(Dot(g1, axis));
            for (const auto& q : *next->List2) {
                EXPECT_NEAR(Dot(Sub(*q, p1), normal), 0, 1e-9) << "on joint plane " << i;
                const V toQ = Unit(Sub(*q, apex));
                EXPECT_NEAR(std::acos(std::min(1.0, -Dot(toQ, axis))), half, 1e-7) << "on cone " << i;
            }
        }
    }
}

// The first piece stands on the base circle at z = 0; the small end is a circle of the small
// radius about (-Rb (1 - cos A), 0, Rb sin A), square to the centre line there.
TEST(TaperedBend, TheEndsLieWhereTheCentreLineRunsFromAndTo) {
    for (const Bend& b : Cases()) {
        SCOPED_TRACE(Name(b));
        CSegBendTapered m = Make(b);
        m.ConstructModel();
        for (const auto& q : *m.ModelSurfaceList->Item(1)->List2) {
            EXPECT_NEAR(q->Z, 0, 1e-9);
            EXPECT_NEAR(std::hypot(q->x, q->y), b.R, 1e-9);
        }
        const double A = m.BendAngle;
        const C3DPoint centre(-b.radius * (1 - std::cos(A)), 0, b.radius * std::sin(A), 0);
        const double ax = -std::sin(A), az = std::cos(A);
        for (const auto& q : *m.ModelSurfaceList->Item(b.pieces)->List1) {
            EXPECT_NEAR(Distance(*q, centre), b.r, 1e-9);
            EXPECT_NEAR((q->x - centre.x) * ax + (q->Z - centre.Z) * az, 0, 1e-9) << "square to the centre line";
        }
    }
    CSegBendTapered right = Make({});
    right.ConstructModel();
    const C3DPoint& p = *right.ModelSurfaceList->Item(4)->List1->Item(1);
    EXPECT_NEAR(p.x, -200, 1e-9) << "a right-angle bend ends in the plane x = -Rb";
}

// The cone's lap warnings reach the bend, each once however many bands raise it.
TEST(TaperedBend, ThePiecesLapWarningsReachTheBendOnce) {
    CSegBendTapered m = Make({});
    m.JoinType = LapBits::Seam;
    m.LapSize = 10;
    m.DevelopModel();
    EXPECT_TRUE(m.TakeWarnings().empty());
    ASSERT_EQ(m.PatternSurfaceList->Item(1)->List1->Count(), 26) << "the seam lap";
    m.LapSize = 5000;
    m.DevelopModel();
    const auto warnings = m.TakeWarnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].MessageNumber, ModelMessage::TopLapTooLarge);
}

// A piece's two cuts stay apart on every accepted bend; at a bend radius of the base radius a
// taper pulls the joint planes inside the bend axis and the inner generators turn negative,
// which shows as a band whose middle generator points back at the apex.
TEST(TaperedBend, TheShortestGeneratorIsNotNegativeWhereTheBendIsWideEnough) {
    for (const Bend& b : Cases()) EXPECT_GT(Make(b).ShortestGenerator(), 0) << Name(b);
    Bend tight;
    tight.radius = 100;
    CSegBendTapered m = Make(tight);
    EXPECT_LT(m.ShortestGenerator(), 0);
    m.KerfSpacing = 1;
    m.DevelopModel();
    const int mid = 13;
    const auto& bands = *m.PatternSurfaceList;
    const double first = MathModule::PlanAngle(*bands.Item(1)->List1->Item(mid), *bands.Item(1)->List2->Item(mid));
    bool reversed = false;
    for (int i = 2; i <= 4; ++i) {
        const double t = MathModule::PlanAngle(*bands.Item(i)->List1->Item(mid), *bands.Item(i)->List2->Item(mid));
        reversed = reversed || std::abs(std::remainder(t - first, 2 * Pi)) > 1;
    }
    EXPECT_TRUE(reversed);
}

TEST(TaperedBend, OnePieceIsAnErrorThatLeavesNothing) {
    CSegBendTapered m = Make({1});
    EXPECT_THROW(m.DevelopModel(), geometry::GeometryError);
    EXPECT_FALSE(m.PatternSurfaceList);
    EXPECT_FALSE(m.ModelSurfaceList);
}

} // namespace
