#include "tests/support/DxfReadBack.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace DxfReadBack {

namespace {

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

std::vector<Entity> Drawing::Of(const QString& type, const QString& layer) const {
    std::vector<Entity> result;
    for (const Entity& e : entities)
        if (e.type == type && (layer.isEmpty() || e.layer == layer)) result.push_back(e);
    return result;
}

std::map<QString, int> Drawing::Counts() const {
    std::map<QString, int> counts;
    for (const Entity& e : entities) ++counts[e.type + u'@' + e.layer];
    return counts;
}

Drawing Read(const QString& path) {
    Drawing drawing;
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(Script), path});
    if (!python.waitForFinished(120000)) {
        drawing.failure = QStringLiteral("python3 did not finish: ") + python.errorString();
        return drawing;
    }
    const QByteArray output = python.readAllStandardOutput();
    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(output, &error);
    if (error.error != QJsonParseError::NoError) {
        drawing.failure = QStringLiteral("no answer from ezdxf: ") + QString::fromUtf8(python.readAllStandardError());
        return drawing;
    }
    const QJsonObject root = json.object();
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
