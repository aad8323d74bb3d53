// Every model of the family through the same contract checks, and a broken model that the
// checks catch.
#include <gtest/gtest.h>

#include <cmath>

#include "shapes/cones_cylinders/model/COffsetCone.h"
#include "shapes/cones_cylinders/model/CRightCone.h"
#include "shapes/cones_cylinders/model/CRightCylinder.h"
#include "shapes/cones_cylinders/model/CRightCylinderOval.h"
#include "shapes/cones_cylinders/model/CRoundToRound.h"
#include "tests/support/ModelContract.h"

namespace {

using modelcontract::ModelContract;
using modelcontract::Of;

void LevelCylinder(CRightCylinder& m) {
    m.BaseRad = 100;
    m.CPHeight1 = 200;
    m.CPAngle2 = 0.2;
    m.Rotation = 0.5;
}
// Dtype 3 brings in a second cut angle, CPAngle3, beside CPAngle1; the two differ so that a mix-up
// of the sides cannot hide behind symmetry.
void RidgeCylinder(CRightCylinder& m) {
    m.Dtype = 3;
    m.BaseRad = 100;
    m.Offset = 20;
    m.CPHeight1 = 200;
    m.CPAngle1 = 0.3;
    m.CPAngle3 = 0.2;
}
// Taken as a half angle, atan(1/3) puts the apex 300 above a base of radius 100, so the cut at 150
// lies halfway up.
void Frustum(CRightCone& m) {
    m.BaseRad = 100;
    m.ConeAngle = std::atan(1.0 / 3.0);
    m.CPHeight1 = 150;
    m.CPAngle1 = 0.2;
}
// Frustum supplies the cone and the first cut angle; the lines after it add just what the ridge
// needs.
void RidgeCone(CRightCone& m) {
    Frustum(m);
    m.Dtype = 3;
    m.Offset = 10;
    m.CPAngle3 = 0.1;
}
void Oval(CRightCylinderOval& m) {
    m.BaseRad = 50;
    m.OvalCenterDistance = 120;
    m.CPHeight1 = 200;
    m.CPAngle1 = 0.2;
}
// Cut at half the apex height, the top is a circle of radius 50 centred at (30, 10).
void ObliqueCone(COffsetCone& m) {
    m.ApexPt = C3DPoint(60, 20, 300);
    m.BaseRad = 100;
    m.CPHeight = 150;
}
// The top stays inside the base in plan, as 120 + 150 = 270 is less than 400.
void Reducer(CRoundToRound& m) {
    m.BaseRad = 400;
    m.TopRad = 150;
    m.Height = 600;
    m.TopOffsetX = 120;
    m.TopTiltY = -0.2;
}

INSTANTIATE_TEST_SUITE_P(ConesAndCylinders, ModelContract,
                         ::testing::Values(Of<CRightCylinder>("RightCylinder", LevelCylinder, &CRightCylinder::BaseRad),
                                           Of<CRightCylinder>("RightCylinderRidge", RidgeCylinder, &CRightCylinder::CPHeight1),
                                           Of<CRightCone>("RightCone", Frustum, &CRightCone::BaseRad),
                                           Of<CRightCone>("RightConeRidge", RidgeCone, &CRightCone::CPAngle3),
                                           Of<CRightCylinderOval>("OvalCylinder", Oval, &CRightCylinderOval::CPHeight1, false),
                                           Of<COffsetCone>("OffsetCone", ObliqueCone, &COffsetCone::BaseRad),
                                           Of<CRoundToRound>("RoundToRound", Reducer, &CRoundToRound::Height)),
                         modelcontract::CaseName);

// A model that builds its pattern once and hands out the same surface ever after, as a model
// that kept a surface between calls would.
class StalePatternModel : public CShapeModel {
protected:
    void ConstructSurfaces() override { ModelSurface = Rectangle(); }
    void DevelopSurfaces() override {
        // Rebuilds the model surface at each call, so the pattern is the one surface that goes
        // stale.
        ConstructModel();
        if (!kept_) kept_ = Rectangle();
        // Shares the kept object instead of copying it, so the second call hands out the same
        // pointer as the first.
        PatternSurface = kept_;
    }

private:
    // Five generators, 10 apart and 50 high. Each call allocates new lists with equal values, so a
    // reused surface shows by its identity and not by its shape.
    static CRuleSurfPtr Rectangle() {
        auto s = std::make_shared<CRuleSurf>();
        s->List1 = NewPoints();
        s->List2 = NewPoints();
        for (int i = 0; i <= 4; ++i) {
            s->List1->Add(C3DPoint(10.0 * i, 50.0, 0.0, PointFlag::Key));
            s->List2->Add(C3DPoint(10.0 * i, 0.0, 0.0, PointFlag::Key));
        }
        return s;
    }
    CRuleSurfPtr kept_;
};

TEST(ModelContractCheck, CatchesAModelThatKeepsItsPattern) {
    StalePatternModel m;
    const ::testing::AssertionResult result = modelcontract::FreshSurfacesOnEveryCall(m);
    EXPECT_FALSE(result);
    // The exact text proves that the check failed on the pattern and not on the model surface.
    EXPECT_STREQ(result.message(), "a second DevelopModel reused the first pattern");
}

} // namespace
