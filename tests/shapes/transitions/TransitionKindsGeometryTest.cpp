// The transitions that the rectangle (radius) to round, rectangle to ellipse, rectangle to
// rectangle (folded) and oval to oval windows build from typed dimensions, checked against
// facts of the shapes themselves: each outline is the rounded rectangle the boxes describe, the
// pattern is the exact development of the surface (every side of a planar strip kept, so the
// developed edges are as long as the model's), and a centred level pattern of planar strips is
// mirror-symmetric.
#include <QApplication>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "geometry/MathModule.h"
#include "shapes/transitions/Transitions.h"
#include "shapes/transitions/model/CTransition.h"
#include "shell/services/CPatternSettings.h"
#include "tests/support/DevelopmentIsometry.h"
#include "tests/support/Environment.h"
#include "tests/support/Measure.h"
#include "tests/support/ShapeWindowKit.h"

namespace {

using MathModule::Pi;
using testsupport::ShapeVariant;

using testsupport::Distance;
C3DPoint Mid(const C3DPoint& a, const C3DPoint& b) { return C3DPoint((a.x + b.x) / 2, (a.y + b.y) / 2, (a.Z + b.Z) / 2); }

double EdgeLength(const C3DPoints& list) {
    double length = 0;
    for (int i = 1; i < list.Count(); ++i) length += Distance(*list.Item(i), *list.Item(i + 1));
    return length;
}

// A rounded rectangle about (cx, cy) at height cz: full lengths and corner semi-axes along X
// and Y, as the typed dimensions describe it.
struct Ring {
    double cx, cy, cz, lx, ly, r1, r2;
};

// The outline, from its seam round through +Y, is that ring with 4n + 2 points: the seam at
// the middle of the +X side, each corner arc's points on their quarter ellipse (a quarter
// circle its radius from its corner centre) at plan angles stepping pi/segs from the arc's
// quarter, the straight sides between the arcs at +-L/2, and the seam again.
::testing::AssertionResult OnRing(const C3DPoints& outline, const Ring& e, int segs) {
    const int n = segs / 2 + 1;
    if (outline.Count() != 4 * n + 2) return ::testing::AssertionFailure() << outline.Count() << " points";
    std::string wrong;
    auto expect = [&](bool ok, const std::string& what, int at) {
        if (!ok && wrong.size() < 400) wrong += " " + what + " at point " + std::to_string(at) + ";";
    };
    const C3DPoint seam(e.cx + e.lx / 2, e.cy, e.cz);
    expect(Distance(*outline.Item(1), seam) < 1e-9, "the seam", 1);
    expect(Distance(*outline.Item(4 * n + 2), seam) < 1e-9, "the seam", 4 * n + 2);
    const int sx[4] = {1, -1, -1, 1}, sy[4] = {1, 1, -1, -1};
    for (int k = 0; k < 4; ++k) {
        const double ccx = e.cx + sx[k] * (e.lx / 2 - e.r1), ccy = e.cy + sy[k] * (e.ly / 2 - e.r2);
        for (int i = 1; i <= n; ++i) {
            const int at = 1 + k * n + i;
            const C3DPoint& p = *outline.Item(at);
            expect(std::fabs(p.Z - e.cz) < 1e-9, "the level", at);
            const double dx = p.x - ccx, dy = p.y - ccy;
            if (e.r1 == 0 || e.r2 == 0) {
                expect(std::hypot(dx, dy) < 1e-9, "the sharp corner", at);
                continue;
            }
            if (e.r1 == e.r2) expect(std::fabs(std::hypot(dx, dy) - e.r1) < 1e-9, "the radius", at);
            else expect(std::fabs(dx * dx / (e.r1 * e.r1) + dy * dy / (e.r2 * e.r2) - 1) < 1e-9, "the ellipse", at);
            const double theta = k * Pi / 2 + (i - 1) * Pi / segs;
            expect(std::fabs(std::remainder(std::atan2(dy, dx) - theta, 2 * Pi)) < 1e-9, "the plan angle", at);
        }
    }
    // Side k (+Y, -X, -Y, +X) runs on its line from the end of arc k to the start of the next.
    auto onSide = [&](int k, const C3DPoint& p) {
        const double at[4] = {e.cy + e.ly / 2, e.cx - e.lx / 2, e.cy - e.ly / 2, e.cx + e.lx / 2};
        return std::fabs((k % 2 == 0 ? p.y : p.x) - at[k]) < 1e-9;
    };
    for (int k = 0; k < 4; ++k) {
        const int end = 1 + (k + 1) * n, next = k < 3 ? end + 1 : 2;
        expect(onSide(k, *outline.Item(end)) && onSide(k, *outline.Item(next)), "a straight side", end);
    }
    if (wrong.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << wrong;
}

// The developed points of model generator i (the pattern runs in reverse).
const C3DPoint& Developed(const C3DPointsPtr& list, int i) { return *list->Item(list->Count() + 1 - i); }

// Generator i of the pattern mirrors generator N + 1 - i about the line through the developed
// middles of the two -X sides (a point for a round or an ellipse).
::testing::AssertionResult MirrorSymmetric(const CRuleSurf& pattern, int n) {
    const auto &top = pattern.List1, &base = pattern.List2;
    const int N = top->Count();
    const C3DPoint a = Mid(Developed(top, 2 * n + 1), Developed(top, 2 * n + 2));
    const C3DPoint b = Mid(Developed(base, 2 * n + 1), Developed(base, 2 * n + 2));
    const double ux = (b.x - a.x) / Distance(a, b), uy = (b.y - a.y) / Distance(a, b);
    auto mirrored = [&](const C3DPoint& p) {
        const double t = (p.x - a.x) * ux + (p.y - a.y) * uy;
        return C3DPoint(2 * (a.x + t * ux) - p.x, 2 * (a.y + t * uy) - p.y, p.Z);
    };
    for (int i = 1; i <= N; ++i)
        for (const auto* list : {&top, &base})
            if (Distance(mirrored(Developed(*list, i)), Developed(*list, N + 1 - i)) > 1e-9)
                return ::testing::AssertionFailure() << "generator " << i << " does not mirror " << N + 1 - i;
    return ::testing::AssertionSuccess();
}

struct Case {
    const char* name;
    std::function<frmShape*()> open;
    ShapeVariant entry;
    double thickness = 0;
    int16_t side = 0;
    int32_t segs = 24;
    std::optional<Ring> top = std::nullopt, base = std::nullopt;  // none where an end is tilted
    bool planar = false;     // every strip planar: every side of the development kept
    bool symmetric = false;  // centred and level as well
};

template <typename W>
std::function<frmShape*()> Opens() {
    return [] { return static_cast<frmShape*>(CreateShapeWindow<W>()); };
}

const char* const RadRound = "Rectangle (Radius) to Round";
const char* const Ellipse = "Rectangle to Ellipse";
const char* const Folded = "Rectangle to Rectangle (folded)";
const char* const Ovals = "Oval to Oval";

const Case Cases[] = {
    {"radius to round", Opens<frmRectRound2>(), {RadRound, 0, {{0, "300"}, {1, "500"}, {2, "400"}, {3, "350"}, {10, "50"}}},
     0, 0, 24, Ring{0, 0, 350, 300, 300, 150, 150}, Ring{0, 0, 0, 500, 400, 50, 50}, true, true},
    // Inside the line the round grows by half the thickness, the lengths by the whole and the
    // corner radius by half.
    {"radius to round, inside", Opens<frmRectRound2>(),
     {RadRound, 0, {{0, "300"}, {1, "500"}, {2, "400"}, {3, "-350"}, {10, "50"}}}, 2, 1, 12,
     Ring{0, 0, -350, 302, 302, 151, 151}, Ring{0, 0, 0, 502, 402, 51, 51}, true, true},
    {"radius to round, offset", Opens<frmRectRound2>(),
     {RadRound, 1, {{4, "300"}, {5, "500"}, {6, "400"}, {7, "60"}, {8, "-40"}, {9, "350"}, {11, "120"}}}, 0, 0, 36,
     Ring{60, 40, 350, 300, 300, 150, 150}, Ring{0, 0, 0, 500, 400, 120, 120}, true},
    {"radius to round, tilted", Opens<frmRectRound2>(), testsupport::VariantOf(RadRound, 1)},
    {"sharp rectangle to ellipse", Opens<frmRectEllipse>(),
     {Ellipse, 0, {{0, "400"}, {12, "250"}, {1, "500"}, {2, "400"}, {3, "350"}, {10, "0"}}}, 0, 0, 24,
     Ring{0, 0, 350, 400, 250, 200, 125}, Ring{0, 0, 0, 500, 400, 0, 0}, true, true},
    {"rounded rectangle to ellipse", Opens<frmRectEllipse>(), testsupport::VariantOf(Ellipse, 0), 0, 0, 48,
     Ring{0, 0, 350, 400, 250, 200, 125}, Ring{0, 0, 0, 500, 400, 50, 50}},
    {"ellipse offset, long along Y", Opens<frmRectEllipse>(),
     {Ellipse, 1, {{4, "200"}, {13, "450"}, {5, "500"}, {6, "400"}, {7, "-30"}, {8, "25"}, {9, "300"}, {11, "80"}}},
     2, 2, 12, Ring{-30, -25, 300, 198, 448, 99, 224}, Ring{0, 0, 0, 498, 398, 79, 79}},
    {"ellipse tilted", Opens<frmRectEllipse>(), testsupport::VariantOf(Ellipse, 1)},
    {"folded", Opens<frmRectToRectRad>(), testsupport::VariantOf(Folded, 0), 0, 0, 24,
     Ring{0, 0, 300, 300, 200, 40, 40}, Ring{0, 0, 0, 500, 400, 60, 60}, true, true},
    // The top's seam lies at the middle of its own +X side.
    {"folded, offset", Opens<frmRectToRectRad>(), testsupport::VariantOf(Folded, 1), 0, 0, 24,
     Ring{60, -40, 300, 300, 200, 40, 40}, Ring{0, 0, 0, 500, 400, 60, 60}, true},
    {"folded, offset, outside", Opens<frmRectToRectRad>(), testsupport::VariantOf(Folded, 1), 4, 2, 72,
     Ring{60, -40, 300, 296, 196, 38, 38}, Ring{0, 0, 0, 496, 396, 58, 58}, true},
    {"oval to oval", Opens<frmOvalToOval>(), testsupport::VariantOf(Ovals, 0), 0, 0, 24,
     Ring{0, 0, 250, 400, 200, 100, 100}, Ring{0, 0, 0, 500, 300, 150, 150}, true, true},
    {"round to oval", Opens<frmOvalToOval>(), {Ovals, 0, {{0, "300"}, {1, "300"}, {2, "400"}, {3, "100"}, {10, "200"}}},
     0, 0, 12, Ring{0, 0, 200, 400, 100, 50, 50}, Ring{0, 0, 0, 300, 300, 150, 150}, true, true},
    {"oval offset", Opens<frmOvalToOval>(), testsupport::VariantOf(Ovals, 1), 2, 1, 36,
     Ring{20, -15, 250, 402, 202, 101, 101}, Ring{0, 0, 0, 502, 302, 151, 151}, true},
};

class TransitionKind : public ::testing::TestWithParam<Case> {
protected:
    testsupport::Environment env;
};

} // namespace

TEST_P(TransitionKind, OutlinesAndPatternAreTheShapes) {
    const Case& c = GetParam();
    std::unique_ptr<frmShape> window(c.open());
    window->SetCategory(QString::fromLatin1(c.entry.key));
    window->resize(1100, 760);
    window->show();
    QApplication::processEvents();
    window->PatternSettings->Thickness = c.thickness;
    window->PatternSettings->InOutMean = c.side;
    window->PatternSettings->segs = c.segs;
    testsupport::BuildVariant(*window, c.entry);
    ASSERT_TRUE(window->ModelReady) << (env.boxes->Count() ? env.boxes->Last().text.toStdString() : "");
    auto& m = testsupport::ModelOf<CTransition>(*window);
    m.DevelopModel();
    const CRuleSurf &model = *m.ModelSurface, &pattern = *m.PatternSurface;

    if (c.top) {
        EXPECT_TRUE(OnRing(*model.List1, *c.top, c.segs)) << "the top";
    }
    if (c.base) {
        EXPECT_TRUE(OnRing(*model.List2, *c.base, c.segs)) << "the base";
    }
    // Every generator, top chord and diagonal is kept; each planar strip's base chord too.
    EXPECT_TRUE(testsupport::IsExactDevelopment(model, pattern, {.everyStripPlanar = c.planar}));
    if (c.planar) {
        EXPECT_NEAR(EdgeLength(*pattern.List1), EdgeLength(*model.List1), 1e-9);
        EXPECT_NEAR(EdgeLength(*pattern.List2), EdgeLength(*model.List2), 1e-9);
    }
    if (c.symmetric) {
        EXPECT_TRUE(MirrorSymmetric(pattern, c.segs / 2 + 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, TransitionKind, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });
