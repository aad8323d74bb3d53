#pragma once
// The reader of two-row polygon-mesh DXF files: the first polygon mesh of two rows in the
// ENTITIES section of an ASCII DXF file, as a ruled surface whose generator i joins vertex i of
// the first row to vertex i of the second.
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

#include "geometry/CRuleSurf.h"

namespace MeshDXF {

// The largest file read. The largest mesh the reader takes, 2 x 32767 vertices written with
// every coordinate at full precision (17 digits and an exponent) and all the groups AutoCAD
// gives a vertex, takes about 12.8 MiB; anything larger holds more than a mesh.
inline constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

enum class Outcome {
    Read,                // the mesh was found and read
    NoEntities,          // no ENTITIES section
    NoMesh,              // no suitable mesh, or a count that is no 16-bit number
    VerticesUnreadable,  // a suitable mesh whose vertices could not all be read
    TooFewVertices,      // a suitable mesh whose VERTEX entities end before its M x N
    NoText,              // a binary DXF, or any other file holding NUL bytes
    TooLarge,            // a file larger than kMaxFileSize
    Unreadable,          // no regular file, or one that cannot be opened or read
};

struct Result {
    Outcome outcome = Outcome::NoMesh;
    CRuleSurfPtr surface;  // Read only: the two rows, every point with Flag 5
    int verticesFound = 0; // TooFewVertices: the VERTEX entities the mesh has
    int verticesNeeded = 0; // TooFewVertices: M x N
    QString error;         // Unreadable: the system's reason
};

// Reads the file (Windows-1252, CR LF or LF) line by line, holding no more of it than the line
// at hand; shows nothing.
Result ReadMeshFile(const QString& path);

// A reason why a mesh that was read is not suitable after all, or nothing when it is.
using MeshCheck = std::function<std::optional<QString>(const CRuleSurf&)>;

// Reads the file and tells the user in plain boxes what it found: "Suitable mesh located" for a
// mesh it could read and that passes `check`; otherwise "No suitable mesh found", after
// "Unsuitable DXF: No ENTITIES Section" for a file without entities, after "Suitable mesh
// located" for a mesh whose vertices break off, or after the reason for a mesh with too few
// vertices or one that `check` refuses. A file too large to hold a mesh, one that cannot be
// read, and a read that runs out of memory are each told as such. The surface, or nothing.
CRuleSurfPtr ReadMeshDXF(const QString& path, const MeshCheck& check = {});

} // namespace MeshDXF
