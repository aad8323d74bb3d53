// The transition model through the contract every shape model keeps. A half pattern ends at
// the middle of the far side, a point of its own, and the triangulated pattern runs in reverse.
#include <gtest/gtest.h>

#include "shapes/transitions/model/CTransition.h"
#include "tests/support/ModelContract.h"

namespace {

using modelcontract::ModelContract;
using modelcontract::Of;

void OffsetTiltedRectangleToRound(CTransition& m) {
    m.BaseLengthX = 500;
    m.BaseLengthY = 400;
    m.TopLengthX = m.TopLengthY = 300;
    m.TopRad1 = m.TopRad2 = 150;
    m.Height = 350;
    m.TopOffsetX = 60;
    m.TopTiltY = 0.2;
    m.BaseTiltY = -0.1;
}

// A rectangle with round corners under an oval offset along X: both outlines of corner arcs.
void OffsetRoundedRectangleToOval(CTransition& m) {
    m.BaseLengthX = 500;
    m.BaseLengthY = 400;
    m.BaseRad1 = m.BaseRad2 = 60;
    m.TopLengthX = 400;
    m.TopLengthY = 200;
    m.TopRad1 = m.TopRad2 = 100;
    m.Height = 250;
    m.TopOffsetX = 40;
}

INSTANTIATE_TEST_SUITE_P(Transitions, ModelContract,
                         ::testing::Values(Of<CTransition>("RectangleToRound", OffsetTiltedRectangleToRound,
                                                           &CTransition::Height,
                                                           {.halfPatternClosingPoints = 1, .patternReversed = true}),
                                           Of<CTransition>("RoundedRectangleToOval", OffsetRoundedRectangleToOval,
                                                           &CTransition::Height,
                                                           {.halfPatternClosingPoints = 1, .patternReversed = true})),
                         modelcontract::CaseName);

} // namespace
