#pragma once
// Where a cutting plane meets a cylinder or a cone. Shared by the round models and by the
// pyramid and prism, which cut their sides the same way.

namespace CutPlanes {

// Height of an inclined plane above the point of a circle at the given plan angle: the plane
// passes through `height` on the axis and rises towards +X for a positive slope (radians).
double CutPlaneHeight(double radius, double angle, double height, double slope);

// Distance from the apex, along the generator at plan angle theta, of a right cone of apex
// height H, base radius R and half angle phi, to the plane z = h - x*tan(alpha). Raises a
// geometry error on a zero apex height or a plane parallel to the generator.
double DistanceToCutPlane(double theta, double H, double R, double phi, double alpha, double h);

// Where the joint plane between two frusta of one cone crosses the axis: the plane through the
// circle where the sphere about (0, 0, station) touches the cone (base radius R at z = 0, half
// angle phi), inclined at `slope` (its angle a with cos^2 a in the result; the plane is
// z = h +- x*tan a). Both pieces cut at it keep the same ellipse, so a piece turned on the
// joint meets its neighbour edge to edge.
double JointHeight(double station, double R, double phi, double slope);

} // namespace CutPlanes
