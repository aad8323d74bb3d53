#pragma once
// The transition windows' tests: a window of one kind with its transition model, its option
// buttons chosen by group and index, and the tables of refused entries and of half patterns.
#include <QString>

#include <cmath>
#include <sstream>
#include <vector>

#include "shapes/transitions/model/CTransition.h"
#include "shell/services/CPatternSettings.h"
#include "shell/services/Messages.h"
#include "tests/support/ShapeWindowKit.h"

namespace transitiontest {

using testsupport::BoxTexts;

inline QString Message(int n) { return Messages::MessageText(static_cast<int16_t>(n)); }

// One refused entry: the type, the boxes changed from that type's valid entries, the material
// (thickness and side), and the message and box the refusal names.
struct Refusal {
    int type;
    BoxTexts changes;
    int focus;
    QString message;
    double thickness = 0;
    int16_t side = 0;
};

// The dimensions a window hands the model: the top's and the base's lengths and corner
// semi-axes (one radius for the base's corners), the top's offset and the height; no tilt.
struct Dimensions {
    double topX, topY, topRad1, topRad2, baseX, baseY, baseRad, offsetX = 0, offsetY = 0, height = 0;
};

inline ::testing::AssertionResult Sets(const CTransition& m, const Dimensions& d) {
    std::ostringstream wrong;
    auto compare = [&](const char* name, double got, double expected) {
        if (got != expected) wrong << ' ' << name << ' ' << got << " instead of " << expected << ';';
    };
    compare("TopLengthX", m.TopLengthX, d.topX);
    compare("TopLengthY", m.TopLengthY, d.topY);
    compare("TopRad1", m.TopRad1, d.topRad1);
    compare("TopRad2", m.TopRad2, d.topRad2);
    compare("BaseLengthX", m.BaseLengthX, d.baseX);
    compare("BaseLengthY", m.BaseLengthY, d.baseY);
    compare("BaseRad1", m.BaseRad1, d.baseRad);
    compare("BaseRad2", m.BaseRad2, d.baseRad);
    compare("TopOffsetX", m.TopOffsetX, d.offsetX);
    compare("TopOffsetY", m.TopOffsetY, d.offsetY);
    compare("Height", m.Height, d.height);
    compare("the tilts", std::fabs(m.TopTiltX) + std::fabs(m.TopTiltY) + std::fabs(m.BaseTiltX) + std::fabs(m.BaseTiltY),
            0);
    if (wrong.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << wrong.str();
}

// A half pattern asked for on a type, its entries changed: kept, or switched off with message
// 19 and the whole pattern drawn.
struct HalfPatternCase {
    int type;
    BoxTexts changes;
    bool kept;
};

template <typename W>
class TransitionWindowTest : public testsupport::ShapeWindowTest<W> {
protected:
    CTransition& Model() { return this->template ModelOf<CTransition>(); }
    CPatternSettings& Settings() { return *this->window->PatternSettings; }
    void Choose(const char* group, int index, bool value = true) {
        ASSERT_TRUE(this->window->SetOptionButtonValue(group, index, value)) << group << index;
    }
    // A fresh window on `type`, its material set, `entries` and then `changes` typed, and the
    // pattern pressed.
    void BuildWith(int type, const BoxTexts& entries, const BoxTexts& changes = {}, double thickness = 0,
                   int16_t side = 0) {
        this->Reopen();
        Settings().Thickness = thickness;
        Settings().InOutMean = side;
        this->StepTo(type);
        this->Fill(entries);
        this->Fill(changes);
        this->PressPattern();
    }
    // Each case refused on its box, the types' valid entries under it.
    void ExpectRefusals(const std::vector<BoxTexts>& entries, const std::vector<Refusal>& cases) {
        for (const Refusal& c : cases) {
            BuildWith(c.type, entries.at(size_t(c.type)), c.changes, c.thickness, c.side);
            EXPECT_TRUE(this->Refused(c.message, c.focus))
                << "type " << c.type + 1 << " box " << c.focus << ", T " << c.thickness << " side " << c.side;
        }
    }
    void ExpectHalfPatterns(const std::vector<BoxTexts>& entries, const std::vector<HalfPatternCase>& cases) {
        for (const HalfPatternCase& c : cases) {
            this->Reopen();
            Settings().HalfPattern = true;
            this->StepTo(c.type);
            this->Fill(entries.at(size_t(c.type)));
            this->Fill(c.changes);
            this->PressPattern();
            ASSERT_TRUE(this->window->ModelReady) << this->LastMessage().toStdString();
            if (c.kept) {
                EXPECT_EQ(this->boxes->Count(), 0) << this->LastMessage().toStdString();
            } else {
                EXPECT_TRUE(this->OnePlainBox(19));
            }
            EXPECT_EQ(Settings().HalfPattern, c.kept);
            const QString title = this->window->Category + (c.kept ? "  Half pattern  " : "  Full pattern  ");
            EXPECT_TRUE(this->Labels().last().startsWith(title)) << this->Labels().last().toStdString();
            const int n = Settings().segs / 2 + 1;
            EXPECT_EQ(Model().PatternSurface->List1->Count(), c.kept ? 2 * n + 2 : 4 * n + 2);
        }
    }
};

} // namespace transitiontest
