// The branch model through the contract every model keeps, each of its two pieces developed.
#include <gtest/gtest.h>

#include <cmath>

#include "shapes/branches/model/CBranch.h"
#include "shapes/branches/model/CPipeToCone.h"
#include "tests/support/ModelContract.h"

namespace {

using modelcontract::ModelContract;
using modelcontract::Of;

// Dimensions shared by both branch cases; the piece to develop is left to the caller. The branch
// reaches 20 + 50 = 70 sideways, inside the trunk radius of 100, so its whole width meets the
// trunk wall.
void Sloping(CBranch& m) {
    m.BranchRadiusPipeA = m.TrunkRadiusPipeA = 50;
    m.BranchRadiusPipeB = m.TrunkRadiusPipeB = 100;
    m.AxialAngle = 0.8;
    m.Offset = -20;
    m.LengthPipeA = 300;
    m.LengthToIP = 500;
    m.LengthPipeB = 900;
}
void Trunk(CBranch& m) {
    Sloping(m);
    m.Miscellaneous = CBranch::DevelopTrunk;
}
// Same geometry as Trunk, so the two cases differ only in the piece developed.
void BranchPiece(CBranch& m) {
    Sloping(m);
    m.Miscellaneous = CBranch::DevelopBranch;
}

// An inclined, offset pipe on a frustum (base 500, top 250, height 1000).
void Inclined(CPipeToCone& m) {
    // The slope follows from the frustum, (500 - 250) / 1000 = 0.25, so the three cone values must
    // change together. PipeAngle is the elevation less a right angle: -1.2 rad lies about 21
    // degrees above the base plane.
    m.Dtype = 2;
    m.BaseRad = 500;
    m.ConeAngle = std::atan(0.25);
    m.CPHeight1 = 1000;
    m.PipeRad = 100;
    m.PipeLength = 1500;
    m.CenterDistance = 500;
    m.Offset = 120;
    m.PipeAngle = -1.2;
}
void PipeCone(CPipeToCone& m) {
    Inclined(m);
    m.Miscellaneous = CPipeToCone::DevelopConePattern;
}
void PipePiece(CPipeToCone& m) {
    Inclined(m);
    m.Miscellaneous = CPipeToCone::DevelopPipePattern;
}
// The cone cyclone: turned over, the inlet laid the other way.
void CycloneTrunk(CPipeToCone& m) {
    // Must come first, as the lines below overwrite its pipe values; the frustum and PipeRad stay.
    Inclined(m);
    m.Dtype = 0;
    m.PipeAngle = 0;
    m.CenterDistance = 200;
    m.PipeLength = -600;
    m.Offset = 200;
    m.Invert = true;
    m.Miscellaneous = CPipeToCone::DevelopConePattern;
}

// A setup function runs only through an entry here, which pairs it with a case name and one field
// of its model.
INSTANTIATE_TEST_SUITE_P(Branches, ModelContract,
                         ::testing::Values(Of<CBranch>("BranchTrunk", Trunk, &CBranch::LengthToIP),
                                           Of<CBranch>("BranchBranch", BranchPiece, &CBranch::AxialAngle),
                                           Of<CPipeToCone>("PipeToConeCone", PipeCone, &CPipeToCone::CenterDistance),
                                           Of<CPipeToCone>("PipeToConePipe", PipePiece, &CPipeToCone::PipeRad),
                                           Of<CPipeToCone>("CycloneConeTrunk", CycloneTrunk, &CPipeToCone::BaseRad)),
                         modelcontract::CaseName);

} // namespace
