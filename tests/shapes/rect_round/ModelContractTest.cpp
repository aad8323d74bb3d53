// Every model of the family through the shared contract checks.
#include <gtest/gtest.h>

#include "shapes/rect_round/model/CPrism.h"
#include "shapes/rect_round/model/CPyramid.h"
#include "shapes/rect_round/model/CRectToRect.h"
#include "tests/support/ModelContract.h"

namespace {

using modelcontract::HalfPatternRule;
using modelcontract::ModelContract;
using modelcontract::Of;

void TurnedTransition(CRectToRect& m) {
    m.Dtype = m.Diagonal = 3;
    m.TopLengthX = 300;
    m.TopLengthY = 200;
    m.BaseLengthX = 500;
    m.BaseLengthY = 350;
    m.TopOffsetX = 40;
    m.Height = 400;
    m.TopRotation = 0.3;
}

void InclinedPyramid(CPyramid& m) {
    m.NoOfSides = 6;
    m.BaseRad = 150;
    m.ApexHeight = 300;
    m.CPHeight = 120;
    m.CPAngle = 0.2;
}
void RidgePrism(CPrism& m) {
    m.Dtype = 3;
    m.NoOfSides = 7;
    m.BaseRad = 100;
    m.CPHeight1 = 250;
    m.CPAngle1 = 0.3;
    m.CPAngle3 = 0.4;
}

// Sharp rectangles store the settings only: no rounds, no laps, no half pattern.
constexpr modelcontract::Traits StoresSettings{.half = HalfPatternRule::Ignored, .usesSegs = false, .laps = false};
// Flat faces about a polygon: no rounds, and always developed whole.
constexpr modelcontract::Traits Polygon{.half = HalfPatternRule::FullWithWarning, .usesSegs = false};

INSTANTIATE_TEST_SUITE_P(RectRound, ModelContract,
                         ::testing::Values(Of<CRectToRect>("RectToRect", TurnedTransition, &CRectToRect::Height,
                                                           StoresSettings),
                                           Of<CPyramid>("Pyramid", InclinedPyramid, &CPyramid::CPHeight, Polygon),
                                           Of<CPrism>("Prism", RidgePrism, &CPrism::BaseRad, Polygon)),
                         modelcontract::CaseName);

} // namespace
