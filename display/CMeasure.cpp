/*
 * Turns two picked points into message text and shows it: the display members build their string
 * through the matching text member at the moment of the call, so a box reflects the points as they
 * are then.
 */
#include "display/CMeasure.h"

#include <QStringList>

#include "geometry/GeometryError.h"
#include "geometry/MathModule.h"
#include "platform/MessageBoxService.h"
#include "platform/Numbers.h"
#include "shell/services/GlobalProcesses.h"
#include "shell/services/GlobalValues.h"

namespace {
QString R(double v) { return GlobalProcesses::FormatRounded(v); }
} // namespace

QString CMeasure::DistanceText() const {
    const C3DPoint& p1 = geometry::Deref(Pt1);
    const C3DPoint& p2 = geometry::Deref(Pt2);
    const double distance = MathModule::Distance3D(p1, p2);
    const double angle = MathModule::RadToDeg(MathModule::PlanAngle(p1, p2));
    // The differences run from point 1 to point 2, signed, and are rounded after subtracting: at
    // no decimals, X values 1.4 and 2.6 read 1 and 3, yet Distance X reads 1.
    const QStringList lines{
        "Distance = " + R(distance),
        "Angle = " + R(angle),
        "  ",
        "Point 1:",
        "    X = " + R(p1.x),
        "    Y = " + R(p1.y),
        "    Z = " + R(p1.Z),
        "  ",
        "Point 2:",
        "    X = " + R(p2.x),
        "    Y = " + R(p2.y),
        "    Z = " + R(p2.Z),
        "  ",
        "Distance X = " + R(p2.x - p1.x),
        "Distance Y = " + R(p2.y - p1.y),
        "Distance Z = " + R(p2.Z - p1.Z),
    };
    return lines.join("\r\n");
}

// Reads Pt1 alone, and bypasses R so that the coordinates are not cut to the rounding used for the
// distance text.
QString CMeasure::PointText() const {
    const C3DPoint& p1 = geometry::Deref(Pt1);
    using platform::Numbers::FormatGeneral;
    return "X = " + FormatGeneral(p1.x) + "\r\nY = " + FormatGeneral(p1.y) + "\r\nZ = " + FormatGeneral(p1.Z);
}

void CMeasure::DisplayDistance() const {
    platform::MessageBoxes().Show(DistanceText(), ProductWord, platform::MsgIcon::Information, platform::MsgButtons::OK);
}

void CMeasure::DisplayPoint() const { platform::MessageBoxes().Show(PointText()); }
