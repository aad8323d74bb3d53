#include "shapes/misc/model/CImportMesh.h"

#include "geometry/CTriangulation.h"
#include "geometry/GeometryError.h"

void CImportMesh::ConstructSurfaces() {
    const CRuleSurf& mesh = geometry::Deref(DXFMesh);
    auto surface = std::make_shared<CRuleSurf>();
    surface->List1 = mesh.List1;
    surface->List2 = mesh.List2;
    ModelSurface = std::move(surface);
}

void CImportMesh::DevelopSurfaces() {
    ConstructModel();
    CTriangulation t;
    t.ModelSurface = ModelSurface;
    t.DevelopSurface();
    PatternSurface = t.Pattern;
}
