// The model contract's helpers and its tests, defined once for every test executable that
// instantiates the suite.
#include "tests/support/ModelContract.h"

#include <cstdint>

#include "geometry/LapBits.h"
#include "tests/support/Measure.h"

namespace modelcontract {

// The settings the display step sets before every drawing, as the pattern settings start.
void Settle(CShapeModel& m) {
    m.JoinAngle = 0.0;
    m.segs = 12;
    m.HalfPattern = false;
    m.JoinType = LapBits::None;
    m.LapSize = 0.0;
}

using testsupport::Distance;

Edges Snapshot(const CRuleSurfPtr& s) {
    Edges e;
    for (const auto& p : *s->List1) e.list1.push_back(*p);
    for (const auto& p : *s->List2) e.list2.push_back(*p);
    return e;
}
bool SameEdges(const Edges& a, const Edges& b) {
    if (a.list1.size() != b.list1.size() || a.list2.size() != b.list2.size()) return false;
    for (size_t i = 0; i < a.list1.size(); ++i)
        if (Distance(a.list1[i], b.list1[i]) > 1e-9 || Distance(a.list2[i], b.list2[i]) > 1e-9) return false;
    return true;
}

// Whether a surface shares any of its lists or points with another.
static bool SharesAnything(const CRuleSurfPtr& a, const CRuleSurfPtr& b) {
    if (a == b || a->List1 == b->List1 || a->List2 == b->List2) return true;
    for (const auto& p : *a->List1)
        for (const auto& q : *b->List1)
            if (p == q) return true;
    return false;
}

// The surfaces a model hands out: its one surface, or each piece of a model of several pieces.
static std::vector<CRuleSurfPtr> Pieces(const CRuleSurfPtr& surface, const CRuleSurfsPtr& list) {
    std::vector<CRuleSurfPtr> pieces;
    if (list)
        for (const auto& s : *list) pieces.push_back(s);
    else if (surface)
        pieces.push_back(surface);
    return pieces;
}
std::vector<CRuleSurfPtr> ModelPieces(const CShapeModel& m) { return Pieces(m.ModelSurface, m.ModelSurfaceList); }
std::vector<CRuleSurfPtr> PatternPieces(const CShapeModel& m) {
    return Pieces(m.PatternSurface, m.PatternSurfaceList);
}

// The second call's pieces are new (they share nothing with any piece of the first) and equal
// to the first call's as they were handed out.
static ::testing::AssertionResult FreshAndEqual(const std::vector<CRuleSurfPtr>& first, const std::vector<Edges>& firstEdges,
                                                const std::vector<CRuleSurfPtr>& second, const char* reused,
                                                const char* different) {
    if (second.size() != first.size()) return ::testing::AssertionFailure() << different;
    for (size_t i = 0; i < second.size(); ++i) {
        if (!second[i]) return ::testing::AssertionFailure() << reused;
        for (const auto& old : first)
            if (SharesAnything(second[i], old)) return ::testing::AssertionFailure() << reused;
        if (!SameEdges(Snapshot(second[i]), firstEdges[i])) return ::testing::AssertionFailure() << different;
    }
    return ::testing::AssertionSuccess();
}

// A second construct and a second develop hand out new surfaces, and what the caller did to
// the first ones (the display turns and moves the pattern it is given) does not reach them.
::testing::AssertionResult FreshSurfacesOnEveryCall(CShapeModel& m) {
    m.ConstructModel();
    const auto model1 = ModelPieces(m);
    if (model1.empty()) return ::testing::AssertionFailure() << "ConstructModel left no ModelSurface";
    std::vector<Edges> modelEdges;
    for (const auto& s : model1) modelEdges.push_back(Snapshot(s));
    for (const auto& s : model1) s->Rotate(3, C3DPoint(), 1.0);
    m.ConstructModel();
    if (auto r = FreshAndEqual(model1, modelEdges, ModelPieces(m), "a second ConstructModel reused the first model surface",
                               "a second ConstructModel built a different model surface");
        !r)
        return r;

    m.DevelopModel();
    const auto pattern1 = PatternPieces(m);
    if (pattern1.empty()) return ::testing::AssertionFailure() << "DevelopModel left no PatternSurface";
    std::vector<Edges> patternEdges;
    for (const auto& s : pattern1) patternEdges.push_back(Snapshot(s));
    for (const auto& s : pattern1) {
        s->Rotate(3, C3DPoint(10.0, 20.0, 0.0), 1.0);
        s->Move(C3DPoint(), C3DPoint(5.0, 7.0, 0.0));
    }
    m.DevelopModel();
    return FreshAndEqual(pattern1, patternEdges, PatternPieces(m), "a second DevelopModel reused the first pattern",
                         "the first pattern's turn and move reached the second");
}

bool NoSurfaces(const CShapeModel& m) {
    return !m.ModelSurface && !m.PatternSurface && !m.ModelSurfaceList && !m.PatternSurfaceList;
}

// After a good drawing, a spoiled one is an error that leaves no surface: DevelopModel raises,
// ConstructModel raises or (a model whose construction ends quietly) builds nothing.
::testing::AssertionResult FailsLeavingNoSurface(CShapeModel& m, const std::function<void(CShapeModel&)>& spoil) {
    m.DevelopModel();
    if (PatternPieces(m).empty()) return ::testing::AssertionFailure() << "the valid model developed nothing";
    spoil(m);
    try {
        m.DevelopModel();
        return ::testing::AssertionFailure() << "DevelopModel raised nothing";
    } catch (const geometry::GeometryError&) {
    }
    if (!NoSurfaces(m)) return ::testing::AssertionFailure() << "a failed DevelopModel left a surface";
    try {
        m.ConstructModel();
    } catch (const geometry::GeometryError&) {
    }
    if (!NoSurfaces(m)) return ::testing::AssertionFailure() << "a failed ConstructModel left a surface";
    return ::testing::AssertionSuccess();
}

TEST_P(ModelContract, EveryCallBuildsFreshSurfaces) {
    auto m = Make();
    EXPECT_TRUE(FreshSurfacesOnEveryCall(*m));
}

TEST_P(ModelContract, NoFoldLinesTooManyOrANaNAreErrorsThatLeaveNoSurface) {
    const std::pair<const char*, std::function<void(CShapeModel&)>> spoils[] = {
        {"segs 0", [](CShapeModel& m) { m.segs = 0; }},
        {"segs 16384", [](CShapeModel& m) { m.segs = 16384; }}, // 2*segs+1 points overflow 16 bits
        {"NaN", GetParam().spoil},
    };
    for (const auto& [what, spoil] : spoils) {
        if (!GetParam().traits.usesSegs && std::string(what) != "NaN") continue;
        SCOPED_TRACE(what);
        auto m = Make();
        EXPECT_TRUE(FailsLeavingNoSurface(*m, spoil));
    }
}

// Whether pattern piece k has as many generators as its model piece: the piece of the same
// place, or, where the patterns lay out other pieces than the model shows (a choice of pieces
// to develop), a piece of the model.
static bool SameGeneratorCount(const std::vector<CRuleSurfPtr>& models, const std::vector<CRuleSurfPtr>& patterns, size_t k) {
    const int n = patterns[k]->List1->Count();
    if (models.size() == patterns.size()) return models[k]->List1->Count() == n;
    for (const auto& piece : models)
        if (piece->List1->Count() == n) return true;
    return false;
}

TEST_P(ModelContract, AButtJoinAddsNoLapsWhateverTheLapSize) {
    auto m = Make();
    m->LapSize = 1e6;
    // The pieces in place, from the model's own construction: a develop need not leave them.
    m->ConstructModel();
    const auto models = ModelPieces(*m);
    m->DevelopModel();
    const auto patterns = PatternPieces(*m);
    ASSERT_FALSE(models.empty());
    ASSERT_FALSE(patterns.empty());
    for (size_t k = 0; k < patterns.size(); ++k) {
        const CRuleSurf& p = *patterns[k];
        EXPECT_TRUE(!p.LapList1 || p.LapList1->Count() == 0) << "piece " << k + 1;
        EXPECT_TRUE(!p.LapList2 || p.LapList2->Count() == 0) << "piece " << k + 1;
        if (!GetParam().traits.patternsCutFromModel) {
            EXPECT_TRUE(SameGeneratorCount(models, patterns, k)) << "piece " << k + 1;
        }
    }
    EXPECT_TRUE(m->TakeWarnings().empty());
}

// Each lap bit on its own and all three: a seam lap adds a generator beyond the last, an edge
// lap moves that edge out by the lap width and keeps the old edge as the lap's fold line.
TEST_P(ModelContract, LapsAreAddedWhereAsked) {
    const auto butts = Butt();
    constexpr double lap = 3.0;
    for (int16_t bits : {LapBits::Top, LapBits::Seam, LapBits::Base, LapBits::All}) {
        SCOPED_TRACE("JoinType " + std::to_string(bits));
        auto m = Make();
        m->JoinType = bits;
        m->LapSize = lap;
        m->DevelopModel();
        const auto patterns = PatternPieces(*m);
        ASSERT_EQ(patterns.size(), butts.size());
        for (size_t k = 0; k < patterns.size(); ++k) {
            SCOPED_TRACE("piece " + std::to_string(k + 1));
            const CRuleSurf& p = *patterns[k];
            const CRuleSurfPtr& butt = butts[k];
            const int n = butt->List1->Count();
            if (!GetParam().traits.laps) {
                // A model that adds no laps develops the butt-joined pattern whatever is asked.
                EXPECT_TRUE(SameEdges(Snapshot(patterns[k]), Snapshot(butt)));
                EXPECT_TRUE(!p.LapList1 && !p.LapList2);
                continue;
            }
            const bool seam = (bits & LapBits::Seam) != 0;
            ASSERT_EQ(p.List1->Count(), seam ? n + 1 : n);
            ASSERT_EQ(p.List2->Count(), p.List1->Count());
            if (seam) {
                EXPECT_NEAR(Distance(*p.List2->Item(n), *p.List2->Item(n + 1)), lap, 1e-9);
            }
            for (const auto& [edge, bit, edgeButts, fold] :
                 {std::tuple{p.List1, LapBits::Top, butt->List1, p.LapList1},
                  std::tuple{p.List2, LapBits::Base, butt->List2, p.LapList2}}) {
                const bool lapped = (bits & bit) != 0;
                if (lapped) {
                    ASSERT_TRUE(fold);
                    EXPECT_EQ(fold->Count(), edge->Count());
                }
                for (int i = 1; i <= n; ++i) {
                    EXPECT_NEAR(Distance(*edge->Item(i), *edgeButts->Item(i)), lapped ? lap : 0.0, 1e-9) << "point " << i;
                    if (lapped) {
                        EXPECT_NEAR(Distance(*fold->Item(i), *edgeButts->Item(i)), 0.0, 1e-9) << "point " << i;
                    }
                }
            }
        }
        m->TakeWarnings();
    }
}

// A half pattern is the first half of the full one: segs + 1 of its 2*segs + 1 generators, and
// any closing points of its own after them; or, for a model that cannot develop half an item,
// what its rule says.
TEST_P(ModelContract, AHalfPatternHalvesTheSurface) {
    const auto fulls = Butt();
    auto m = Make();
    m->HalfPattern = true;
    const HalfPatternRule rule = GetParam().traits.half;
    if (rule == HalfPatternRule::Ignored || rule == HalfPatternRule::FullWithWarning) {
        m->DevelopModel();
        const auto whole = PatternPieces(*m);
        ASSERT_EQ(whole.size(), fulls.size());
        for (size_t k = 0; k < whole.size(); ++k)
            EXPECT_TRUE(SameEdges(Snapshot(whole[k]), Snapshot(fulls[k]))) << "piece " << k + 1;
        const auto warnings = m->TakeWarnings();
        if (rule == HalfPatternRule::Ignored) {
            EXPECT_TRUE(warnings.empty());
            EXPECT_TRUE(m->HalfPattern) << "the request is stored as it came";
        } else {
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_EQ(warnings[0].MessageNumber, ModelMessage::HalfPatternNotApplicable);
            EXPECT_FALSE(m->HalfPattern) << "the request is cleared";
        }
        return;
    }
    if (rule == HalfPatternRule::Refused) {
        EXPECT_THROW(m->DevelopModel(), geometry::GeometryError);
        EXPECT_TRUE(NoSurfaces(*m));
        const auto warnings = m->TakeWarnings();
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].MessageNumber, ModelMessage::HalfPatternNotApplicable);
        return;
    }
    m->ConstructModel();
    const auto models = ModelPieces(*m);
    m->DevelopModel();
    const auto halves = PatternPieces(*m);
    ASSERT_EQ(halves.size(), fulls.size());
    ASSERT_FALSE(models.empty());
    for (size_t k = 0; k < halves.size(); ++k) {
        SCOPED_TRACE("piece " + std::to_string(k + 1));
        const CRuleSurf& half = *halves[k];
        const CRuleSurfPtr& full = fulls[k];
        const int shared = (full->List1->Count() + 1) / 2;
        ASSERT_EQ(half.List1->Count(), shared + GetParam().traits.halfPatternClosingPoints);
        ASSERT_TRUE(SameGeneratorCount(models, halves, k));
        const int nHalf = half.List1->Count(), nFull = full->List1->Count();
        for (int i = 1; i <= shared; ++i) {
            const int h = GetParam().traits.patternReversed ? nHalf + 1 - i : i;
            const int f = GetParam().traits.patternReversed ? nFull + 1 - i : i;
            EXPECT_NEAR(Distance(*half.List1->Item(h), *full->List1->Item(f)), 0.0, 1e-9) << "generator " << i;
            EXPECT_NEAR(Distance(*half.List2->Item(h), *full->List2->Item(f)), 0.0, 1e-9) << "generator " << i;
        }
    }
}

} // namespace modelcontract
