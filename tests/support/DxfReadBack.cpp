/*
 * Loads a DXF file through a Python script that uses ezdxf, and turns the script's JSON answer
 * into a Drawing that holds plain entities. Read starts the process and fills the Drawing, while
 * Of and Counts only look through the entities it left there. JointsOf takes the pieces of one
 * layer, gets their end points from Ends, and measures how closely each end meets another piece.
 */
#include "tests/support/DxfReadBack.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace DxfReadBack {

namespace {

// Prints one JSON object whose keys must match those Read looks up. A failed import or load is
// also answered as JSON with exit code 0, so its reason reaches Read by the normal path. Entity
// types without a branch carry only type and layer.
const char* Script = R"PY(
import sys, json
try:
    import ezdxf
    doc = ezdxf.readfile(sys.argv[1])
except Exception as e:
    print(json.dumps({"read": False, "failure": type(e).__name__ + ": " + str(e)}))
    sys.exit(0)
auditor = doc.audit()
out = {"read": True, "errors": [str(err.message) for err in auditor.errors], "entities": []}
for e in doc.modelspace():
    t = e.dxftype()
    d = {"type": t, "layer": e.dxf.layer}
    if t == "LINE":
        d["start"] = list(e.dxf.start); d["end"] = list(e.dxf.end)
    elif t == "ARC":
        d["centre"] = list(e.dxf.center); d["radius"] = e.dxf.radius
        d["start_angle"] = e.dxf.start_angle; d["end_angle"] = e.dxf.end_angle
    elif t == "POLYLINE":
        d["vertices"] = [list(v.dxf.location) for v in e.vertices]
    elif t == "TEXT":
        d["text"] = e.dxf.text; d["insert"] = list(e.dxf.insert); d["height"] = e.dxf.height
        d["rotation"] = e.dxf.rotation; d["halign"] = e.dxf.halign
        d["align_point"] = list(e.dxf.align_point) if e.dxf.hasattr("align_point") else list(e.dxf.insert)
    out["entities"].append(d)
print(json.dumps(out))
)PY";

std::array<double, 3> Vec(const QJsonValue& v) {
    const QJsonArray a = v.toArray();
    return {a.at(0).toDouble(), a.at(1).toDouble(), a.at(2).toDouble()};
}

} // namespace

// An empty layer matches every layer. The matches are copies, in drawing order.
std::vector<Entity> Drawing::Of(const QString& type, const QString& layer) const {
    std::vector<Entity> result;
    for (const Entity& e : entities)
        if (e.type == type && (layer.isEmpty() || e.layer == layer)) result.push_back(e);
    return result;
}

std::map<QString, int> Drawing::Counts() const {
    std::map<QString, int> counts;
    // The key joins type and layer, so a LINE on layer CUT counts under "LINE@CUT".
    for (const Entity& e : entities) ++counts[e.type + u'@' + e.layer];
    return counts;
}

// Whatever is neither a LINE nor a POLYLINE with vertices is computed as an arc, so callers must
// keep TEXT and empty polylines out.
std::array<std::array<double, 3>, 2> Ends(const Entity& e) {
    if (e.type == QLatin1String("LINE")) return {e.start, e.end};
    if (e.type == QLatin1String("POLYLINE") && !e.vertices.empty()) return {e.vertices.front(), e.vertices.back()};
    // Angles are in degrees: centre (10, 0), radius 5 and 90 degrees give (10, 5).
    auto at = [&](double degrees) {
        const double a = degrees * std::numbers::pi / 180.0;
        return std::array<double, 3>{e.centre[0] + e.radius * std::cos(a), e.centre[1] + e.radius * std::sin(a), e.centre[2]};
    };
    return {at(e.startAngle), at(e.endAngle)};
}

// Finds for each end the best match among the other pieces' ends, then keeps the worst of these.
// An end with no other piece on the layer keeps an infinite distance.
Joints JointsOf(const Drawing& drawing, const QString& layer) {
    struct Piece {
        std::array<std::array<double, 3>, 2> ends;
        double radius; // 0 for a line
    };
    std::vector<Piece> pieces;
    for (const Entity& e : drawing.entities) {
        if (e.layer != layer || e.type == QLatin1String("TEXT")) continue;
        if (e.type == QLatin1String("POLYLINE") && e.vertices.empty()) continue;
        pieces.push_back({Ends(e), e.type == QLatin1String("ARC") ? e.radius : 0.0});
    }
    Joints joints;
    for (size_t i = 0; i < pieces.size(); ++i) {
        for (const auto& p : pieces[i].ends) {
            double best = INFINITY, gap = INFINITY;
            for (size_t j = 0; j < pieces.size(); ++j) {
                // A closed piece must not count as meeting itself.
                if (j == i) continue;
                const double r = std::max(pieces[i].radius, pieces[j].radius);
                // The larger radius of the two sets the tolerance: 4e-6 for a radius of 100, 1e-6
                // between two straight pieces.
                const double tolerance = r > 0 ? 2e-6 + 2e-8 * r : 1e-6;
                for (const auto& q : pieces[j].ends) {
                    const double d = std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
                    // Candidates are ranked by gap over tolerance, not by gap: 3e-6 to an arc of
                    // radius 100 (0.75) beats 2e-6 between lines (2).
                    if (d / tolerance < best) {
                        best = d / tolerance;
                        gap = d;
                    }
                }
            }
            ++joints.ends;
            if (best > joints.worst) {
                joints.worst = best;
                joints.gapAtWorst = gap;
                joints.whereWorst = p;
            }
        }
    }
    return joints;
}

Drawing Read(const QString& path) {
    Drawing drawing;
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(Script), path});
    // Also false when python3 could not be started; errorString tells the cases apart.
    if (!python.waitForFinished(120000)) {
        drawing.failure = QStringLiteral("python3 did not finish: ") + python.errorString();
        return drawing;
    }
    const QByteArray output = python.readAllStandardOutput();
    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(output, &error);
    // Empty output is a parse error too, so a script that stops on an uncaught exception ends
    // here, with its traceback as the explanation.
    if (error.error != QJsonParseError::NoError) {
        drawing.failure = QStringLiteral("no answer from ezdxf: ") + QString::fromUtf8(python.readAllStandardError());
        return drawing;
    }
    const QJsonObject root = json.object();
    // After a failed load the answer has no errors or entities, so both loops below run zero times
    // and the Drawing stays empty apart from the failure text.
    drawing.read = root.value(QStringLiteral("read")).toBool();
    drawing.failure = root.value(QStringLiteral("failure")).toString();
    for (const QJsonValue& e : root.value(QStringLiteral("errors")).toArray()) drawing.auditErrors.append(e.toString());
    for (const QJsonValue& v : root.value(QStringLiteral("entities")).toArray()) {
        const QJsonObject o = v.toObject();
        Entity e;
        e.type = o.value(QStringLiteral("type")).toString();
        e.layer = o.value(QStringLiteral("layer")).toString();
        if (e.type == QLatin1String("LINE")) {
            e.start = Vec(o.value(QStringLiteral("start")));
            e.end = Vec(o.value(QStringLiteral("end")));
        } else if (e.type == QLatin1String("ARC")) {
            e.centre = Vec(o.value(QStringLiteral("centre")));
            e.radius = o.value(QStringLiteral("radius")).toDouble();
            e.startAngle = o.value(QStringLiteral("start_angle")).toDouble();
            e.endAngle = o.value(QStringLiteral("end_angle")).toDouble();
        } else if (e.type == QLatin1String("POLYLINE")) {
            for (const QJsonValue& p : o.value(QStringLiteral("vertices")).toArray()) e.vertices.push_back(Vec(p));
        } else if (e.type == QLatin1String("TEXT")) {
            e.text = o.value(QStringLiteral("text")).toString();
            e.insert = Vec(o.value(QStringLiteral("insert")));
            // The script sends the insert point here when the text has no align point.
            e.alignPoint = Vec(o.value(QStringLiteral("align_point")));
            e.height = o.value(QStringLiteral("height")).toDouble();
            e.rotation = o.value(QStringLiteral("rotation")).toDouble();
            e.halign = o.value(QStringLiteral("halign")).toInt();
        }
        drawing.entities.push_back(e);
    }
    return drawing;
}

} // namespace DxfReadBack
