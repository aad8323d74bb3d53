/*
 * Checks what CDXF writes: number formatting, outlines fitted with arcs, frame, annotations and
 * dimensions, and how an export fails. A test builds surfaces from short point lists, passes them
 * to Writer, switches on the output it wants, then calls BuildDXF for the bytes or WriteDXF for a
 * file. Entities cuts the bytes back into records and Named picks them by name and layer, while
 * files go through DxfReadBack or are compared byte for byte. Expected counts follow from the
 * points and flags given, so changing a helper's geometry changes totals elsewhere. Files land in
 * the current directory, and a test that switches the default locale restores it after its
 * formatting is done.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <numbers>
#include <random>
#include <sys/mount.h>

#include "exchange/CDXF.h"
#include "geometry/GeometryError.h"
#include "geometry/MathModule.h"
#include "platform/Numbers.h"
#include "tests/support/DxfReadBack.h"

namespace {

// One entity of the file as written: its name and its (code, value) pairs.
struct Written {
    // Empty while Entities holds a placeholder for a section mark; such records are dropped before
    // the list is returned.
    QString name;
    std::vector<std::pair<QString, QString>> pairs;
    // Codes repeat within a record, so `nth` picks an occurrence, counted from 0. It is
    // decremented on a matching code alone, because && stops first otherwise: for nth = 1 the
    // first match compares 1 with 0 and moves on, the second compares 0 with 0 and returns. No
    // match gives a null string.
    QString Value(const QString& code, int nth = 0) const {
        for (const auto& [c, v] : pairs)
            if (c == code && nth-- == 0) return v;
        return {};
    }
    // The trim removes the blanks that pad number values. A missing code reads as 0, so an
    // expected 0 is also met when the pair is absent; check Value where that difference matters.
    double Number(const QString& code, int nth = 0) const { return Value(code, nth).trimmed().toDouble(); }
    QString Layer() const { return Value(QStringLiteral("8")); }
};

// Walks the lines two at a time as code and value, opening a new record at each code 0. VERTEX and
// SEQEND become records of their own, so a polyline adds more than one to the size of the result.
std::vector<Written> Entities(const QByteArray& bytes) {
    // Latin-1 maps each byte to one character, so no byte is lost or merged before the comparison.
    // The split leaves an empty string after the final CR LF, which is checked and then removed.
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.last(), QString()) << "every line ends in CR LF";
    lines.removeLast();
    EXPECT_EQ(lines.size() % 2, 0);
    std::vector<Written> out;
    // Removes a section placeholder once its pairs are over. It runs before a new record is opened
    // and once more after the loop, since the last record of a complete file is the mark for EOF.
    auto drop = [&] {
        if (!out.empty() && out.back().name.isEmpty()) out.pop_back();
    };
    // Stepping by two keeps codes on even positions, so a value that happens to read "0" is never
    // taken for the start of an entity.
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        if (lines[i] == QLatin1String("0")) drop();
        if (lines[i] == QLatin1String("0")) {
            const QString& name = lines[i + 1];
            if (name != QLatin1String("SECTION") && name != QLatin1String("ENDSEC") && name != QLatin1String("EOF"))
                out.push_back({name, {}});
            else out.push_back({QString(), {}}); // section marks: no entity
        }
        else if (!out.empty()) out.back().pairs.emplace_back(lines[i], lines[i + 1]);
    }
    drop();
    return out;
}

// An empty layer matches all layers. File order is kept, and the tests that index into the result
// depend on that order.
std::vector<Written> Named(const std::vector<Written>& all, const QString& name, const QString& layer = {}) {
    std::vector<Written> out;
    for (const Written& e : all)
        if (e.name == name && (layer.isEmpty() || e.Layer() == layer)) out.push_back(e);
    return out;
}

// Points are added in the order given; Item counts them from 1, so the first of the braces is
// Item(1).
C3DPointsPtr Points(std::initializer_list<C3DPoint> pts) {
    auto list = NewPoints();
    for (const C3DPoint& p : pts) list->Add(p);
    return list;
}

// The lists are shared, not cloned: tests that pass the same list twice get a surface whose List1
// and List2 are one object, and whose rungs therefore have no length.
CRuleSurfPtr Surface(const C3DPointsPtr& l1, const C3DPointsPtr& l2) {
    auto s = std::make_shared<CRuleSurf>();
    s->List1 = l1;
    s->List2 = l2;
    return s;
}

// A writer with the program's default layer names.
CDXF Writer(std::initializer_list<CRuleSurfPtr> surfaces = {}) {
    // The request flags keep the defaults of CDXF, so a test sets just those it needs. An empty
    // initializer list still gives a SurfaceList that exists and has no surfaces, which differs
    // from the null list tried in DXFFrame.
    CDXF w;
    w.CutLayer = QStringLiteral("CutLayer");
    w.FoldLayer = QStringLiteral("FoldLayer");
    w.TextLayer = QStringLiteral("TextLayer");
    w.DimensionLayer = QStringLiteral("DimensionLayer");
    w.BorderLayer = QStringLiteral("BorderLayer");
    w.TextSize = 2.5;
    // Rounds the texts of lengths, not the coordinates: 12.34 appears as the text "12.3" while the
    // line's end is still written as 12.34.
    w.Decimals = 1;
    w.SurfaceList = std::make_shared<CRuleSurfs>();
    for (const auto& s : surfaces) w.SurfaceList->Add(s);
    return w;
}

// A flat strip of `n` generators 10 apart, List1 on y = 0 and List2 on y = 50; odd positions
// are key points.
CRuleSurfPtr Strip(int n, double x0 = 10) {
    // Strip(5) gives x = 10, 20, 30, 40, 50 with flags 1, 0, 1, 0, 1. Positions count from 1, so
    // an even index i is an odd position. With an even `n` the last generator is not a key point.
    auto l1 = NewPoints(), l2 = NewPoints();
    for (int i = 0; i < n; ++i) {
        const int16_t flag = i % 2 == 0 ? 1 : 0;
        l1->Add(C3DPoint(x0 + 10 * i, 0, 0, flag));
        l2->Add(C3DPoint(x0 + 10 * i, 50, 0, flag));
    }
    return Surface(l1, l2);
}

// Degrees run counter-clockwise from the x axis, the same way as the angles in codes 50 and 51, so
// tests can compare them directly. The default flag 0 makes a plain point.
C3DPoint OnCircle(double cx, double cy, double r, double deg, int16_t flag = 0) {
    const double a = deg * MathModule::Pi / 180.0;
    return C3DPoint(cx + r * std::cos(a), cy + r * std::sin(a), 0, flag);
}

bool Near(double a, double b, double tol = 1e-6) { return std::fabs(a - b) <= tol; }

} // namespace

// The sign place holds a blank or a minus and a blank ends the value. A value that rounds to zero
// from below, such as -0.0000004, loses its minus. Fifteen significant digits are shown at most
// here: -1234567890.123456 has ten before the point, which leaves five after it.
TEST(DXFNumbers, ValueLinesAreBlankPaddedWithAPointWhateverTheLocale) {
    struct Case {
        double value;
        bool round;
        const char* text;
    } cases[] = {
        {12.5, true, " 12.5 "},   {1, false, " 1 "},           {-3, true, "-3 "},
        {0, true, " 0 "},         {-0.0000004, true, " 0 "},
        {0.0078125, true, " 0.007812 "}, {0.0234375, true, " 0.023438 "}, // ties go to the even digit
        {0.1, true, " 0.1 "}, {123456.789012345, true, " 123456.789012 "},
        {1.23456789012345, false, " 1.23456789012345 "}, {0.00005, true, " 5E-05 "},
        {-1234567890.123456, true, "-1234567890.12346 "},
    };
    // A default-constructed QLocale takes the default in force now, which is what has to be put
    // back below.
    const QLocale before;
    // German writes the decimal mark as a comma, so a number formatted through the default locale
    // would show up at once.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (const Case& c : cases)
        EXPECT_EQ(CDXF::NumberValue(c.value, c.round), QByteArray(c.text)) << c.value;
    // The loop uses EXPECT so that a failing case still reaches this line. An ASSERT there would
    // return from the test and leave the German locale set for the tests that follow.
    QLocale::setDefault(before);
    // There is no text for a value that is not finite: with or without rounding it has to end in a
    // GeometryError instead of a word such as "nan" in the file.
    EXPECT_THROW(CDXF::NumberValue(std::nan(""), true), geometry::GeometryError);
    EXPECT_THROW(CDXF::NumberValue(INFINITY, false), geometry::GeometryError);
}

TEST(DXFNumbers, RoundedValuesAgreeWithTheProgramsNumberRules) {
    // The writer's quick way to six places must give what the general rules give.
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-9, 16);
    std::vector<double> values;
    for (int i = 0; i < 20000; ++i) values.push_back(mantissa(rng) * std::pow(10.0, exponent(rng)));
    // Exact binary ties at the sixth place (k / 128 has seven decimals), and their neighbours.
    for (int k = -3000; k <= 3000; ++k) {
        // k = 3 gives 0.0234375 exactly, a true tie between 0.023437 and 0.023438. The next double
        // on either side is no tie and must go to its own side, which catches rounding that first
        // pushes a neighbour onto the half.
        values.push_back(k / 128.0);
        values.push_back(std::nextafter(k / 128.0, 1e9));
        values.push_back(std::nextafter(k / 128.0, -1e9));
        // These halves have no exact binary form: each double lies slightly above or below the
        // half, and that tiny offset alone decides the last digit.
        values.push_back(k * 1e-6 + 0.5e-6);
    }
    // Near ties of large values, where the scaled value's own rounding is as large as its
    // distance from the half: the tie is decided on the exact product.
    std::uniform_int_distribution<long long> millionths(1, 900000000000000LL);
    for (int i = 0; i < 20000; ++i) {
        // Below 9e14 a double still holds the added 0.5 exactly, so the rounding comes in with the
        // factor 1e-6. The alternating sign covers both directions.
        const double v = (double(millionths(rng)) + 0.5) * 1e-6 * (i % 2 ? 1 : -1);
        for (double w : {v, std::nextafter(v, 1e300), std::nextafter(v, -1e300)}) values.push_back(w);
    }
    for (double v : values) {
        const QString expected = platform::Numbers::FormatRoundedFile(v, 6);
        // Rebuilds the padding that NumberValue adds, so the comparison covers the whole value and
        // not just its digits.
        const QByteArray want = (expected.startsWith(u'-') ? QString() : QStringLiteral(" ")).toLatin1() +
                                expected.toLatin1() + ' ';
        // ASSERT ends the test at the first mismatch; with more than 100000 values, a systematic
        // error would otherwise flood the log.
        ASSERT_EQ(CDXF::NumberValue(v, true), want) << v;
    }
}

// The section's opening and its two closing pairs are written even when there is nothing between
// them, which keeps the result a readable drawing.
TEST(DXFWriter, AFileWithNothingHoldsTheEightLinesOfTheSection) {
    CDXF w = Writer();
    EXPECT_EQ(w.BuildDXF(), QByteArray("0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n"));
}

TEST(DXFWriter, EntitiesAreWrittenGroupByGroup) {
    // Two rungs, at x = 0 and x = 10, run from y = 0 to y = 5. The first one is the LINE from (0,
    // 0) to (0, 5) expected below.
    auto s = Surface(Points({{0, 0, 0, 1}, {10, 0, 0, 1}}), Points({{0, 5, 0, 1}, {10, 5, 0, 1}}));
    CDXF w = Writer({s});
    w.Pattern = true;
    w.PolyMode = true;
    w.OutlinesRequested = true;
    w.LabelRequested = true;
    w.LabelPoint = std::make_shared<C3DPoint>(1, 2, 0);
    w.LabelList = std::make_shared<CLabels>();
    // In both Windows-1252 and Latin-1 the é is the byte E9, so the Latin-1 reading of the result
    // gives the same character back.
    w.LabelList->Add(CLabel{QStringLiteral("Café")});
    const QByteArray bytes = w.BuildDXF();
    const QString text = QString::fromLatin1(bytes);
    EXPECT_TRUE(text.contains(QStringLiteral("0\r\nLINE\r\n8\r\nCutLayer\r\n10\r\n 0 \r\n20\r\n 0 \r\n30\r\n 0 \r\n"
                                             "11\r\n 0 \r\n21\r\n 5 \r\n31\r\n 0 \r\n")));
    // The header's own point is zero whatever the outline's position, and 66 / 1 announces that
    // vertices follow. The outline itself starts with the first VERTEX.
    EXPECT_TRUE(text.contains(QStringLiteral("0\r\nPOLYLINE\r\n8\r\nCutLayer\r\n66\r\n1\r\n10\r\n 0 \r\n20\r\n 0 \r\n"
                                             "30\r\n 0 \r\n0\r\nVERTEX\r\n8\r\nCutLayer\r\n10\r\n 0 \r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("0\r\nSEQEND\r\n8\r\nCutLayer\r\n")));
    // The text's point is written twice, as 10/20/30 and as 11/21/31. DXF readers place a
    // justified text, here 72 = 1 for centred, by the second one, so both have to agree.
    EXPECT_TRUE(text.contains(QStringLiteral("0\r\nTEXT\r\n8\r\nTextLayer\r\n10\r\n 1 \r\n20\r\n 2 \r\n30\r\n 0 \r\n"
                                             "40\r\n 2.5 \r\n11\r\n 1 \r\n21\r\n 2 \r\n31\r\n 0 \r\n72\r\n 1 \r\n"
                                             "1\r\nCaf\xe9\r\n50\r\n 0 \r\n")))
        << "Windows-1252: é is one byte";
}

TEST(DXFWriter, ModelViewWritesEdgeRungsBendLinesAndOutlinesAsSeparateLines) {
    // Flags: key, plain, key, key(even 2 -> no bend), key.
    auto l1 = Points({{0, 0, 0, 1}, {10, 0, 1, 3}, {20, 0, 2, 2}, {30, 0, 3, 1}, {30, 0, 3, 1}, {40, 0, 4, 1}});
    // These flags are all 0 and three bend lines are still expected, so the flag that makes a rung
    // a bend line is the one in List1. It has to be odd: 3 and 1 count, 2 does not.
    auto l2 = Points({{0, 9, 0, 0}, {10, 9, 1, 0}, {20, 9, 2, 0}, {30, 9, 3, 0}, {30, 9, 3, 0}, {40, 9, 4, 0}});
    CDXF w = Writer({Surface(l1, l2)});
    w.Pattern = false;
    w.OutlinesRequested = true;
    w.BendLinesRequested = true;
    w.PolyMode = false;
    const auto all = Entities(w.BuildDXF());
    EXPECT_TRUE(Named(all, QStringLiteral("POLYLINE")).empty());
    EXPECT_TRUE(Named(all, QStringLiteral("ARC")).empty());
    // Rungs 1 and 6 have odd flags as well but are the edges of the surface, so they go to
    // CutLayer instead. Rungs 4 and 5 lie on the same place and are both written.
    EXPECT_EQ(Named(all, QStringLiteral("LINE"), QStringLiteral("FoldLayer")).size(), 3u)
        << "rungs 2, 4 and 5; rung 3 has an even flag";
    // Two edge rungs, then 4 segments per list (the repeated point gives none).
    EXPECT_EQ(Named(all, QStringLiteral("LINE"), QStringLiteral("CutLayer")).size(), 2u + 4u + 4u);
    // 3 fold lines + 2 edge rungs + 8 outline segments; the total shows that nothing else slips
    // in.
    EXPECT_EQ(all.size(), 13u);
}

TEST(DXFWriter, BendLinesAloneGiveOnlyTheInteriorFoldLines) {
    auto s = Strip(7);
    // The lap is there to be ignored: it belongs to the outlines, which are not requested, so the
    // two bend lines stay the whole output.
    s->LapList1 = Points({{0, 0, 0}, {0, -5, 0}, {70, -5, 0}});
    CDXF w = Writer({s});
    w.Pattern = true;
    w.BendLinesRequested = true;
    const auto all = Entities(w.BuildDXF());
    ASSERT_EQ(all.size(), 2u) << "key points 3 and 5 are interior; 1 and 7 are edge rungs";
    for (const Written& e : all) {
        EXPECT_EQ(e.name, "LINE");
        EXPECT_EQ(e.Layer(), "FoldLayer");
    }
}

// A fit needs three points in a row. Lists of two points have none to offer and therefore go out
// as a polyline even with PolyMode off, while longer lists become lines or arcs. A list of a
// single point has no extent and is left out.
TEST(DXFWriter, PatternOutlinesAsPolylinesAndTwoPointListsAlwaysSo) {
    auto s = Strip(5);
    s->List3 = Points({{10, 60, 0}, {50, 60, 0}});
    s->LapList1 = Points({{10, 0, 0}, {10, -5, 0}, {50, -5, 0}, {50, 0, 0}});
    s->LapList2 = Points({{10, 50, 0}}); // one point: not written
    for (bool poly : {true, false}) {
        CDXF w = Writer({s});
        w.Pattern = true;
        w.OutlinesRequested = true;
        w.PolyMode = poly;
        const auto all = Entities(w.BuildDXF());
        const auto polylines = Named(all, QStringLiteral("POLYLINE"));
        if (poly) {
            ASSERT_EQ(polylines.size(), 4u) << "List1, List2, List3, LapList1";
            // The one on FoldLayer is the lap; List1, List2 and List3 are cut lines.
            EXPECT_EQ(Named(polylines, QStringLiteral("POLYLINE"), QStringLiteral("FoldLayer")).size(), 1u);
        } else {
            ASSERT_EQ(polylines.size(), 1u) << "only the two points of List3";
        }
    }
}

// Each triple of neighbouring points gives a circle. The first point is joined to the second by a
// short piece, then arcs take two steps at a time, and a last short piece closes an odd count:
// P1-P2, P2-P4, P4-P5. With points 20 degrees apart from 10 that is 10-30, 30-70 and 70-90.
TEST(DXFArcOutline, FivePointsOnACircleGiveThreeArcsOfOneCircle) {
    auto pts = Points({OnCircle(5, -3, 20, 10), OnCircle(5, -3, 20, 30), OnCircle(5, -3, 20, 50),
                       OnCircle(5, -3, 20, 70), OnCircle(5, -3, 20, 90)});
    auto s = Surface(pts, Points({OnCircle(5, -3, 30, 10), OnCircle(5, -3, 30, 30), OnCircle(5, -3, 30, 50),
                                  OnCircle(5, -3, 30, 70), OnCircle(5, -3, 30, 90)}));
    CDXF w = Writer({s});
    w.Pattern = true;
    w.OutlinesRequested = true;
    const auto all = Entities(w.BuildDXF());
    const auto cut = Named(all, QStringLiteral("ARC"), QStringLiteral("CutLayer"));
    ASSERT_EQ(cut.size(), 6u) << "three arcs per list";
    const double expectedAngles[3][2] = {{10, 30}, {30, 70}, {70, 90}};
    for (size_t k = 0; k < 6; ++k) {
        EXPECT_NEAR(cut[k].Number("10"), 5, 1e-6);
        EXPECT_NEAR(cut[k].Number("20"), -3, 1e-6);
        // The arcs of List1, radius 20, come before those of List2, radius 30, so k < 3 tells the
        // lists apart and k % 3 gives the place within a list.
        EXPECT_NEAR(cut[k].Number("40"), k < 3 ? 20 : 30, 1e-6);
        EXPECT_NEAR(cut[k].Number("50"), expectedAngles[k % 3][0], 1e-5);
        EXPECT_NEAR(cut[k].Number("51"), expectedAngles[k % 3][1], 1e-5);
    }
}

// Rounding the angles to six places moves an arc's ends along it by up to 8.7e-9 times its
// radius. Arcs of every radius stay arcs, on their circle, and the outline still chains as
// closely as that allows: where an arc meets a line the line ends on the arc's end as read back.
TEST(DXFArcOutline, ArcsOfEveryRadiusStayArcsAndChainAsCloselyAsSixPlacesAllow) {
    struct Case {
        // For the largest radius, half a unit in the sixth place of a degree is 8.7e-9 radians,
        // which on 1.05e7 moves an arc's end by about 0.09. Comparing ends with one fixed small
        // distance would fail there.
        double radius, spanDegrees;
        bool onCircle; // the fitted circle is well conditioned: check the arcs lie on it
    } cases[] = {{20, 80, true}, {7.5, 300, true}, {1349.9, 20, true}, {2118.3, 9, true}, {1.05e7, 0.1, false}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "radius " << c.radius);
        const double cx = 3.25, cy = -7.5 - c.radius;
        auto inner = NewPoints(), outer = NewPoints();
        // Nine points make eight equal steps; a span of 80 degrees gives steps of 10, from 13 to
        // 93. Nine is odd, so a short piece is needed at both ends of the outline.
        for (int i = 0; i <= 8; ++i) {
            const double deg = 13 + c.spanDegrees * i / 8;
            inner->Add(OnCircle(cx, cy, c.radius, deg));
            outer->Add(OnCircle(cx, cy, c.radius + 10, deg));
        }
        CDXF w = Writer({Surface(inner, outer)});
        w.Pattern = w.OutlinesRequested = true;
        // The counter gives each case its own file, so the drawing of one radius is not
        // overwritten by the next.
        w.FileName = QDir::current().filePath(QStringLiteral("round%1.dxf").arg(n++));
        w.WriteDXF();
        const DxfReadBack::Drawing d = DxfReadBack::Read(w.FileName);
        // Nothing below means much on a drawing that could not be read, so the test stops here and
        // prints the reader's reasons.
        ASSERT_TRUE(d.Sound()) << d.failure.toStdString() << d.auditErrors.join(u';').toStdString();
        const auto arcs = d.Of(QStringLiteral("ARC"), QStringLiteral("CutLayer"));
        EXPECT_EQ(arcs.size(), 10u) << "per list: the piece P1-P2, the arcs P2-P4, P4-P6, P6-P8, the piece P8-P9";
        EXPECT_EQ(d.Of(QStringLiteral("LINE"), QStringLiteral("CutLayer")).size(), 2u) << "the edge rungs only";
        const DxfReadBack::Joints joints = DxfReadBack::JointsOf(d, QStringLiteral("CutLayer"));
        EXPECT_LE(joints.worst, 1.0) << "a joint " << joints.gapAtWorst << " apart at " << joints.whereWorst[0] << ", "
                                     << joints.whereWorst[1];
        if (!c.onCircle) continue;
        for (const auto& a : arcs) {
            // The two outlines differ by 10 in radius, so a fitted radius within 1 of the inner
            // one identifies the list the arc came from.
            const double expected = std::fabs(a.radius - c.radius) < 1 ? c.radius : c.radius + 10;
            double sweep = a.endAngle - a.startAngle;
            // Arcs run counter-clockwise and may pass 0 degrees: from 350 to 20 the difference is
            // -330, and adding 360 gives the real sweep of 30.
            if (sweep < 0) sweep += 360;
            // Seventeen samples, both ends included, test the whole arc; a wrong centre can still
            // fit the ends and leave the circle in between.
            for (int k = 0; k <= 16; ++k) {
                const double t = (a.startAngle + sweep * k / 16) * std::numbers::pi / 180;
                const double x = a.centre[0] + a.radius * std::cos(t), y = a.centre[1] + a.radius * std::sin(t);
                EXPECT_NEAR(std::hypot(x - cx, y - cy), expected, 2e-6) << "the arc leaves its circle";
            }
        }
    }
}

// A hole is an outline of arcs alone, closed on its first point: the last arc must end where
// the first began as well as on the point, or the two ends may lie twice the join apart.
TEST(DXFArcOutline, AClosedOutlineOfArcsAloneEndsWhereItsFirstArcBegan) {
    std::mt19937 random(35);
    int n = 0, allArcs = 0;
    for (int k = 0; k < 12; ++k) {
        const double a = std::uniform_real_distribution<double>(2, 400)(random);
        const double b = a * std::uniform_real_distribution<double>(1, 2.5)(random);
        // Gives 12, 24, 36 or 48 steps, always even, so the closed list has an odd number of
        // points and ends with a short piece that must meet the first.
        const int steps = 2 * (6 + 6 * (k % 4));
        SCOPED_TRACE(testing::Message() << "semi-axes " << a << ", " << b << ", " << steps << " steps");
        auto hole = NewPoints();
        double theta = 0;
        // One point more than there are steps: the last is the first again after a full turn.
        // Since `theta` is built by adding up, it may differ from the first in its last digits, as
        // a computed outline does.
        for (int i = 1; i <= steps + 1; ++i) {
            const double r = MathModule::EllipseRadius(a, b, theta);
            hole->Add(C3DPoint(17.3 + r * std::cos(theta), -4.1 + r * std::sin(theta), 0, int16_t(i % 2)));
            theta += MathModule::TwoPi / steps;
        }
        auto edge1 = NewPoints(), edge2 = NewPoints();
        edge1->Add(C3DPoint(-900, 900, 0, 1));
        edge1->Add(C3DPoint(900, 900, 0, 1));
        edge2->Add(C3DPoint(-900, -900, 0, 1));
        edge2->Add(C3DPoint(900, -900, 0, 1));
        auto s = Surface(edge1, edge2);
        // The hole goes in as List3 and is cut on CutLayer. The two edges have two points each and
        // come out as polylines, so they add no arcs to the count.
        s->List3 = hole;
        CDXF w = Writer({s});
        w.Pattern = w.OutlinesRequested = true;
        w.FileName = QDir::current().filePath(QStringLiteral("hole%1.dxf").arg(n++));
        w.WriteDXF();
        const DxfReadBack::Drawing d = DxfReadBack::Read(w.FileName);
        ASSERT_TRUE(d.Sound()) << d.failure.toStdString() << d.auditErrors.join(u';').toStdString();
        allArcs += int(d.Of(QStringLiteral("ARC")).size());
        const DxfReadBack::Joints joints = DxfReadBack::JointsOf(d, QStringLiteral("CutLayer"));
        EXPECT_LE(joints.worst, 1.0) << "a joint " << joints.gapAtWorst << " apart at " << joints.whereWorst[0] << ", "
                                     << joints.whereWorst[1];
    }
    // Without this the joints could pass on holes written as plain lines, and nothing would have
    // been shown about arcs. It asks for more than four arcs a hole on average.
    EXPECT_GT(allArcs, 12 * 4) << "the holes are written as arcs";
}

TEST(DXFArcOutline, PointsOnALineGiveLinesThatCoverEverySegmentOnce) {
    auto line = [](int n) {
        auto p = NewPoints();
        // Rising 5 for 10 keeps the points on one line with exact coordinates, so the triples are
        // straight without a rounding question. One step is about 11.18 long.
        for (int i = 0; i < n; ++i) p->Add(C3DPoint(i * 10.0, i * 5.0, 0));
        return p;
    };
    // Odd and even counts end differently, with a short last piece or with a full two-step one, so
    // both kinds are tried.
    for (int n : {3, 4, 5, 6, 9}) {
        auto s = Surface(line(n), line(n));
        CDXF w = Writer({s});
        w.Pattern = true;
        w.OutlinesRequested = true;
        const auto lines = Named(Entities(w.BuildDXF()), QStringLiteral("LINE"), QStringLiteral("CutLayer"));
        // Two edge rungs (of no length), then per list: covered length must be the whole line once.
        double covered = 0;
        // The edge rungs are written ahead of the outlines, so index 2 is the first outline piece.
        // A piece written twice makes the sum too long and a gap makes it too short: for n = 4 it
        // must be 2 x 3 x 11.18, about 67.08.
        for (size_t k = 2; k < lines.size(); ++k) {
            const auto& e = lines[k];
            covered += std::hypot(e.Number("11") - e.Number("10"), e.Number("21") - e.Number("20"));
        }
        EXPECT_NEAR(covered, 2 * std::hypot(10.0, 5.0) * (n - 1), 1e-6) << n << " points";
    }
    // Five points: P1-P2, P2-P4, P4-P5.
    CDXF w = Writer({Surface(line(5), line(5))});
    w.Pattern = true;
    w.OutlinesRequested = true;
    const auto lines = Named(Entities(w.BuildDXF()), QStringLiteral("LINE"));
    ASSERT_EQ(lines.size(), 2u + 3u + 3u);
    // Piece after piece starts where the one before ended: 0-10, 10-30, 30-40. Reading them in
    // file order also fixes the order of writing.
    EXPECT_EQ(lines[2].Number("10"), 0);
    EXPECT_EQ(lines[2].Number("11"), 10);
    EXPECT_EQ(lines[3].Number("10"), 10);
    EXPECT_EQ(lines[3].Number("11"), 30);
    EXPECT_EQ(lines[4].Number("10"), 30);
    EXPECT_EQ(lines[4].Number("11"), 40);
}

// With an even count the arc P2-P4 already reaches the last point. The closing piece needed for an
// odd count would then cover P3-P4 a second time, and a cutter would follow it twice.
TEST(DXFArcOutline, FourBendingPointsWriteTheLastPieceOnce) {
    auto pts = Points({OnCircle(0, 0, 10, 10), OnCircle(0, 0, 10, 30), OnCircle(0, 0, 10, 50), OnCircle(0, 0, 10, 70)});
    auto s = Surface(pts, pts);
    CDXF w = Writer({s});
    w.Pattern = true;
    w.OutlinesRequested = true;
    const auto arcs = Named(Entities(w.BuildDXF()), QStringLiteral("ARC"));
    ASSERT_EQ(arcs.size(), 4u) << "per list: the piece P1-P2 and the arc P2-P4, nothing twice";
    EXPECT_NEAR(arcs[0].Number("50"), 10, 1e-5);
    EXPECT_NEAR(arcs[0].Number("51"), 30, 1e-5);
    EXPECT_NEAR(arcs[1].Number("50"), 30, 1e-5);
    EXPECT_NEAR(arcs[1].Number("51"), 70, 1e-5);
}

TEST(DXFArcOutline, ACornerPointIsMetByTwoPiecesNeverPassedByOneArc) {
    // The third point carries 5, which includes the 4 that makes a bend a corner in
    // ClassesOfTriples. With flag 0 the same five points give three arcs a list, the middle one
    // running from 30 to 70 straight through this point.
    auto pts = Points({OnCircle(0, 0, 10, 10), OnCircle(0, 0, 10, 30), OnCircle(0, 0, 10, 50, 5),
                       OnCircle(0, 0, 10, 70), OnCircle(0, 0, 10, 90)});
    CDXF w = Writer({Surface(pts, pts)});
    w.Pattern = true;
    w.OutlinesRequested = true;
    const auto arcs = Named(Entities(w.BuildDXF()), QStringLiteral("ARC"));
    ASSERT_EQ(arcs.size(), 8u);
    // Per list: 10-30, 30-50, 50-70, 70-90; none spans 50.
    const double bounds[4][2] = {{10, 30}, {30, 50}, {50, 70}, {70, 90}};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(arcs[k].Number("50"), bounds[k][0], 1e-5);
        EXPECT_NEAR(arcs[k].Number("51"), bounds[k][1], 1e-5);
    }
}

// A DXF arc has no direction of its own and runs counter-clockwise from code 50 to code 51. The
// walk from 90 down to 60 is therefore written as 60 to 90; without the swap it would be the other
// 330 degrees of the circle.
TEST(DXFArcOutline, AClockwiseWalkGivesCounterClockwiseArcsOverTheSameStretch) {
    auto pts = Points({OnCircle(0, 0, 10, 90), OnCircle(0, 0, 10, 60), OnCircle(0, 0, 10, 30)});
    CDXF w = Writer({Surface(pts, pts)});
    w.Pattern = true;
    w.OutlinesRequested = true;
    const auto arcs = Named(Entities(w.BuildDXF()), QStringLiteral("ARC"));
    ASSERT_EQ(arcs.size(), 4u);
    EXPECT_NEAR(arcs[0].Number("50"), 60, 1e-5);
    EXPECT_NEAR(arcs[0].Number("51"), 90, 1e-5);
    EXPECT_NEAR(arcs[1].Number("50"), 30, 1e-5);
    EXPECT_NEAR(arcs[1].Number("51"), 60, 1e-5);
}

TEST(DXFArcOutline, ClassesOfTriples) {
    // O, A and B lie on the x axis at 0, 10 and 20; U is off it, and K is the same place as U with
    // the corner flag.
    const C3DPoint O(0, 0, 0), A(10, 0, 0), B(20, 0, 0), U(10, 10, 0), K(10, 10, 0, 4);
    // Coincident points are told apart first: all three gives 1, the first two 2, the last two 3.
    // Of three points on a line, a middle one between the others gives 4 and a walk that turns
    // back, 20 to 0 to 10, gives 5. A bend is 0, or 6 when its middle point is a corner.
    EXPECT_EQ(CDXF::ClassifyTriple(O, O, O), 1);
    EXPECT_EQ(CDXF::ClassifyTriple(O, O, A), 2);
    EXPECT_EQ(CDXF::ClassifyTriple(O, A, A), 3);
    EXPECT_EQ(CDXF::ClassifyTriple(O, A, B), 4);
    EXPECT_EQ(CDXF::ClassifyTriple(B, O, A), 5);
    EXPECT_EQ(CDXF::ClassifyTriple(O, K, B), 6);
    EXPECT_EQ(CDXF::ClassifyTriple(O, U, B), 0);
    EXPECT_EQ(CDXF::ClassifyTriple(O, C3DPoint(10, 0, 0, 5), B), 4) << "a corner on a straight is still a straight";
}

TEST(DXFArcOutline, AnAlmostStraightBendIsALine) {
    // The middle point is about 0.5e-8 off the chord of 20, which would need a circle with a
    // radius near 1e10. At six places the rise of 1e-8 is not even visible in the file.
    const C3DPoint P(0, 0, 0), Q(10, 0, 0), R(20, 1e-8, 0);
    auto s = Surface(Points({P, Q, R}), Points({P, Q, R}));
    CDXF w = Writer({s});
    w.Pattern = true;
    w.OutlinesRequested = true;
    const auto all = Entities(w.BuildDXF());
    EXPECT_TRUE(Named(all, QStringLiteral("ARC")).empty());
}

TEST(DXFArcOutline, RightAngleBendsNeverStopTheExport) {
    // The chord through a right angle is the diameter: rounding may not abort the fit.
    std::mt19937_64 rng(11);
    // Radii from a thousandth to five thousand, with centres far from the origin, so that rounding
    // in the coordinates weighs very differently from one case to the next.
    std::uniform_real_distribution<double> centre(-1000, 1000), radius(0.001, 5000), angle(0, 6.28318530717958);
    for (int i = 0; i < 5000; ++i) {
        const double cx = centre(rng), cy = centre(rng), r = radius(rng), a = angle(rng);
        const C3DPoint P(cx + r * std::cos(a), cy + r * std::sin(a), 0);
        // R is P mirrored through the centre and Q lies a quarter turn on, so the angle at Q is
        // right. The centre's distance from the chord is then zero, and an error e in the radius r
        // moves it by about sqrt(2re): for r = 1 and e = 5e-11, already 1e-5. That is why the
        // tolerance is wide.
        const C3DPoint R(cx - r * std::cos(a), cy - r * std::sin(a), 0);
        const double b = a + MathModule::HalfPi;
        const C3DPoint Q(cx + r * std::cos(b), cy + r * std::sin(b), 0);
        C3DPoint C;
        // The assignment sits inside the assertion, so C has its value for the checks below; a
        // throw ends the test and names the case.
        ASSERT_NO_THROW(C = CDXF::ArcCentre(P, Q, R)) << i;
        // The fitted radius is kept to ten places, which costs the centre of a right angle a
        // few millionths; what matters is that it is found.
        EXPECT_NEAR(C.x, cx, 1e-4 * std::max(1.0, r));
        EXPECT_NEAR(C.y, cy, 1e-4 * std::max(1.0, r));
    }
}

TEST(DXFArcOutline, LargeRadiiKeepTheirCentreOnTheRightSide) {
    // Far from the origin and with a radius where rounding alone exceeds any fixed tolerance.
    for (double r : {50.0, 900.0, 12000.0, 250000.0}) {
        // Starts in different quadrants make the chord point in different directions, which is
        // where a choice of side by sign would go wrong.
        for (double start : {0.0, 100.0, 200.0, 300.0}) {
            const C3DPoint P = OnCircle(3000, -7000, r, start), Q = OnCircle(3000, -7000, r, start + 0.5),
                           R = OnCircle(3000, -7000, r, start + 1.0);
            const C3DPoint C = CDXF::ArcCentre(P, Q, R);
            // A centre on the wrong side of the chord lies almost 2r away, while the limit is 1e-5
            // r, so the mistake cannot hide in the tolerance even at a radius of 250000, where the
            // limit is 2.5.
            EXPECT_NEAR(MathModule::Distance3D(C, C3DPoint(3000, -7000, 0)), 0, 1e-5 * r) << r << " " << start;
        }
    }
}

// A corner generator beside a regular one a hair away (as a two-plane cylinder has them), on
// either side of a six-place rounding boundary: the two go out as one point and the cut stays
// closed.
TEST(DXFArcOutline, PointsSixPlacesCannotTellApartGoOutAsOne) {
    // The seventh decimal of the corner is a 5: a hair below it rounds to 20.000000 and a hair
    // above to 20.000001. The two neighbouring points are placed on either side of that boundary.
    const double cx = 20.0000005, cy = 30.0000005, r = 12;
    auto top = NewPoints(), bottom = NewPoints();
    for (int i = 0; i <= 6; ++i) top->Add(OnCircle(cx - r * std::cos(0.3), cy - r * std::sin(0.3), r, 180 + 15 * i));
    auto last = top->Item(top->Count());
    // The shift has to be worked out before the loop, because the loop moves the last point as
    // well.
    const double dx = cx - last->x, dy = cy - last->y;
    for (const auto& p : *top) p->x += dx, p->y += dy;  // the arc ends on the corner
    // The arc's end makes way for two points 2e-13 apart in x and in y, a plain one before the
    // corner and then the corner itself with flag 5.
    top->Remove(top->Count());
    top->Add(C3DPoint(cx - 1e-13, cy - 1e-13, 0, 0));
    top->Add(C3DPoint(cx + 1e-13, cy + 1e-13, 0, 5));
    for (int i = 1; i <= 6; ++i) top->Add(C3DPoint(cx + 3 * i, cy - 0.4 * i * i, 0, 0));
    // The lower edge takes over each x and flag, so both lists have the same number of points and
    // the same corner.
    for (const auto& p : *top) bottom->Add(C3DPoint(p->x, -20, 0, p->Flag));
    CDXF w = Writer({Surface(top, bottom)});
    w.Pattern = w.OutlinesRequested = true;
    w.FileName = QDir::current().filePath(QStringLiteral("corner.dxf"));
    w.WriteDXF();
    const DxfReadBack::Drawing d = DxfReadBack::Read(w.FileName);
    ASSERT_TRUE(d.Sound()) << d.failure.toStdString() << d.auditErrors.join(u';').toStdString();
    // Two entries in a row belong to one entity, start and end. The search further down depends on
    // this pairing.
    std::vector<std::array<double, 2>> ends;
    for (const auto& e : d.entities) {
        if (e.layer != QLatin1String("CutLayer")) continue;
        if (e.type == QLatin1String("LINE")) {
            ends.push_back({e.start[0], e.start[1]});
            ends.push_back({e.end[0], e.end[1]});
        } else if (e.type == QLatin1String("ARC")) {
            for (double deg : {e.startAngle, e.endAngle}) {
                const double a = deg * std::numbers::pi / 180;
                ends.push_back({e.centre[0] + e.radius * std::cos(a), e.centre[1] + e.radius * std::sin(a)});
            }
        }
    }
    // With hardly any ends collected, the loop below would prove nothing.
    ASSERT_GE(ends.size(), 8u);
    for (size_t i = 0; i < ends.size(); ++i) {
        double nearest = INFINITY;
        // j / 2 and i / 2 are the numbers of the entities, so an end is never matched with the
        // other end of its own entity, which for a tiny piece could be the nearest. The limit of
        // 1e-6 is one unit of the sixth place; two corner points rounded apart in both x and y
        // would be 1.4e-6 from each other.
        for (size_t j = 0; j < ends.size(); ++j)
            if (j / 2 != i / 2) nearest = std::min(nearest, std::hypot(ends[i][0] - ends[j][0], ends[i][1] - ends[j][1]));
        EXPECT_LE(nearest, 1e-6) << "end " << i << " at " << ends[i][0] << ", " << ends[i][1];
    }
}

TEST(DXFArcOutline, EveryArcOfAWavyOutlineRunsThroughItsPoints) {
    // A sine outline has bends both ways and points of inflection.
    auto pts = NewPoints();
    for (int i = 0; i <= 400; ++i) pts->Add(C3DPoint(i * 0.5, 30 * std::sin(i * 0.5 / 15.0), 0));
    auto s = Surface(pts, pts);
    CDXF w = Writer({s});
    w.Pattern = true;
    w.OutlinesRequested = true;
    const auto all = Entities(w.BuildDXF());
    const auto arcs = Named(all, QStringLiteral("ARC"));
    // With 401 points a list gives at most 201 pieces if no corner splits them. Asking for more
    // than 100 arcs makes sure the loop below has a good number to check.
    ASSERT_GT(arcs.size(), 100u);
    // Angles are kept to six places of a degree: near a point of inflection, where the fitted
    // radius grows large, that moves an end by up to r * 1e-6 degrees.
    double tolerance = 0;
    // Captures `tolerance` by reference, so it uses the value set for the arc in hand and not the
    // 0 it starts with.
    auto onOutline = [&](double x, double y) {
        for (const auto& p : *pts)
            if (Near(p->x, x, tolerance) && Near(p->y, y, tolerance)) return true;
        return false;
    };
    for (const Written& a : arcs) {
        const double cx = a.Number("10"), cy = a.Number("20"), r = a.Number("40");
        const double a0 = a.Number("50") * MathModule::Pi / 180, a1 = a.Number("51") * MathModule::Pi / 180;
        // Half a unit of the sixth place of a degree is 8.7e-9 radians, so r * 1e-8 covers the
        // shift from rounding the angles. The fixed 2e-6 covers the rounding of centre and radius.
        tolerance = 2e-6 + r * 1e-8;
        ASSERT_TRUE(onOutline(cx + r * std::cos(a0), cy + r * std::sin(a0))) << "start of an arc off the outline";
        ASSERT_TRUE(onOutline(cx + r * std::cos(a1), cy + r * std::sin(a1))) << "end of an arc off the outline";
        // The arc runs counter-clockwise from start to end, and its middle lies on the curve.
        double sweep = a1 - a0;
        if (sweep < 0) sweep += 2 * MathModule::Pi;
        // The tightest bend has a radius of 7.5 and a piece covers two short steps there, far less
        // than 0.5 radians. Had start and end been swapped, the sweep would be close to a full
        // turn.
        ASSERT_LT(sweep, 0.5) << "a short piece, not the rest of the circle";
        const double am = a0 + sweep / 2;
        const double mx = cx + r * std::cos(am), my = cy + r * std::sin(am);
        // Both ends may lie on the outline while the arc bulges to the wrong side; comparing the
        // middle with the sine itself rules that out.
        EXPECT_NEAR(my, 30 * std::sin(mx / 15.0), 1e-3);
    }
}

TEST(DXFFrame, FrameCornersSizesAreaAndLeaders) {
    auto l1 = Points({{10, -5, 0, 1}, {60, 15, 0, 1}, {110, 0, 0, 0}});
    auto l2 = Points({{10, 45, 0, 0}, {59, 30, 0, 1}, {110, 45, 0, 0}});
    CDXF w = Writer({Surface(l1, l2)});
    // The extents are taken over both lists: the lowest y, -5, is in List1 and the highest, 45, in
    // List2. The first corner is repeated as the fifth so that the frame closes.
    const C3DPointsPtr corners = w.ComputeExtents();
    ASSERT_EQ(corners->Count(), 5);
    // Counter-clockwise from the lower left. The order matters beyond the drawing, as dimensions
    // refer to a corner by its number; 3 is the upper right.
    const double expected[5][2] = {{10, -5}, {110, -5}, {110, 45}, {10, 45}, {10, -5}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(corners->Item(i + 1)->x, expected[i][0]);
        EXPECT_EQ(corners->Item(i + 1)->y, expected[i][1]);
    }

    w.FrameRequested = true;
    w.CoordinatesRequested = true;
    const auto all = Entities(w.BuildDXF());
    const auto frameLines = Named(all, QStringLiteral("LINE"), QStringLiteral("DimensionLayer"));
    // Frame twice (coordinates without texts, then the frame with them), two leaders per key point.
    EXPECT_EQ(frameLines.size(), 4u + 4u + 2u * 3u);
    const auto texts = Named(all, QStringLiteral("TEXT"), QStringLiteral("TextLayer"));
    // Six coordinate texts come first, two per key point with the y text ahead of the x text, and
    // then width, height and area. The indexes below depend on that order.
    ASSERT_EQ(texts.size(), 2u * 3u + 3u);
    EXPECT_EQ(texts[6].Value("1"), "100");
    EXPECT_EQ(texts[7].Value("1"), "50");
    EXPECT_EQ(texts[7].Number("50"), 90);
    // Width 100 times height 50. The text is right-justified on the upper right corner, so it ends
    // there.
    EXPECT_EQ(texts[8].Value("1"), "Area = 5000");
    EXPECT_EQ(texts[8].Number("72"), 2);
    EXPECT_EQ(texts[8].Number("10"), 110);
    EXPECT_EQ(texts[8].Number("20"), 45);

    // Key point (10, -5): on the left and the bottom sides; leaders of no length.
    EXPECT_EQ(texts[0].Value("1"), "0");
    EXPECT_EQ(texts[0].Number("72"), 2);
    EXPECT_EQ(texts[1].Value("1"), "0");
    EXPECT_EQ(texts[1].Number("50"), 90);
    EXPECT_EQ(texts[1].Number("72"), 2);
    EXPECT_EQ(texts[1].Number("10"), 10);
    EXPECT_EQ(texts[1].Number("20"), -5);
    // Key point (60, 15): midway in x, so to the right side; y text 20, left-justified there.
    EXPECT_EQ(texts[2].Value("1"), "20");
    EXPECT_EQ(texts[2].Number("10"), 110);
    EXPECT_EQ(texts[2].Number("72"), 0);
    EXPECT_EQ(texts[3].Value("1"), "50");
    EXPECT_EQ(texts[3].Number("20"), -5) << "15 is nearer the bottom";
    // Key point (59, 30) of List2: to the left side, and to the top.
    EXPECT_EQ(texts[4].Value("1"), "35");
    // On the left side texts are right-justified (72 = 2) and on the right side left-justified
    // (0), so they extend away from the frame. The turned x texts follow the same pattern at
    // bottom and top.
    EXPECT_EQ(texts[4].Number("10"), 10);
    EXPECT_EQ(texts[4].Number("72"), 2);
    EXPECT_EQ(texts[5].Value("1"), "49");
    EXPECT_EQ(texts[5].Number("20"), 45);
    EXPECT_EQ(texts[5].Number("72"), 0);
}

// An empty pattern view has nothing to frame: the drawing is empty and the export succeeds.
TEST(DXFFrame, NothingToFrameGivesNoFrame) {
    // Three ways of having nothing: a list without surfaces, no list at all, and one surface whose
    // lists have no points.
    CDXF none = Writer();
    CDXF absent = Writer();
    absent.SurfaceList.reset();
    CDXF empty = Writer({Surface(NewPoints(), NewPoints())});
    for (CDXF* w : {&none, &absent, &empty}) {
        w->FrameRequested = w->CoordinatesRequested = w->DimensionsRequested = true;
        w->Pattern = w->OutlinesRequested = true;
        // Dimensions from corner 1 to corner 3 of the frame, list number 5. Without points there
        // are no corners, so the dimension has to be dropped and not reach into an empty list.
        CDimension toCorner;
        toCorner.SurfaceNo1 = toCorner.SurfaceNo2 = 1;
        toCorner.ListNo1 = toCorner.ListNo2 = 5;
        toCorner.PointNo1 = 1;
        toCorner.PointNo2 = 3;
        w->DimensionList = std::make_shared<CDimensions>();
        w->DimensionList->Add(toCorner);
        QByteArray bytes;
        ASSERT_NO_THROW(bytes = w->BuildDXF());
        if (w != &empty) {
            EXPECT_EQ(bytes, QByteArray("0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n"));
        }
        // The empty lists go out as they are, as polylines of no vertex; nothing else does.
        const auto all = Entities(bytes);
        EXPECT_TRUE(Named(all, QStringLiteral("LINE")).empty() && Named(all, QStringLiteral("TEXT")).empty());
        // The result is an empty list and not a null pointer, so callers can ask for its count
        // without a check.
        EXPECT_EQ(w->ComputeExtents()->Count(), 0);
    }
}

TEST(DXFAnnotations, TrueLengthsDiagonalsAndLabel) {
    // Key points: List1 (0,0),(12.34,0),(24.34,0); List2 (0,10),(12.34,10),(24.34,10).
    auto l1 = Points({{0, 0, 0, 1}, {5, 0, 0, 0}, {12.34, 0, 0, 3}, {24.34, 0, 0, 1}});
    // The plain points at x = 5 do not divide a quadrilateral: three key points a list make two of
    // them, so the texts are 2 x 3 and one for the final rung.
    auto l2 = Points({{0, 10, 0, 1}, {5, 10, 0, 0}, {12.34, 10, 0, 3}, {24.34, 10, 0, 1}});
    CDXF w = Writer({Surface(l1, l2)});
    w.TrueLengthsRequested = true;
    const auto t = Named(Entities(w.BuildDXF()), QStringLiteral("TEXT"));
    ASSERT_EQ(t.size(), 7u) << "three per quadrilateral and the last rung";
    // Indexes 0 to 2 belong to the first quadrilateral and 3 starts the second. One decimal turns
    // 12.34 into 12.3, while 24.34 - 12.34 loses its zero decimal and reads 12.
    EXPECT_EQ(t[0].Value("1"), "12.3");
    EXPECT_EQ(t[3].Value("1"), "12");
    EXPECT_EQ(t[2].Value("1"), "10");
    EXPECT_EQ(t[2].Number("72"), 1);
    EXPECT_NEAR(t[2].Number("20"), 5, 1e-9) << "centred on the rung";
    EXPECT_EQ(t[2].Number("50"), 90) << "turned along it";

    CDXF d = Writer({Surface(l1, l2)});
    d.DiagonalsRequested = true;
    const auto all = Entities(d.BuildDXF());
    const auto diagonals = Named(all, QStringLiteral("LINE"), QStringLiteral("DimensionLayer"));
    ASSERT_EQ(diagonals.size(), 2u);
    // A diagonal leads from a key point of List1 to the next key point of List2, here from (0, 0)
    // to (12.34, 10).
    EXPECT_EQ(diagonals[0].Number("10"), 0);
    EXPECT_EQ(diagonals[0].Number("20"), 0);
    EXPECT_EQ(diagonals[0].Number("11"), 12.34);
    EXPECT_EQ(diagonals[0].Number("21"), 10);
    // This is the second diagonal, 12 across and 10 up: the root of 244 is 15.62, written as 15.6.
    EXPECT_EQ(Named(all, QStringLiteral("TEXT"))[1].Value("1"), "15.6");

    CDXF l = Writer();
    l.LabelRequested = true;
    l.LabelPoint = std::make_shared<C3DPoint>(100, 50, 0);
    l.LabelList = std::make_shared<CLabels>();
    for (int i = 1; i <= 5; ++i) l.LabelList->Add(CLabel{QStringLiteral("line %1").arg(i)});
    const auto label = Named(Entities(l.BuildDXF()), QStringLiteral("TEXT"));
    ASSERT_EQ(label.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(label[size_t(i)].Value("1"), QStringLiteral("line %1").arg(i + 1));
        EXPECT_EQ(label[size_t(i)].Number("10"), 100);
        // The first line sits on the label's point and the next ones go down by 5, twice the text
        // size of 2.5: 50, 45, 40, 35, 30.
        EXPECT_EQ(label[size_t(i)].Number("20"), 50 - 5 * i);
        EXPECT_EQ(label[size_t(i)].Number("72"), 1);
    }
}

TEST(DXFAnnotations, LengthTextsFollowTheLocaleWhileNumbersStayWithAPoint) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto l1 = Points({{0, 0, 0, 1}, {12.34, 0.5, 0, 1}});
    auto l2 = Points({{0, 10, 0, 1}, {12.34, 10.5, 0, 1}});
    CDXF w = Writer({Surface(l1, l2)});
    w.Pattern = true;
    w.OutlinesRequested = true;
    w.TrueLengthsRequested = true;
    w.FileName = QDir::current().filePath(QStringLiteral("comma.dxf"));
    w.WriteDXF();
    // The file is complete by now, so the locale can go back before the first ASSERT, which might
    // leave the test early.
    QLocale::setDefault(before);
    QFile f(w.FileName);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.contains("\r\n 12.34 \r\n"));
    EXPECT_TRUE(bytes.contains("\r\n 2.5 \r\n"));
    // The edge rises 0.5 over 12.34, so its length is 12.3501 and rounds up to 12.4, shown with a
    // comma. A horizontal edge of 12.34 would have given 12,3. Coordinates and the text size in
    // the same file keep the point.
    EXPECT_TRUE(bytes.contains("\r\n1\r\n12,4\r\n")) << "the slanted edge of 12.35";
    const DxfReadBack::Drawing drawing = DxfReadBack::Read(w.FileName);
    EXPECT_TRUE(drawing.Sound()) << drawing.failure.toStdString() << drawing.auditErrors.join(u';').toStdString();
}

TEST(DXFDimensions, EachEndIsFoundInTheSurfaceItNames) {
    // The first surface has 2 points a list, the second 4.
    auto s1 = Surface(Points({{0, 0, 0, 1}, {10, 0, 0, 1}}), Points({{0, 10, 0, 1}, {10, 10, 0, 1}}));
    auto s2 = Surface(Points({{100, 0, 0, 1}, {110, 0, 0}, {120, 0, 0}, {130, 0, 0, 1}}),
                      Points({{100, 10, 0, 1}, {110, 10, 0}, {120, 10, 0}, {130, 10, 0, 1}}));
    // The second surface alone gets a reference mark, so a request for the mark of the first has
    // nothing to find.
    s2->RefPoint = std::make_shared<C3DPoint>(115, 5, 0);
    CDXF w = Writer({s1, s2});
    w.DimensionsRequested = true;
    w.DimensionList = std::make_shared<CDimensions>();
    // Each end is named by surface, list and point, all counted from 1. Lists 1 and 2 are the
    // surface's own, 5 is the frame's corners, and list 0 is the reference mark, for which the
    // point number is 0.
    auto dim = [&](int16_t s1n, int16_t l1n, int16_t p1n, int16_t s2n, int16_t l2n, int16_t p2n) {
        CDimension d;
        d.SurfaceNo1 = s1n;
        d.ListNo1 = l1n;
        d.PointNo1 = p1n;
        d.SurfaceNo2 = s2n;
        d.ListNo2 = l2n;
        d.PointNo2 = p2n;
        w.DimensionList->Add(d);
    };
    dim(2, 1, 4, 2, 2, 4);  // point 4 of the second surface: beyond the first surface's count
    dim(1, 4, 1, 1, 1, 2);  // list 4 names nothing: left out, the rest still written
    dim(1, 5, 3, 1, 1, 1);  // a frame corner, with no frame requested
    dim(2, 1, 3, 2, 0, 0);  // a reference mark
    dim(2, 1, 9, 2, 1, 1);  // beyond the list: left out
    dim(1, 0, 0, 1, 1, 1);  // the first surface has no reference mark
    const auto lines = Named(Entities(w.BuildDXF()), QStringLiteral("LINE"), QStringLiteral("DimensionLayer"));
    // The first, third and fourth requests survive. One that cannot be resolved is dropped without
    // an error and without shifting the order of the rest.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].Number("10"), 130);
    EXPECT_EQ(lines[0].Number("21"), 10);
    // The corner is (130, 10) although the dimension names surface 1, which ends at x = 10: the
    // frame spans all surfaces.
    EXPECT_EQ(lines[1].Number("10"), 130) << "upper right corner of all surfaces";
    EXPECT_EQ(lines[1].Number("20"), 10);
    EXPECT_EQ(lines[2].Number("11"), 115);
    EXPECT_EQ(lines[2].Number("21"), 5);
}

// Points each within the range whose distance, or the frame's area, is not: the length or the
// area is an overflow, a run-time failure as a coordinate past the range is. A dimension of such
// a length is left out and the others are written; a true length, a coordinate text or an area
// ends the export.
TEST(DXFDimensions, ALengthNoNumberHoldsIsAnOverflow) {
    // Finite on its own, but the width from -1e308 to 1e308 is 2e308, past the largest double of
    // about 1.8e308.
    const double far = 1e308;
    auto wide = Surface(Points({{-far, 0, 0, 1}, {far, 0, 0, 1}}), Points({{-far, 10, 0, 1}, {far, 10, 0, 1}}));
    CDXF w = Writer({wide});
    w.DimensionsRequested = true;
    w.DimensionList = std::make_shared<CDimensions>();
    // Across the whole width, then along one rung, 10 long.
    w.DimensionList->Add(CDimension{.SurfaceNo2 = 1, .SurfaceNo1 = 1, .ListNo2 = 1, .ListNo1 = 1, .PointNo2 = 2, .PointNo1 = 1});
    // Designated initializers must follow the order in which the members are declared, so end 2
    // stands before end 1 here. This one joins point 1 of List1 to point 1 of List2.
    w.DimensionList->Add(CDimension{.SurfaceNo2 = 1, .SurfaceNo1 = 1, .ListNo2 = 2, .ListNo1 = 1, .PointNo2 = 1, .PointNo1 = 1});
    const auto all = Entities(w.BuildDXF());
    const auto lines = Named(all, QStringLiteral("LINE"), QStringLiteral("DimensionLayer"));
    // The dimension across the width leaves neither a line nor a text behind, so the single line
    // and the single text both belong to the rung.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Number("21"), 10);
    const auto texts = Named(all, QStringLiteral("TEXT"));
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Value("1"), "10");

    const double large = 1e200; // sides of 2e200, an area of 4e400
    auto square = Surface(Points({{-large, -large, 0, 1}, {large, -large, 0, 1}}),
                          Points({{-large, large, 0, 1}, {large, large, 0, 1}}));
    for (int annotation = 0; annotation < 3; ++annotation) {
        // One annotation per round, so it is clear which one raised the error: 0 is true lengths,
        // 1 is coordinate texts, 2 is the frame with its area. The first two use the wide surface,
        // the last the square.
        CDXF a = Writer({annotation == 2 ? square : wide});
        a.TrueLengthsRequested = annotation == 0;
        a.CoordinatesRequested = annotation == 1;
        a.FrameRequested = annotation == 2;
        try {
            a.BuildDXF();
            // ADD_FAILURE does not return, so the remaining annotations are still tried after one
            // has failed.
            ADD_FAILURE() << "annotation " << annotation << " was written";
        } catch (const geometry::GeometryError& e) {
            EXPECT_EQ(e.kind(), geometry::ErrorKind::Overflow) << annotation;
        }
    }
}

TEST(DXFFiles, ATextTheCodePageCannotHoldIsRefusedAndTheOldFileStays) {
    const QString path = QDir::current().filePath(QStringLiteral("old.dxf"));
    {
        // The inner scope closes the file before the export starts, so its content is on disk and
        // no handle is open.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("previous");
    }
    CDXF w = Writer({Strip(3)});
    w.FileName = path;
    w.LabelRequested = true;
    w.LabelPoint = std::make_shared<C3DPoint>(0, 0, 0);
    w.LabelList = std::make_shared<CLabels>();
    // The star has no place in Windows-1252. The export must stop and name the character; a
    // replacement such as "?" would change the text unnoticed.
    w.LabelList->Add(CLabel{QStringLiteral("star \u2605")});
    try {
        w.WriteDXF();
        FAIL() << "written";
    } catch (const DXFEncodingError& e) {
        EXPECT_TRUE(QString::fromStdString(e.what()).contains(QStringLiteral("\u2605")));
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("previous"));
    // One entry means no temporary file stayed behind either. It also means that the current
    // directory must hold no other file when the test starts.
    EXPECT_EQ(QDir::current().entryList(QDir::Files), QStringList{QStringLiteral("old.dxf")});
}

// A real full disk: a small tmpfs, where one can be mounted (root, and a kernel that lets us).
TEST(DXFFiles, OnAFullDiskTheOldFileStaysByteIdenticalAndTheReasonIsGiven) {
    const QString mountPoint = QDir::current().filePath(QStringLiteral("disk"));
    ASSERT_TRUE(QDir().mkdir(mountPoint));
    // mount takes raw bytes, so the path goes through the encoding for file names; the array is
    // kept in a variable because the call uses its pointer.
    const QByteArray where = QFile::encodeName(mountPoint);
    if (::mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here: " << std::strerror(errno);
    // Unmounts on every way out of the test, including an ASSERT that returns early. MNT_DETACH
    // takes the mount out of the tree even while something on it is still in use.
    struct Unmount {
        QByteArray at;
        ~Unmount() { ::umount2(at.constData(), MNT_DETACH); }
    } unmount{where};

    const QString path = QDir(mountPoint).filePath(QStringLiteral("pattern.dxf"));
    // A small export that fits provides the old file whose bytes are compared later.
    CDXF small = Writer({Strip(3)});
    small.Pattern = small.OutlinesRequested = true;
    small.FileName = path;
    small.WriteDXF();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray old = f.readAll();
    f.close();

    // Fill the disk, then give back 0 bytes and 4 KiB.
    const QString fillerPath = QDir(mountPoint).filePath(QStringLiteral("filler"));
    QFile filler(fillerPath);
    // Unbuffered, so a full disk shows in the result of `write` itself. With a buffer, the loop
    // could count chunks that never reached the disk.
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray chunk(4096, 'x');
    // Ends at the first chunk that is not written whole, be it a short count or an error.
    while (filler.write(chunk) == chunk.size()) {
    }
    filler.close();
    const qint64 full = QFileInfo(fillerPath).size();
    CDXF big = Writer({Strip(300)});
    big.Pattern = big.OutlinesRequested = big.BendLinesRequested = true;
    big.FileName = path;
    // With more than 8192 bytes the drawing cannot fit into the 4096 given back, so both rounds
    // must run out of space: one with no room at all, the other with some of the file written.
    ASSERT_GT(big.BuildDXF().size(), 8192);
    for (qint64 room : {qint64(0), qint64(4096)}) {
        // Shrinking the filler is what frees the room; in the first round the size stays as it is.
        ASSERT_TRUE(QFile::resize(fillerPath, full - room));
        try {
            big.WriteDXF();
            ADD_FAILURE() << "written with " << room << " bytes free";
        } catch (const DXFFileError& e) {
            // The message has to be the system's own words for a full disk, not a general remark
            // that writing failed.
            EXPECT_EQ(QString::fromStdString(e.what()), QString::fromLocal8Bit(std::strerror(ENOSPC))) << room << " " << e.what();
        }
        // Opened anew in each round, so the bytes are those the path leads to after the failed
        // export.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), old) << room;
        f.close();
        // The parentheses around the list keep the comma inside its braces from splitting the
        // macro's arguments.
        EXPECT_EQ(QDir(mountPoint).entryList(QDir::Files), (QStringList{"filler", "pattern.dxf"})) << "no temporary file";
    }
}

// The format is a strict alternation of code line and value line. A break inside a value would add
// a line and shift all the pairs after it, so either of the two break characters is refused, in a
// text as well as in a layer name.
TEST(DXFFiles, ALineBreakInsideATextOrLayerIsRefusedAndNothingIsWritten) {
    for (const char* broken : {"Job\r7", "Job\n7"}) {
        for (bool inLayer : {false, true}) {
            CDXF w = Writer({Strip(3)});
            w.Pattern = w.OutlinesRequested = true;
            w.FileName = QDir::current().filePath(QStringLiteral("broken.dxf"));
            // The layer is in use because outlines are requested. The label is then harmless, so
            // the error can come from the layer alone.
            if (inLayer) w.CutLayer = QString::fromLatin1(broken);
            w.LabelRequested = true;
            w.LabelPoint = std::make_shared<C3DPoint>(0, 0, 0);
            w.LabelList = std::make_shared<CLabels>();
            w.LabelList->Add(CLabel{inLayer ? QStringLiteral("fine") : QString::fromLatin1(broken)});
            try {
                w.WriteDXF();
                ADD_FAILURE() << "written";
            } catch (const DXFEncodingError& e) {
                // The message quotes the text with a blank in place of the break, which keeps it
                // on one line.
                EXPECT_TRUE(QString::fromStdString(e.what()).contains(QStringLiteral("\"Job 7\""))) << e.what();
            }
            EXPECT_FALSE(QFile::exists(w.FileName));
        }
    }
}

TEST(DXFFiles, AnUnwritablePathFailsAndCreatesNothing) {
    CDXF w = Writer({Strip(3)});
    w.FileName = QDir::current().filePath(QStringLiteral("no such folder/out.dxf"));
    EXPECT_THROW(w.WriteDXF(), DXFFileError);
    // The export reports the missing folder and does not create it.
    EXPECT_FALSE(QDir::current().exists(QStringLiteral("no such folder")));
}

TEST(DXFFiles, EverythingAtOnceReadsBackCleanWithTheCountsPerLayer) {
    auto s = Strip(9);
    s->LapList1 = Points({{10, 0, 0}, {12, -5, 0}, {88, -5, 0}, {90, 0, 0}});
    s->RefPoint = std::make_shared<C3DPoint>(50, 25, 0);
    auto round = NewPoints(), round2 = NewPoints();
    for (int i = 0; i <= 12; ++i) {
        // Thirteen points over half a turn, 15 degrees apart. Odd i is a key point, so positions 2
        // to 12 are keys and both edges are plain, unlike the strip, where the edges are key
        // points too.
        round->Add(OnCircle(200, 0, 40, i * 15.0, int16_t(i % 2 ? 1 : 0)));
        round2->Add(OnCircle(200, 0, 60, i * 15.0, int16_t(i % 2 ? 1 : 0)));
    }
    auto arcSurface = Surface(round, round2);
    // Both ways of writing outlines must leave the other counts untouched, so those expectations
    // stand outside the branch below.
    for (bool poly : {false, true}) {
        CDXF w = Writer({s, arcSurface});
        w.Pattern = true;
        w.PolyMode = poly;
        w.OutlinesRequested = w.BendLinesRequested = w.DimensionsRequested = w.TrueLengthsRequested = true;
        w.DiagonalsRequested = w.LabelRequested = w.CoordinatesRequested = w.FrameRequested = true;
        w.DimensionList = std::make_shared<CDimensions>();
        CDimension d;
        d.SurfaceNo1 = 1;
        d.ListNo1 = 1;
        d.PointNo1 = 1;
        d.SurfaceNo2 = 2;
        d.ListNo2 = 2;
        d.PointNo2 = 5;
        w.DimensionList->Add(d);
        w.LabelPoint = std::make_shared<C3DPoint>(0, 100, 0);
        w.LabelList = std::make_shared<CLabels>();
        w.LabelList->Add(CLabel{QStringLiteral("Right Cylinder  Full pattern  26/12/2026")});
        w.FileName = QDir::current().filePath(poly ? QStringLiteral("poly.dxf") : QStringLiteral("arcs.dxf"));
        w.WriteDXF();
        const DxfReadBack::Drawing drawing = DxfReadBack::Read(w.FileName);
        ASSERT_TRUE(drawing.Sound()) << drawing.failure.toStdString() << drawing.auditErrors.join(u';').toStdString();
        auto counts = drawing.Counts();
        // Bend lines: strip interior key points 3, 5, 7; the round's key points 2..12 (odd i).
        EXPECT_EQ(counts[QStringLiteral("LINE@FoldLayer")], 3 + 6);
        EXPECT_EQ(counts[QStringLiteral("LINE@BorderLayer")], 0);
        // Strip key points 5 a list, round 6 a list; leaders 2 per key point; frame twice; 1 dimension;
        // diagonals 4 + 5.
        EXPECT_EQ(counts[QStringLiteral("LINE@DimensionLayer")], 2 * (10 + 12) + 8 + 1 + 9);
        // True lengths 3 per quadrilateral + last rung: 4*3+1 and 5*3+1; diagonals 9; coordinates
        // 2 per key point; frame 3; dimension 1; label 1.
        EXPECT_EQ(counts[QStringLiteral("TEXT@TextLayer")], 13 + 16 + 9 + 44 + 3 + 1 + 1);
        if (poly) {
            // Two lists for each of the two surfaces.
            EXPECT_EQ(counts[QStringLiteral("POLYLINE@CutLayer")], 4);
            EXPECT_EQ(counts[QStringLiteral("POLYLINE@FoldLayer")], 1);
        } else {
            // The round: 13 points give 1 + 5 + 1 arcs a list.
            EXPECT_EQ(counts[QStringLiteral("ARC@CutLayer")], 14);
            for (const auto& arc : drawing.Of(QStringLiteral("ARC"), QStringLiteral("CutLayer"))) {
                // Both outlines, of radius 40 and 60, share the centre (200, 0), so one check
                // serves all fourteen arcs. The strip's edges are straight and add none.
                EXPECT_NEAR(arc.centre[0], 200, 1e-5);
                EXPECT_NEAR(arc.centre[1], 0, 1e-5);
            }
        }
    }
}
