#pragma once
// The link to a running AutoCAD: the few objects of its automation interface that the
// program drives (the application, its active document, model and paper space, the new
// entities and the layers). Linux has no AutoCAD, so the shipped service never finds one;
// the recording service plays a running AutoCAD for the tests and logs every call.
//
// Every failure of a call (no AutoCAD, no drawing, a refused call, a cancelled pick) is
// raised as AcadError, as the automation interface raises its errors.
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/InstalledService.h"

namespace platform {

class AcadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A point as AutoCAD takes it: x, y, z.
using AcadPoint = std::array<double, 3>;

class AcadEntity {
public:
    virtual ~AcadEntity() = default;
    virtual void SetLayer(const QString& layer) = 0;
};

class AcadText : public virtual AcadEntity {
public:
    virtual void SetRotation(double radians) = 0;
    virtual void SetAlignment(int alignment) = 0;
    virtual void SetTextAlignmentPoint(const AcadPoint& point) = 0;
};

class AcadPolyline : public virtual AcadEntity {
public:
    virtual void Update() = 0;
};

// A polygon mesh of M rows of N vertices.
class AcadPolygonMesh : public virtual AcadEntity {
public:
    virtual int MVertexCount() = 0;
    virtual int NVertexCount() = 0;
    // Closed in the M or the N direction: the surface has no start or end edge there.
    virtual bool MClose() = 0;
    virtual bool NClose() = 0;
    // x, y, z of each vertex, row after row.
    virtual std::vector<double> Coordinates() = 0;
};

// Model space or paper space: where new entities are added.
class AcadSpace {
public:
    virtual ~AcadSpace() = default;
    virtual std::shared_ptr<AcadEntity> AddLine(const AcadPoint& start, const AcadPoint& end) = 0;
    virtual std::shared_ptr<AcadEntity> AddArc(const AcadPoint& centre, double radius, double startAngle,
                                               double endAngle) = 0;
    // x, y, z of each vertex in order.
    virtual std::shared_ptr<AcadPolyline> AddPolyline(const std::vector<double>& vertices) = 0;
    virtual std::shared_ptr<AcadText> AddText(const QString& text, const AcadPoint& insertion, double height) = 0;
};

class AcadDocument {
public:
    virtual ~AcadDocument() = default;
    // The document's utility: the point the user picks. Raises AcadError when cancelled.
    virtual AcadPoint GetPoint(const QString& prompt) = 0;
    // The entity the user picks. Raises AcadError when nothing is picked.
    virtual std::shared_ptr<AcadEntity> GetEntity(const QString& prompt) = 0;
    virtual void SendCommand(const QString& command) = 0;
    virtual QStringList LayerNames() = 0;
    virtual void AddLayer(const QString& name) = 0;
    // 1 while model space is active.
    virtual int ActiveSpace() = 0;
    virtual AcadSpace& ModelSpace() = 0;
    virtual AcadSpace& PaperSpace() = 0;
    virtual void Regen(bool allViewports) = 0;
};

class AcadApplication {
public:
    virtual ~AcadApplication() = default;
    // Its version text; the first two characters are the major version.
    virtual QString Version() = 0;
    // Raises AcadError when no drawing is open.
    virtual std::shared_ptr<AcadDocument> ActiveDocument() = 0;
    virtual void Quit() = 0;
};

class AcadAutomation {
public:
    virtual ~AcadAutomation() = default;
    // Attaches to the running instance registered under `programId`; never starts one.
    // Raises AcadError when none runs.
    virtual std::shared_ptr<AcadApplication> Attach(const QString& programId) = 0;
};

// The shipped service: there is no AutoCAD on this platform, so every attach fails.
class NoAcadAutomation : public AcadAutomation {
public:
    std::shared_ptr<AcadApplication> Attach(const QString& programId) override;
};

// A running AutoCAD for the tests: one drawing, whose calls are logged in order.
class RecordingAcad : public AcadAutomation {
public:
    struct Entity {
        QString kind;     // "LINE", "ARC", "POLYLINE", "TEXT"
        bool modelSpace = true;
        std::vector<double> points; // line: start, end; arc: centre; polyline: vertices; text: insertion
        double radius = 0.0, startAngle = 0.0, endAngle = 0.0; // arc
        QString text;
        double height = 0.0, rotation = 0.0;
        int alignment = 0;
        std::optional<AcadPoint> alignmentPoint;
        QString layer;
        bool updated = false; // polyline
    };
    // A polygon mesh in the drawing, for the user to pick.
    struct Mesh {
        int m = 2, n = 2;
        bool mClosed = false, nClosed = false;
        std::vector<double> coordinates; // x, y, z of each vertex, row after row
    };

    // What the drawing does.
    bool running = true;           // false: Attach fails
    QString programId = QStringLiteral("AutoCAD.Application.15"); // the only identifier answered
    QString version = QStringLiteral("15.0s (LMS Tech)");
    bool documentOpen = true;
    std::optional<AcadPoint> pick = AcadPoint{0.0, 0.0, 0.0}; // none: the pick is cancelled
    std::optional<Mesh> meshPick;  // what an entity pick picks; none: nothing is picked
    bool pickOtherEntity = false;  // an entity pick picks a line instead
    int activeSpace = 1;
    QStringList layers{QStringLiteral("0")};
    bool refuseLayers = false;     // AddLayer fails
    bool refuseCommands = false;   // SendCommand fails
    int refuseEntityAfter = -1;    // the add after this many entities fails; -1 never

    // What was done, in order.
    QStringList calls;             // "Attach <id>", "GetPoint <prompt>", "GetEntity <prompt>", "SendCommand <text>", "AddLayer <name>", "Regen", ...
    std::vector<Entity> entities;
    QStringList Commands() const;
    QStringList AddedLayers() const;
    int RegenCount() const;

    std::shared_ptr<AcadApplication> Attach(const QString& programId) override;
};

// The installed service; the shipped one until another is installed.
AcadAutomation& Acad();
// Installs a service (not owned; nullptr restores the shipped one) and returns the one before.
AcadAutomation* SetAcadAutomation(AcadAutomation* service);

// Installs a recording AutoCAD for the lifetime of the object.
using ScopedRecordingAcad = ScopedInstall<RecordingAcad, SetAcadAutomation>;

} // namespace platform
