#pragma once
// Reads a DXF file back with ezdxf (Debian's python3-ezdxf, through /usr/bin/python3): what a
// real DXF reader makes of our files. The audit's error list must come back empty; its exit
// code says nothing, so the errors are collected here.
#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <vector>

namespace DxfReadBack {

struct Entity {
    QString type;  // LINE, ARC, POLYLINE, TEXT
    QString layer;
    std::array<double, 3> start{}, end{};  // LINE
    std::array<double, 3> centre{};        // ARC
    double radius = 0, startAngle = 0, endAngle = 0;
    std::vector<std::array<double, 3>> vertices;  // POLYLINE
    QString text;                                  // TEXT
    std::array<double, 3> insert{}, alignPoint{};
    double height = 0, rotation = 0;
    int halign = 0;
};

struct Drawing {
    bool read = false;       // ezdxf could read the file at all
    QString failure;         // why not, or the reader's own trouble
    QStringList auditErrors; // what doc.audit() found wrong
    std::vector<Entity> entities;

    bool Sound() const { return read && auditErrors.isEmpty(); }
    std::vector<Entity> Of(const QString& type, const QString& layer = {}) const;
    // Entities per "TYPE@layer".
    std::map<QString, int> Counts() const;
};

Drawing Read(const QString& path);

// The two ends of a line, an arc (from its centre, radius and angles, as any reader rebuilds
// them) or a polyline.
std::array<std::array<double, 3>, 2> Ends(const Entity& e);

// How far the entities of a layer are from chaining: for each end of an entity, its distance
// to the nearest end of another entity against what six decimals allow at that joint (1e-6
// where two lines meet, 2e-6 + 2e-8 r where the larger arc radius there is r). `worst` is the
// largest such ratio: at most 1 when the cut chains.
struct Joints {
    double worst = 0;
    double gapAtWorst = 0;
    std::array<double, 3> whereWorst{};
    int ends = 0;
};
Joints JointsOf(const Drawing& drawing, const QString& layer);

} // namespace DxfReadBack
