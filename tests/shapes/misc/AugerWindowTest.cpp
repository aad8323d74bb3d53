/*
 * Takes the auger window from typed text to drawn pieces. Each of the four types reads its own run
 * of boxes (0 to 3, 4 to 8, 9 to 11, 12 to 14); a press checks them in order and either reports
 * the first bad one or builds a CAuger, its label and its pieces. The tests then read the model,
 * the label, the message and the focus. For the layout, OutlineOf turns each piece into a closed
 * outline and Overlap compares them pair by pair, first for one growing flight and then for random
 * tapers.
 */
#include <array>
#include <random>

#include "display/CObjectDisplay.h"
#include "geometry/MathModule.h"
#include "shapes/misc/Misc.h"
#include "shapes/misc/model/CAuger.h"
#include "tests/support/ShapeWindowKit.h"

namespace {
class AugerWindow : public testsupport::ShapeWindowTest<frmAuger> {
protected:
    CAuger& Model() { return ModelOf<CAuger>(); }
};
using Outline = std::vector<std::pair<double, double>>;

// A developed turn's outline: the inner edge out, the outer edge back.
Outline OutlineOf(const CRuleSurf& piece) {
    // The outer edge is walked backwards so that the points run once round the piece. The closing
    // side, from the last point to the first, is not stored; readers reach it with (i + 1) % n.
    Outline o;
    for (const auto& p : *piece.List1) o.emplace_back(p->x, p->y);
    for (int i = piece.List2->Count(); i >= 1; --i) o.emplace_back(piece.List2->Item(i)->x, piece.List2->Item(i)->y);
    return o;
}

// Whether two closed outlines overlap: an edge of one crosses an edge of the other, or a corner
// of one lies inside the other. Outlines that only touch, within `tol`, do not.
bool Overlap(const Outline& a, const Outline& b, double tol) {
    auto cross = [](std::pair<double, double> o, std::pair<double, double> p, std::pair<double, double> q) {
        // Twice the signed area of triangle o, p, q: positive with q left of the line from o to p,
        // negative to its right.
        return (p.first - o.first) * (q.second - o.second) - (p.second - o.second) * (q.first - o.first);
    };
    auto side = [&](std::pair<double, double> o, std::pair<double, double> p, std::pair<double, double> q) {
        // Dividing by the edge's length makes the value a distance, so tol is a length in drawing
        // units; an edge of no length counts as touched.
        const double len = std::hypot(p.first - o.first, p.second - o.second);
        const double c = len > 0 ? cross(o, p, q) / len : 0;  // q's distance from the line o-p
        return c > tol ? 1 : c < -tol ? -1 : 0;
    };
    // Outlines apart by more than the tolerance cannot overlap.
    auto box = [](const Outline& o) {
        // Least x, greatest x, least y, greatest y, started inside out so that the first point
        // sets all four.
        std::array<double, 4> r{1e300, -1e300, 1e300, -1e300};
        for (const auto& [x, y] : o) r = {std::min(r[0], x), std::max(r[1], x), std::min(r[2], y), std::max(r[3], y)};
        return r;
    };
    const auto ba = box(a), bb = box(b);
    if (ba[1] < bb[0] - tol || bb[1] < ba[0] - tol || ba[3] < bb[2] - tol || bb[3] < ba[2] - tol) return false;
    const size_t na = a.size(), nb = b.size();
    for (size_t i = 0; i < na; ++i)
        for (size_t j = 0; j < nb; ++j) {
            const auto &p1 = a[i], &p2 = a[(i + 1) % na], &q1 = b[j], &q2 = b[(j + 1) % nb];
            const int d1 = side(p1, p2, q1), d2 = side(p1, p2, q2), d3 = side(q1, q2, p1), d4 = side(q1, q2, p2);
            // The ends of each edge must lie on opposite sides of the other. An end within tol
            // gives 0 and so a product of 0, which keeps touching edges and shared corners from
            // counting as a crossing.
            if (d1 * d2 < 0 && d3 * d4 < 0) return true;
        }
    // Strictly inside, by the crossings of a ray to +x; a corner on the other's edge does not count.
    auto inside = [&](std::pair<double, double> p, const Outline& poly) {
        bool in = false;
        for (size_t i = 0, n = poly.size(); i < n; ++i) {
            const auto &u = poly[i], &v = poly[(i + 1) % n];
            // Being near the line is not enough, as it runs on past the edge; the point must also
            // lie in the edge's own box, widened by tol.
            if (std::abs(side(u, v, p)) == 0 && std::min(u.first, v.first) - tol <= p.first &&
                p.first <= std::max(u.first, v.first) + tol && std::min(u.second, v.second) - tol <= p.second &&
                p.second <= std::max(u.second, v.second) + tol)
                return false;
            // One end must be above the ray and the other not. A corner at the ray's height is
            // thus judged by one rule for both its edges, and a level edge is skipped before the
            // division, whose divisor would be zero.
            if ((u.second > p.second) != (v.second > p.second) &&
                p.first < u.first + (p.second - u.second) * (v.first - u.first) / (v.second - u.second))
                in = !in;
        }
        return in;
    };
    // An outline wholly within the other crosses none of its edges, so corners are tried both
    // ways.
    for (const auto& p : a)
        if (inside(p, b)) return true;
    for (const auto& p : b)
        if (inside(p, a)) return true;
    return false;
}

} // namespace

TEST_F(AugerWindow, EveryTypeSetsItsFlightAndWritesItsLabel) {
    struct Case {
        int type;
        BoxTexts texts;
        // Values expected in the model. The diameter that is not typed comes from the flight
        // width: 200 - 2 x 100 = 0 inside for type 0, 100 + 2 x 50 = 200 outside for type 2. The
        // single plates take their pitch as length.
        double pitch, length, inside1, outside1, inside2, outside2;
        QStringList lines;  // between the comments and the thickness line
        int pieces;
    } cases[] = {
        // A flight width of half the diameter leaves no shaft.
        {0, {{0, "200"}, {1, "100"}, {2, "250"}, {3, "100"}}, 100, 250, 0, 200, 0, 200,
         {"Outside diameter = 200", "Pitch = 100", "Fight width = 100", "Length = 250"}, 3},
        {1, {{4, "400"}, {5, "200"}, {6, "250"}, {7, "1000"}, {8, "50"}}, 250, 1000, 300, 400, 100, 200,
         {"Outside diameter 1 = 400", "Outside diameter 2 = 200", "Pitch = 250", "Fight width = 50", "Length = 1000"}, 4},
        {1, {{4, "400"}, {5, "400"}, {6, "100"}, {7, "201"}, {8, "50"}}, 100, 201, 300, 400, 300, 400,
         {"Outside diameter 1 = 400", "Outside diameter 2 = 400", "Pitch = 100", "Fight width = 50", "Length = 201"}, 3},
        // Outside diameters 300 and 200: the width may be 100, whichever end is the larger.
        {1, {{4, "200"}, {5, "300"}, {6, "100"}, {7, "300"}, {8, "100"}}, 100, 300, 0, 200, 100, 300,
         {"Outside diameter 1 = 200", "Outside diameter 2 = 300", "Pitch = 100", "Fight width = 100", "Length = 300"}, 3},
        {2, {{9, "100"}, {10, "100"}, {11, "50"}}, 100, 100, 100, 200, 100, 200,
         {"Single plate type - based on ID", "Inside diameter = 100", "Pitch = 100", "Fight width = 50", "Length = Pitch"}, 1},
        {3, {{12, "200"}, {13, "100"}, {14, "50.0"}}, 100, 100, 100, 200, 100, 200,
         {"Single plate type - based on OD", "Outside diameter = 200", "Pitch = 100", "Fight width = 50.0", "Length = Pitch"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type + 1));
        Build(c.type, c.texts);
        EXPECT_EQ(boxes->Count(), 0) << LastMessage().toStdString();
        ASSERT_TRUE(window->ModelReady);
        EXPECT_EQ(Model().Dtype, c.type);
        EXPECT_DOUBLE_EQ(Model().Pitch, c.pitch);
        EXPECT_DOUBLE_EQ(Model().Length, c.length);
        EXPECT_DOUBLE_EQ(Model().InsideDia1, c.inside1);
        EXPECT_DOUBLE_EQ(Model().OutsideDia1, c.outside1);
        EXPECT_DOUBLE_EQ(Model().InsideDia2, c.inside2);
        EXPECT_DOUBLE_EQ(Model().OutsideDia2, c.outside2);
        const QStringList lines = Labels();
        // The other four are the two comments before these lines, and the thickness and pattern
        // lines after them.
        ASSERT_EQ(lines.size(), c.lines.size() + 4);
        EXPECT_EQ(lines.mid(2, c.lines.size()), c.lines);
        EXPECT_EQ(lines[lines.size() - 2], "Thickness = 0");
        EXPECT_TRUE(lines.last().startsWith("Auger  Full pattern  ")) << lines.last().toStdString();
        ASSERT_TRUE(window->Model->PatternSurfaceList);
        EXPECT_EQ(window->Model->PatternSurfaceList->Count(), c.pieces);
        EXPECT_TRUE(DrawsItsSurfaces());
    }
}

// Lower limits are strict: a length of 200 is refused at outside diameter 400, whose half is 200.
// The width of a tapered flight may reach half the smaller outside diameter. The turn limit is
// 32767 pitches: at pitch 2 that is 65534, so 65534.5 is too long.
TEST_F(AugerWindow, ChecksEachTypesBoxesInOrder) {
    const QString greater = Messages::MessageText(8), atMost = Messages::MessageText(13);
    struct Case {
        int type;
        BoxTexts texts;
        QString message;
        // The first box at fault in checking order. With a diameter of 0 in type 0 the width of 50
        // exceeds its limit as well, yet the diameter is the one reported.
        int focus;
    } cases[] = {
        {0, {{0, "0"}, {1, "100"}, {2, "250"}, {3, "50"}}, greater + "0", 0},
        {0, {{0, "200"}, {1, "-1"}, {2, "250"}, {3, "50"}}, greater + "0", 1},
        {0, {{0, "200"}, {1, "100"}, {2, "0"}, {3, "50"}}, greater + "0", 2},
        {0, {{0, "200"}, {1, "100"}, {2, "250"}, {3, "0"}}, greater + "0", 3},
        {0, {{0, "200"}, {1, "100"}, {2, "250"}, {3, "101"}}, atMost + "100", 3},
        // More whole turns than a 16-bit count holds.
        {0, {{0, "200"}, {1, "2"}, {2, "65534.5"}, {3, "50"}}, atMost + "65534", 2},
        {1, {{4, "0"}, {5, "200"}, {6, "100"}, {7, "300"}, {8, "50"}}, greater + "0", 4},
        {1, {{4, "400"}, {5, "0"}, {6, "100"}, {7, "300"}, {8, "50"}}, greater + "0", 5},
        {1, {{4, "400"}, {5, "200"}, {6, "0"}, {7, "300"}, {8, "50"}}, greater + "0", 6},
        // The length must exceed half of outside diameter 1.
        {1, {{4, "400"}, {5, "200"}, {6, "100"}, {7, "200"}, {8, "50"}}, greater + "200", 7},
        {1, {{4, "400"}, {5, "200"}, {6, "1"}, {7, "32768"}, {8, "50"}}, atMost + "32767", 7},
        {1, {{4, "400"}, {5, "200"}, {6, "100"}, {7, "300"}, {8, "0"}}, greater + "0", 8},
        {1, {{4, "300"}, {5, "200"}, {6, "100"}, {7, "300"}, {8, "101"}}, atMost + "100", 8},
        {1, {{4, "200"}, {5, "300"}, {6, "100"}, {7, "300"}, {8, "101"}}, atMost + "100", 8},
        {2, {{9, "0"}, {10, "100"}, {11, "50"}}, greater + "0", 9},
        {2, {{9, "100"}, {10, "0"}, {11, "50"}}, greater + "0", 10},
        {2, {{9, "100"}, {10, "100"}, {11, "0"}}, greater + "0", 11},
        {3, {{12, "0"}, {13, "100"}, {14, "50"}}, greater + "0", 12},
        {3, {{12, "200"}, {13, "0"}, {14, "50"}}, greater + "0", 13},
        {3, {{12, "200"}, {13, "100"}, {14, "0"}}, greater + "0", 14},
        {3, {{12, "200"}, {13, "100"}, {14, "120"}}, atMost + "100", 14},
    };
    for (const auto& c : cases) {
        Build(c.type, c.texts);
        EXPECT_TRUE(Refused(c.message, c.focus)) << "type " << c.type + 1 << ", box " << c.focus;
        ASSERT_EQ(window->LabelList->Count(), 2) << "only the comments";
    }
}

TEST_F(AugerWindow, TheRingStartsAtTheJoinAngleAndTheTurnsShowAsTheyAreBuilt) {
    Build(1, {{4, "400"}, {5, "200"}, {6, "250"}, {7, "1000"}, {8, "50"}});
    ASSERT_TRUE(window->ModelReady);
    Shot("AugerTaperedTurns");
    window->btnView_Click(0);
    Shot("AugerTaperedModel");
    // A thickness narrows the start of a tapered flight by half of it, whatever the side.
    window->PatternSettings->Thickness = 10;
    window->PatternSettings->InOutMean = 2;
    // Pressing the pattern view builds again, which brings the changed settings into the model.
    window->btnView_Click(9);
    ASSERT_TRUE(window->ModelReady);
    EXPECT_DOUBLE_EQ(Model().Thickness, 10);
    // The typed diameter reaches the model whole; the narrowing is done when the flight is
    // constructed.
    EXPECT_DOUBLE_EQ(Model().OutsideDia1, 400);
    window->Model->ConstructModel();
    const C3DPoint& start = *window->Model->ModelSurfaceList->Item(1)->List2->Item(1);
    // The radius falls 0.1 for each unit of length, so 5 along it takes 0.5 off 200.
    EXPECT_NEAR(std::hypot(start.x, start.y), 199.5, 1e-9);

    Build(2, {{9, "100"}, {10, "100"}, {11, "50"}});
    ASSERT_TRUE(window->ModelReady);
    EXPECT_EQ(window->Model->JoinAngle, 0);
    const C3DPoints& inner = *window->Display->Surfaces->Item(1)->List1;
    EXPECT_EQ(inner.Count(), 2 * window->PatternSettings->segs + 1);
    Shot("AugerRing");
}

TEST_F(AugerWindow, SizesWhoseDrawingCannotBeMappedAreRefusedWhenBuilt) {
    struct Case {
        const char* what;
        BoxTexts texts;
        QString start;
    } cases[] = {
        // A sliver of a turn a thousand billion across: a model a few units long, that far out.
        {"a sliver far out", {{0, "1e15"}, {1, "100"}, {2, "1e-300"}, {3, "1"}},
         "The item is too small to draw so far from the origin: its model measures "},
        {"all but nothing", {{0, "1e-300"}, {1, "1e15"}, {2, "1e-300"}, {3, "2.2250738585072014E-308"}},
         "The item is too small to draw: its "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(0, c.texts);
        // Build has already pressed the pattern view, 9, so its message is checked as it stands;
        // the model view, 0, is pressed here with the boxes cleared, so that the count of 1 covers
        // that press alone.
        for (int view : {9, 0}) {
            if (view != 9) {
                boxes->Clear();
                window->btnView_Click(view);
            }
            EXPECT_FALSE(window->ModelReady);
            ASSERT_EQ(boxes->Count(), 1);
            EXPECT_EQ(boxes->Last().title, "User Error");
            EXPECT_TRUE(boxes->Last().text.startsWith(c.start)) << boxes->Last().text.toStdString();
            EXPECT_EQ(Ink(), 0);
            EXPECT_EQ(window->ViewList->Count(), 0);
        }
    }
}

TEST_F(AugerWindow, AFlightWhosePatternWouldHoldMoreThanHalfAMillionPointsIsRefusedOnItsLength) {
    auto build = [&](int type, const BoxTexts& texts, int segs) {
        // Reopen comes first, so that the fold lines are set on the window that will build, and
        // the type is chosen before its boxes are filled.
        Reopen();
        window->PatternSettings->segs = segs;
        StepTo(type);
        Fill(texts);
        PressPattern();
    };
    // A turn has two edges of 2 x 12 + 1 = 25 points, 50 together, so 500000 points allow 10000
    // turns. At pitch 1 that is a length of 10000; at pitch 2.5 it is 25000, and the extra 0.5
    // typed starts turn 10001.
    const QString bound = ": the pattern of a flight holds at most 500000 points, and each turn at 12 fold lines takes 50.";
    // 32767 turns at 12 fold lines would hold 1638350 points; 10000 turns hold 500000.
    build(0, {{0, "200"}, {1, "1"}, {2, "32767"}, {3, "50"}}, 12);
    EXPECT_TRUE(Refused(Msg(13) + "10000" + bound, 2));
    // Part of a turn more is a turn more.
    build(1, {{4, "200"}, {5, "210"}, {6, "2.5"}, {7, "25000.5"}, {8, "50"}}, 12);
    EXPECT_TRUE(Refused(Msg(13) + "25000" + bound, 7));
    // Where the turns run out first, their limit is the one shown.
    build(0, {{0, "200"}, {1, "1"}, {2, "32768"}, {3, "50"}}, 1);
    // One fold line makes 6 points to a turn, so 32767 turns hold 196602, well within the point
    // limit.
    EXPECT_TRUE(Refused(Msg(13) + "32767", 2));

    // The length shown, typed, builds: its pattern holds the most points a flight may.
    build(0, {{0, "200"}, {1, "0.1"}, {2, "1000"}, {3, "50"}}, 12);
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    int points = 0;
    for (const auto& turn : *window->Model->PatternSurfaceList) points += turn->List1->Count() + turn->List2->Count();
    EXPECT_EQ(points, 500000);
}

TEST_F(AugerWindow, TheTurnsOfAFlightGrowingAlongItsLengthLieClearOfEachOther) {
    // 200 -> 400 over 1000 with pitch 250: the second turn started at x 10.2, inside the first,
    // which ends at 50.
    Build(1, {{4, "200"}, {5, "400"}, {6, "250"}, {7, "1000"}, {8, "50"}});
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    const CRuleSurfs& pieces = *window->Model->PatternSurfaceList;
    ASSERT_EQ(pieces.Count(), 4);
    // Pairs that are not neighbours are tried too, since a larger turn could reach past the one
    // beside it.
    for (int k = 1; k < pieces.Count(); ++k)
        for (int l = k + 1; l <= pieces.Count(); ++l)
            EXPECT_FALSE(Overlap(OutlineOf(*pieces.Item(k)), OutlineOf(*pieces.Item(l)), 1e-6)) << k << " and " << l;
    // Each turn is laid no further than it must: it touches the one before.
    for (int k = 1; k < pieces.Count(); ++k) {
        const Outline a = OutlineOf(*pieces.Item(k)), b = OutlineOf(*pieces.Item(k + 1));
        // For outlines that do not cross, the least distance is found at a corner of one of them,
        // so corners of b against sides of a and the reverse are enough.
        double nearest = 1e300;
        for (const auto& p : b)
            for (size_t i = 0; i < a.size(); ++i) {
                const auto &u = a[i], &v = a[(i + 1) % a.size()];
                const double dx = v.first - u.first, dy = v.second - u.second;
                // The share of the way along the side where the corner's perpendicular falls, held
                // to 0..1 so that the nearest point stays on the side.
                const double t = std::clamp(((p.first - u.first) * dx + (p.second - u.second) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
                nearest = std::min(nearest, std::hypot(u.first + t * dx - p.first, u.second + t * dy - p.second));
            }
        for (const auto& p : a)
            for (size_t i = 0; i < b.size(); ++i) {
                const auto &u = b[i], &v = b[(i + 1) % b.size()];
                const double dx = v.first - u.first, dy = v.second - u.second;
                const double t = std::clamp(((p.first - u.first) * dx + (p.second - u.second) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
                nearest = std::min(nearest, std::hypot(u.first + t * dx - p.first, u.second + t * dy - p.second));
            }
        EXPECT_LT(nearest, 1e-6) << "turns " << k << " and " << k + 1;
    }
}

TEST_F(AugerWindow, NoTwoTurnsOverlapForAnyTaperTheWindowTakes) {
    // A fixed seed repeats the same draws on each run with the same library. Adding or reordering
    // a draw shifts the sizes that follow.
    std::mt19937 random(4401);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    int accepted = 0, growing = 0;
    StepTo(1);
    for (int attempt = 0; attempt < 1000 && accepted < 520; ++attempt) {
        // One attempt in five has equal diameters, a flight without taper. The ranges below follow
        // the window's limits: width up to half the smaller diameter, length above half of the
        // first.
        const double od1 = uniform(40, 1000), od2 = attempt % 5 == 0 ? od1 : uniform(40, 1000);
        const double pitch = uniform(10, 600), width = uniform(1, std::min(od1, od2) / 2);
        const double length = uniform(od1 / 2 + 1, od1 / 2 + 8 * pitch);
        const int segs = 3 + int(random() % 22);
        auto text = [](double v) { return QString::number(v, 'g', 10); };
        window->PatternSettings->segs = segs;
        Fill({{4, text(od1)}, {5, text(od2)}, {6, text(pitch)}, {7, text(length)}, {8, text(width)}});
        PressPattern();
        if (!window->ModelReady) continue;
        ++accepted;
        growing += od2 > od1;
        const CRuleSurfs& pieces = *window->Model->PatternSurfaceList;
        std::vector<Outline> outlines;
        for (const auto& piece : pieces) outlines.push_back(OutlineOf(*piece));
        // The tolerance grows with the diameters and the number of turns, as rounding adds up
        // along the row.
        const double tol = 1e-9 * std::max(od1, od2) * pieces.Count();
        for (size_t k = 0; k < outlines.size(); ++k)
            for (size_t l = k + 1; l < outlines.size(); ++l)
                ASSERT_FALSE(Overlap(outlines[k], outlines[l], tol))
                    << "turns " << k + 1 << " and " << l + 1 << " of " << od1 << " -> " << od2 << ", pitch " << pitch
                    << ", length " << length << ", width " << width << ", " << segs << " fold lines";
    }
    // Without these totals a window that refused most sizes would pass unnoticed. Four attempts in
    // five draw both diameters from one range, so about two in five grow: near 208 of 520, above
    // the 150 asked.
    EXPECT_GE(accepted, 500);
    EXPECT_GE(growing, 150);
}
