#pragma once
// Two-row meshes for the imported-mesh tests: planar, cylindrical and twisted ones, as
// surfaces and as the DXF files AutoCAD writes of them.
#include <QFile>
#include <QString>
#include <QStringList>

#include <array>
#include <cmath>
#include <vector>

#include "geometry/CRuleSurf.h"
#include "tests/support/Measure.h"

namespace meshfiles {

using Vertex = std::array<double, 3>;
using testsupport::Pi;

struct Rows {
    std::vector<Vertex> row1, row2;
    int N() const { return int(row1.size()); }
};

// A strip on a tilted plane: the rows are a gentle curve and a straight line on it.
inline Rows Planar(int n) {
    // Two orthonormal directions of the plane z = 0.5 x + 0.25 y: e1 along (1, 0, 0.5), e2
    // (0, 1, 0.25) made orthogonal to it.
    const double a = 1 / std::sqrt(1.25), e1[3] = {a, 0, 0.5 * a};
    double e2[3] = {0, 1, 0.25};
    const double d = e2[0] * e1[0] + e2[1] * e1[1] + e2[2] * e1[2];
    for (int k = 0; k < 3; ++k) e2[k] -= d * e1[k];
    const double l = std::sqrt(e2[0] * e2[0] + e2[1] * e2[1] + e2[2] * e2[2]);
    for (double& c : e2) c /= l;
    auto at = [&](double u, double v) {
        return Vertex{100 + u * e1[0] + v * e2[0], -50 + u * e1[1] + v * e2[1], 20 + u * e1[2] + v * e2[2]};
    };
    Rows r;
    for (int i = 0; i < n; ++i) {
        const double u = 40.0 * i;
        r.row1.push_back(at(u, 10 * std::sin(0.7 * i)));
        r.row2.push_back(at(u + 5 * std::cos(0.3 * i), 150 + 0.5 * i * i));
    }
    return r;
}

// Three quarters of a cylinder of radius R about the z axis, from z 0 to z H, in n generators.
inline Rows Cylinder(int n, double R, double H) {
    Rows r;
    for (int i = 0; i < n; ++i) {
        const double t = 1.5 * Pi * i / (n - 1);
        r.row1.push_back({R * std::cos(t), R * std::sin(t), 0});
        r.row2.push_back({R * std::cos(t), R * std::sin(t), H});
    }
    return r;
}

inline CRuleSurfPtr Surface(const Rows& r) {
    auto s = std::make_shared<CRuleSurf>();
    s->List1 = NewPoints();
    s->List2 = NewPoints();
    for (const Vertex& v : r.row1) s->List1->Add(C3DPoint(v[0], v[1], v[2], PointFlag::KeyCorner));
    for (const Vertex& v : r.row2) s->List2->Add(C3DPoint(v[0], v[1], v[2], PointFlag::KeyCorner));
    return s;
}

// The mesh's DXF file as AutoCAD writes a polygon mesh; false when it could not be written.
inline bool WriteDxf(const QString& path, const Rows& r) {
    QStringList l{"  0", "SECTION", "  2", "ENTITIES", "  0", "POLYLINE", "  8", "0", " 66", "1",
                  " 10", "0.0", " 20", "0.0", " 30", "0.0", " 70", "16", " 71", "2", " 72", QString::number(r.N())};
    auto num = [](double v) { return QString::number(v, 'g', 17); };
    for (const auto* row : {&r.row1, &r.row2})
        for (const Vertex& v : *row)
            l << "  0" << "VERTEX" << "  8" << "0" << " 10" << num(v[0]) << " 20" << num(v[1]) << " 30" << num(v[2])
              << " 70" << "64";
    l << "  0" << "SEQEND" << "  8" << "0" << "  0" << "ENDSEC" << "  0" << "EOF";
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return f.write((l.join("\r\n") + "\r\n").toLatin1()) > 0;
}

} // namespace meshfiles
