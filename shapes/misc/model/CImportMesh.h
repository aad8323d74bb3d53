#pragma once
// A two-row mesh brought in from a DXF file or from AutoCAD, shown as one ruled surface and
// developed by triangles. It has one variant and no dimensions: the window hands it the
// imported surface, and the settings the display step passes are kept and never read.
#include <string>

#include "shapewindow/model/CShapeModel.h"

class CImportMesh : public CShapeModel {
public:
    // A mesh has been imported; the window's build tests it.
    bool DXFMeshOK = false;
    // The window's imported surface, shared, not copied: its two rows, N points each.
    CRuleSurfPtr DXFMesh;
    // The DXF file the last import from a file read.
    std::string FileName;

    // How large a mesh is: the most its points spread along x, y or z, and the largest size of
    // any of its coordinates.
    struct Size {
        double extent = 0.0;
        double largest = 0.0;
    };
    static Size MeshSize(const CRuleSurf& mesh);

protected:
    // The model surface holds the very rows of DXFMesh.
    void ConstructSurfaces() override;
    // Triangulated from the origin: the generator of the mesh's first points lies along +x.
    void DevelopSurfaces() override;
};
