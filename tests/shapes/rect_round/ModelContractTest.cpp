// Every model of the family through the shared contract checks.
#include <gtest/gtest.h>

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

// Sharp rectangles store the settings only: no rounds, no laps, no half pattern.
constexpr modelcontract::Traits StoresSettings{.half = HalfPatternRule::Ignored, .usesSegs = false, .laps = false};

INSTANTIATE_TEST_SUITE_P(RectRound, ModelContract,
                         ::testing::Values(Of<CRectToRect>("RectToRect", TurnedTransition, &CRectToRect::Height,
                                                           StoresSettings)),
                         modelcontract::CaseName);

} // namespace
