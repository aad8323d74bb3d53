// The round models at the largest fold-line count that settings and parameter files accept:
// 2 * 16383 + 1 = 32767 points round a circle, the most a 16-bit count can hold. Each runs in a
// child process with a time and a memory bound, so a count that never ends fails here.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>

#include "shapes/cones_cylinders/model/COffsetCone.h"
#include "shapes/cones_cylinders/model/CRoundToRound.h"
#include "tests/support/BoundedRun.h"
#include "tests/support/Measure.h"

namespace {

constexpr int32_t kMostFoldLines = 16383;
using testsupport::Pi;

using testsupport::Distance;

double EdgeLength(const C3DPoints& edge) {
    double length = 0;
    for (int32_t i = 1; i < edge.Count(); ++i) length += Distance(*edge.Item(i), *edge.Item(i + 1));
    return length;
}

// What is wrong with a full pattern of a base circle of radius R at the largest count: the
// empty text when every point is there, the round closes and the developed base keeps the
// circle's length.
std::string Faults(CShapeModel& m, double R, const C3DPoints& developedBase) {
    std::ostringstream faults;
    const CRuleSurf& model = *m.ModelSurface;
    const CRuleSurf& pattern = *m.PatternSurface;
    for (const C3DPoints* list : {model.List1.get(), model.List2.get(), pattern.List1.get(), pattern.List2.get()})
        if (list->Count() != 2 * kMostFoldLines + 1) faults << "a list of " << list->Count() << " points; ";
    const C3DPoints& base = *model.List2;
    if (Distance(*base.Item(1), *base.Item(base.Count())) > 1e-6 * R) faults << "the base does not close; ";
    if (base.Item(base.Count())->Flag != 1) faults << "the seam is no fold line; ";
    const double length = EdgeLength(developedBase);
    if (std::fabs(length - 2 * Pi * R) > 1e-6 * R) faults << "developed base " << length << " for " << 2 * Pi * R;
    return faults.str();
}

struct Case {
    const char* name;
    std::function<std::string()> develop;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::string RoundToRound(double baseRad, double topRad, double offsetX, double tiltY) {
    CRoundToRound m;
    m.BaseRad = baseRad;
    m.TopRad = topRad;
    m.Height = 300;
    m.TopOffsetX = offsetX;
    m.TopTiltY = tiltY;
    m.JoinAngle = 0.4;
    m.segs = kMostFoldLines;
    m.DevelopModel();
    return Faults(m, baseRad, *m.PatternSurface->List2);
}

std::string OffsetCone() {
    COffsetCone m;
    m.BaseRad = 100;
    m.ApexPt = C3DPoint(60, 0, 300);
    m.CPHeight = 150;
    m.segs = kMostFoldLines;
    m.DevelopModel();
    return Faults(m, 100, *m.PatternSurface->List2);
}

const Case kCases[] = {
    {"RoundToRound", [] { return RoundToRound(200, 100, 30, -0.2); }},
    {"OffsetCylinder", [] { return RoundToRound(100, 100, 50, 0); }},
    {"OffsetCone", OffsetCone},
};

class AtTheLargestFoldLineCount : public ::testing::TestWithParam<Case> {};

TEST_P(AtTheLargestFoldLineCount, TheRoundEndsAndDevelops) {
    const testsupport::BoundedRun run = testsupport::RunBounded(60, 1ULL << 30, GetParam().develop);
    ASSERT_EQ(run.end, testsupport::BoundedRun::End::Finished) << run.output;
    EXPECT_EQ(run.output, "");
}

INSTANTIATE_TEST_SUITE_P(Rounds, AtTheLargestFoldLineCount, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
