// The mouse modes on the engine drawing a 100 x 50 cylinder pattern (key points every 25
// along the bottom y = 0 and the top y = 50), with a graphic window that records what is
// drawn on it.
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QPushButton>
#include <QTimer>

#include <map>
#include <tuple>

#include "display/MouseModes.h"
#include "display/frmRotate.h"
#include "shell/services/GlobalProcesses.h"
#include "shell/services/Messages.h"
#include "tests/support/DisplayTestKit.h"

using namespace displaytest;
using MouseEvents::ModeFlags;
using MouseEvents::PendingModes;

namespace {

// Keeps the figures in a list instead of painting them, so a test can work out what an inverting
// screen would still show.
class RecordingWindow : public MouseEvents::GraphicWindow {
public:
    struct Figure {
        bool box;
        float x1, y1, x2, y2;
        // Gives the order a map key needs and the equality the tests use. Coordinates are compared
        // exactly, so a band counts as wiped only when it is drawn again with the very same
        // numbers.
        auto operator<=>(const Figure&) const = default;
    };
    std::vector<Figure> figures;
    bool inverting = false;
    int crossPointers = 0;
    int focusTaken = 0;
    // Starts with a text so that an empty tool tip later proves that the mode cleared it.
    QString toolTip = "pending";

    void BeginRubberBand() override { inverting = true; }
    void Line(float x1, float y1, float x2, float y2) override { figures.push_back({false, x1, y1, x2, y2}); }
    void Box(float x1, float y1, float x2, float y2) override { figures.push_back({true, x1, y1, x2, y2}); }
    void SetForeColor(platform::ColorRef) override {}
    void ShowCrossPointer() override { ++crossPointers; }
    void SetToolTip(const QString& text) override { toolTip = text; }
    void TakeFocus() override { ++focusTaken; }
    QWidget* Owner() override { return nullptr; }

    // In the inverting mode a figure drawn an even number of times leaves no trace.
    std::vector<Figure> Left() const {
        // Counts equal figures and keeps those with an odd count: a band drawn, wiped and drawn
        // again counts 3 and remains. The result is in the order of the map, not in the order of
        // drawing.
        std::map<Figure, int> n;
        for (const auto& f : figures) ++n[f];
        std::vector<Figure> r;
        for (const auto& [f, k] : n)
            if (k % 2) r.push_back(f);
        return r;
    }
};

// Answers the next rotate dialog: the angle typed, which option, OK or Cancel.
void AnswerRotate(const QString& angle, int option, bool ok) {
    // The dialog is modal and holds up the test inside the release, so the answer has to come from
    // a timer started beforehand. It looks every 5 ms until the dialog is up.
    auto* timer = new QTimer;
    timer->setInterval(5);
    // Captured by value, because this function has returned by the time the timer fires.
    QObject::connect(timer, &QTimer::timeout, [=] {
        auto* dialog = qobject_cast<frmRotate*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        // Stopped before the click so that the dialog is answered once. The timer is inside its
        // own signal here, hence deleteLater and not delete.
        timer->stop();
        timer->deleteLater();
        dialog->txtAngle->setText(angle);
        // A negative option leaves the choice as the dialog opened with it.
        if (option >= 0) dialog->optMove[static_cast<size_t>(option)]->setChecked(true);
        (ok ? dialog->btnOK : dialog->CancelButton)->click();
    });
    timer->start();
}

struct Modes : DisplayFixture {
    std::shared_ptr<CylinderModel> model = std::make_shared<CylinderModel>();
    RecordingWindow window;
    CNearestPointPtr near1, near2;
    float ax = 0, ay = 0, lx = 0, ly = 0;
    // Built from the members above, so it must stay declared after them. The tests read the
    // results back through the fixture: new views in views, the snapped start in ax and ay, and a
    // list made for an empty dims.
    MouseEvents::MouseContext c{window, display, *views, dims, near1, near2, ax, ay, lx, ly};

    void SetUp() override {
        DisplayFixture::SetUp();
        // The view is centred on the middle of the pattern. It has to be drawn before a mode is
        // tried, since the snapping modes pick from the points of the last drawing.
        views->Add(PatternView(50, 25));
        ASSERT_TRUE(Draw(model));
    }
    // A drag from (x1, y1) through (x2, y2), released at (rx, ry).
    bool Drag(PendingModes& modes, float x1, float y1, float x2, float y2, float rx, float ry, int button = 1) {
        // Two moves make the band change once while it is shown, so wiping the earlier band is
        // tested too. The release point is separate to tell modes that end at the last move from
        // those that end at the release. The result says whether the window should redraw.
        modes.Press(c, x1, y1);
        modes.Drag(c, (x1 + x2) / 2, (y1 + y2) / 2);
        modes.Drag(c, x2, y2);
        return modes.Release(c, button, rx, ry);
    }
};

ModeFlags Flags(std::function<void(ModeFlags&)> set) {
    ModeFlags f;
    set(f);
    return f;
}

} // namespace

TEST_F(Modes, PanFollowsTheDragAndTheBandLeavesNoTrace) {
    PendingModes modes(Flags([](ModeFlags& f) { f.PanMode = true; }));
    // The view moves against the drag, by start less last move: 50 + (10 - 4) = 56 and 25 + (10 -
    // 7) = 28. The release at (99, 99) has no part in it.
    EXPECT_TRUE(Drag(modes, 10, 10, 4, 7, 99, 99));
    ASSERT_EQ(views->Count(), 2);
    EXPECT_DOUBLE_EQ(views->Item(2)->PanX, 56.0);
    EXPECT_DOUBLE_EQ(views->Item(2)->PanY, 28.0);
    EXPECT_TRUE(window.inverting);
    ASSERT_FALSE(window.figures.empty());
    EXPECT_FALSE(window.figures.front().box);
    EXPECT_TRUE(window.Left().empty()) << "the rubber band is wiped at the release";
    EXPECT_FALSE(modes.BandShown());

    // A click without moving appends the same view once more.
    modes.Press(c, 3, 3);
    // Released away from the press, but with no move between, so the pan is zero.
    EXPECT_TRUE(modes.Release(c, 1, 0, 0));
    EXPECT_EQ(*views->Item(3), *views->Item(2));
}

TEST_F(Modes, ZoomWindowDragsABoxAndFitsTheRectangle) {
    PendingModes modes(Flags([](ModeFlags& f) { f.ZoomWindowMode = true; }));
    // The new view is centred on the box from (0, 0) to (10, 5), which gives (5, 2.5); the release
    // at (70, 70) is ignored.
    EXPECT_TRUE(Drag(modes, 0, 0, 10, 5, 70, 70));
    ASSERT_EQ(views->Count(), 2);
    EXPECT_DOUBLE_EQ(views->Item(2)->PanX, 5.0);
    EXPECT_DOUBLE_EQ(views->Item(2)->PanY, 2.5);
    EXPECT_GT(views->Item(2)->ZoomFactor, 10.0);
    for (const auto& f : window.figures) EXPECT_TRUE(f.box);
    EXPECT_TRUE(window.Left().empty());

    // No width: nothing appended, but the window still redraws.
    modes.Press(c, 3, 3);
    EXPECT_TRUE(modes.Release(c, 1, 3, 3));
    EXPECT_EQ(views->Count(), 2);
}

TEST_F(Modes, MeasureSnapsBothEndsAndTakesTheEndFromTheLastMove) {
    PendingModes modes(Flags([](ModeFlags& f) { f.MeasureMode = true; }));
    // Pressed near (25, 0), dragged to near (75, 50), released far away.
    EXPECT_TRUE(Drag(modes, 24, 2, 73, 49, 0, 0));
    EXPECT_FLOAT_EQ(ax, 25.0f);
    EXPECT_FLOAT_EQ(ay, 0.0f);
    ASSERT_EQ(boxes->Count(), 1);
    // From (25, 0) to (75, 50) is 50 each way, about 70.7 at 45 degrees. The raw mouse points
    // would give another length, so the text also proves the snapping.
    const QString distance = GlobalProcesses::FormatRounded(std::hypot(50.0, 50.0));
    EXPECT_TRUE(boxes->Last().text.startsWith("Distance = " + distance + "\r\nAngle = 45\r\n"))
        << boxes->Last().text.toStdString();
    EXPECT_EQ(boxes->Last().title, "Tolmerin");
    EXPECT_EQ(window.focusTaken, 1);
    // The band is gone and the picked line stays until the redraw.
    const auto left = window.Left();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], (RecordingWindow::Figure{false, 25, 0, 75, 50}));

    // A second drag measures again; a click without a drag measures a point to itself.
    boxes->Clear();
    modes.Press(c, 51, 1);
    // Both ends snap to (50, 0), so the distance is 0 and a message still appears.
    EXPECT_TRUE(modes.Release(c, 1, 51, 1));
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_TRUE(boxes->Last().text.startsWith("Distance = 0\r\n"));
}

TEST_F(Modes, AddDimensionRecordsBothEndsAndRefusesOnePlace) {
    PendingModes modes(Flags([](ModeFlags& f) { f.AddDimensionType = 1; }));
    // The press snaps to (0, 0), point 1 of the bottom list, and the last move to (100, 50), point
    // 5 of the top list. The pressed end is recorded first.
    EXPECT_TRUE(Drag(modes, 1, 1, 99, 49, 0, 0));
    ASSERT_EQ(dims->Count(), 1);
    const CDimension d = *dims->Item(1);
    EXPECT_EQ(std::tie(d.SurfaceNo1, d.ListNo1, d.PointNo1), std::make_tuple(int16_t(1), int16_t(1), int16_t(1)));
    EXPECT_EQ(std::tie(d.SurfaceNo2, d.ListNo2, d.PointNo2), std::make_tuple(int16_t(1), int16_t(2), int16_t(5)));
    EXPECT_EQ(boxes->Count(), 0);

    // Press and release on one point: nothing, silently.
    modes.Press(c, 50, 50);
    EXPECT_TRUE(modes.Release(c, 1, 50, 50));
    EXPECT_EQ(dims->Count(), 1);

    // No list yet: one is made.
    dims.reset();
    // The context sees the fixture's own pointer, so the list made here turns up in dims.
    Drag(modes, 0, 0, 25, 0, 0, 0);
    ASSERT_TRUE(dims);
    EXPECT_EQ(dims->Count(), 1);
}

TEST_F(Modes, PatternOnlyModesDoNothingInAModelView) {
    for (auto set : {std::function<void(ModeFlags&)>([](ModeFlags& f) { f.AddDimensionType = 1; }),
                     std::function<void(ModeFlags&)>([](ModeFlags& f) { f.RotateMode = true; })}) {
        // Copied from the first view, which stays a pattern view, so both passes start alike.
        CViewPoint modelView = *views->Item(1);
        modelView.Patternview = false;
        views->Add(modelView);
        ASSERT_TRUE(Draw(model));
        // Clears the earlier pass's figures. No answer is prepared for the rotate dialog, so one
        // that opened here would hold up the test.
        window.figures.clear();
        PendingModes modes(Flags(set));
        EXPECT_FALSE(Drag(modes, 0, 0, 25, 0, 25, 0));
        EXPECT_TRUE(window.figures.empty()) << "no band";
        EXPECT_EQ(dims->Count(), 0);
        EXPECT_EQ(display.RotationAngle, 0.0);
        EXPECT_EQ(boxes->Count(), 0);
    }
}

TEST_F(Modes, RemoveDimensionTakesTheNearestAndOnlyWithTheLeftButton) {
    CDimension bottom{}, top{};
    bottom.SurfaceNo1 = bottom.SurfaceNo2 = 1;
    bottom.ListNo1 = bottom.ListNo2 = 1;
    bottom.PointNo1 = 1;
    bottom.PointNo2 = 5;
    // Both dimensions run from point 1 to point 5; they differ in the list, which puts one at y =
    // 0 and the other at y = 50.
    top = bottom;
    top.ListNo1 = top.ListNo2 = 2;
    PendingModes modes(Flags([](ModeFlags& f) { f.RemoveDimensionMode = true; }));

    EXPECT_FALSE(modes.Release(c, 1, 50, 0)) << "an empty list";
    dims->Add(bottom);
    dims->Add(top);
    EXPECT_FALSE(modes.Release(c, 2, 50, 0)) << "the right button";
    EXPECT_EQ(dims->Count(), 2);
    EXPECT_EQ(window.crossPointers, 0);

    modes.Press(c, 50, 45);
    EXPECT_TRUE(window.figures.empty()) << "no band in this mode";
    // At y = 45 the top dimension is 5 away and the bottom one 45, so the bottom one remains.
    EXPECT_TRUE(modes.Release(c, 1, 50, 45));
    ASSERT_EQ(dims->Count(), 1);
    EXPECT_EQ(*dims->Item(1), bottom);
    EXPECT_EQ(window.crossPointers, 1);
    EXPECT_EQ(window.toolTip, "");
}

TEST_F(Modes, PlaceLabelAtTheReleaseNotSnapped) {
    PendingModes modes(Flags([](ModeFlags& f) { f.PlaceLabelMode = true; }));
    labels->Add(CLabel{"first"});
    modes.Press(c, 1, 1);
    // Both numbers are exact in float, so they can be compared for equality after widening to
    // double. The press lies near a key point and must not count.
    EXPECT_TRUE(modes.Release(c, 1, 12.5f, 33.25f));
    ASSERT_TRUE(display.LabelPoint);
    EXPECT_EQ(display.LabelPoint->x, 12.5);
    EXPECT_EQ(display.LabelPoint->y, 33.25);
    EXPECT_EQ(display.LabelPoint->Z, 0.0);
    // The label was added after the drawing in SetUp, so its text can only come from the release.
    EXPECT_TRUE(TextStrings().contains("first"));
}

TEST_F(Modes, RotateToAnAngleOrByAnAmount) {
    // The picked line runs from (0, 0) up to (0, 50): 90 degrees.
    struct Case { QString angle; int option; bool ok; double change; } cases[] = {
        {"0", 0, true, -MathModule::Pi / 2},          // to 0: turn back by 90
        {"90", 1, true, MathModule::Pi / 2},          // by 90, whatever the line
        {"45", -1, true, MathModule::Pi / 4},         // no option chosen: by the amount
        {"45", 0, false, 0.0},                        // Cancel
    };
    for (const auto& k : cases) {
        // Starts from an angle and a point that are not zero, to show that the change is added to
        // the old angle and that Cancel leaves both alone.
        display.RotationAngle = 1.0;
        display.RotationPoint = std::make_shared<C3DPoint>(7, 7, 3);
        PendingModes modes(Flags([](ModeFlags& f) { f.RotateMode = true; }));
        // Must come before the drag, which does not return until the dialog is closed.
        AnswerRotate(k.angle, k.option, k.ok);
        EXPECT_TRUE(Drag(modes, 1, 1, 1, 48, 30, 30)) << "redraws whatever the answer";
        EXPECT_NEAR(display.RotationAngle, 1.0 + k.change, 1e-12) << k.angle.toStdString();
        const C3DPoint expected = k.ok ? C3DPoint(0, 0, 3) : C3DPoint(7, 7, 3);
        EXPECT_EQ(display.RotationPoint->x, expected.x);
        EXPECT_EQ(display.RotationPoint->y, expected.y);
        EXPECT_EQ(display.RotationPoint->Z, 3.0) << "Z is left as it was";
    }
}

TEST_F(Modes, TheRotateDialogRefusesAnAngleThatIsNoNumber) {
    PendingModes modes(Flags([](ModeFlags& f) { f.RotateMode = true; }));
    bool stayedOpen = false;
    auto* timer = new QTimer;
    timer->setInterval(5);
    // Capturing the locals by reference works because the drag below waits for the dialog, so they
    // outlive the callback.
    QObject::connect(timer, &QTimer::timeout, [&, timer] {
        auto* dialog = qobject_cast<frmRotate*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        dialog->optMove[1]->setChecked(true);
        boxes->Clear();
        dialog->txtAngle->setText("1e400");
        // Cleared again after typing, so that the count below covers the click on OK alone. 1e400
        // is beyond the range of a double.
        boxes->Clear();
        dialog->btnOK->click();
        stayedOpen = dialog->isVisible();
        EXPECT_EQ(boxes->Count(), 1);
        if (boxes->Count()) {
            EXPECT_EQ(boxes->Last().text, Messages::MessageText(9));
        }
        EXPECT_EQ(dialog->txtAngle->selectedText(), "1e400");
        // A valid angle lets the dialog close, without which the drag would not return. The option
        // set above still holds, so 30 degrees are added to 0.
        dialog->txtAngle->setText("30");
        dialog->btnOK->click();
    });
    timer->start();
    Drag(modes, 1, 1, 1, 48, 0, 0);
    EXPECT_TRUE(stayedOpen);
    EXPECT_NEAR(display.RotationAngle, MathModule::Pi / 6, 1e-12);
}

TEST_F(Modes, SeveralPendingModesActInTheFixedOrder) {
    // Pan and place label on one release: the view moves and the label lands at the release.
    PendingModes modes(Flags([](ModeFlags& f) {
        f.PlaceLabelMode = true;
        f.PanMode = true;
    }));
    EXPECT_EQ(modes.Count(), 2);
    // The pan ends at the last move, (4, 7), while the label goes to the release point, (20, 20).
    EXPECT_TRUE(Drag(modes, 10, 10, 4, 7, 20, 20));
    EXPECT_EQ(views->Count(), 2);
    ASSERT_TRUE(display.LabelPoint);
    EXPECT_EQ(display.LabelPoint->x, 20.0);
}

TEST_F(Modes, CancelWipesABandInFlight) {
    PendingModes modes(Flags([](ModeFlags& f) { f.MeasureMode = true; }));
    modes.Press(c, 24, 2);
    modes.Drag(c, 60, 40);
    EXPECT_FALSE(window.Left().empty());
    modes.Cancel(c);
    EXPECT_TRUE(window.Left().empty());
    EXPECT_FALSE(modes.BandShown());
    // Nothing in flight: a cancel draws nothing.
    const size_t n = window.figures.size();
    // One more inverted figure would bring the wiped band back, so a second cancel must not draw.
    modes.Cancel(c);
    EXPECT_EQ(window.figures.size(), n);
}

TEST_F(Modes, WithoutADrawingASnappedModeStartsNoBand) {
    model->FailDevelop = true;
    // SetUp has already drawn the pattern once, so this also shows that a failed redraw leaves no
    // old points to pick.
    ASSERT_FALSE(Draw(model));
    boxes->Clear();
    PendingModes modes(Flags([](ModeFlags& f) { f.MeasureMode = true; }));
    modes.Press(c, 1, 1);
    modes.Drag(c, 30, 30);
    EXPECT_TRUE(window.figures.empty());
    ASSERT_EQ(boxes->Count(), 1) << "the press says once that nothing can be picked";
    EXPECT_EQ(boxes->Last().text, Messages::MessageText(76));
    // The release must not repeat the message given at the press.
    modes.Release(c, 1, 30, 30);
    EXPECT_EQ(boxes->Count(), 1);
}
