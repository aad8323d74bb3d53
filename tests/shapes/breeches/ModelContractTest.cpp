// The breech models through the contract every model keeps, piece by piece.
#include <gtest/gtest.h>

#include "geometry/MathModule.h"
#include "shapes/breeches/model/CBreech.h"
#include "shapes/breeches/model/CBreechReducing.h"
#include "shapes/breeches/model/CBreechReducing2Prt.h"
#include "tests/support/ModelContract.h"

namespace {

using modelcontract::ModelContract;
using modelcontract::Of;

// The model takes radians, and the fifth angle is left unset: the four given leave 85 degrees. The
// length of 200 is well over the 50 / tan 30 = 86.6 that the smallest angle, 60, demands.
void FivePipes(CBreech& m) {
    m.Dtype = 2;
    m.BaseRad = 50;
    m.PipeLength1 = 200;
    m.PipeAngle1 = MathModule::DegToRad(60);
    m.PipeAngle2 = MathModule::DegToRad(70);
    m.PipeAngle3 = MathModule::DegToRad(80);
    m.PipeAngle4 = MathModule::DegToRad(65);
}

// Unequal legs, leg A developed.
void Reducing(CBreechReducing& m) {
    m.PipeRad = 50;
    m.ConeRadA = 30;
    m.ConeRadB = 40;
    m.ConeLengthA = m.ConeLengthB = 160;
    m.PipeLength = 120;
    m.CLAngleA = MathModule::DegToRad(35);
    m.CLAngleB = MathModule::DegToRad(25);
    m.Miscellaneous = 2;
}

// The trunk developed.
void ReducingTrunk(CBreechReducing& m) {
    // Reducing must run first, since it sets Miscellaneous to 2 for leg A and would undo the
    // choice of the trunk.
    Reducing(m);
    m.Miscellaneous = 1;
}

// Legs 60 degrees apart with their ends square to them, flush with the pipe's side.
void TwoPiece(CBreechReducing2Prt& m) {
    // The second leg mirrors the first, so its angles are derived from CLAngleA, which has to be
    // set before them. The offset of -50 and the leg radius of 50 together reach the pipe radius
    // of 100.
    m.PipeRad = 100;
    m.ConeRadA = m.ConeRadB = 50;
    m.ConeLengthA = m.ConeLengthB = 200;
    m.CLAngleA = MathModule::DegToRad(30);
    m.CLAngleB = -m.CLAngleA;
    m.ConeFaceAngleA = -m.CLAngleA;
    m.ConeFaceAngleB = m.CLAngleA;
    m.Offset = -50;
}

// CBreechReducing enters twice because leg and trunk are separate developments of the same shape;
// each entry names a length of the piece it develops.
INSTANTIATE_TEST_SUITE_P(Breeches, ModelContract,
                         ::testing::Values(Of<CBreech>("Breech", FivePipes, &CBreech::PipeLength1),
                                           Of<CBreechReducing>("ReducingBreechLeg", Reducing, &CBreechReducing::ConeLengthA),
                                           Of<CBreechReducing>("ReducingBreechTrunk", ReducingTrunk, &CBreechReducing::PipeLength),
                                           Of<CBreechReducing2Prt>("TwoPieceBreechLegA", TwoPiece,
                                                                   &CBreechReducing2Prt::ConeLengthA,
                                                                   {.patternReversed = true})),
                         modelcontract::CaseName);

} // namespace
