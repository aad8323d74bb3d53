/*
 * Builds views and appends them to a list whose last item is the current view. ZoomView and
 * SetStandardView change a copy of that item and add it, so the earlier views remain for
 * PreviousView to fall back to. Projection reduces the two angles of a view to the sines and
 * cosines that place a model point, and StandardViewAngle recovers exact angles by building the
 * standard views and comparing them.
 */
#include "display/DisplayProcesses.h"

#include <cmath>

#include "geometry/MathModule.h"
#include "platform/MessageBoxService.h"
#include "platform/Numbers.h"
#include "shell/services/Messages.h"

namespace DisplayProcesses {

namespace {
void ShowExceededZoom() {
    // OK button, no icon, the application title.
    platform::MessageBoxes().Show(Messages::MessageText(Messages::ExceededMaximumZoom));
}

// Items count from 1, so Count() is the last one. The list must not be empty.
const CViewPoint& CurrentView(const CViewList& list) { return *list.Item(list.Count()); }
} // namespace

double EffectiveZoomFactor(const CViewPoint& view) {
    const double z = view.ZoomFactor;
    return (std::isfinite(z) && z > 0.0) ? z : 1.0;
}

bool ZoomWithinLimits(const CViewList& list) {
    const double z = EffectiveZoomFactor(CurrentView(list));
    if (z > static_cast<double>(MaxZoom) || z < static_cast<double>(MinZoom)) {
        ShowExceededZoom();
        return false;
    }
    return true;
}

void PreviousView(CViewList& list) {
    // The last view left is kept, since CurrentView needs one to read.
    if (list.Count() < 2) {
        platform::MessageBoxes().Show(QStringLiteral("No Previous View"));
        return;
    }
    list.Remove(list.Count());
}

void ZoomView(double factor, CViewList& list) {
    CViewPoint view = CopyLastView(list);
    const double zoom = EffectiveZoomFactor(view);
    const float z = static_cast<float>(zoom);
    // The limit is tested on the zoom before the factor is applied. From 8000 a factor of 2 still
    // appends 16000, and the next call is the one refused.
    if (z > MaxZoom || z < MinZoom) {
        ShowExceededZoom();
        return;
    }
    view.ZoomFactor = zoom * factor;
    list.Add(view);
}

CViewPoint DefaultView() {
    CViewPoint v;
    v.AroundZ = MathModule::HalfPi;
    v.FromXY = MathModule::HalfPi;
    v.PanX = 0.0;
    v.PanY = 0.0;
    v.ZoomFactor = 1.0;
    v.Patternview = false;
    return v;
}

void SetStandardView(int16_t n, CViewList& list) {
    // The centre and zoom of the current view carry over; only the angles and the pattern flag are
    // set below.
    CViewPoint v = list.Count() >= 1 ? CopyLastView(list) : DefaultView();
    using MathModule::DegToRad;
    switch (n) {
    case 0: v.FromXY = DegToRad(35); v.AroundZ = DegToRad(135); break;
    case 1: v.FromXY = DegToRad(0); v.AroundZ = MathModule::HalfPi; break;
    case 2: v.FromXY = DegToRad(35); v.AroundZ = DegToRad(45); break;
    case 3: v.FromXY = DegToRad(0); v.AroundZ = MathModule::Pi; break;
    case 4: v.FromXY = MathModule::HalfPi; v.AroundZ = DegToRad(0); break;
    case 5: v.FromXY = DegToRad(0); v.AroundZ = DegToRad(0); break;
    case 6: v.FromXY = DegToRad(35); v.AroundZ = DegToRad(225); break;
    case 7: v.FromXY = DegToRad(0); v.AroundZ = DegToRad(270); break;
    case 8: v.FromXY = DegToRad(35); v.AroundZ = DegToRad(315); break;
    case 9: v.FromXY = MathModule::HalfPi; v.AroundZ = MathModule::HalfPi; break;
    default: break; // the base view's angles stay
    }
    v.Patternview = (n == 9);
    list.Add(v);
}

CViewPoint CopyLastView(const CViewList& list) { return CurrentView(list); }

Projection::Projection(const CViewPoint& view) {
    // Straight down is recognised by exact equality, and the azimuth then plays no part. Otherwise
    // a quarter turn is added: azimuth 0 at elevation 0 draws x as -y and y as Z.
    const double t = view.FromXY == MathModule::HalfPi ? 0.0 : view.AroundZ + MathModule::HalfPi;
    ct_ = std::cos(t);
    st_ = std::sin(t);
    ce_ = std::cos(view.FromXY);
    se_ = std::sin(view.FromXY);
}

double StandardViewAngle(double stored) {
    // Both sides are compared as formatted text, and the freshly computed angle is returned
    // instead of the stored one. Projection depends on this, as an angle off by its last digit
    // would miss its test for straight down.
    const QString text = platform::Numbers::FormatGeneralFile(stored);
    for (int16_t n = 0; n <= 9; ++n) {
        CViewList views;
        SetStandardView(n, views);
        const CViewPoint v = *views.Item(1);
        for (const double angle : {v.AroundZ, v.FromXY})
            if (platform::Numbers::FormatGeneralFile(angle) == text) return angle;
    }
    return stored;
}

} // namespace DisplayProcesses
