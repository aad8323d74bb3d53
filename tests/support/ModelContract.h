#pragma once
// The promises every shape model keeps towards the display engine and the compound models,
// checked the same way for each model, on its one surface or on each piece of a model of
// several pieces. A family's model test adds its models with one line each:
//
//   INSTANTIATE_TEST_SUITE_P(Family, ModelContract, ::testing::Values(
//       modelcontract::Of<CRightCylinder>("RightCylinder", ValidCylinder, &CRightCylinder::BaseRad),
//       ...), modelcontract::CaseName);
//
// The suite's tests are defined once, in the test_model_contract library, which a family's test
// executable links. The checks are functions returning an assertion result, so a test can also
// show that a broken model fails them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "geometry/GeometryError.h"
#include "shapewindow/model/CShapeModel.h"

namespace modelcontract {

// What a model does with a half pattern asked for.
enum class HalfPatternRule {
    Halves,           // develops the first half
    Refused,          // warning 19, an error and no surface
    Ignored,          // stores the request only: the full pattern, no warning
    FullWithWarning,  // warning 19, the request cleared, the full pattern
};

// What a model takes of the settings the display step sets.
struct Traits {
    HalfPatternRule half = HalfPatternRule::Halves;
    bool usesSegs = true;  // its rounds have 2*segs+1 points
    bool laps = true;      // it adds the laps JoinType asks for
    // Points a half pattern adds at its end that the full pattern does not have (the middle of
    // the far side, where a half of an outline with corners ends).
    int halfPatternClosingPoints = 0;
    // The pattern's lists run in the reverse order of the model's generators (a development by
    // triangulation), so the generators a half pattern shares with the full one end its lists.
    bool patternReversed = false;
    // The patterns are cut from a model piece, each with a generator count of its own (the
    // wrappers and the cheek of a duct mitre elbow).
    bool patternsCutFromModel = false;
};

struct ModelCase {
    std::string name;
    // A model with valid dimensions; the checks set the settings members themselves.
    std::function<std::unique_ptr<CShapeModel>()> make;
    // Puts NaN into one of the model's dimensions.
    std::function<void(CShapeModel&)> spoil;
    Traits traits = {};
};

// The case of model class M: `valid` sets valid dimensions, `dimension` is the one spoiled.
template <class M>
ModelCase Of(std::string name, void (*valid)(M&), double M::*dimension, Traits traits) {
    return {std::move(name),
            [valid] {
                auto m = std::make_unique<M>();
                valid(*m);
                return std::unique_ptr<CShapeModel>(std::move(m));
            },
            [dimension](CShapeModel& m) { static_cast<M&>(m).*dimension = std::numeric_limits<double>::quiet_NaN(); },
            traits};
}
template <class M>
ModelCase Of(std::string name, void (*valid)(M&), double M::*dimension, bool halfPatternAllowed = true) {
    return Of<M>(std::move(name), valid, dimension,
                 Traits{.half = halfPatternAllowed ? HalfPatternRule::Halves : HalfPatternRule::Refused});
}

inline void PrintTo(const ModelCase& c, std::ostream* os) { *os << c.name; }

inline std::string CaseName(const ::testing::TestParamInfo<ModelCase>& info) { return info.param.name; }

// The settings the display step sets before every drawing, as the pattern settings start.
void Settle(CShapeModel& m);

// Copies of the coordinates of a surface's two edges.
struct Edges {
    std::vector<C3DPoint> list1, list2;
};
Edges Snapshot(const CRuleSurfPtr& s);
bool SameEdges(const Edges& a, const Edges& b);

// The surfaces a model hands out: its one surface, or each piece of a model of several pieces.
std::vector<CRuleSurfPtr> ModelPieces(const CShapeModel& m);
std::vector<CRuleSurfPtr> PatternPieces(const CShapeModel& m);

// A second construct and a second develop hand out new surfaces, and what the caller did to
// the first ones (the display turns and moves the pattern it is given) does not reach them.
::testing::AssertionResult FreshSurfacesOnEveryCall(CShapeModel& m);

bool NoSurfaces(const CShapeModel& m);

// After a good drawing, a spoiled one is an error that leaves no surface: DevelopModel raises,
// ConstructModel raises or (a model whose construction ends quietly) builds nothing.
::testing::AssertionResult FailsLeavingNoSurface(CShapeModel& m, const std::function<void(CShapeModel&)>& spoil);

class ModelContract : public ::testing::TestWithParam<ModelCase> {
protected:
    std::unique_ptr<CShapeModel> Make() const {
        auto m = GetParam().make();
        Settle(*m);
        return m;
    }
    // The butt-joined pattern pieces of a fresh model.
    std::vector<CRuleSurfPtr> Butt() const {
        auto m = Make();
        m->DevelopModel();
        return PatternPieces(*m);
    }
};

} // namespace modelcontract
