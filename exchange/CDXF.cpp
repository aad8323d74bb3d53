#include "exchange/CDXF.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <cstdint>
#include <cstring>
#include <utility>

#include "geometry/GeometryError.h"
#include "geometry/MathModule.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"

using geometry::Deref;
using geometry::ErrorKind;
namespace Numbers = platform::Numbers;

namespace {

// Rounding half to even on the exact binary value, the quick way: scale, and round the product.
// Where the product lies so near a half that its own rounding could have moved it across, the
// exact product decides: the rounded one and its error, which fma gives exactly. Beyond the
// range where the scaled value is exact, the slow way. `scaled` is |value| x 10^decimals
// rounded, `negative` its sign.
bool QuickRound(double value, int decimals, uint64_t& scaled, bool& negative) {
    static const double powers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
    if (decimals < 0 || decimals > 10) return false;
    negative = value < 0;
    const double a = std::fabs(value);
    const double p = a * powers[decimals];
    if (!(p < 1e15)) return false; // also NaN
    const double whole = std::floor(p);
    double aboveHalf = p - whole - 0.5;
    if (std::fabs(aboveHalf) <= p * 4.5e-16) {
        if (a < 1e-280) return false; // where the product's error may not be held
        // Above or below the half as the exact product lies: the sign survives the rounding
        // of the sum, which is zero only for a true tie.
        aboveHalf += std::fma(a, powers[decimals], -p);
    }
    scaled = static_cast<uint64_t>(whole);
    if (aboveHalf > 0 || (aboveHalf == 0 && scaled % 2 == 1)) ++scaled;
    return true;
}

double RoundTo(double v, int decimals) {
    static const double powers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
    uint64_t scaled = 0;
    bool negative = false;
    if (!std::isfinite(v) || !QuickRound(v, decimals, scaled, negative)) return Numbers::RoundHalfEven(v, decimals);
    if (scaled == 0) return 0.0;
    // An integer below 2^53 divided by an exact power of ten: the double nearest the decimal.
    const double r = static_cast<double>(scaled) / powers[decimals];
    return negative ? -r : r;
}

double Round6(double v) { return RoundTo(v, 6); }

// A distance or plan angle as the triple tests compare them.
double D6(const C3DPoint& P, const C3DPoint& Q) { return Round6(MathModule::Distance3D(P, Q)); }
double A6(const C3DPoint& P, const C3DPoint& Q) { return Round6(MathModule::PlanAngle(P, Q)); }

bool IsCornerFlag(int16_t flag) { return flag == 4 || flag == 5; }

// The text of a number rounded half to even to six places in the general format, when the
// fixed six-place form already is that text: fewer than 16 digits and no exponent form (0, or
// at least 1e-4). Otherwise false and the caller takes the slow way.
bool FastRounded6(double value, char* out, size_t size) {
    uint64_t scaled = 0;
    bool negative = false;
    if (!QuickRound(value, 6, scaled, negative)) return false;
    if (scaled == 0) {
        out[0] = '0';
        out[1] = '\0';
        return true;
    }
    if (scaled < 100) return false; // below 1e-4: exponent form
    char digits[24];
    int n = 0;
    for (uint64_t v = scaled; v > 0; v /= 10) digits[n++] = char('0' + v % 10);
    // digits holds the number backwards; the last six are the decimals.
    size_t k = 0;
    if (negative) out[k++] = '-';
    if (n <= 6) out[k++] = '0';
    for (int i = n - 1; i >= 6; --i) out[k++] = digits[i];
    int last = 0; // the lowest decimal that is not zero
    while (last < 6 && last < n && digits[last] == '0') ++last;
    if (last < 6) {
        out[k++] = '.';
        for (int i = 5; i >= last; --i) out[k++] = i < n ? digits[i] : '0';
    }
    out[k] = '\0';
    (void)size;
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Lines of the file

namespace {
// The value line of a number, into `out` (at least 64 bytes); its length.
int FormatValue(double value, bool roundToSix, char* out) {
    if (!std::isfinite(value))
        geometry::Raise(ErrorKind::Overflow, "a number that is not finite cannot be written to a DXF file");
    char text[64];
    if (!(roundToSix && FastRounded6(value, text, sizeof text))) {
        const double v = roundToSix ? Round6(value) : value;
        const QByteArray general = Numbers::FormatGeneralFile(v).toLatin1();
        std::snprintf(text, sizeof text, "%s", general.constData());
    }
    int k = 0;
    if (text[0] != '-') out[k++] = ' ';
    for (const char* c = text; *c && k < 62; ++c) out[k++] = *c;
    out[k++] = ' ';
    return k;
}
} // namespace

namespace {
// A coordinate, radius or angle as a reader takes it back from its value line. Below 1e8 the
// line holds the six-place value whole, so the rounding alone tells it.
double AsRead(double value) {
    if (std::fabs(value) < 1e8) return Round6(value);
    char buf[64];
    const int n = FormatValue(value, true, buf);
    const char* first = buf[0] == ' ' ? buf + 1 : buf;
    const char* last = buf + n - 1; // the trailing blank
    double v = 0;
    std::from_chars(first, last, v);
    return v;
}

// Two outline points where entities meet: the same point, or two that six places cannot tell
// apart (an outline closed on a point computed again).
bool Meet(const C3DPoint& a, const C3DPoint& b) {
    return std::fabs(a.x - b.x) <= 1e-6 && std::fabs(a.y - b.y) <= 1e-6 && std::fabs(a.Z - b.Z) <= 1e-6;
}

double Distance(const C3DPoint& a, const C3DPoint& b) { return std::hypot(a.x - b.x, a.y - b.y, a.Z - b.Z); }

// How far apart the ends of two entities of an outline may lie as read back, r the larger arc
// radius at the joint: the centre, radius and angle of each arc are rounded to six places,
// and a millionth of a degree is 1.7e-8 of the radius along the arc.
double JoinTolerance(double r) { return 2e-6 + 2e-8 * r; }
// A length, ordinate or area as the drawing's texts show it. One that no number holds (points
// so far apart that their distance or the frame's area overflows) is the overflow it stands
// for, as a coordinate value past the range is.
QString RoundedText(double value, int decimals) {
    return Numbers::FormatRounded(geometry::CheckFinite(value), decimals);
}
} // namespace

QByteArray CDXF::NumberValue(double value, bool roundToSix) {
    char buf[64];
    const int n = FormatValue(value, roundToSix, buf);
    return QByteArray(buf, n);
}

void CDXF::Code(const char* code) {
    out_.append(code);
    out_.append("\r\n", 2);
}

void CDXF::Text(const QString& value) {
    // Layer names come again and again: keep their bytes.
    for (const auto& [text, bytes] : encoded_) {
        if (text == value) {
            out_.append(bytes.constData(), size_t(bytes.size()));
            out_.append("\r\n", 2);
            return;
        }
    }
    // A line break inside a value would split its pair of lines: no reader could go on.
    if (value.contains(u'\r') || value.contains(u'\n'))
        throw DXFEncodingError(QStringLiteral("A text holds a line break and cannot be written: \"%1\"")
                                   .arg(QString(value).replace(u'\r', u' ').replace(u'\n', u' '))
                                   .toStdString());
    QString bad;
    const std::optional<QByteArray> bytes = platform::EncodeWindows1252(value, &bad);
    if (!bytes) throw DXFEncodingError(platform::UnencodableCharacterMessage(bad).toStdString());
    if (encoded_.size() < 8) encoded_.emplace_back(value, *bytes);
    out_.append(bytes->constData(), size_t(bytes->size()));
    out_.append("\r\n", 2);
}

void CDXF::Number(const char* code, double value, bool roundToSix) {
    Code(code);
    char buf[64];
    const int n = FormatValue(value, roundToSix, buf);
    out_.append(buf, size_t(n));
    out_.append("\r\n", 2);
}

void CDXF::Point(const char* x, const char* y, const char* z, const C3DPoint& p) {
    Number(x, p.x);
    Number(y, p.y);
    Number(z, p.Z);
}

// ---------------------------------------------------------------------------------------
// The whole file

void CDXF::WriteDXF() {
    const QByteArray bytes = BuildDXF();
    QString error;
    if (!platform::WriteFileAtomically(FileName, bytes, &error)) throw DXFFileError(error.toStdString());
}

QByteArray CDXF::BuildDXF() {
    out_.clear();
    FrameCorners.reset();
    WriteSectionStart();
    if (SurfaceList)
        for (const CRuleSurfPtr& surface : *SurfaceList) WriteSurface(Deref(surface));
    if (DimensionsRequested) WriteDimensions();
    if (TrueLengthsRequested) WriteTrueLengths();
    if (DiagonalsRequested) WriteDiagonals();
    if (LabelRequested) WriteLabel();
    if (CoordinatesRequested) WriteCoordinates();
    if (FrameRequested) WriteFrameAndArea();
    WriteSectionEnd();
    QByteArray bytes(out_.data(), qsizetype(out_.size()));
    out_.clear();
    out_.shrink_to_fit();
    return bytes;
}

void CDXF::WriteSectionStart() {
    Code("0");
    Code("SECTION");
    Code("2");
    Code("ENTITIES");
}

void CDXF::WriteSectionEnd() {
    Code("0");
    Code("ENDSEC");
    Code("0");
    Code("EOF");
}

// ---------------------------------------------------------------------------------------
// Entities

void CDXF::WriteLine(const C3DPoint& P1, const C3DPoint& P2, const QString& layer) {
    Code("0");
    Code("LINE");
    Code("8");
    Text(layer);
    Point("10", "20", "30", P1);
    Point("11", "21", "31", P2);
}

void CDXF::WriteArc(const C3DPoint& start, const C3DPoint& end, const C3DPoint& centre, const QString& layer) {
    WriteArcNumbers(centre, MathModule::Distance3D(centre, start),
                    MathModule::RadToDeg(MathModule::PlanAngle(centre, start)),
                    MathModule::RadToDeg(MathModule::PlanAngle(centre, end)), layer);
}

void CDXF::WriteArcNumbers(const C3DPoint& centre, double radius, double startAngle, double endAngle,
                           const QString& layer) {
    Code("0");
    Code("ARC");
    Code("8");
    Text(layer);
    Point("10", "20", "30", centre);
    Number("40", radius);
    Number("50", startAngle);
    Number("51", endAngle);
}

void CDXF::WriteText(const QString& text, const C3DPoint& point, double rotation, const QString& layer,
                     int16_t justification) {
    Code("0");
    Code("TEXT");
    Code("8");
    Text(layer);
    Point("10", "20", "30", point);
    Number("40", TextSize, false);
    Point("11", "21", "31", point);
    Number("72", justification, false);
    Code("1");
    Text(text);
    Number("50", MathModule::RadToDeg(rotation), false);
}

void CDXF::WritePolyline(const C3DPoints& points, const QString& layer) {
    Code("0");
    Code("POLYLINE");
    Code("8");
    Text(layer);
    Code("66");
    Code("1");
    Number("10", 0.0, false);
    Number("20", 0.0, false);
    Number("30", 0.0, false);
    for (const C3DPointPtr& p : points) {
        Code("0");
        Code("VERTEX");
        Code("8");
        Text(layer);
        Point("10", "20", "30", Deref(p));
    }
    Code("0");
    Code("SEQEND");
    Code("8");
    Text(layer);
}

void CDXF::WriteLineChain(const C3DPoints& points, const QString& layer) {
    for (int32_t i = 1; i < points.Count(); ++i) {
        const C3DPointPtr a = points.Item(i), b = points.Item(i + 1);
        if (MathModule::Distance3D(*a, *b) > 0.0) WriteLine(*a, *b, layer);
    }
}

void CDXF::WriteLengthText(const C3DPoint& P, const C3DPoint& Q, const QString& layer) {
    const double L = MathModule::Distance3D(P, Q);
    const QString text = RoundedText(L, Decimals);
    const double a = MathModule::PlanAngle(P, Q);
    WriteText(text, MathModule::PolarPoint(P, a, L / 2.0), a, layer, 1);
}

// ---------------------------------------------------------------------------------------
// Surfaces and annotations

namespace {
// Neighbouring points of an outline that six places cannot tell apart (a corner generator beside
// a regular one) go out as one point: rounded on either side of a rounding boundary they would
// open the cut by a millionth. The last point keeps its place, as the seam ends on it.
const C3DPoints& JoinedNeighbours(const C3DPoints& list, C3DPoints& joined) {
    // Points further apart than a millionth in any direction round apart.
    auto apart = [](const C3DPoint& a, const C3DPoint& b) {
        return std::fabs(a.x - b.x) > 1e-6 || std::fabs(a.y - b.y) > 1e-6 || std::fabs(a.Z - b.Z) > 1e-6 || D6(a, b) != 0.0;
    };
    const int32_t n = list.Count();
    int32_t i = 2;
    while (i <= n && apart(list.At(i - 1), list.At(i))) ++i;
    if (i > n) return list; // nothing to join: the list as it is
    joined.Reserve(n);
    for (const C3DPointPtr& p : list) joined.Add(*p);
    for (; i <= n; ++i) {
        C3DPoint& a = joined.At(i - 1);
        C3DPoint& b = joined.At(i);
        if (apart(a, b)) continue;
        C3DPoint& moved = i == n ? a : b;
        const C3DPoint& kept = i == n ? b : a;
        moved.x = kept.x;
        moved.y = kept.y;
        moved.Z = kept.Z;
    }
    return joined;
}
} // namespace

void CDXF::WriteSurface(const CRuleSurf& surface) {
    const C3DPoints& L1 = Deref(surface.List1);
    const C3DPoints& L2 = Deref(surface.List2);
    const int32_t n = L1.Count();
    // The outlines as arcs are planned first, so that the edge rungs end where a reader finds
    // the ends of the arcs beside them.
    const bool arcs = OutlinesRequested && Pattern && !PolyMode;
    C3DPoints joined1, joined2;
    const Plan plan1 = arcs && n > 2 ? PlanArcOutline(JoinedNeighbours(L1, joined1)) : Plan();
    const Plan plan2 = arcs && L2.Count() > 2 ? PlanArcOutline(JoinedNeighbours(L2, joined2)) : Plan();
    for (int32_t i = 1; i <= n; ++i) {
        if (i == 1 || i == n) {
            if (OutlinesRequested) WriteLine(MeetingPoint(plan1, L1.At(i)), MeetingPoint(plan2, L2.At(i)), CutLayer);
        } else if (BendLinesRequested && IsKeyPointFlag(L1.At(i).Flag)) {
            WriteLine(L1.At(i), L2.At(i), FoldLayer);
        }
    }
    if (!OutlinesRequested) return;
    WriteOutline(surface.List1, CutLayer, &plan1);
    WriteOutline(surface.List2, CutLayer, &plan2);
    if (surface.List3 && surface.List3->Count() >= 2) WriteOutline(surface.List3, CutLayer);
    if (surface.LapList1 && surface.LapList1->Count() >= 2) WriteOutline(surface.LapList1, FoldLayer);
    if (surface.LapList2 && surface.LapList2->Count() >= 2) WriteOutline(surface.LapList2, FoldLayer);
}

void CDXF::WriteOutline(const C3DPointsPtr& points, const QString& layer) { WriteOutline(points, layer, nullptr); }

void CDXF::WriteOutline(const C3DPointsPtr& points, const QString& layer, const Plan* plan) {
    const C3DPoints& list = Deref(points);
    if (!Pattern) WriteLineChain(list, layer);
    else if (PolyMode || list.Count() <= 2) WritePolyline(list, layer);
    else if (plan) WritePlan(*plan, layer);
    else {
        C3DPoints joined;
        WritePlan(PlanArcOutline(JoinedNeighbours(list, joined)), layer);
    }
}

void CDXF::WriteTrueLengths() {
    for (const CRuleSurfPtr& s : Deref(SurfaceList)) {
        const C3DPointsPtr K1 = GlobalProcesses::FilterPointsByFlag(s->List1);
        const C3DPointsPtr K2 = GlobalProcesses::FilterPointsByFlag(s->List2);
        const int32_t n = K1->Count();
        for (int32_t i = 1; i < n; ++i) {
            WriteLengthText(*K1->Item(i), *K1->Item(i + 1), TextLayer);
            WriteLengthText(*K2->Item(i), *K2->Item(i + 1), TextLayer);
            WriteLengthText(*K1->Item(i), *K2->Item(i), TextLayer);
        }
        if (n > 0) WriteLengthText(*K1->Item(n), *K2->Item(n), TextLayer);
        if (s->List3 && s->List3->Count() >= 2) {
            const C3DPointsPtr K3 = GlobalProcesses::FilterPointsByFlag(s->List3);
            for (int32_t i = 1; i < K3->Count(); ++i) WriteLengthText(*K3->Item(i), *K3->Item(i + 1), TextLayer);
        }
    }
}

void CDXF::WriteDimensions() {
    if (!DimensionList) return;
    for (const CDimensionPtr& dim : *DimensionList) {
        C3DPointPtr P1, P2;
        try {
            P1 = ResolveDimensionPoint1(*dim);
            P2 = ResolveDimensionPoint2(*dim);
        } catch (const geometry::GeometryError&) {
            continue; // a failed lookup finds nothing
        }
        // A dimension whose points are gone is left out, as the display leaves it out; the
        // others are still written.
        if (!P1 || !P2) continue;
        const size_t mark = out_.size();
        try {
            WriteLine(*P1, *P2, DimensionLayer);
            WriteLengthText(*P1, *P2, TextLayer);
        } catch (const geometry::GeometryError&) {
            // A number no file can hold leaves this dimension out, and no half of it; a text the
            // code page cannot hold (DXFEncodingError) ends the export.
            out_.resize(mark);
        }
    }
}

void CDXF::WriteDiagonals() {
    for (const CRuleSurfPtr& s : Deref(SurfaceList)) {
        const C3DPointsPtr K1 = GlobalProcesses::FilterPointsByFlag(s->List1);
        const C3DPointsPtr K2 = GlobalProcesses::FilterPointsByFlag(s->List2);
        for (int32_t i = 1; i < K1->Count(); ++i) {
            WriteLine(*K1->Item(i), *K2->Item(i + 1), DimensionLayer);
            WriteLengthText(*K1->Item(i), *K2->Item(i + 1), TextLayer);
        }
    }
}

void CDXF::WriteLabel() {
    const C3DPoint& start = Deref(LabelPoint);
    C3DPoint point(start.x, start.y, start.Z);
    for (const CLabelPtr& line : Deref(LabelList)) {
        WriteText(line->LabelString, point, 0.0, TextLayer, 1);
        point.y -= 2.0 * TextSize;
    }
}

// ---------------------------------------------------------------------------------------
// Outlines as lines and arcs

int16_t CDXF::ClassifyTriple(const C3DPoint& P, const C3DPoint& Q, const C3DPoint& R) {
    const double dPQ = D6(P, Q), dQR = D6(Q, R), dPR = D6(P, R);
    if (dQR + dPQ + dPR == 0.0) return 1;
    if (dPQ == 0.0) return 2;
    if (dQR == 0.0) return 3;
    if (dPR == dQR + dPQ) return 4;
    if (A6(Q, P) == A6(Q, R)) return 5;
    if (IsCornerFlag(Q.Flag)) return 6;
    return 0;
}

void CDXF::WriteArcOutline(const C3DPoints& points, const QString& layer) { WritePlan(PlanArcOutline(points), layer); }

CDXF::Plan CDXF::PlanArcOutline(const C3DPoints& points) {
    Plan plan;
    const int32_t n = points.Count();
    plan.reserve(size_t(n));
    auto P = [&](int32_t i) -> const C3DPoint& { return points.At(i); };

    switch (ClassifyTriple(P(1), P(2), P(3))) {
    case 0: PlanArcOrLine(plan, P(1), P(2), P(3), 1); break;
    case 3: case 4: case 5: case 6: PlanLine(plan, P(1), P(2)); break;
    default: break;
    }

    for (int32_t b = 3; b <= n - 1; b += 2) {
        const C3DPoint& A = P(b - 2);
        const C3DPoint& B = P(b - 1);
        const C3DPoint& C = P(b);
        const C3DPoint& D = P(b + 1);
        const bool hasE = b + 2 <= n;
        auto CDEBends = [&] { return hasE && ClassifyTriple(C, D, P(b + 2)) == 0; };
        switch (ClassifyTriple(B, C, D)) {
        case 0: PlanArcOrLine(plan, B, C, D, 2); break;
        case 1: break;
        case 2:
            if (CDEBends()) PlanArcOrLine(plan, C, D, P(b + 2), 1);
            else PlanLine(plan, B, D);
            break;
        case 3:
            if (ClassifyTriple(A, B, C) == 0) PlanArcOrLine(plan, A, B, C, 3);
            else PlanLine(plan, B, D);
            break;
        case 4: PlanLine(plan, B, D); break;
        case 5:
            PlanLine(plan, B, C);
            PlanLine(plan, C, D);
            break;
        case 6:
            if (ClassifyTriple(A, B, C) == 0) PlanArcOrLine(plan, A, B, C, 3);
            else PlanLine(plan, B, C);
            if (CDEBends()) PlanArcOrLine(plan, C, D, P(b + 2), 1);
            else PlanLine(plan, C, D);
            break;
        default: break;
        }
    }

    // With an even count the last step of the walk has already covered the last segment; a
    // second copy would send the cutter along it twice.
    if (n % 2 == 0) return plan;
    switch (ClassifyTriple(P(n - 2), P(n - 1), P(n))) {
    case 0: PlanArcOrLine(plan, P(n - 2), P(n - 1), P(n), 3); break;
    case 2: case 4: case 5: case 6: PlanLine(plan, P(n - 1), P(n)); break;
    default: break;
    }
    return plan;
}

void CDXF::PlanLine(Plan& plan, const C3DPoint& P, const C3DPoint& Q) {
    Piece line;
    line.from = &P;
    line.to = &Q;
    plan.push_back(line);
}

void CDXF::WriteArcOrLine(const C3DPoint& P, const C3DPoint& Q, const C3DPoint& R, const QString& layer, int part) {
    Plan plan;
    PlanArcOrLine(plan, P, Q, R, part);
    WritePlan(plan, layer);
}

namespace {
// The angle from the centre to a point, in degrees, as written and as read back.
double Degrees(const C3DPoint& centre, const C3DPoint& p) { return MathModule::RadToDeg(MathModule::PlanAngle(centre, p)); }

// Where an arc about a centre on the six-place grid, of the radius as read back, ends at the
// written angle, as a reader rebuilds it. A reader turns degrees into radians with the full
// pi, not the program's literal.
C3DPoint ArcEndAsRead(const C3DPoint& centre, double radiusAsRead, double degrees) {
    const double a = AsRead(degrees) * (std::numbers::pi / 180.0);
    return C3DPoint(centre.x + radiusAsRead * std::cos(a), centre.y + radiusAsRead * std::sin(a), centre.Z);
}

// The counter-clockwise sweep from the angle a to the angle b, in degrees.
double Sweep(double a, double b) {
    const double d = std::fmod(b - a, 360.0);
    return d < 0 ? d + 360.0 : d;
}
} // namespace

void CDXF::PlanArcOrLine(Plan& plan, const C3DPoint& P, const C3DPoint& Q, const C3DPoint& R, int part) {
    double turn = MathModule::AbsValue(MathModule::PlanAngle(P, Q) - MathModule::PlanAngle(Q, R));
    if (Round6(turn) == Round6(MathModule::TwoPi)) turn = 0.0;
    if (turn <= 1e-8) {
        if (part == 1) PlanLine(plan, P, Q);
        else if (part == 2) PlanLine(plan, P, R);
        else PlanLine(plan, Q, R);
        return;
    }
    const C3DPoint C = ArcCentre(P, Q, R);
    const double delta = MathModule::PlanAngle(C, Q) - MathModule::PlanAngle(C, P);
    const double magnitude = std::fabs(delta);
    const bool forward = (magnitude >= MathModule::Pi && delta < 0.0) || (magnitude < MathModule::Pi && delta > 0.0);

    Piece arc;
    arc.arc = true;
    arc.forward = forward;
    arc.from = part == 3 ? &Q : &P; // the outline runs from `from` to `to`
    arc.to = part == 1 ? &Q : &R;
    // The radius and angles are taken to the ends as the lines beside the arc would write them,
    // so that they are the very numbers a reader sees.
    const C3DPoint f(AsRead(arc.from->x), AsRead(arc.from->y), AsRead(arc.from->Z));
    const C3DPoint l(AsRead(arc.to->x), AsRead(arc.to->y), AsRead(arc.to->Z));
    const C3DPoint& start = forward ? f : l; // the arc runs counter-clockwise
    const C3DPoint& end = forward ? l : f;
    // The arcs this one meets: the one before it, ending where it starts, and the first of the
    // outline when this one closes the outline where that one began.
    const bool meetsBefore = !plan.empty() && plan.back().arc && Meet(*plan.back().to, *arc.from);
    const bool meetsOpening = !plan.empty() && plan.front().arc && Meet(*plan.front().from, *arc.to);
    const C3DPoint beforeEnd = meetsBefore ? plan.back().toAsRead : C3DPoint();
    const C3DPoint openingStart = meetsOpening ? plan.front().fromAsRead : C3DPoint();
    const double beforeRadius = meetsBefore ? plan.back().radius : 0, openingRadius = meetsOpening ? plan.front().radius : 0;
    double fittedSweep = -1; // the sweep about the fitted centre, worked out when first asked
    auto sweepsAround = [&](double a0, double a1) {
        if (fittedSweep < 0) fittedSweep = Sweep(AsRead(Degrees(C, start)), AsRead(Degrees(C, end)));
        return std::fabs(Sweep(AsRead(a0), AsRead(a1)) - fittedSweep) > 90.0;
    };

    plan.push_back(arc);
    Piece& candidate = plan.back();
    const double gx = Round6(C.x), gy = Round6(C.y);
    // The arc about the centre (i, j) millionths from the grid point nearest the fitted centre;
    // false when that centre turns it inside out (a tiny arc whose ends change places about a
    // moved centre would sweep the rest of its circle). With `nearestAlways` the grid point
    // itself is taken as it is: the file can hold no nearer centre.
    auto tryCentre = [&](int i, int j, bool nearestAlways) {
        candidate.centre = C3DPoint(Round6(gx + i * 1e-6), Round6(gy + j * 1e-6), C.Z);
        const double a0 = Degrees(candidate.centre, start), a1 = Degrees(candidate.centre, end);
        if (!(nearestAlways && i == 0 && j == 0) && sweepsAround(a0, a1)) return false;
        candidate.radius = MathModule::Distance3D(candidate.centre, start);
        candidate.fromAngle = forward ? a0 : a1;
        candidate.toAngle = forward ? a1 : a0;
        const C3DPoint grid(candidate.centre.x, candidate.centre.y, AsRead(C.Z));
        const double r = AsRead(candidate.radius);
        candidate.fromAsRead = ArcEndAsRead(grid, r, candidate.fromAngle);
        candidate.toAsRead = ArcEndAsRead(grid, r, candidate.toAngle);
        return true;
    };
    // The centres nearest first, ring by ring about the grid point.
    auto eachCentre = [](int reach, auto&& take) {
        for (int ring = 0; ring <= reach; ++ring)
            for (int i = -ring; i <= ring; ++i)
                for (int j = -ring; j <= ring; ++j)
                    if (std::max(std::abs(i), std::abs(j)) == ring && take(i, j)) return true;
        return false;
    };

    // Rounding the angles to six places moves an end along the arc by up to 8.7e-9 times the
    // radius. Where that leaves a fair chance (two of the centres within reach may be expected
    // to do), a centre is sought whose ends as read back lie within a millionth of both points
    // and of the arcs it meets, and that still passes its middle point.
    constexpr int kCloseReach = 4;
    constexpr double kClose = 0.99e-6;
    const double spread = 2 * 8.7e-9 * MathModule::Distance3D(C, start);
    const int closeCandidates = (2 * kCloseReach + 1) * (2 * kCloseReach + 1);
    const double chance = spread > 0 ? std::min(1.0, 2 * kClose / spread) : 1.0;
    if (closeCandidates * chance * chance >= 2 && eachCentre(kCloseReach, [&](int i, int j) {
            // First the quick test: how far the rounding of the first end's angle moves that end.
            const C3DPoint centre(Round6(gx + i * 1e-6), Round6(gy + j * 1e-6), C.Z);
            const double toFirst = Degrees(centre, f);
            if (std::hypot(f.x - centre.x, f.y - centre.y) * std::fabs(Round6(toFirst) - toFirst) * (std::numbers::pi / 180.0) > kClose)
                return false;
            if (!tryCentre(i, j, false)) return false;
            if (Distance(candidate.fromAsRead, f) > kClose || Distance(candidate.toAsRead, l) > kClose) return false;
            if (meetsBefore && Distance(candidate.fromAsRead, beforeEnd) > kClose) return false;
            if (meetsOpening && Distance(candidate.toAsRead, openingStart) > kClose) return false;
            if (part != 2) return true;
            const C3DPoint& c = candidate.centre; // on the grid
            return std::fabs(std::hypot(AsRead(Q.x) - c.x, AsRead(Q.y) - c.y) - AsRead(candidate.radius)) <= 1e-5;
        }))
        return;

    // Otherwise the joints as six places allow them: the first centre whose ends meet the arcs
    // beside it within that, else the best of them. An end beside a line needs nothing: the
    // line ends on it.
    constexpr int kReach = 2;
    Piece best;
    double bestMiss = INFINITY; // the nearest centre is always a candidate
    if (eachCentre(kReach, [&](int i, int j) {
            if (!tryCentre(i, j, true)) return false;
            double miss = 0;
            if (meetsBefore)
                miss = Distance(candidate.fromAsRead, beforeEnd) / JoinTolerance(std::max(candidate.radius, beforeRadius));
            if (meetsOpening)
                miss = std::max(miss, Distance(candidate.toAsRead, openingStart) /
                                          JoinTolerance(std::max(candidate.radius, openingRadius)));
            if (miss <= 0.9) return true;
            if (miss < bestMiss) {
                best = candidate;
                bestMiss = miss;
            }
            return false;
        }))
        return;
    candidate = best;
}

C3DPoint CDXF::MeetingPoint(const Plan& plan, const C3DPoint& p) {
    if (plan.empty()) return p;
    if (plan.front().arc && Meet(*plan.front().from, p)) return plan.front().fromAsRead;
    if (plan.back().arc && Meet(*plan.back().to, p)) return plan.back().toAsRead;
    return p;
}

void CDXF::WritePlan(const Plan& plan, const QString& layer) {
    const size_t n = plan.size();
    // An outline closed on its first point meets itself there.
    const bool closed = n > 1 && Meet(*plan.front().from, *plan.back().to);
    for (size_t k = 0; k < n; ++k) {
        const Piece& piece = plan[k];
        if (piece.arc) {
            if (piece.forward) WriteArcNumbers(piece.centre, piece.radius, piece.fromAngle, piece.toAngle, layer);
            else WriteArcNumbers(piece.centre, piece.radius, piece.toAngle, piece.fromAngle, layer);
            continue;
        }
        // A line ends where the arc beside it ends as read back.
        const Piece* before = k > 0 ? &plan[k - 1] : closed ? &plan[n - 1] : nullptr;
        const Piece* after = k + 1 < n ? &plan[k + 1] : closed ? &plan[0] : nullptr;
        const C3DPoint& from = before && before->arc && Meet(*before->to, *piece.from) ? before->toAsRead : *piece.from;
        const C3DPoint& to = after && after->arc && Meet(*after->from, *piece.to) ? after->fromAsRead : *piece.to;
        WriteLine(from, to, layer);
    }
}

C3DPoint CDXF::ArcCentre(const C3DPoint& P, const C3DPoint& Q, const C3DPoint& R) {
    double c = MathModule::Distance3D(P, R);
    double b = MathModule::Distance3D(P, Q);
    double a = MathModule::Distance3D(Q, R);
    double cc = c, bb = b, aa = a;
    const double alpha = MathModule::TriangleAngle(cc, bb, aa); // the angle at Q
    double t = 2.0 * (MathModule::Pi - alpha);
    if (t == 0.0) t = 0.00001;
    const double r = RoundTo(geometry::CheckedDiv(c / 2.0, std::sin(t / 2.0)), 10);
    // A chord is never longer than the diameter: a quotient above 1 (a right angle at Q makes
    // the chord the diameter) is rounding only, and must not stop the export.
    double q = geometry::CheckedDiv(c / 2.0, r);
    if (q > 1.0) q = 1.0;
    const double phi = RoundTo(MathModule::ArcCos(q) + MathModule::PlanAngle(P, R), 10);
    C3DPoint C1 = MathModule::PolarPoint(P, phi, r);
    C3DPoint C2 = MathModule::PolarPoint(R, phi + MathModule::Pi, r);
    C1.Z = P.Z;
    C2.Z = R.Z;
    // The centres on either side of the chord: the one whose circle passes through Q. Asking
    // which fits better, rather than whether the first misses by more than a fixed 1e-8,
    // keeps large radii (where rounding alone exceeds 1e-8) on the right side.
    const double miss1 = std::fabs(MathModule::Distance3D(C1, P) - MathModule::Distance3D(C1, Q));
    const double miss2 = std::fabs(MathModule::Distance3D(C2, R) - MathModule::Distance3D(C2, Q));
    return miss1 <= miss2 ? C1 : C2;
}

// ---------------------------------------------------------------------------------------
// Frame and coordinates

C3DPointsPtr CDXF::ComputeExtents() {
    FrameCorners = NewPoints();
    // The extents start at the first point there is; a drawing without points (an empty
    // pattern view) has none, and no frame.
    bool any = false;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    auto take = [&](const C3DPoint& p) {
        if (!any) {
            minX = maxX = p.x;
            minY = maxY = p.y;
            any = true;
        }
        if (p.x < minX) minX = p.x;
        if (p.x > maxX) maxX = p.x;
        if (p.y < minY) minY = p.y;
        if (p.y > maxY) maxY = p.y;
    };
    if (SurfaceList) {
        for (const CRuleSurfPtr& s : *SurfaceList) {
            const C3DPoints& L1 = Deref(Deref(s).List1);
            const int32_t n2 = s->List2 ? s->List2->Count() : 0;
            for (int32_t i = 1; i <= L1.Count(); ++i) {
                take(*L1.Item(i));
                if (i <= n2) take(*s->List2->Item(i));
            }
        }
    }
    if (!any) return FrameCorners;
    FrameCorners->Add(C3DPoint(minX, minY, 0.0));
    FrameCorners->Add(C3DPoint(maxX, minY, 0.0));
    FrameCorners->Add(C3DPoint(maxX, maxY, 0.0));
    FrameCorners->Add(C3DPoint(minX, maxY, 0.0));
    FrameCorners->Add(C3DPoint(minX, minY, 0.0));
    return FrameCorners;
}

void CDXF::WriteFrame(bool withTexts) {
    const C3DPointsPtr corners = ComputeExtents();
    if (corners->Count() == 0) return; // nothing to frame
    const C3DPoint c1 = *corners->Item(1), c2 = *corners->Item(2), c3 = *corners->Item(3), c4 = *corners->Item(4);
    WriteLine(c1, c2, DimensionLayer);
    WriteLine(c2, c3, DimensionLayer);
    WriteLine(c3, c4, DimensionLayer);
    WriteLine(c4, c1, DimensionLayer);
    if (!withTexts) return;
    WriteLengthText(c4, c3, TextLayer);
    WriteLengthText(c1, c4, TextLayer);
    const double area = MathModule::Distance3D(c1, c2) * MathModule::Distance3D(c1, c4);
    WriteText(QStringLiteral("Area = ") + RoundedText(area, Decimals), c3, 0.0, TextLayer, 2);
}

void CDXF::WriteFrameAndArea() { WriteFrame(true); }

void CDXF::WriteCoordinates() {
    WriteFrame(false);
    if (FrameCorners->Count() == 0) return; // no point, and nothing to lead to
    for (const CRuleSurfPtr& s : Deref(SurfaceList)) {
        WriteCoordinateLeaders(*GlobalProcesses::FilterPointsByFlag(s->List1));
        WriteCoordinateLeaders(*GlobalProcesses::FilterPointsByFlag(s->List2));
        if (s->List3 && s->List3->Count() >= 2) WriteCoordinateLeaders(*GlobalProcesses::FilterPointsByFlag(s->List3));
    }
}

void CDXF::WriteCoordinateLeaders(const C3DPoints& points) {
    const C3DPoints& corners = Deref(FrameCorners);
    const double x1 = corners.Item(1)->x, y1 = corners.Item(1)->y;
    const double x3 = corners.Item(3)->x, y3 = corners.Item(3)->y;
    for (const C3DPointPtr& pp : points) {
        const C3DPoint& P = *pp;
        const bool left = x3 - P.x > P.x - x1;
        const C3DPoint H(left ? x1 : x3, P.y, 0.0);
        WriteLine(P, H, DimensionLayer);
        WriteCoordinateText(P, H, LeaderDirection::Horizontal, left ? LeaderSide::Low : LeaderSide::High);
        const bool bottom = y3 - P.y > P.y - y1;
        const C3DPoint V(P.x, bottom ? y1 : y3, 0.0);
        WriteLine(P, V, DimensionLayer);
        WriteCoordinateText(P, V, LeaderDirection::Vertical, bottom ? LeaderSide::Low : LeaderSide::High);
    }
}

void CDXF::WriteCoordinateText(const C3DPoint& P, const C3DPoint& E, LeaderDirection direction, LeaderSide side) {
    const C3DPoints& corners = Deref(FrameCorners);
    const double x1 = corners.Item(1)->x, y1 = corners.Item(1)->y;
    const int16_t justification = side == LeaderSide::High ? 0 : 2;
    if (direction == LeaderDirection::Horizontal)
        WriteText(RoundedText(P.y - y1, Decimals), E, 0.0, TextLayer, justification);
    else
        WriteText(RoundedText(P.x - x1, Decimals), E, MathModule::HalfPi, TextLayer, justification);
}

// ---------------------------------------------------------------------------------------
// Dimension ends

C3DPointPtr CDXF::ResolveDimensionPoint1(const CDimension& dimension) {
    return ResolvePoint(dimension.SurfaceNo1, dimension.ListNo1, dimension.PointNo1);
}

C3DPointPtr CDXF::ResolveDimensionPoint2(const CDimension& dimension) {
    return ResolvePoint(dimension.SurfaceNo2, dimension.ListNo2, dimension.PointNo2);
}

C3DPointPtr CDXF::ResolvePoint(int16_t s, int16_t l, int16_t k) {
    // Each end is looked up in the list it names, as the display draws it.
    if (l == 5) {
        if (!FrameCorners) ComputeExtents();
        if (k < 1 || k > FrameCorners->Count()) return nullptr;
        return FrameCorners->Item(k);
    }
    if (l < 0 || l > 3 || !SurfaceList || s < 1 || s > SurfaceList->Count()) return nullptr;
    const CRuleSurfPtr surface = SurfaceList->Item(s);
    if (l == 0) return k == 0 ? surface->RefPoint : nullptr;
    const C3DPointsPtr& list = l == 1 ? surface->List1 : l == 2 ? surface->List2 : surface->List3;
    if (!list || k < 1 || k > list->Count()) return nullptr;
    return list->Item(k);
}
