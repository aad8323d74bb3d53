// The imported mesh's model: its surface is the imported one, and its development by triangles
// keeps every length of a planar mesh and unrolls a cylinder to its rectangle.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/GeometryError.h"
#include "shapes/misc/model/CImportMesh.h"
#include "tests/shapes/misc/MeshFiles.h"
#include "tests/support/Measure.h"

namespace {

using namespace meshfiles;

using testsupport::Distance;

// Every point of a surface, row 1 then row 2; `reversed` walks each row from its end.
std::vector<C3DPoint> Points(const CRuleSurf& s, bool reversed = false) {
    std::vector<C3DPoint> out;
    for (const auto& row : {s.List1, s.List2})
        for (int i = 1; i <= row->Count(); ++i) out.push_back(*row->Item(reversed ? row->Count() + 1 - i : i));
    return out;
}

CImportMesh Developed(const Rows& rows) {
    CImportMesh m;
    m.DXFMeshOK = true;
    m.DXFMesh = Surface(rows);
    m.DevelopModel();
    return m;
}

} // namespace

TEST(ImportMesh, TheModelSurfaceHoldsTheVeryRowsOfTheImportedMesh) {
    CImportMesh m;
    EXPECT_FALSE(m.DXFMeshOK);
    m.DXFMesh = Surface(Planar(4));
    m.ConstructModel();
    ASSERT_TRUE(m.ModelSurface);
    EXPECT_EQ(m.ModelSurface->List1, m.DXFMesh->List1);
    EXPECT_EQ(m.ModelSurface->List2, m.DXFMesh->List2);
    EXPECT_FALSE(m.ModelSurface->List3);
    EXPECT_FALSE(m.ModelSurface->LapList1);
    const CRuleSurfPtr first = m.ModelSurface;
    m.ConstructModel();
    EXPECT_NE(m.ModelSurface, first) << "a new surface on every build";
    EXPECT_FALSE(m.ModelSurfaceList);
    EXPECT_FALSE(m.PatternSurfaceList);
}

TEST(ImportMesh, WithoutAMeshTheBuildFailsInTheCaller) {
    CImportMesh m;
    EXPECT_THROW(m.ConstructModel(), geometry::GeometryError);
    EXPECT_THROW(m.DevelopModel(), geometry::GeometryError);
    EXPECT_FALSE(m.PatternSurface);
}

TEST(ImportMesh, APlanarMeshDevelopsCongruently) {
    const Rows rows = Planar(9);
    const CImportMesh m = Developed(rows);
    ASSERT_TRUE(m.PatternSurface);
    const CRuleSurf& p = *m.PatternSurface;
    ASSERT_EQ(p.List1->Count(), 9);
    // The pattern holds the generators in reverse: its first is the mesh's last.
    const std::vector<C3DPoint> model = Points(*Surface(rows)), flat = Points(p, true);
    for (const C3DPoint& q : flat) EXPECT_EQ(q.Z, 0);
    for (size_t i = 0; i < model.size(); ++i)
        for (size_t j = i + 1; j < model.size(); ++j)
            EXPECT_NEAR(Distance(flat[i], flat[j]), Distance(model[i], model[j]), 1e-9) << i << "-" << j;
}

TEST(ImportMesh, ACylinderMeshDevelopsToARectangleOfItsChordsByItsHeight) {
    const int n = 13;
    const double R = 80, H = 250;
    const CImportMesh m = Developed(Cylinder(n, R, H));
    const CRuleSurf& p = *m.PatternSurface;
    ASSERT_EQ(p.List1->Count(), n);
    const double chord = 2 * R * std::sin(1.5 * Pi / (n - 1) / 2);
    for (int i = 1; i <= n; ++i) {
        const C3DPoint &a = *p.List1->Item(i), &b = *p.List2->Item(i);
        // Every generator runs along +x from the edge of row 1 on the y axis.
        EXPECT_NEAR(a.x, 0, 1e-9) << i;
        EXPECT_NEAR(b.x, H, 1e-9) << i;
        EXPECT_NEAR(b.y, a.y, 1e-9) << i;
        if (i > 1) {
            EXPECT_NEAR(std::abs(a.y - p.List1->Item(i - 1)->y), chord, 1e-9) << i;
        }
    }
    EXPECT_NEAR(std::abs(p.List1->Item(1)->y - p.List1->Item(n)->y), (n - 1) * chord, 1e-9);
}

TEST(ImportMesh, EveryPatternPointIsAKeyCornerAndTheFirstGeneratorLiesAlongXFromTheOrigin) {
    const Rows rows = Planar(6);
    CImportMesh m;
    m.DXFMesh = Surface(rows);
    // The settings the display passes are kept and change nothing.
    m.HalfPattern = true;
    m.JoinType = 7;
    m.LapSize = 25;
    m.JoinAngle = 1;
    m.segs = 3;
    m.DevelopModel();
    const CRuleSurf& p = *m.PatternSurface;
    ASSERT_EQ(p.List1->Count(), 6);
    EXPECT_FALSE(p.LapList1);
    EXPECT_FALSE(p.LapList2);
    for (const auto& row : {p.List1, p.List2})
        for (const auto& q : *row) EXPECT_EQ(q->Flag, 5);
    const C3DPoint &a = *p.List1->Item(6), &b = *p.List2->Item(6);
    EXPECT_EQ(a.x, 0);
    EXPECT_EQ(a.y, 0);
    EXPECT_NEAR(b.x, Distance(*m.DXFMesh->List1->Item(1), *m.DXFMesh->List2->Item(1)), 1e-9);
    EXPECT_NEAR(b.y, 0, 1e-12);
}
