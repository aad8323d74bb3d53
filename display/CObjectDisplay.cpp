#include "display/CObjectDisplay.h"

#include <QDir>
#include <QStringBuilder>

#include <algorithm>
#include <cmath>

#include "display/CPolyline.h"
#include "display/DisplayProcesses.h"
#include "display/DrawingScale.h"
#include "geometry/GeometryError.h"
#include "geometry/MathModule.h"
#include "platform/MessageBoxService.h"
#include "platform/Numbers.h"
#include "platform/PrinterDevice.h"
#include "platform/TextFile.h"
#include "shapewindow/model/CShapeModel.h"
#include "shell/services/CPatternSettings.h"
#include "shell/services/ErrorModule.h"
#include "shell/services/GlobalProcesses.h"
#include "shell/services/GlobalValues.h"
#include "shell/services/Messages.h"
#include "shell/services/Options.h"

using geometry::Deref;
using geometry::ErrorKind;
using geometry::Raise;

namespace {
// The text scale's factor, held in single precision.
const double kTextScaleFactor = static_cast<double>(4.6f);
constexpr int kPrintZone = 14;

bool HasTwoPoints(const C3DPointsPtr& L) { return L && L->Count() >= 2; }

const C3DPoint Origin{};

// The fields of a head or row line laid out in print zones of 14 columns: each field after
// the first starts at the next zone that begins after the end of the field before it.
QString InPrintZones(const QStringList& fields) {
    QString line;
    for (int i = 0; i < fields.size(); ++i) {
        if (i > 0) line = line.leftJustified((line.size() / kPrintZone + 1) * kPrintZone, QLatin1Char(' '));
        line += fields[i];
    }
    return line;
}
} // namespace

namespace {
// The surfaces of a one-piece or a several-piece model as one list; empty for none.
CRuleSurfs AsList(bool multiple, const CRuleSurfPtr& surface, const CRuleSurfsPtr& list) {
    CRuleSurfs all;
    if (multiple) {
        if (list)
            for (const auto& s : *list)
                if (s) all.Add(s);
    } else if (surface) {
        all.Add(surface);
    }
    return all;
}

// Runs a step of the model only to measure what it builds: the warnings it raises are dropped
// and the settings it may change (a half pattern it refuses) are put back, and a run-time
// failure is left for the drawing that needs the step to meet.
template <typename Step>
void Measuring(CShapeModel& model, Step step) {
    std::vector<ModelWarning> before = model.TakeWarnings();
    const bool half = model.HalfPattern;
    try {
        step();
    } catch (const geometry::GeometryError&) {
        // Nothing to measure; a programming error goes on to the caller.
    }
    model.TakeWarnings();
    model.HalfPattern = half;
    for (ModelWarning& w : before) model.Warn(w.MessageNumber, std::move(w.Detail), w.UserError);
}
} // namespace

// ---------------------------------------------------------------------------------------
// Draw pipeline

bool CObjectDisplay::DisplayObject(DrawScope scope) {
    drawSucceeded_ = false;
    reachedTheFit_ = false;
    scaleRefusal_.reset();
    try {
        Deref(DisplayDevice).Clear();
        if (PrintRequested) {
            Device = &Deref(PrintDevice);
            // Starts the printed document before anything else.
            const platform::DeviceFont& f = Device->Font();
            const int height = -static_cast<int>(std::lround(f.size * Device->DpiY() / 72.0));
            Device->TextOut(0.0, 0.0, QStringLiteral(" "), platform::TextFont{f.name, height, 0});
        } else {
            Device = DisplayDevice;
        }
        // A window shrunk to nothing has no scale to draw in.
        if (Device->PixelWidth() <= 0 || Device->PixelHeight() <= 0 || !(Device->Width() > 0.0) ||
            !(Device->Height() > 0.0))
            return false;

        CPatternSettings& settings = Deref(PatternSettings);
        BorderX = settings.BorderX;
        BorderY = settings.BorderY;
        Datum = settings.Datum;

        const CViewList& views = Deref(ViewList);
        CViewPointPtr view = views.Item(views.Count());
        textScale_ = DisplayProcesses::EffectiveZoomFactor(*view) * kTextScaleFactor;

        CShapeModel& model = Deref(NewObject);
        const C3DPoint rotationPoint = RotationPoint ? *RotationPoint : Origin;
        const C3DPoint from = MovePoint1 ? *MovePoint1 : Origin;
        const C3DPoint to = MovePoint2 ? *MovePoint2 : Origin;
        auto turnAndMove = [&](CRuleSurf& s) { s.TurnAndMove(rotationPoint, RotationAngle, from, to); };

        if (view->Patternview) {
            model.DevelopModel();
            // A shape that develops nothing (a strip on edge, a duct tee) has an empty pattern
            // view: a drawing with nothing on it and nothing to annotate, not a failure.
            const bool developed = Multiple ? bool(model.PatternSurfaceList) : bool(model.PatternSurface);
            CRuleSurfs drawn;
            if (Multiple) {
                Surfaces = developed ? model.PatternSurfaceList : std::make_shared<CRuleSurfs>();
                for (const auto& s : *Surfaces) {
                    turnAndMove(*s);
                    drawn.Add(s);
                }
            } else {
                Surface = model.PatternSurface;
                if (developed) {
                    turnAndMove(*Surface);
                    drawn.Add(Surface);
                }
            }
            if ((scaleRefusal_ = CheckScale(model, &drawn, nullptr))) return false;
            if (scope == DrawScope::FittedToExtents) {
                // As a draw for the extents and a zoom to them: the patterns placed at the
                // current view, and the view fitted to them appended.
                ViewPoint = view;
                PrepareDisplay();
                displayedSurfaces_ = std::make_shared<CRuleSurfs>(*Surfaces);
                FitToExtents();
                reachedTheFit_ = true;
                view = views.Item(views.Count());
                textScale_ = DisplayProcesses::EffectiveZoomFactor(*view) * kTextScaleFactor;
            }
            ViewPoint = view;
            DisplayPattern();
            if (developed && scope != DrawScope::ExtentsOnly) DrawPatternExtras();
        } else {
            model.ConstructModel();
            if (Multiple)
                Surfaces = model.ModelSurfaceList;
            else {
                Surface = model.ModelSurface;
                if (!Surface) Raise(ErrorKind::AbsentObject); // a model view needs its model
            }
            const CRuleSurfs shape = AsList(Multiple, Surface, Surfaces);
            if ((scaleRefusal_ = CheckScale(model, nullptr, &shape))) return false;
            ViewPoint = view;
            DisplayModel();
        }

        if (LabelPoint && scope != DrawScope::ExtentsOnly) WriteLabelBlock();
        settings.UpdateSettings();
        drawSucceeded_ = true;
        return true;
    } catch (const geometry::GeometryError&) {
        // A run-time failure ends the redraw quietly; a programming error is no such failure
        // and goes on to the caller.
    }
    return false;
}

CRuleSurfs CObjectDisplay::TurnedAndMoved(const CRuleSurfs& patterns) const {
    const C3DPoint about = RotationPoint ? *RotationPoint : Origin;
    const C3DPoint from = MovePoint1 ? *MovePoint1 : Origin;
    const C3DPoint to = MovePoint2 ? *MovePoint2 : Origin;
    CRuleSurfs turned;
    for (const auto& s : patterns) {
        // The lists are replaced, not changed: the model's own stay as they are.
        auto copy = std::make_shared<CRuleSurf>(*s);
        copy->TurnAndMove(about, RotationAngle, from, to);
        turned.Add(copy);
    }
    return turned;
}

std::optional<QString> CObjectDisplay::CheckScale(CShapeModel& model, const CRuleSurfs* patterns,
                                                 const CRuleSurfs* shape) {
    std::vector<DrawingScale::Drawing> drawings;
    CRuleSurfs built;
    if (patterns) {
        drawings.push_back({QStringLiteral("pattern"), DrawingScale::OfDrawing(*patterns)});
    } else {
        Measuring(model, [&] {
            model.DevelopModel();
            const CRuleSurfs developed = AsList(Multiple, model.PatternSurface, model.PatternSurfaceList);
            drawings.push_back({QStringLiteral("pattern"), DrawingScale::OfDrawing(TurnedAndMoved(developed))});
        });
    }
    if (!shape) {
        // Developing built the model, for most kinds; a kind that develops without it builds it.
        built = AsList(Multiple, model.ModelSurface, model.ModelSurfaceList);
        if (built.Count() == 0)
            Measuring(model, [&] {
                model.ConstructModel();
                built = AsList(Multiple, model.ModelSurface, model.ModelSurfaceList);
            });
        shape = &built;
    }
    // Every model view a view button shows, and the current one where a file left another.
    static const std::vector<CViewPoint> standard = [] {
        std::vector<CViewPoint> v;
        for (int16_t n = 0; n <= 8; ++n) {
            CViewList one;
            DisplayProcesses::SetStandardView(n, one);
            v.push_back(*one.Item(1));
        }
        return v;
    }();
    std::vector<CViewPoint> views = standard;
    const CViewList& list = Deref(ViewList);
    const CViewPointPtr current = list.Item(list.Count());
    if (!current->Patternview) views.push_back(*current);
    for (const DrawingScale::Extent& e : DrawingScale::OfModel(*shape, views))
        drawings.push_back({QStringLiteral("model"), e});
    return DrawingScale::Refusal(drawings);
}

void CObjectDisplay::PrepareDisplay() {
    if (!Multiple) {
        Surfaces = std::make_shared<CRuleSurfs>();
        if (Surface) Surfaces->Add(Surface); // none: a pattern view with nothing developed
    }
    Deref(Surfaces);
    // A first redraw with more views than one would otherwise have no world size at all and
    // draw nothing.
    if (Deref(ViewList).Count() == 1 || WorldExtents == 0.0) InitWorldExtents(BorderX, BorderY);
    SetScale();
    SetPan();
}

void CObjectDisplay::DisplayPattern() {
    PrepareDisplay();
    displayedSurfaces_ = std::make_shared<CRuleSurfs>();
    for (const auto& s : *Surfaces) {
        DrawSurface(*s);
        displayedSurfaces_->Add(s);
    }
}

void CObjectDisplay::DisplayModel() {
    PrepareDisplay();
    displayedSurfaces_ = std::make_shared<CRuleSurfs>();
    for (const auto& s : *Surfaces) {
        try {
            auto copy = std::make_shared<CRuleSurf>();
            copy->List1 = ProjectPoints(s->List1);
            copy->List2 = ProjectPoints(s->List2);
            if (HasTwoPoints(s->List3)) copy->List3 = ProjectPoints(s->List3);
            DrawSurface(*copy);
            displayedSurfaces_->Add(copy);
        } catch (const geometry::GeometryError&) {
            // The surface is passed over; an empty stand-in keeps the later surfaces at their
            // numbers, so that a snap names the surface it lies on.
            auto placeholder = std::make_shared<CRuleSurf>();
            placeholder->List1 = NewPoints();
            placeholder->List2 = NewPoints();
            displayedSurfaces_->Add(placeholder);
        }
    }
}

void CObjectDisplay::DrawSurface(const CRuleSurf& S) {
    const C3DPoints& L1 = Deref(S.List1);
    const C3DPoints& L2 = Deref(S.List2);
    const int n = L1.Count();
    // In this order, each run of one pen in one call: the first generator's cut line, the fold
    // lines of the key generators, then the last generator's cut line with the edges.
    if (n >= 1) DrawLine(L1.At(1), L2.At(1), LinePen::Cut);
    {
        CPolylineRun folds(Device, LinePen::Fold, PrintRequested);
        folds.Reserve(2 * n, n);
        for (int i = 2; i < n; ++i) {
            const C3DPoint& A = L1.At(i);
            if (IsKeyPointFlag(A.Flag)) folds.Line(A, L2.At(i));
        }
    }
    CPolylineRun cuts(Device, LinePen::Cut, PrintRequested);
    const bool edge3 = HasTwoPoints(S.List3);
    cuts.Reserve(2 + L1.Count() + L2.Count() + (edge3 ? S.List3->Count() : 0), 4);
    if (n >= 2) cuts.Line(L1.At(n), L2.At(n));
    cuts.Line(L1);
    cuts.Line(L2);
    if (edge3) cuts.Line(*S.List3);
    cuts.Draw();
    {
        CPolylineRun laps(Device, LinePen::Fold, PrintRequested);
        if (HasTwoPoints(S.LapList1)) laps.Line(*S.LapList1);
        if (HasTwoPoints(S.LapList2)) laps.Line(*S.LapList2);
    }
    if (S.RefPointDisplay) DrawRefPointCross(Deref(S.RefPoint));
}

void CObjectDisplay::DrawPatternExtras() {
    if (CoordGridRequested) DisplayDimensionGrid();
    DisplayDimensions();
    if (TrueLengthsRequested) DisplayTrueLengths();
    if (DiagonalsRequested) DisplayDiagonals();
    if (CoordTableRequested) DisplayCoordinateLabels();
    if (FrameRequested) AddFrame(true);
    // The patterns lie over the dotted grid and the frame.
    if (FrameRequested || CoordGridRequested) DisplayPattern();
}

void CObjectDisplay::DisplayDimensions() {
    if (!DimensionList) return;
    CText text = NewText();
    for (const auto& dim : *DimensionList) {
        const C3DPointPtr P1 = ResolveDimensionPoint1(*dim);
        const C3DPointPtr P2 = ResolveDimensionPoint2(*dim);
        // A dimension whose points are gone (fewer fold lines now) stays in the list and
        // comes back when they do; the others are drawn.
        if (!P1 || !P2) continue;
        try {
            DrawLine(*P1, *P2, LinePen::Dimension);
            text.AlignedText(*P1, *P2, 5);
        } catch (const geometry::GeometryError&) {
            // This dimension is passed over; the next one follows.
        }
    }
}

C3DPointPtr CObjectDisplay::ResolveDimensionPoint1(const CDimension& dim) const {
    return ResolvePoint(dim.SurfaceNo1, dim.ListNo1, dim.PointNo1);
}

C3DPointPtr CObjectDisplay::ResolveDimensionPoint2(const CDimension& dim) const {
    return ResolvePoint(dim.SurfaceNo2, dim.ListNo2, dim.PointNo2);
}

C3DPointPtr CObjectDisplay::ResolvePoint(int16_t s, int16_t l, int16_t k) const {
    if (l == 5) {
        if (!extentsRectangle_ || k < 1 || k > extentsRectangle_->Count()) return nullptr;
        return extentsRectangle_->Item(k);
    }
    if (l < 0 || l > 3 || !Surfaces || s < 1 || s > Surfaces->Count()) return nullptr;
    const CRuleSurfPtr surface = Surfaces->Item(s);
    if (l == 0) return k == 0 ? surface->RefPoint : nullptr;
    const C3DPointsPtr& list = l == 1 ? surface->List1 : l == 2 ? surface->List2 : surface->List3;
    if (!list || k < 1 || k > list->Count()) return nullptr;
    return list->Item(k);
}

// ---------------------------------------------------------------------------------------
// Projection, extents, scale and zoom

C3DPointsPtr CObjectDisplay::ProjectPoints(const C3DPointsPtr& L) const {
    const DisplayProcesses::Projection project(Deref(ViewPoint));
    auto result = NewPoints();
    for (const auto& p : Deref(L)) {
        const auto [x, y] = project(*p);
        result->Add(C3DPoint(x, y, 0.0, p->Flag));
    }
    return result;
}

void CObjectDisplay::InitWorldExtents(double borderX, double borderY) {
    WorldExtents = borderX >= borderY ? borderX : borderY;
}

void CObjectDisplay::SetScale() {
    platform::DrawingDevice& d = Deref(Device);
    const double z = DisplayProcesses::EffectiveZoomFactor(Deref(ViewPoint));
    const double r = geometry::CheckedDiv(d.Height(), d.Width());
    // A page has proportions of its own: it shows what the screen shows (its visible
    // rectangle under this view), fitted into the page, rather than the view's zoom on the
    // page's proportions, which cut off whatever lay beyond the page's narrower side.
    if (PrintRequested && DisplayDevice && DisplayDevice != Device && DisplayDevice->Width() > 0.0 &&
        DisplayDevice->Height() > 0.0) {
        const double rs = DisplayDevice->Height() / DisplayDevice->Width();
        const double screenWidth = rs >= 1.0 ? WorldExtents / z : WorldExtents / (rs * z);
        const double screenHeight = rs >= 1.0 ? rs * WorldExtents / z : WorldExtents / z;
        if (screenHeight >= r * screenWidth) {
            d.SetScaleWidth(static_cast<float>(screenHeight / r));
            d.SetScaleHeight(static_cast<float>(-screenHeight));
        } else {
            d.SetScaleWidth(static_cast<float>(screenWidth));
            d.SetScaleHeight(static_cast<float>(-r * screenWidth));
        }
        return;
    }
    if (r >= 1.0) {
        d.SetScaleWidth(static_cast<float>(WorldExtents / z));
        d.SetScaleHeight(static_cast<float>(-r * WorldExtents / z));
    } else {
        d.SetScaleWidth(static_cast<float>(WorldExtents / (r * z)));
        d.SetScaleHeight(static_cast<float>(-WorldExtents / z));
    }
}

void CObjectDisplay::SetPan() {
    platform::DrawingDevice& d = *Device;
    const CViewPoint& view = *ViewPoint;
    d.SetScaleTop(static_cast<float>(view.PanY - d.ScaleHeight() / 2.0));
    d.SetScaleLeft(static_cast<float>(view.PanX - d.ScaleWidth() / 2.0));
}

C3DPointsPtr CObjectDisplay::ComputeExtents() {
    const CRuleSurfs& shown = Deref(displayedSurfaces_);
    bool started = false;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    auto widen = [&](const C3DPoint& p) {
        if (!started) {
            minX = maxX = p.x;
            minY = maxY = p.y;
            started = true;
            return;
        }
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    };
    for (const auto& s : shown) {
        if (!s->List1) continue;
        const C3DPoints& L2 = Deref(s->List2);
        for (int i = 1; i <= s->List1->Count(); ++i) {
            widen(*s->List1->Item(i));
            widen(*L2.Item(i));
        }
    }
    if (!started) Raise(ErrorKind::OutOfRange);
    auto E = NewPoints();
    E->Add(C3DPoint(minX, minY, 0.0));
    E->Add(C3DPoint(maxX, minY, 0.0));
    E->Add(C3DPoint(maxX, maxY, 0.0));
    E->Add(C3DPoint(minX, maxY, 0.0));
    E->Add(C3DPoint(minX, minY, 0.0));
    extentsRectangle_ = E;
    return E;
}

void CObjectDisplay::ZoomExtents() {
    if (!drawSucceeded_ || !displayedSurfaces_) return;
    FitToExtents();
}

void CObjectDisplay::FitToExtents() {
    bool anyPoint = false;
    for (const auto& s : *displayedSurfaces_) anyPoint = anyPoint || (s->List1 && s->List1->Count() > 0);
    if (!anyPoint) return;
    C3DPointsPtr E;
    try {
        E = ComputeExtents();
    } catch (const geometry::GeometryError&) {
        return; // a List2 shorter than its List1: no extents to fit
    }
    ZoomToRectangle(*E->Item(1), *E->Item(3));
}

void CObjectDisplay::ZoomWindow(double x1, double y1, double x2, double y2) {
    if (!drawSucceeded_) return;
    ZoomToRectangle(C3DPoint(std::min(x1, x2), std::min(y1, y2), 0.0), C3DPoint(std::max(x1, x2), std::max(y1, y2), 0.0));
}

void CObjectDisplay::ZoomToRectangle(const C3DPoint& P, const C3DPoint& Q) {
    if (!ViewList || !Device) return;
    CViewPoint view = ViewList->Count() >= 1 ? DisplayProcesses::CopyLastView(*ViewList) : DisplayProcesses::DefaultView();
    const double dx = Q.x - P.x;
    const double dy = Q.y - P.y;
    view.PanX = P.x + dx / 2.0;
    view.PanY = P.y + dy / 2.0;
    if (dx == 0.0 || dy == 0.0) return;
    const double sh = Device->ScaleHeight();
    if (sh == 0.0) return;
    const double a = std::abs(dx / dy);
    // The device's proportions from its pixels: the user scale spans them with square units,
    // and its single-precision width and height carry the rounding of the previous zoom, which
    // would make the fitted view depend on the view before it.
    const double d = Device->PixelHeight() > 0 ? double(Device->PixelWidth()) / Device->PixelHeight()
                                               : std::abs(Device->ScaleWidth() / sh);
    if (d > 1.0)
        view.ZoomFactor = d >= a ? WorldExtents / dy * 0.99 : d * WorldExtents / dx * 0.99;
    else
        view.ZoomFactor = d >= a ? WorldExtents / (dy * d) * 0.99 : WorldExtents / dx * 0.99;
    ViewList->Add(view);
}

// ---------------------------------------------------------------------------------------
// Snapping, the label block, lines and crosses

bool CObjectDisplay::RequireDrawing() const {
    if (drawSucceeded_ && displayedSurfaces_ && Surfaces) return true;
    ErrorModule::ShowUserError(Messages::MessageText(Messages::CannotNow));
    return false;
}

std::shared_ptr<CNearestPoint> CObjectDisplay::FindClosestPoint(const C3DPoint& TestPt) {
    if (!RequireDrawing()) return nullptr;
    const CRuleSurfs& shown = *displayedSurfaces_;
    bool found = false;
    double best = 0.0;
    int16_t bestS = 0, bestL = 0, bestK = 0;
    auto consider = [&](int16_t s, int16_t l, int16_t k, const C3DPoint& p) {
        const double d = MathModule::Distance3D(TestPt, p);
        if (!found || d < best) {
            found = true;
            best = d;
            bestS = s;
            bestL = l;
            bestK = k;
        }
    };
    int16_t s = 0;
    for (const auto& surface : shown) {
        ++s;
        for (int16_t l = 1; l <= 3; ++l) {
            const C3DPointsPtr& list = l == 1 ? surface->List1 : l == 2 ? surface->List2 : surface->List3;
            if (!list || (l == 3 && list->Count() < 2)) continue;
            // A point is referred to by a 16-bit number, as dimensions are stored: the few points
            // a seam lap adds past 32767 are not offered.
            int k = 0;
            for (const auto& p : *list) {
                if (++k > INT16_MAX) break;
                consider(s, l, static_cast<int16_t>(k), *p);
            }
        }
        if (surface->RefPointDisplay && surface->RefPoint) consider(s, 0, 0, *surface->RefPoint);
    }
    // The frame is drawn only in the pattern view; elsewhere its corners would snap to nothing
    // that can be seen.
    if (FrameRequested && ViewPoint && ViewPoint->Patternview && extentsRectangle_) {
        int16_t k = 0;
        for (const auto& p : *extentsRectangle_) consider(bestS, 5, ++k, *p);
    }
    if (!found) return nullptr;

    auto result = std::make_shared<CNearestPoint>();
    result->surfaceNo = bestS;
    result->ListNo = bestL;
    result->PointNo = bestK;
    if (bestL == 5) {
        result->ScreenPoint = result->TruePoint = extentsRectangle_->Item(bestK);
    } else {
        const CRuleSurfPtr screen = shown.Item(bestS);
        const CRuleSurfPtr world = Surfaces->Item(bestS);
        if (bestL == 0) {
            result->ScreenPoint = screen->RefPoint;
            result->TruePoint = world->RefPoint;
        } else {
            result->ScreenPoint = screen->ListByNo(bestL)->Item(bestK);
            result->TruePoint = world->ListByNo(bestL)->Item(bestK);
        }
    }
    return result;
}

void CObjectDisplay::AddLabel() {
    if (!LabelPoint || !drawSucceeded_) return;
    try {
        WriteLabelBlock();
    } catch (const geometry::GeometryError&) {
        // The block is written again by the next redraw, where a failure ends quietly too.
    }
}

void CObjectDisplay::WriteLabelBlock() {
    CText text = NewText();
    C3DPoint P(LabelPoint->x, LabelPoint->y, LabelPoint->Z);
    if (!LabelList) return;
    for (const auto& label : *LabelList) {
        text.SetTextString(label->LabelString);
        text.HorizontalText(P, 5);
        P.y = P.y - text.LineSpacing() * kTextScaleFactor / textScale_;
    }
}

CText CObjectDisplay::NewText() const {
    CText text;
    text.SetDevice(Device);
    text.SetTextSize(static_cast<float>(TextSize * textScale_));
    text.SetPrinting(PrintRequested);
    text.SetDecimals(Decimals);
    // A redraw writes its numbers by the thousand, all in one locale.
    text.SetDecimalSeparator(platform::Numbers::LocaleDecimalSeparator());
    return text;
}

void CObjectDisplay::DrawRefPointCross(const C3DPoint& P) {
    const double a = Deref(DisplayDevice).ScaleWidth() / 100.0;
    DrawLine(P, C3DPoint(P.x + a, P.y, 0.0), LinePen::Dimension);
    DrawLine(P, C3DPoint(P.x - a, P.y, 0.0), LinePen::Dimension);
    DrawLine(P, C3DPoint(P.x, P.y + a, 0.0), LinePen::Dimension);
    DrawLine(P, C3DPoint(P.x, P.y - a, 0.0), LinePen::Dimension);
}

void CObjectDisplay::DrawLine(const C3DPoint& A, const C3DPoint& B, int16_t type) {
    // One polyline for the thousands of two-point lines a redraw draws: its room stays.
    CPolyline& line = lineScratch_;
    line.Clear();
    line.SetDevice(Device);
    line.SetLineType(type);
    line.SetPrintRequested(PrintRequested);
    line.Reserve(2);
    line.Point(static_cast<float>(A.x), static_cast<float>(A.y));
    line.Point(static_cast<float>(B.x), static_cast<float>(B.y));
    line.Draw();
}

void CObjectDisplay::DrawPointList(const C3DPoints& L, int16_t type) {
    CPolyline line;
    line.SetDevice(Device);
    line.SetLineType(type);
    line.SetPrintRequested(PrintRequested);
    line.Reserve(L.Count());
    for (const auto& p : L) line.Point(static_cast<float>(p->x), static_cast<float>(p->y));
    line.Draw();
}

// ---------------------------------------------------------------------------------------
// Pattern annotations

int CObjectDisplay::KeyPoints::Pairs() const { return std::min(F1->Count(), F2->Count()); }

CObjectDisplay::KeyPoints CObjectDisplay::KeyPointsOf(const CRuleSurf& S) {
    KeyPoints k;
    k.F1 = GlobalProcesses::FilterPointsByFlag(S.List1);
    k.F2 = GlobalProcesses::FilterPointsByFlag(S.List2);
    if (HasTwoPoints(S.List3)) k.F3 = GlobalProcesses::FilterPointsByFlag(S.List3);
    return k;
}

void CObjectDisplay::DisplayCoordinateLabels() {
    CText text = NewText();
    int c = 0;
    for (const auto& s : Deref(displayedSurfaces_)) {
        ++c;
        const QString prefix = Multiple ? QString::number(c) : QString();
        const KeyPoints k = KeyPointsOf(*s);
        for (int d = 1; d <= k.Pairs(); ++d) {
            const QString number = QString::number(d);
            text.SetTextString(prefix % QLatin1Char('A') % number);
            text.HorizontalText(*k.F1->Item(d), 3);
            text.SetTextString(prefix % QLatin1Char('B') % number);
            text.HorizontalText(*k.F2->Item(d), 3);
        }
        if (!k.F3) continue;
        for (int d = 1; d <= k.F3->Count(); ++d) {
            text.SetTextString(prefix % QLatin1Char('C') % QString::number(d));
            text.HorizontalText(*k.F3->Item(d), 3);
        }
    }
}

void CObjectDisplay::DisplayTrueLengths() {
    CText text = NewText();
    for (const auto& s : Deref(displayedSurfaces_)) {
        const KeyPoints k = KeyPointsOf(*s);
        const int n = k.Pairs();
        for (int i = 1; i <= n - 1; ++i) {
            text.AlignedText(*k.F1->Item(i), *k.F1->Item(i + 1), 5);
            text.AlignedText(*k.F2->Item(i), *k.F2->Item(i + 1), 5);
            text.AlignedText(*k.F1->Item(i), *k.F2->Item(i), 5);
        }
        if (n >= 1) text.AlignedText(*k.F1->Item(n), *k.F2->Item(n), 5);
        if (!k.F3) continue;
        for (int i = 1; i <= k.F3->Count() - 1; ++i) text.AlignedText(*k.F3->Item(i), *k.F3->Item(i + 1), 5);
    }
}

void CObjectDisplay::DisplayDiagonals() {
    CText text = NewText();
    for (const auto& s : Deref(displayedSurfaces_)) {
        const KeyPoints k = KeyPointsOf(*s);
        // The diagonals go to the device as one run: a turned length lies over them all
        // anyway, and a level one is written between the diagonals before and after it.
        CPolylineRun lines(Device, LinePen::Diagonal, PrintRequested);
        lines.Reserve(2 * k.Pairs(), k.Pairs());
        for (int i = 1; i <= k.Pairs() - 1; ++i) {
            const C3DPoint& A = *k.F1->Item(i);
            const C3DPoint& B = *k.F2->Item(i + 1);
            lines.Line(A, B);
            if (!CText::AlignedTextIsTurned(A, B)) lines.Draw();
            text.AlignedText(A, B, 5);
        }
    }
}

void CObjectDisplay::AddFrame(bool DimArea) {
    const C3DPointsPtr E = ComputeExtents();
    DrawPointList(*E, LinePen::Dimension);
    if (!DimArea) return;
    CText text = NewText();
    const C3DPoint &E1 = *E->Item(1), &E2 = *E->Item(2), &E3 = *E->Item(3), &E4 = *E->Item(4);
    text.AlignedText(E4, E3, 8);
    text.AlignedText(E1, E4, 8);
    const double area = MathModule::Distance3D(E1, E4) * MathModule::Distance3D(E1, E2);
    text.SetTextString(QStringLiteral("Area = ") + GlobalProcesses::FormatRounded(area, Decimals));
    text.HorizontalText(E3, 7);
}

void CObjectDisplay::DisplayDimensionGrid() {
    AddFrame(false);
    for (const auto& s : Deref(displayedSurfaces_)) {
        const KeyPoints k = KeyPointsOf(*s);
        DrawOrdinateGrid(k.F1);
        DrawOrdinateGrid(k.F2);
        if (k.F3) DrawOrdinateGrid(k.F3);
    }
}

void CObjectDisplay::DrawOrdinateGrid(const C3DPointsPtr& L) {
    const C3DPoints& E = Deref(extentsRectangle_);
    const double x1 = E.Item(1)->x, y1 = E.Item(1)->y;
    const double x3 = E.Item(3)->x, y3 = E.Item(3)->y;
    const QString pad = QStringLiteral("  ");
    CText text = NewText();
    const QChar sep = text.DecimalSeparator();
    for (const auto& p : Deref(L)) {
        const C3DPoint& P = *p;
        const bool right = x3 - P.x < P.x - x1;
        const C3DPoint H(right ? x3 : x1, P.y, 0.0);
        DrawLine(P, H, LinePen::Grid);
        text.SetTextString(pad % platform::Numbers::FormatRounded(P.y - y1, Decimals, sep) % pad);
        text.HorizontalText(H, right ? 3 : 4);

        const bool top = y3 - P.y < P.y - y1;
        const C3DPoint V(P.x, top ? y3 : y1, 0.0);
        DrawLine(P, V, LinePen::Grid);
        text.SetTextString(pad % platform::Numbers::FormatRounded(P.x - x1, Decimals, sep) % pad);
        text.VerticalText(V, top ? 3 : 4);
    }
}

// ---------------------------------------------------------------------------------------
// Coordinate table

QString CObjectDisplay::FormatPoint(const C3DPointPtr& P) {
    if (!P) return {};
    const int decimals = GlobalOptions().Decimals;
    return platform::Numbers::FormatRoundedFile(P->x, decimals) + QLatin1Char(',') +
           platform::Numbers::FormatRoundedFile(P->y, decimals);
}

QStringList CObjectDisplay::CoordinateTableLines() const {
    QStringList lines;
    lines << ProductWord;
    int s = 0;
    for (const auto& surface : Deref(displayedSurfaces_)) {
        ++s;
        lines << QStringLiteral("Suface No: ") + QString::number(s);
        lines << QString();
        lines << InPrintZones({QStringLiteral("Number"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        lines << QString(62, QLatin1Char('-'));
        const KeyPoints k = KeyPointsOf(*surface);
        for (int i = 1; i <= k.Pairs(); ++i) {
            const QString c = k.F3 && i <= k.F3->Count() ? FormatPoint(k.F3->Item(i)) : QString();
            lines << InPrintZones({QString::number(i), FormatPoint(k.F1->Item(i)), FormatPoint(k.F2->Item(i)), c});
        }
    }
    return lines;
}

void CObjectDisplay::PrintCoordinateTable() {
    if (!RequireDrawing()) return;
    if (!ViewPoint || !ViewPoint->Patternview) {
        platform::MessageBoxes().Show(Messages::MessageText(Messages::PatternViewOnly));
        return;
    }
    const QString path = QDir::current().filePath(QStringLiteral("Coordinates.txt"));
    bool written = false;
    try {
        written = platform::WriteTextLines(path, CoordinateTableLines(), platform::TextEncoding::Utf8);
    } catch (const geometry::GeometryError&) {
        written = false;
    }
    if (!written) {
        platform::MessageBoxes().Show(QStringLiteral("Error in COptions:WriteTableFile"));
        return;
    }
    if (!SendTableToPrinter(path))
        platform::MessageBoxes().Show(QStringLiteral("Error in CObjectDisplay:SendTable to Printer"));
}

bool CObjectDisplay::SendTableToPrinter(const QString& path) {
    const std::optional<QStringList> lines = platform::ReadTextLines(path, platform::TextEncoding::Utf8);
    if (!lines || !PrintDevice) return false;
    platform::DrawingDevice& printer = *PrintDevice;
    auto* paper = dynamic_cast<platform::PrinterDevice*>(PrintDevice);
    const int dpi = printer.DpiY();
    double y = 0.0;
    auto printLine = [&](const QString& line, const platform::DeviceFont& font) {
        const double h = printer.MeasureText(line.isEmpty() ? QStringLiteral(" ") : line, font).height;
        // A table longer than the page goes on over as many pages as it needs.
        if (y > 0.0 && y + h > printer.PixelHeight()) {
            if (paper) paper->NewPage();
            y = 0.0;
        }
        const int height = -static_cast<int>(std::lround(font.size * dpi / 72.0));
        if (!line.isEmpty()) printer.TextOut(0.0, y, line, platform::TextFont{font.name, height, 0});
        y += h;
    };
    const platform::DeviceFont title{QStringLiteral("Arial"), 14.0, true};
    const platform::DeviceFont body{QStringLiteral("Courier New"), 12.0, false};
    printer.SetFont(title);
    if (!lines->isEmpty()) {
        printLine(QStringLiteral(" "), title);
        printLine(lines->first(), title);
        printLine(QStringLiteral(" "), title);
    }
    printer.SetFont(body);
    for (int i = 1; i < lines->size(); ++i) printLine(lines->at(i), body);
    return paper ? paper->EndDoc() : true;
}

bool CObjectDisplay::DimRemove(float x, float y) {
    if (!RequireDrawing()) return false;
    if (!DimensionList) return false;
    const C3DPoint C(x, y, 0.0);
    int removeAt = 0;
    double best = 0.0;
    int k = 0;
    for (const auto& dim : *DimensionList) {
        ++k;
        const C3DPointPtr P1 = ResolveDimensionPoint1(*dim);
        const C3DPointPtr P2 = ResolveDimensionPoint2(*dim);
        // Not drawn, so it cannot be picked.
        if (!P1 || !P2) continue;
        const double d = MathModule::Distance3D(C, MathModule::MidPoint(*P1, *P2));
        if (removeAt == 0 || d < best) {
            best = d;
            removeAt = k;
        }
    }
    if (removeAt == 0) return false;
    DimensionList->Remove(removeAt);
    return true;
}
