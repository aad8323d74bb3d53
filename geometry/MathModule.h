#pragma once
#include <functional>
#include <optional>
#include <string>

#include "C3DPoint.h"
#include "CRuleSurf.h"

// A point in a coordinate plane.
struct PlanPoint {
    double x = 0.0;
    double y = 0.0;
};

namespace MathModule {

// The program's value of pi and its multiples; boundary cases depend on these exact values.
inline constexpr double Pi = 3.14159265358979;
inline constexpr double HalfPi = 1.570796326794895;
inline constexpr double ThreeHalfPi = 4.712388980384685;
inline constexpr double TwoPi = 6.28318530717958;

C3DPoint PolarPoint(const C3DPoint& P, double a, double d);
double DegToRad(double v);
double RadToDeg(double v);
double Distance3D(const C3DPoint& P, const C3DPoint& Q);
double AbsValue(double v);
// The angle opposite side a; sides shorter than 1e-8 are set to 0 in the caller's variables.
double TriangleAngle(double& a, double& b, double& c);
double ArcCos(double x);
double ArcSin(double v);
double PlanAngle(const C3DPoint& P, const C3DPoint& Q);
double Hypotenuse(double a, double b);
double OtherLeg(double a, double c);
C3DPoint MidPoint(const C3DPoint& P, const C3DPoint& Q);
PlanPoint PolarPoint2D(const PlanPoint& P, double a, double d);
double Distance2D(const PlanPoint& P, const PlanPoint& Q);
double PlanAngle2D(const PlanPoint& P, const PlanPoint& Q);
// A new surface with the first Count/2+1 generators; the caller's variable is emptied.
CRuleSurfPtr HalfSurface(CRuleSurfPtr& surface);
C3DPointsPtr ReversePoints(const C3DPointsPtr& list);
double EllipseRadius(double a, double b, double theta);

// Where Inters shows its one message; the shell installs a message-box notifier, the
// default does nothing. The argument is the message text.
using Notifier = std::function<void(const std::string&)>;
void SetNotifier(Notifier notifier);

// The plan intersection of the ray from P2 toward P1 with the ray from P4 toward P3, or no
// point when the rays do not meet or are parallel.
std::optional<C3DPoint> Inters(const C3DPoint& P1, const C3DPoint& P2, const C3DPoint& P3, const C3DPoint& P4);

} // namespace MathModule
