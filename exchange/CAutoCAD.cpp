/*
 * Attaches to a running AutoCAD, reads a picked two-row mesh from it and draws the transfer file
 * into its drawing. A successful connection has to come first, since the other steps work on the
 * attached document. Connecting, picking and mesh reading turn an AutoCAD error into false or
 * null, whereas the drawing calls let it pass to the caller. The transfer is one forward pass: a
 * line reader feeds the entity readers, which shift the points by the insertion point and hand
 * them to the drawing methods.
 */
#include "exchange/CAutoCAD.h"

#include <QFileInfo>

#include <optional>

#include "geometry/MathModule.h"
#include "platform/MessageBoxService.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "shell/services/GlobalValues.h"
#include "shell/services/Messages.h"
#include "shell/services/Options.h"

namespace {
platform::AcadPoint ToAcad(const C3DPoint& p) { return {p.x, p.y, p.Z}; }

C3DPoint Moved(double x, double y, double z, const C3DPoint& by) { return C3DPoint(x + by.x, y + by.y, z + by.Z); }

QString QuotedCommand(const char* function, int16_t message) {
    // The blank at the end acts as Enter on AutoCAD's command line.
    return QStringLiteral("(") + QLatin1String(function) + QStringLiteral(" \"") + Messages::MessageText(message) +
           QStringLiteral("\") ");
}
} // namespace

// Version 15 gives "AutoCAD.Application.15". Versions other than 14 and 15 give an empty text, on
// which ConnectToAcad fails without trying to attach.
QString CAutoCAD::ProgramId(int16_t acadVersion) {
    if (acadVersion == 14 || acadVersion == 15) return QStringLiteral("AutoCAD.Application.") + QString::number(acadVersion);
    return {};
}

bool CAutoCAD::ConnectToAcad() {
    const QString id = ProgramId(AcadVersion);
    if (id.isEmpty()) return false;
    try {
        auto app = platform::Acad().Attach(id);
        if (!app) return false;
        auto doc = app->ActiveDocument();
        if (!doc) return false;
        bool ok = false;
        // The first two characters hold the major number: "15.06" gives 15. A text that does not
        // start with a number counts as a failed connection.
        const int major = app->Version().left(2).trimmed().toInt(&ok);
        if (!ok) return false;
        // The members are set only after the last check, so a failed call leaves an earlier
        // connection of this object as it was.
        AcadApp = std::move(app);
        AcadDoc = std::move(doc);
        Version = static_cast<int16_t>(major);
        return true;
    } catch (const platform::AcadError&) {
        return false;
    }
}

bool CAutoCAD::GetAcadPoint() {
    // Reset first, so that a cancelled or failed pick does not leave the previous point behind.
    pickedPoint_ = C3DPoint();
    if (platform::MessageBoxes().Show(Messages::MessageText(Messages::PickInsertionPoint), {}, platform::MsgIcon::None,
                                      platform::MsgButtons::OKCancel) != platform::MsgAnswer::OK)
        return false;
    try {
        if (!AcadDoc) return false;
        const platform::AcadPoint p = AcadDoc->GetPoint(QStringLiteral("Start point: "));
        pickedPoint_.x = p[0];
        pickedPoint_.y = p[1];
        pickedPoint_.Z = p[2];
        return true;
    } catch (const platform::AcadError&) {
        return false;
    }
}

std::shared_ptr<platform::AcadPolygonMesh> CAutoCAD::GetAcadMeshObject() {
    pickedMesh_.reset();
    if (platform::MessageBoxes().Show(Messages::MessageText(Messages::SelectMesh), {}, platform::MsgIcon::None,
                                      platform::MsgButtons::OKCancel) != platform::MsgAnswer::OK)
        return nullptr;
    try {
        if (!AcadDoc) return nullptr;
        // The cast gives null for an entity of another kind, which is then refused like a failed
        // pick.
        pickedMesh_ = std::dynamic_pointer_cast<platform::AcadPolygonMesh>(AcadDoc->GetEntity(QStringLiteral("Select Mesh: ")));
    } catch (const platform::AcadError&) {
        return nullptr;
    }
    // The order matters: the suitability check dereferences the mesh, and the vertices are read
    // only once the shape is known to be two open rows.
    if (!pickedMesh_ || !MeshIsSuitable() || !ReadMeshVertices()) return nullptr;
    return pickedMesh_;
}

// Wants two rows of at least two vertices, open in both directions. Only a closed mesh gets its
// own message here; for the other refusals the false result is the only sign.
bool CAutoCAD::MeshIsSuitable() {
    try {
        if (pickedMesh_->MVertexCount() != 2 || pickedMesh_->NVertexCount() < 2) return false;
        if (pickedMesh_->MClose() || pickedMesh_->NClose()) {
            platform::MessageBoxes().Show(Messages::MessageText(Messages::ClosedMesh), {}, platform::MsgIcon::None,
                                          platform::MsgButtons::OK);
            return false;
        }
        return true;
    } catch (const platform::AcadError&) {
        return false;
    }
}

bool CAutoCAD::ReadMeshVertices() {
    try {
        const long long m = pickedMesh_->MVertexCount();
        const long long n = pickedMesh_->NVertexCount();
        // The original walked the coordinates with 16-bit counters: 3*M*N must stay a 16-bit
        // number, so a 2-row mesh holds at most 5461 vertices a row.
        const long long count = 3 * m * n;
        if (m < 1 || n < 1 || count > 32767) return false;
        const std::vector<double> xyz = pickedMesh_->Coordinates();
        // A shorter array would be read past its end by the loop below; surplus values are
        // ignored.
        if (xyz.size() < size_t(count)) return false;
        auto row1 = NewPoints();
        auto row2 = NewPoints();
        for (long long i = 0; i < count; i += 3) {
            // The coordinates come row by row. With n = 4 the first row takes i = 0, 3, 6, 9 and
            // the second i = 12 to 21.
            const C3DPoint p(xyz[size_t(i)], xyz[size_t(i + 1)], xyz[size_t(i + 2)], PointFlag::KeyCorner);
            (i < 3 * n ? row1 : row2)->Add(p);
        }
        // Both lists are replaced together after the loop, so a failed read keeps the earlier
        // ones.
        MeshList1 = std::move(row1);
        MeshList2 = std::move(row2);
        return true;
    } catch (const platform::AcadError&) {
        return false;
    }
}

// Ends the AutoCAD program itself, not just the link to it.
void CAutoCAD::CloseAcad() {
    if (AcadApp) AcadApp->Quit();
}

// Asked again for each entity drawn, so the entity goes to the space active at that moment: 1 is
// model space, otherwise paper space.
platform::AcadSpace& CAutoCAD::ActiveSpace() {
    if (!AcadDoc) throw platform::AcadError("No AutoCAD drawing is attached");
    return AcadDoc->ActiveSpace() == 1 ? AcadDoc->ModelSpace() : AcadDoc->PaperSpace();
}

void CAutoCAD::DrawLine(const C3DPoint& Pt1, const C3DPoint& Pt2, const QString& LayerName) {
    auto e = ActiveSpace().AddLine(ToAcad(Pt1), ToAcad(Pt2));
    e->SetLayer(LayerName);
}

// The angles are in radians; ReadArcEntity converts them from the file's degrees.
void CAutoCAD::DrawArc(const C3DPoint& CPt, double Radius, double StartAngle, double EndAngle,
                       const QString& LayerName) {
    auto e = ActiveSpace().AddArc(ToAcad(CPt), Radius, StartAngle, EndAngle);
    e->SetLayer(LayerName);
}

void CAutoCAD::DrawPolyLine(const C3DPoints& List1, const QString& LayerName) {
    // One flat array of x, y, z triples: the points (1, 2, 0) and (3, 4, 0) become 1, 2, 0, 3, 4,
    // 0.
    std::vector<double> vertices;
    vertices.reserve(size_t(List1.Count()) * 3);
    for (const auto& p : List1) {
        vertices.push_back(p->x);
        vertices.push_back(p->y);
        vertices.push_back(p->Z);
    }
    auto e = ActiveSpace().AddPolyline(vertices);
    e->SetLayer(LayerName);
    e->Update();
}

void CAutoCAD::DrawText(const QString& TextString, const C3DPoint& Pt, double Rotation, double TextHeight,
                        int16_t Alignment, const QString& LayerName) {
    auto e = ActiveSpace().AddText(TextString, ToAcad(Pt), TextHeight);
    e->SetRotation(Rotation);
    e->SetAlignment(Alignment);
    // AutoCAD places text with an alignment above 0 by its alignment point, not its insertion
    // point, and takes that point only once the alignment is set. Left-aligned text (0) keeps the
    // insertion point given to AddText.
    if (Alignment > 0) e->SetTextAlignmentPoint(ToAcad(Pt));
    e->SetLayer(LayerName);
}

// A layer already in the drawing is left alone, so its settings survive a transfer.
void CAutoCAD::MakeLayer(const QString& LayerName) {
    if (!AcadDoc) throw platform::AcadError("No AutoCAD drawing is attached");
    const QString name = LayerName.trimmed();
    for (const QString& existing : AcadDoc->LayerNames())
        if (existing == name) return;
    AcadDoc->AddLayer(name);
}

// ---------------------------------------------------------------------------------------
// The transfer

const QString& CAutoCAD::LineReader::Next() {
    if (AtEnd()) throw TransferError("The transfer file ends before its EOF line");
    return lines_[next_++];
}

double CAutoCAD::LineReader::NextNumber() {
    const QString& line = Next();
    const std::optional<double> v = platform::Numbers::ParseFileNumber(line);
    // next_ has already moved past the line, so it is the line's number counted from 1.
    if (!v) throw TransferError("Line " + std::to_string(next_) + " of the transfer file is no number: " +
                                line.toStdString());
    return *v;
}

// A cancelled or failed pick does not stop the transfer: the origin is used and the drawing keeps
// the file's own coordinates.
C3DPoint CAutoCAD::GetInsertionPoint() {
    C3DPoint at(0.0, 0.0, 0.0);
    if (GetAcadPoint()) {
        at.x = pickedPoint_.x;
        at.y = pickedPoint_.y;
        at.Z = pickedPoint_.Z;
    }
    return at;
}

bool CAutoCAD::PrepareDrawing() {
    try {
        if (!AcadDoc) return false;
        // Switches the user coordinate system to the world system; the blanks serve as Enter.
        AcadDoc->SendCommand(QStringLiteral("_ucs w "));
        const COptions& o = GlobalOptions();
        // The layers must exist before the drawing starts, because AutoCAD refuses to put an
        // entity on an unknown layer.
        for (const QString& layer : {o.DXFBorderLayer, o.DXFCutLayer, o.DXFDimensionLayer, o.DXFFoldLayer, o.DXFTextLayer})
            MakeLayer(layer);
        return true;
    } catch (const platform::AcadError&) {
        return false;
    }
}

// The file's presence is checked before the user is asked for a point, and the whole file is read
// before the first entity is drawn. A broken line found later still throws after the entities
// before it have been drawn.
void CAutoCAD::TransferTempFile() {
    if (TransferFileName.isEmpty() || !QFileInfo(TransferFileName).isFile()) return;
    const C3DPoint at = GetInsertionPoint();
    if (!PrepareDrawing()) return;

    QString error;
    std::optional<QStringList> lines = platform::ReadTextLines(TransferFileName, platform::TextEncoding::Windows1252, &error);
    if (!lines) throw TransferError("The transfer file cannot be read: " + error.toStdString());
    AcadDoc->SendCommand(QuotedCommand("princ", Messages::Transferring));

    LineReader in(std::move(*lines));
    // "0", "SECTION", "2", "ENTITIES" and the first entity's "0".
    for (int i = 0; i < 5 && !in.AtEnd(); ++i) in.Next();
    // Lines that are none of these keywords are passed over, which also skips the group codes
    // between entities. Only an EOF line ends the loop; running out of lines throws.
    for (;;) {
        const QString line = in.Next();
        if (line == QLatin1String("EOF")) break;
        if (line == QLatin1String("LINE")) ReadLineEntity(in, at);
        else if (line == QLatin1String("ARC")) ReadArcEntity(in, at);
        else if (line == QLatin1String("POLYLINE")) ReadPolylineEntity(in, at);
        else if (line == QLatin1String("TEXT")) ReadTextEntity(in, at);
    }
    AcadDoc->Regen(true);
    AcadDoc->SendCommand(QuotedCommand("alert", Messages::TransferComplete));
}

void CAutoCAD::ReadLineEntity(LineReader& in, const C3DPoint& at) {
    const QString layer = in.NextValue();
    const auto v = in.NextNumbers<6>();
    DrawLine(Moved(v[0], v[1], v[2], at), Moved(v[3], v[4], v[5], at), layer);
}

void CAutoCAD::ReadArcEntity(LineReader& in, const C3DPoint& at) {
    const QString layer = in.NextValue();
    const auto v = in.NextNumbers<6>();
    // Only the centre is shifted. The fourth number is the radius, the last two are angles in
    // degrees: 90 becomes about 1.5708.
    DrawArc(Moved(v[0], v[1], v[2], at), v[3], MathModule::DegToRad(v[4]), MathModule::DegToRad(v[5]), layer);
}

void CAutoCAD::ReadPolylineEntity(LineReader& in, const C3DPoint& at) {
    // The polyline's own header is passed over.
    while (in.Next() != QLatin1String("VERTEX")) {
    }
    C3DPoints vertices;
    QString layer;
    QString keyword;
    // The first VERTEX keyword is already consumed, so the body runs before the test. The first
    // other keyword ends the list and is consumed too. The layer of the last vertex goes to the
    // whole polyline.
    do {
        layer = in.NextValue();
        const auto v = in.NextNumbers<3>();
        vertices.Add(Moved(v[0], v[1], v[2], at));
        keyword = in.NextValue();
    } while (keyword == QLatin1String("VERTEX"));
    DrawPolyLine(vertices, layer);
}

void CAutoCAD::ReadTextEntity(LineReader& in, const C3DPoint& at) {
    const QString layer = in.NextValue();
    auto v = in.NextNumbers<3>();
    in.Next();
    const double height = in.NextNumber();
    int16_t justification = 0;
    // The line after the height is a group code. If it is 11, a second point follows and replaces
    // the first, then the justification; otherwise it is the code in front of the text itself.
    if (in.Next() == QLatin1String("11")) {
        v[0] = in.NextNumber();
        in.Next();
        v[1] = in.NextNumber();
        in.Next();
        v[2] = in.NextNumber();
        in.Next();
        const std::optional<int16_t> j = platform::Numbers::ToInt16(in.NextNumber());
        // A justification that does not fit 16 bits stops the transfer instead of being cut down
        // to another alignment.
        if (!j) throw TransferError("A text justification of the transfer file is out of range");
        justification = *j;
        // Consumes the code in front of the text, so both branches leave the reader at the text.
        in.Next();
    }
    const QString text = in.Next();
    in.Next();
    const double rotation = in.NextNumber();
    DrawText(text, Moved(v[0], v[1], v[2], at), MathModule::DegToRad(rotation), height, justification, layer);
}
