#pragma once
// The program's connection to a running AutoCAD: attaching to it, picking the insertion point,
// the four drawing calls and layers, and re-creating a transfer file (a DXF of our own writer)
// in the attached drawing.
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "geometry/C3DPoint.h"
#include "platform/AcadLink.h"

// A transfer file that breaks off or holds a value that is no number.
class TransferError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CAutoCAD {
public:
    // The two vertex rows of the last mesh read; absent until one has been read.
    C3DPointsPtr MeshList2;
    C3DPointsPtr MeshList1;
    int16_t Version = 0;        // AutoCAD's major version, set at connection
    bool AcadConnected = false; // kept only
    std::shared_ptr<platform::AcadDocument> AcadDoc;    // the drawing active at connection
    std::shared_ptr<platform::AcadApplication> AcadApp;

    // The program identifier for an AutoCAD version: "AutoCAD.Application.14" or ".15";
    // empty for any other version.
    static QString ProgramId(int16_t acadVersion);

    // Attaches to the running AutoCAD of the program's AcadVersion and takes its active
    // drawing. False on any failure.
    bool ConnectToAcad();
    // Asks the user to pick a mesh (message 155, OK and Cancel) and reads the vertex rows of a
    // suitable one into MeshList1 and MeshList2. Nothing on Cancel, a failed pick, an entity
    // that is no polygon mesh or a mesh that is not suitable (a closed one says so: message 156).
    std::shared_ptr<platform::AcadPolygonMesh> GetAcadMeshObject();
    // Asks the user (message 141, OK and Cancel) and lets them pick a point in AutoCAD.
    // False on Cancel or a failed pick.
    bool GetAcadPoint();
    const C3DPoint& PickedPoint() const { return pickedPoint_; }

    // Re-creates the transfer file (TransferFileName) in the drawing, moved by the point the
    // user picks. Ends silently when there is no file or the drawing cannot be prepared; a
    // refused drawing call or a broken file ends it with an exception (what was drawn stays).
    void TransferTempFile();
    void CloseAcad();

    // Each adds to model space while it is active, otherwise to paper space, and puts the new
    // entity on the layer. Angles in radians. Failures pass to the caller.
    void DrawLine(const C3DPoint& Pt1, const C3DPoint& Pt2, const QString& LayerName);
    void DrawArc(const C3DPoint& CPt, double Radius, double StartAngle, double EndAngle, const QString& LayerName);
    void DrawPolyLine(const C3DPoints& List1, const QString& LayerName);
    void DrawText(const QString& TextString, const C3DPoint& Pt, double Rotation, double TextHeight,
                  int16_t Alignment, const QString& LayerName);
    // Adds the layer (its name trimmed) unless one of exactly that name exists.
    void MakeLayer(const QString& LayerName);

    // The line reader over a transfer file, open to the tests.
    class LineReader {
    public:
        explicit LineReader(QStringList lines) : lines_(std::move(lines)) {}
        bool AtEnd() const { return next_ >= lines_.size(); }
        // The next line; TransferError at the end of the file.
        const QString& Next();
        // The next line as a number ("." or ","; blanks around); TransferError otherwise.
        double NextNumber();
        // The value of the next code-value pair of lines.
        const QString& NextValue() {
            Next();
            return Next();
        }
        // The numbers of the next N code-value pairs.
        template <std::size_t N>
        std::array<double, N> NextNumbers() {
            std::array<double, N> v{};
            for (double& c : v) {
                Next();
                c = NextNumber();
            }
            return v;
        }

    private:
        QStringList lines_;
        qsizetype next_ = 0;
    };

private:
    bool ReadMeshVertices();
    bool MeshIsSuitable();
    C3DPoint GetInsertionPoint();
    bool PrepareDrawing();
    void ReadLineEntity(LineReader& in, const C3DPoint& at);
    void ReadArcEntity(LineReader& in, const C3DPoint& at);
    void ReadPolylineEntity(LineReader& in, const C3DPoint& at);
    void ReadTextEntity(LineReader& in, const C3DPoint& at);
    platform::AcadSpace& ActiveSpace();

    C3DPoint pickedPoint_;
    std::shared_ptr<platform::AcadPolygonMesh> pickedMesh_;
};
