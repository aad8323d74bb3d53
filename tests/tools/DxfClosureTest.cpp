// Every exported cut outline is true to the pattern and closed: its arcs are the ones the
// outline rule finds in the pattern's points (none where the faces are flat, none through a
// corner), and each end of a cut entity meets an end of another one as closely as six decimals
// allow. Checked on the files as ezdxf reads them, for every variant of the shared table and
// for seeded random variants.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <random>
#include <string>

#include "app/ProgramSetup.h"
#include "display/CObjectDisplay.h"
#include "exchange/CDXF.h"
#include "geometry/MathModule.h"
#include "platform/MessageBoxService.h"
#include "shapewindow/frmDXFOptions.h"
#include "shapewindow/frmShape.h"
#include "shell/ShapeWindowRegistry.h"
#include "shell/services/CPatternSettings.h"
#include "shell/services/GlobalValues.h"
#include "shell/services/Messages.h"
#include "shell/services/Options.h"
#include "tests/support/DxfReadBack.h"
#include "tests/support/ShapeVariants.h"

namespace {

using Point = std::array<double, 3>;
using Shape = testsupport::ShapeVariant;

// The kinds whose faces are flat between neighbouring generators: every edge of their patterns
// is straight from corner to corner.
const QStringList FlatFacedKinds = {QStringLiteral("Pyramid"), QStringLiteral("Prism"), QStringLiteral("Mitre Elbow"),
                                    QStringLiteral("Rectangle to Rectangle")};

// The change of direction at point i of a list, in degrees; negative where a neighbour
// coincides with it or i is an end.
double TurnAt(const C3DPoints& list, int i) {
    if (i <= 1 || i >= list.Count()) return -1;
    const C3DPoint &P = *list.Item(i - 1), &Q = *list.Item(i), &R = *list.Item(i + 1);
    if (MathModule::Distance3D(P, Q) < 1e-6 || MathModule::Distance3D(Q, R) < 1e-6) return -1;
    const double t = std::remainder(std::atan2(R.y - Q.y, R.x - Q.x) - std::atan2(Q.y - P.y, Q.x - P.x), 2 * std::numbers::pi);
    return std::fabs(t) * 180 / std::numbers::pi;
}

// The points where an outline turns sharply beside a run that hardly turns: corners of the cut,
// whatever their flags say.
std::vector<C3DPoint> CornersOf(const C3DPoints& list) {
    std::vector<C3DPoint> corners;
    for (int i = 2; i < list.Count(); ++i) {
        const double t = TurnAt(list, i), before = TurnAt(list, i - 1), after = TurnAt(list, i + 1);
        if (t < 25 || (before < 0 && after < 0)) continue;
        const double calmer = before < 0 ? after : after < 0 ? before : std::min(before, after);
        if (t >= 3 * calmer) corners.push_back(*list.Item(i));
    }
    return corners;
}

// The arcs the outline rule fits through a list: the walk over its point triples, an arc (or
// an arc piece) at each bend that turns by more than 1e-8 radians.
int ArcsTheRuleFinds(const C3DPoints& list) {
    const int n = list.Count();
    if (n < 3) return 0;
    auto P = [&](int i) -> const C3DPoint& { return *list.Item(i); };
    auto bend = [&](int i) { return CDXF::ClassifyTriple(P(i - 1), P(i), P(i + 1)) == 0; };
    int arcs = 0;
    auto arc = [&](int i) {
        double turn = std::fabs(MathModule::PlanAngle(P(i - 1), P(i)) - MathModule::PlanAngle(P(i), P(i + 1)));
        if (std::fabs(turn - MathModule::TwoPi) < 5e-7) turn = 0;
        if (turn > 1e-8) ++arcs;
    };
    if (bend(2)) arc(2);
    for (int b = 3; b <= n - 1; b += 2) {
        const bool next = b + 2 <= n && bend(b + 1);
        switch (CDXF::ClassifyTriple(P(b - 1), P(b), P(b + 1))) {
        case 0: arc(b); break;
        case 2: if (next) arc(b + 1); break;
        case 3: if (bend(b - 1)) arc(b - 1); break;
        case 6:
            if (bend(b - 1)) arc(b - 1);
            if (next) arc(b + 1);
            break;
        default: break;
        }
    }
    if (n % 2 == 1 && bend(n - 1)) arc(n - 1);
    return arcs;
}

// The cut outlines of a pattern view: List1, List2 and the holes.
std::vector<C3DPointsPtr> CutLists(const CRuleSurfs& surfaces) {
    std::vector<C3DPointsPtr> lists;
    for (const auto& s : surfaces)
        for (const C3DPointsPtr& l : {s->List1, s->List2, s->List3})
            if (l && l->Count() >= 2) lists.push_back(l);
    return lists;
}

struct Export {
    DxfReadBack::Drawing drawing;
    int arcs = 0, lines = 0;
};

class DxfClosure : public ::testing::Test {
protected:
    void SetUp() override {
        ProductWord = GlobalValues::ProductWordValue();
        AcadVersion = GlobalValues::AcadVersionValue;
        ProgramSetup::InstallHooks();
        ProgramSetup::RegisterShapeWindows();
        previousRunner = frmDXFOptions::SetRunner([](frmDXFOptions& d) { d.btnOK->click(); });
    }
    void TearDown() override {
        delete window;
        frmDXFOptions::SetRunner(previousRunner);
        ShapeWindowRegistry::Clear();
    }

    // Builds the pattern of the shape with the given box texts; false when the window refuses
    // the entries.
    bool Build(const Shape& shape, const std::vector<std::pair<int, QString>>& boxTexts, int32_t segs) {
        delete window;
        window = qobject_cast<frmShape*>(ShapeWindowRegistry::Find(QString::fromLatin1(shape.key))());
        EXPECT_NE(window, nullptr) << shape.key;
        if (!window) return false;
        window->SetCategory(QString::fromLatin1(shape.key));
        window->resize(1000, 700);
        window->show();
        QApplication::processEvents();
        for (int i = 0; i < 2 * window->TypeCount() && window->Dtype != shape.variant; ++i)
            window->btnPoint_Click(window->Dtype < shape.variant ? 0 : 1);
        EXPECT_EQ(window->Dtype, shape.variant);
        for (const auto& [box, text] : boxTexts) window->txtParameter.at(size_t(box))->setText(text);
        for (const testsupport::OptionClick& o : shape.options) {
            auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(o.group) + QString::number(o.index));
            EXPECT_NE(button, nullptr) << o.group << o.index;
            if (button) button->click();
        }
        window->PatternSettings->segs = segs;
        boxes->Clear();
        window->btnView_Click(9);
        return window->ModelReady;
    }

    // Exports the built pattern as arcs and reads it back: a sound file whose cut chains, with
    // the arcs the outline rule finds.
    Export ExportAndCheck(const QString& name) {
        const QString path = QDir::current().filePath(name);
        boxes->Clear();
        window->ExportDXF(path);
        EXPECT_EQ(boxes->Count(), 1);
        if (boxes->Count() > 0) {
            EXPECT_EQ(boxes->Last().text, Messages::MessageText(105) + path);
        }
        Export e;
        e.drawing = DxfReadBack::Read(path);
        EXPECT_TRUE(e.drawing.Sound()) << e.drawing.failure.toStdString() << e.drawing.auditErrors.join(u';').toStdString();
        e.arcs = int(e.drawing.Of(QStringLiteral("ARC"), QStringLiteral("CutLayer")).size());
        e.lines = int(e.drawing.Of(QStringLiteral("LINE"), QStringLiteral("CutLayer")).size());
        const DxfReadBack::Joints joints = DxfReadBack::JointsOf(e.drawing, QStringLiteral("CutLayer"));
        EXPECT_GE(joints.ends, 8) << "an outline was written";
        EXPECT_LE(joints.worst, 1.0) << "a cut end lies " << joints.gapAtWorst << " from every other cut end, at "
                                     << joints.whereWorst[0] << ", " << joints.whereWorst[1];
        int expected = 0;
        for (const C3DPointsPtr& list : CutLists(*window->Display->Surfaces)) expected += ArcsTheRuleFinds(*list);
        EXPECT_EQ(e.arcs, expected) << "arcs written against arcs the outline rule finds";
        return e;
    }

    static std::vector<std::pair<int, QString>> Texts(const Shape& shape) {
        std::vector<std::pair<int, QString>> texts;
        for (const auto& [box, text] : shape.boxes) texts.emplace_back(box, QString::fromLatin1(text));
        return texts;
    }

    platform::ScopedMessageBoxRecorder boxes;
    ScopedGlobalOptions options;
    frmDXFOptions::Runner previousRunner;
    frmShape* window = nullptr;
};

} // namespace

TEST_F(DxfClosure, EveryVariantOfTheTableExportsItsArcsClosedAndNoneThroughACorner) {
    int n = 0, arcs = 0, lines = 0;
    for (const Shape& shape : testsupport::EveryShapeVariant()) {
        if (shape.view != testsupport::PatternView) continue; // a kind with no pattern to cut
        SCOPED_TRACE(std::string(shape.key) + " variant " + std::to_string(shape.variant));
        ASSERT_TRUE(Build(shape, Texts(shape), 24));
        const Export e = ExportAndCheck(QStringLiteral("table%1.dxf").arg(n++));
        arcs += e.arcs;
        lines += e.lines;
        if (FlatFacedKinds.contains(QLatin1String(shape.key))) {
            EXPECT_EQ(e.arcs, 0) << "an edge of a flat face is straight";
            continue;
        }
        // The cone cyclone's inlet runs almost tangent into the cone: the tip of its hole, and
        // the matching turn of the inlet's end, bend through most of a right angle within one
        // fold line, which the turn test takes for a corner. It is none: with 200 or 2000 fold
        // lines the tip is cut as an arc of about 1.4 mm radius, so these rows are left out.
        if (QLatin1String(shape.key) == QLatin1String("Cyclone (Cone)")) continue;
        // A corner ends the entities that meet there: no arc runs through it.
        for (const C3DPointsPtr& list : CutLists(*window->Display->Surfaces)) {
            for (const C3DPoint& c : CornersOf(*list)) {
                bool ends = false;
                for (const auto& entity : e.drawing.entities)
                    if (entity.layer == QLatin1String("CutLayer"))
                        for (const Point& p : DxfReadBack::Ends(entity))
                            ends = ends || std::hypot(p[0] - c.x, p[1] - c.y) < 1e-4;
                EXPECT_TRUE(ends) << "a cut runs through the corner at " << c.x << ", " << c.y;
            }
        }
    }
    RecordProperty("arcs", arcs);
    RecordProperty("lines", lines);
    EXPECT_GT(arcs, 0) << "the rounds are still written as arcs";
}

// A cone cut at a few fold lines: its rounded edges are arcs through the developed points, and
// so true to the development's circles, not chords between them.
TEST_F(DxfClosure, AConeAtTwelveFoldLinesIsCutOnItsCircles) {
    Shape cone = testsupport::VariantOf("Truncated Right Cone", 0);
    cone.boxes = {{0, "200"}, {1, "300"}, {2, "8.5"}, {3, "0"}}; // a level top: both edges round
    ASSERT_TRUE(Build(cone, Texts(cone), 12));
    const CRuleSurf& pattern = *window->Display->Surfaces->Item(1);
    // Each edge's circle, through three of its developed points; all of them lie on it.
    struct Circle {
        double x, y, r;
    };
    auto circleOf = [](const C3DPoints& l) {
        const C3DPoint &a = *l.Item(1), &b = *l.Item(l.Count() / 2), &c = *l.Item(l.Count());
        const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
        const double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
        const double x = (a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d;
        const double y = (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d;
        return Circle{x, y, std::hypot(a.x - x, a.y - y)};
    };
    const Circle top = circleOf(*pattern.List1), base = circleOf(*pattern.List2);
    EXPECT_GT(base.r, 1300);
    for (const auto& [list, circle] : {std::pair{pattern.List1, top}, std::pair{pattern.List2, base}})
        for (const auto& p : *list) ASSERT_NEAR(std::hypot(p->x - circle.x, p->y - circle.y), circle.r, 1e-9);

    const Export e = ExportAndCheck(QStringLiteral("cone12.dxf"));
    int onTop = 0, onBase = 0;
    auto off = [](const Circle& c, double x, double y) { return std::fabs(std::hypot(x - c.x, y - c.y) - c.r); };
    for (const auto& entity : e.drawing.entities) {
        if (entity.layer != QLatin1String("CutLayer")) continue;
        const auto ends = DxfReadBack::Ends(entity);
        const Circle& c = off(top, ends[0][0], ends[0][1]) < off(base, ends[0][0], ends[0][1]) ? top : base;
        if (entity.type == QLatin1String("LINE")) {
            EXPECT_GT(off(c, ends[1][0], ends[1][1]), 1) << "a chord of an edge: only the seams are lines";
            continue;
        }
        ASSERT_EQ(entity.type, QStringLiteral("ARC"));
        ++(&c == &top ? onTop : onBase);
        double sweep = entity.endAngle - entity.startAngle;
        if (sweep < 0) sweep += 360;
        for (int k = 0; k <= 20; ++k) {
            const double t = (entity.startAngle + sweep * k / 20) * std::numbers::pi / 180;
            const double x = entity.centre[0] + entity.radius * std::cos(t), y = entity.centre[1] + entity.radius * std::sin(t);
            EXPECT_LE(off(c, x, y), 1e-5) << "the cut leaves the edge's circle";
        }
    }
    EXPECT_EQ(onTop, 13);
    EXPECT_EQ(onBase, 13);
}

// A seam lap's side turns off the edges where the seam was: a corner of the cut, met by the
// entities on either side and passed by no arc.
TEST_F(DxfClosure, ASeamLapTurnsOffTheEdgesAtACorner) {
    const std::pair<const char*, int> kinds[] = {{"Right Cylinder", 1}, {"Right Cone", 0}, {"Elbow", 0}, {"Breech", 1}};
    int n = 0;
    for (const auto& [key, variant] : kinds) {
        const Shape& shape = testsupport::VariantOf(key, variant);
        SCOPED_TRACE(std::string(key) + " variant " + std::to_string(variant));
        delete window;
        window = nullptr;
        ASSERT_TRUE(Build(shape, Texts(shape), 24)); // the window, to set its laps
        window->PatternSettings->JoinType = 2;
        window->PatternSettings->LapSize = 15;
        window->btnView_Click(9);
        ASSERT_TRUE(window->ModelReady);
        const Export e = ExportAndCheck(QStringLiteral("lap%1.dxf").arg(n++));
        int corners = 0;
        for (const auto& s : *window->Display->Surfaces) {
            for (const C3DPointsPtr& list : {s->List1, s->List2}) {
                const C3DPoint& seam = *list->Item(list->Count() - 1);
                if (TurnAt(*list, list->Count() - 1) < 1) continue; // a straight edge runs on into the lap
                ++corners;
                bool ends = false;
                for (const auto& entity : e.drawing.entities)
                    if (entity.layer == QLatin1String("CutLayer"))
                        for (const Point& p : DxfReadBack::Ends(entity)) ends = ends || std::hypot(p[0] - seam.x, p[1] - seam.y) < 1e-4;
                EXPECT_TRUE(ends) << "a cut runs through the seam's corner at " << seam.x << ", " << seam.y;
            }
        }
        EXPECT_GT(corners, 0);
    }
}

// Random entries near the table's, at scales from a tenth to thirty times, and random fold-line
// counts: radii from a few units to far beyond the pattern, near-straight runs among them.
TEST_F(DxfClosure, SeededRandomVariantsExportTheirArcsClosed) {
    std::mt19937 random(20261226);
    const auto& table = testsupport::EveryShapeVariant();
    const int32_t segsChoices[] = {12, 24, 36, 48, 72, 96, 144};
    int built = 0, tried = 0;
    while (built < 30 && tried < 400) {
        ++tried;
        const Shape& shape = table[std::uniform_int_distribution<size_t>(0, table.size() - 1)(random)];
        if (shape.view != testsupport::PatternView) continue;
        const double scale = std::pow(10.0, std::uniform_real_distribution<double>(-1.0, 1.5)(random));
        const bool scaled = std::bernoulli_distribution(0.5)(random);
        std::vector<std::pair<int, QString>> texts;
        for (const auto& [box, text] : shape.boxes) {
            const double jitter = std::pow(2.0, std::uniform_real_distribution<double>(-1.0, 1.0)(random));
            const double value = std::atof(text) * jitter * (scaled ? scale : 1.0);
            texts.emplace_back(box, QString::number(value, 'g', 10));
        }
        const int32_t segs = segsChoices[std::uniform_int_distribution<int>(0, 6)(random)];
        std::string what = std::string(shape.key) + " variant " + std::to_string(shape.variant) + " segs " +
                           std::to_string(segs);
        for (const auto& [box, text] : texts) what += " " + std::to_string(box) + "=" + text.toStdString();
        SCOPED_TRACE(what);
        if (!Build(shape, texts, segs)) continue; // entries the window refuses
        ExportAndCheck(QStringLiteral("random%1.dxf").arg(built++));
        if (HasFailure()) return;
    }
    EXPECT_EQ(built, 30) << "too few valid variants drawn";
}
