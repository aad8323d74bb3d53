#pragma once
// The procedures that make views: the default view, the ten standard views behind the view
// buttons, zoom by a factor with its limits, zoom previous and the copy of the current view.
#include <cstdint>
#include <utility>

#include "display/CViewPoint.h"
#include "geometry/C3DPoint.h"

namespace DisplayProcesses {

// The zoom limits, held in single precision (the lower one is 9.999999747378752e-05).
inline constexpr float MaxZoom = 10000.0f;
inline constexpr float MinZoom = 0.0001f;

// A view's ZoomFactor as every use takes it: 0, a negative or a non-finite factor counts as
// 1 (a stored 0 or a damaged value would otherwise collapse or flip the scale).
double EffectiveZoomFactor(const CViewPoint& view);

// True when the current view's zoom lies within the limits; otherwise shows message 81 and
// gives False. The list must hold a view.
bool ZoomWithinLimits(const CViewList& list);
// Removes the current view, or shows "No Previous View" when fewer than two are held.
void PreviousView(CViewList& list);
// Appends the current view with its zoom multiplied by the factor, unless the current zoom
// (in single precision) lies beyond the limits: then message 81 and no change.
void ZoomView(double factor, CViewList& list);
// The model seen straight down, centred on the origin, unmagnified; not added to any list.
CViewPoint DefaultView();
// Appends standard view n (0 to 8 the model views of the 3 x 3 button grid, 9 the pattern
// view) built from the current view, or from the default view when the list is empty. Any
// other n appends the base view as a model view with its angles kept.
void SetStandardView(int16_t n, CViewList& list);
// The angle of a standard view that `stored` stands for when it comes back from a parameter
// file, whose 15 digits cannot hold the angles exactly; any other angle as it is. A model view
// then reopens drawn exactly as it was saved.
double StandardViewAngle(double stored);
// A new view with the six values of the current view; not added to the list.
CViewPoint CopyLastView(const CViewList& list);

// A model point as a model view draws it: turned about Z, then tilted towards the viewer.
class Projection {
public:
    explicit Projection(const CViewPoint& view);
    std::pair<double, double> operator()(const C3DPoint& p) const {
        const double x1 = p.x * ct_ - p.y * st_;
        const double y1 = p.x * st_ + p.y * ct_;
        return {x1, ce_ * p.Z - se_ * y1};
    }

private:
    double ct_, st_, ce_, se_;
};

} // namespace DisplayProcesses
