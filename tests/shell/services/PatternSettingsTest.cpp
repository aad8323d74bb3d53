/*
 * Checks the settings that a pattern window carries, and the message box raised for a geometry
 * warning. A CPatternSettings copies its starting values from the global options when created and
 * from then on stands alone, while its status text and dialog go through hooks shared by all
 * instances. Those hooks, the global options and the geometry notifier are process-wide, so each
 * test sets them up and clears or restores them.
 */
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

#include "geometry/C3DPoint.h"
#include "geometry/MathModule.h"
#include "platform/MessageBoxService.h"
#include "shell/services/CPatternSettings.h"
#include "shell/services/GeometryNotifier.h"
#include "shell/services/Options.h"

namespace {
// Clears the hooks other tests may have set, and restores them.
class HooksScope {
public:
    // hooks() gives access to the one shared set. The initializer copies it before the body clears
    // it; the other way round, the empty set would be saved.
    HooksScope() : saved_(CPatternSettings::hooks()) { CPatternSettings::hooks() = {}; }
    ~HooksScope() { CPatternSettings::hooks() = saved_; }

private:
    CPatternSettings::Hooks saved_;
};
} // namespace

TEST(PatternSettings, StartsFromTheGlobalOptionsAtCreation) {
    ScopedGlobalOptions options;
    options->DefaultSegs = 36;
    options->DisplayBorderX = 300;
    options->DisplayBorderY = 120;
    CPatternSettings s;
    // Changed after s exists: s must keep 36, while the temporary created at the end of the test
    // gets 48.
    options->DefaultSegs = 48; // applies to windows opened later only
    EXPECT_EQ(s.segs, 36);
    EXPECT_EQ(s.PositionString, "mean");
    EXPECT_EQ(s.Datum, 1);
    EXPECT_EQ(s.BorderX, 300);
    EXPECT_EQ(s.BorderY, 120);
    EXPECT_EQ(s.Thickness, 0);
    EXPECT_EQ(s.JoinType, 0);
    EXPECT_EQ(s.LapEnable, 0);
    EXPECT_FALSE(s.HalfPattern);
    EXPECT_EQ(s.InOutMean, 0);
    EXPECT_TRUE(s.StatusString().isEmpty());
    EXPECT_EQ(CPatternSettings().segs, 48);
}

TEST(PatternSettings, StatusSummaryIsNotRounded) {
    HooksScope hooks;
    ScopedGlobalOptions options;
    QString shown;
    CPatternSettings::hooks().showStatus = [&](const QString& text) { shown = text; };

    CPatternSettings s;
    s.UpdateSettings();
    EXPECT_EQ(s.StatusString(), " Segments = 24 | Thickness = 0 | Join Angle = 0");
    s.segs = 48;
    s.Thickness = 1.5;
    s.JoinAngle = 22.5;
    s.UpdateSettings();
    EXPECT_EQ(s.StatusString(), " Segments = 48 | Thickness = 1.5 | Join Angle = 22.5");
    EXPECT_EQ(shown, s.StatusString());
    // One decimal applies to numbers in messages, not here: 0.123456 is shown in full, not as 0.1.
    options->Decimals = 1;
    s.Thickness = 0.123456;
    s.UpdateSettings();
    EXPECT_EQ(shown, " Segments = 48 | Thickness = 0.123456 | Join Angle = 22.5");
}

TEST(PatternSettings, DialogHooksRunForLoadAndForEveryDestruction) {
    HooksScope hooks;
    int unloads = 0;
    CPatternSettings* loaded = nullptr;
    {
        CPatternSettings s;
        // With the hook empty the call must do nothing, since calling an empty std::function would
        // throw.
        s.LoadDialog(); // no dialog yet: nothing happens
        CPatternSettings::hooks().loadDialog = [&](CPatternSettings& settings) {
            loaded = &settings;
            settings.segs = 72;
        };
        CPatternSettings::hooks().unloadDialog = [&] { ++unloads; };
        s.LoadDialog();
        EXPECT_EQ(loaded, &s);
        EXPECT_EQ(s.segs, 72);
        auto other = std::make_unique<CPatternSettings>();
        other.reset();
        // This object never opened a dialog, yet its destruction runs the unload hook. The second
        // count comes from s at the end of the block.
        EXPECT_EQ(unloads, 1);
    }
    EXPECT_EQ(unloads, 2);
}

TEST(PatternSettings, TheWindowReferenceDoesNotOwn) {
    CPatternSettings s;
    auto* window = new QWidget;
    s.Form = window;
    EXPECT_EQ(s.Form, window);
    delete window;
    // Form is cleared when the window is deleted elsewhere, so it must be tested for null before
    // use.
    EXPECT_TRUE(s.Form.isNull());
    // The laps are separate bits that can be combined: 5 is binary 101.
    EXPECT_EQ(LapBits::Top | LapBits::Base, 5);
}

TEST(GeometryNotifier, IntersMessageIsACriticalBoxUnderTheApplicationTitle) {
    platform::ScopedMessageBoxRecorder boxes;
    InstallGeometryNotifier();
    const auto p = MathModule::Inters(C3DPoint(1, 0, 1, 0), C3DPoint(0, 0, 0, 0), C3DPoint(5, 0, 0, 0),
                                      C3DPoint(5, -5, 0, 0));
    // The notifier is removed before the checks, because a failed ASSERT leaves the test at once
    // and would leave it installed. The intersection still has a value: the message warns but does
    // not stop the calculation.
    MathModule::SetNotifier({});
    EXPECT_TRUE(p.has_value());
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(boxes->Last(), (platform::MessageBoxRequest{"Error in MathModule:Inters 'Z value present'", "Corvandel",
                                                          platform::MsgIcon::Critical, platform::MsgButtons::OK}));
}
