/*
 * Provides an attach service that always fails and a recording one that imitates a running
 * drawing. Attaching to the recorder leads from application to document to model or paper space
 * and on to entity handles. These objects refer back to one RecordingAcad, so it must outlive
 * them; its settings decide which calls fail, and its calls and entities hold what was done. Acad
 * and SetAcadAutomation share the installed service through which callers reach either one.
 */
#include "platform/AcadLink.h"

#include "platform/InstalledService.h"

namespace platform {

std::shared_ptr<AcadApplication> NoAcadAutomation::Attach(const QString& programId) {
    throw AcadError("No running instance of " + programId.toStdString());
}

namespace {

// The recorded drawing's objects: each reaches back to the log it writes to.
class RecEntity : public virtual AcadEntity {
public:
    // Keeps an index, not a pointer, because the entities vector may move its elements as it
    // grows.
    RecEntity(RecordingAcad& acad, size_t index) : acad_(acad), index_(index) {}
    void SetLayer(const QString& layer) override { E().layer = layer; }

protected:
    // The checked access throws std::out_of_range if the entities were cleared while a handle was
    // still held.
    RecordingAcad::Entity& E() { return acad_.entities.at(index_); }
    RecordingAcad& acad_;
    size_t index_;
};

class RecText : public AcadText, public RecEntity {
public:
    using RecEntity::RecEntity;
    // AcadText and RecEntity share one virtual AcadEntity base, so the layer reaches the same
    // record through either interface.
    void SetLayer(const QString& layer) override { RecEntity::SetLayer(layer); }
    void SetRotation(double radians) override { E().rotation = radians; }
    void SetAlignment(int alignment) override { E().alignment = alignment; }
    // The stored point is empty until this call, so an unset one can be told from one set at the
    // origin.
    void SetTextAlignmentPoint(const AcadPoint& point) override { E().alignmentPoint = point; }
};

class RecPolyline : public AcadPolyline, public RecEntity {
public:
    using RecEntity::RecEntity;
    void SetLayer(const QString& layer) override { RecEntity::SetLayer(layer); }
    // Leaves a mark on the entity only; nothing is added to the call log.
    void Update() override { E().updated = true; }
};

class RecMesh : public AcadPolygonMesh {
public:
    // The handle owns its mesh, so later changes to meshPick do not reach a mesh already picked.
    explicit RecMesh(RecordingAcad::Mesh mesh) : mesh_(std::move(mesh)) {}
    void SetLayer(const QString&) override {}
    int MVertexCount() override { return mesh_.m; }
    int NVertexCount() override { return mesh_.n; }
    bool MClose() override { return mesh_.mClosed; }
    bool NClose() override { return mesh_.nClosed; }
    std::vector<double> Coordinates() override { return mesh_.coordinates; }

private:
    RecordingAcad::Mesh mesh_;
};

// A line already in the drawing: an entity that is no mesh.
class RecPickedLine : public AcadEntity {
public:
    // Ignored, since a picked object has no record in entities to write to.
    void SetLayer(const QString&) override {}
};

class RecSpace : public AcadSpace {
public:
    // Both spaces append to the same entity list; the model flag copied into each entity tells
    // them apart.
    RecSpace(RecordingAcad& acad, bool model) : acad_(acad), model_(model) {}

    std::shared_ptr<AcadEntity> AddLine(const AcadPoint& start, const AcadPoint& end) override {
        RecordingAcad::Entity e = New("LINE");
        e.points = {start[0], start[1], start[2], end[0], end[1], end[2]};
        return std::make_shared<RecEntity>(acad_, Push(std::move(e)));
    }
    std::shared_ptr<AcadEntity> AddArc(const AcadPoint& centre, double radius, double startAngle,
                                       double endAngle) override {
        RecordingAcad::Entity e = New("ARC");
        e.points = {centre[0], centre[1], centre[2]};
        e.radius = radius;
        e.startAngle = startAngle;
        e.endAngle = endAngle;
        return std::make_shared<RecEntity>(acad_, Push(std::move(e)));
    }
    std::shared_ptr<AcadPolyline> AddPolyline(const std::vector<double>& vertices) override {
        // Two points of three numbers are the minimum, so 6 values pass while 3 or 7 throw. The
        // test comes before New, so a bad list is not logged.
        if (vertices.size() < 6 || vertices.size() % 3 != 0) throw AcadError("Invalid polyline vertices");
        RecordingAcad::Entity e = New("POLYLINE");
        e.points = vertices;
        return std::make_shared<RecPolyline>(acad_, Push(std::move(e)));
    }
    std::shared_ptr<AcadText> AddText(const QString& text, const AcadPoint& insertion, double height) override {
        RecordingAcad::Entity e = New("TEXT");
        e.text = text;
        e.points = {insertion[0], insertion[1], insertion[2]};
        e.height = height;
        return std::make_shared<RecText>(acad_, Push(std::move(e)));
    }

private:
    RecordingAcad::Entity New(const char* kind) {
        // With a limit of 2 the first two adds succeed and the third throws; 0 refuses the first.
        // Throwing here leaves neither a log entry nor an entity.
        if (acad_.refuseEntityAfter >= 0 && int(acad_.entities.size()) >= acad_.refuseEntityAfter)
            throw AcadError("The drawing refused the entity");
        RecordingAcad::Entity e;
        e.kind = QString::fromLatin1(kind);
        e.modelSpace = model_;
        acad_.calls << QStringLiteral("Add") + e.kind;
        return e;
    }
    size_t Push(RecordingAcad::Entity e) {
        // Entities must only be appended while handles exist, because removing one would shift the
        // indices they hold.
        acad_.entities.push_back(std::move(e));
        return acad_.entities.size() - 1;
    }
    RecordingAcad& acad_;
    bool model_;
};

class RecDocument : public AcadDocument {
public:
    // The spaces are members handed out by reference, so the document must be kept alive while one
    // is in use.
    explicit RecDocument(RecordingAcad& acad) : acad_(acad), model_(acad, true), paper_(acad, false) {}

    AcadPoint GetPoint(const QString& prompt) override {
        // Logged before the outcome is known, so a cancelled pick still appears in calls.
        acad_.calls << QStringLiteral("GetPoint ") + prompt;
        if (!acad_.pick) throw AcadError("User input is a keyword");
        return *acad_.pick;
    }
    std::shared_ptr<AcadEntity> GetEntity(const QString& prompt) override {
        acad_.calls << QStringLiteral("GetEntity ") + prompt;
        // This setting wins over meshPick: the caller receives an entity for which a cast to
        // AcadPolygonMesh fails.
        if (acad_.pickOtherEntity) return std::make_shared<RecPickedLine>();
        if (!acad_.meshPick) throw AcadError("Nothing was picked");
        return std::make_shared<RecMesh>(*acad_.meshPick);
    }
    void SendCommand(const QString& command) override {
        // Logging comes first, so Commands also returns commands that were refused.
        acad_.calls << QStringLiteral("SendCommand ") + command;
        if (acad_.refuseCommands) throw AcadError("The command was refused");
    }
    QStringList LayerNames() override { return acad_.layers; }
    void AddLayer(const QString& name) override {
        // A refused layer is logged but not added to layers, so AddedLayers lists attempts while
        // LayerNames shows successes. A repeated name is appended again.
        acad_.calls << QStringLiteral("AddLayer ") + name;
        if (acad_.refuseLayers) throw AcadError("The layer was refused");
        acad_.layers << name;
    }
    int ActiveSpace() override { return acad_.activeSpace; }
    AcadSpace& ModelSpace() override { return model_; }
    AcadSpace& PaperSpace() override { return paper_; }
    void Regen(bool) override { acad_.calls << QStringLiteral("Regen"); }

private:
    RecordingAcad& acad_;
    RecSpace model_, paper_;
};

class RecApplication : public AcadApplication {
public:
    explicit RecApplication(RecordingAcad& acad) : acad_(acad) {}
    QString Version() override { return acad_.version; }
    std::shared_ptr<AcadDocument> ActiveDocument() override {
        if (!acad_.documentOpen) throw AcadError("No document is open");
        // Each request builds a new document object, but all of them work on the same recorded
        // drawing.
        return std::make_shared<RecDocument>(acad_);
    }
    void Quit() override { acad_.calls << QStringLiteral("Quit"); }

private:
    RecordingAcad& acad_;
};

InstalledService<AcadAutomation, NoAcadAutomation> installed;

} // namespace

std::shared_ptr<AcadApplication> RecordingAcad::Attach(const QString& id) {
    calls << QStringLiteral("Attach ") + id;
    // The identifier must match exactly, and the attempt is already in the log when this throws.
    if (!running || id != programId) throw AcadError("No running instance of " + id.toStdString());
    return std::make_shared<RecApplication>(*this);
}

QStringList RecordingAcad::Commands() const {
    QStringList out;
    // The prefix with its space is 12 characters long, so "SendCommand REGEN" yields "REGEN".
    for (const QString& c : calls)
        if (c.startsWith(QLatin1String("SendCommand "))) out << c.mid(12);
    return out;
}

QStringList RecordingAcad::AddedLayers() const {
    QStringList out;
    // Here the prefix takes 9 characters: "AddLayer LAP" yields "LAP".
    for (const QString& c : calls)
        if (c.startsWith(QLatin1String("AddLayer "))) out << c.mid(9);
    return out;
}

// Counts entries equal to the whole word, so a sent command that merely contains it is not
// included.
int RecordingAcad::RegenCount() const { return int(calls.count(QStringLiteral("Regen"))); }

AcadAutomation& Acad() { return installed.Current(); }

AcadAutomation* SetAcadAutomation(AcadAutomation* service) { return installed.Install(service); }

} // namespace platform
