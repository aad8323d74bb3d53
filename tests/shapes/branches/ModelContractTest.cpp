// The branch model through the contract every model keeps, each of its two pieces developed.
#include <gtest/gtest.h>

#include "shapes/branches/model/CBranch.h"
#include "tests/support/ModelContract.h"

namespace {

using modelcontract::ModelContract;
using modelcontract::Of;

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
void BranchPiece(CBranch& m) {
    Sloping(m);
    m.Miscellaneous = CBranch::DevelopBranch;
}

INSTANTIATE_TEST_SUITE_P(Branches, ModelContract,
                         ::testing::Values(Of<CBranch>("BranchTrunk", Trunk, &CBranch::LengthToIP),
                                           Of<CBranch>("BranchBranch", BranchPiece, &CBranch::AxialAngle)),
                         modelcontract::CaseName);

} // namespace
