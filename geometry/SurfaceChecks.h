#pragma once
// The last check of every build of the round models: no NaN or infinity may leave a model.
#include "geometry/CRuleSurf.h"

namespace SurfaceChecks {

// Raises a geometry error (overflow) when any coordinate of the surface's lists or of its
// reference mark is not a finite number. An absent surface is an absent object.
void CheckSurfaceFinite(const CRuleSurfPtr& surface);

} // namespace SurfaceChecks
