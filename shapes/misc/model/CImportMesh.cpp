/*
 * Wraps an imported two-row mesh as the model surface and develops it by triangulation; a separate
 * static measure reports its spread and largest coordinate.
 */
#include "shapes/misc/model/CImportMesh.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "geometry/CTriangulation.h"
#include "geometry/GeometryError.h"

CImportMesh::Size CImportMesh::MeshSize(const CRuleSurf& mesh) {
    Size size;
    bool first = true;
    std::array<double, 3> least{}, most{};
    // Both rows share one running range and a missing row is skipped; with no points both results
    // stay 0. Points (100, 0, 0) and (103, 4, 0) give extent 4 and largest 103.
    for (const auto* list : {&mesh.List1, &mesh.List2}) {
        if (!*list) continue;
        for (const auto& p : **list) {
            const std::array<double, 3> c{p->x, p->y, p->Z};
            for (size_t k = 0; k < 3; ++k) {
                size.largest = std::max(size.largest, std::fabs(c[k]));
                least[k] = first ? c[k] : std::min(least[k], c[k]);
                most[k] = first ? c[k] : std::max(most[k], c[k]);
            }
            first = false;
        }
    }
    for (size_t k = 0; k < 3; ++k) size.extent = std::max(size.extent, most[k] - least[k]);
    return size;
}

void CImportMesh::ConstructSurfaces() {
    const CRuleSurf& mesh = geometry::Deref(DXFMesh);
    auto surface = std::make_shared<CRuleSurf>();
    // The rows are shared, so a change to a model point also changes DXFMesh.
    surface->List1 = mesh.List1;
    surface->List2 = mesh.List2;
    ModelSurface = std::move(surface);
}

void CImportMesh::DevelopSurfaces() {
    // The triangulation reads ModelSurface, so the model has to be built first.
    ConstructModel();
    CTriangulation t;
    t.ModelSurface = ModelSurface;
    t.DevelopSurface();
    PatternSurface = t.Pattern;
}
