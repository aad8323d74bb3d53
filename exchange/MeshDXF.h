#pragma once
// The reader of two-row polygon-mesh DXF files: the first polygon mesh of two rows in the
// ENTITIES section of an ASCII DXF file, as a ruled surface whose generator i joins vertex i of
// the first row to vertex i of the second.
#include <QString>
#include <QStringList>

#include "geometry/CRuleSurf.h"

namespace MeshDXF {

enum class Outcome {
    Read,                // the mesh was found and read
    NoEntities,          // no ENTITIES section
    NoMesh,              // no suitable mesh, or a count that is no 16-bit number
    VerticesUnreadable,  // a suitable mesh whose vertices could not all be read
    Unreadable,          // the file cannot be read as text
};

struct Result {
    Outcome outcome = Outcome::NoMesh;
    CRuleSurfPtr surface;  // Read only: the two rows, every point with Flag 5
};

// The lines of a DXF file, without their line ends; shows nothing.
Result ParseMeshDXF(const QStringList& lines);

// Reads the file (Windows-1252, CR LF or LF) and tells the user in plain boxes what it found:
// "Suitable mesh located" for a mesh it could read, otherwise "No suitable mesh found", after
// "Unsuitable DXF: No ENTITIES Section" for a file without entities or "Suitable mesh located"
// for a mesh whose vertices break off. The surface, or nothing.
CRuleSurfPtr ReadMeshDXF(const QString& path);

} // namespace MeshDXF
