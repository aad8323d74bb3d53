// The drawing commands and the mouse modes of the shape window, on the test plate's window
// driven by mouse events on its graphic window.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "display/frmRotate.h"
#include "geometry/MathModule.h"
#include "shapewindow/frmLabelDialog.h"
#include "shell/services/GlobalProcesses.h"
#include "tests/support/InteractionTestKit.h"

using namespace interactiontest;

namespace {
// Starts each test with the pattern on screen. The corner helpers convert lo and hi through the
// current view at each call, so they follow a zoom or a pan; once the pattern has turned or
// another view is shown, FindCorners must run before they are right again.
class Interaction : public ShapeWindowFixture {
protected:
    void SetUp() override {
        ShapeWindowFixture::SetUp();
        ShowPattern();
    }
    QPoint LowerLeft() const { return Pixel(lo); }
    QPoint LowerRight() const { return Pixel({hi.x, lo.y}); }
    QPoint UpperRight() const { return Pixel(hi); }
    QPoint UpperLeft() const { return Pixel({lo.x, hi.y}); }
};

// Formats an expected number with the program's own rounding routine, so the tests compare values
// without fixing the number of digits themselves.
QString Rounded(double v) { return GlobalProcesses::FormatRounded(v); }
} // namespace

TEST_F(Interaction, MeasureBetweenTwoSnappedCornersGivesTheTrueDistance) {
    // The plate is pi x 100 wide and 200 high.
    ASSERT_NEAR(hi.x - lo.x, MathModule::Pi * 100, 1e-9);
    ASSERT_NEAR(hi.y - lo.y, 200, 1e-9);

    window->MeasureDistance();
    EXPECT_TRUE(window->MeasureMode);
    EXPECT_EQ(Box()->toolTip(), Messages::MessageText(86));
    // Both ends land a few pixels beside their corners. The exact figures below therefore come out
    // only if press and release snap to the corners; the pixel grid alone would already spoil
    // them.
    Drag(Off(LowerLeft()), Off(UpperRight(), -4, 3));
    ASSERT_EQ(boxes->Count(), 1);
    const QStringList lines = boxes->Last().text.split("\r\n");
    ASSERT_EQ(lines.size(), 16);
    // The diagonal is about 372.42 long and rises at about 32.48 degrees.
    const double width = MathModule::Pi * 100, height = 200;
    EXPECT_EQ(lines[0], "Distance = " + Rounded(std::hypot(width, height)));
    EXPECT_EQ(lines[1], "Angle = " + Rounded(std::atan2(height, width) * 180 / MathModule::Pi));
    EXPECT_EQ(lines[13], "Distance X = " + Rounded(width));
    EXPECT_EQ(lines[14], "Distance Y = " + Rounded(height));
    EXPECT_EQ(boxes->Last().title, "Tolmerin");

    // Still pending: a second drag measures again; a typed key then ends the mode.
    Drag(Off(LowerLeft()), Off(LowerRight()));
    ASSERT_EQ(boxes->Count(), 2);
    EXPECT_EQ(boxes->Last().text.split("\r\n")[0], "Distance = " + Rounded(width));
    QTest::keyClick(Box(), Qt::Key_Left);
    EXPECT_TRUE(window->MeasureMode) << "a key that types nothing leaves the mode";
    QTest::keyClick(Box(), Qt::Key_A);
    EXPECT_FALSE(window->MeasureMode);
    EXPECT_EQ(Box()->toolTip(), "");
    // This drag starts and ends right on two corners, where a pending mode would measure again, so
    // the count of 2 shows that the mode has ended.
    Drag(LowerLeft(), UpperRight());
    EXPECT_EQ(boxes->Count(), 2);
}

TEST_F(Interaction, AddADimensionItStaysThroughARedrawAndAClickRemovesIt) {
    window->AddDimension(1);
    // The type also serves as the mode's flag: it stays 0 when the command is refused.
    EXPECT_EQ(window->AddDimensionType, 1);
    Drag(Off(LowerLeft()), Off(LowerRight()));
    Drag(Off(LowerLeft()), Off(UpperLeft()));
    ASSERT_EQ(window->DimensionList->Count(), 2);
    EXPECT_EQ(boxes->Count(), 0);

    // A deep copy, so that later drawing on the device cannot reach the picture kept for the
    // comparisons.
    const QImage withDimensions = Box()->Device().Image().copy();
    window->Redraw();
    ASSERT_EQ(window->DimensionList->Count(), 2);
    // Both drags began at the lower left corner, so the first point of either dimension must still
    // resolve to lo after the redraw.
    for (const auto& d : *window->DimensionList) {
        const auto p1 = window->Display->ResolveDimensionPoint1(*d);
        const auto p2 = window->Display->ResolveDimensionPoint2(*d);
        ASSERT_TRUE(p1 && p2);
        EXPECT_NEAR(p1->x, lo.x, 1e-9);
        EXPECT_NEAR(p1->y, lo.y, 1e-9);
    }
    EXPECT_EQ(Box()->Device().Image(), withDimensions) << "the redraw draws them again";

    // Remove the upright one by clicking near its middle.
    window->RemoveDimension();
    EXPECT_EQ(Box()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(Box()->toolTip(), Messages::MessageText(84));
    // Five units inside the left edge at half height: close to the upright dimension and 100 units
    // above the bottom edge, where the horizontal one belongs.
    const QPoint middle = Pixel({lo.x + 5, (lo.y + hi.y) / 2});
    Press(middle);
    Release(middle);
    ASSERT_EQ(window->DimensionList->Count(), 1);
    // Item counts from 1. The horizontal dimension ends at the lower right corner, so its second
    // point has lo.y; the upright one would give hi.y, 200 higher.
    const auto left = window->Display->ResolveDimensionPoint2(*window->DimensionList->Item(1));
    EXPECT_NEAR(left->y, lo.y, 1e-9) << "the horizontal one stays";
    EXPECT_FALSE(window->RemoveDimensionMode) << "the mode ends with the release";
    EXPECT_EQ(Box()->cursor().shape(), Qt::CrossCursor);
    EXPECT_NE(Box()->Device().Image(), withDimensions);

    // A release with nothing to remove still ends the mode; RemoveAllDimensions empties.
    window->RemoveAllDimensions();
    EXPECT_EQ(window->DimensionList->Count(), 0);
    window->RemoveDimension();
    Press(middle);
    Release(middle);
    EXPECT_FALSE(window->RemoveDimensionMode);
}

TEST_F(Interaction, ZoomWindowFitsTheDraggedRectangle) {
    const int before = window->ViewList->Count();
    window->ZoomWindow();
    EXPECT_TRUE(window->ZoomWindowMode);
    const QPoint a = Pixel({lo.x + 10, lo.y + 10}), b = Pixel({lo.x + 60, lo.y + 40});
    // Taken before the drag, because the zoom changes the view through which World converts. Going
    // through the whole pixels also gives the rectangle the mouse really draws, which can differ a
    // little from the round offsets above.
    const WorldPoint wa = World(a), wb = World(b);
    Drag(a, b);
    ASSERT_EQ(window->ViewList->Count(), before + 1);
    // The new view is centred on the rectangle, at about lo.x + 35 and lo.y + 25.
    EXPECT_NEAR(CurrentView().PanX, (wa.x + wb.x) / 2, 1e-4);
    EXPECT_NEAR(CurrentView().PanY, (wa.y + wb.y) / 2, 1e-4);
    // The rectangle now fills the window in one direction and fits in the other.
    const auto& d = Box()->Device();
    // Absolute values, so that the direction of the device's axes does not matter.
    const double spanX = std::abs(d.ScaleWidth()), spanY = std::abs(d.ScaleHeight());
    const double w = std::abs(wb.x - wa.x), h = std::abs(wb.y - wa.y);
    EXPECT_GE(spanX, w);
    EXPECT_GE(spanY, h);
    // In the tighter direction the rectangle takes 99 per cent of the window: a width of 50 needs
    // a span of about 50.5. Which direction is the tighter one depends on the window's
    // proportions, so either may match.
    EXPECT_TRUE(std::abs(spanX * 0.99 - w) < 1e-3 * w || std::abs(spanY * 0.99 - h) < 1e-3 * h)
        << spanX << " " << spanY << " " << w << " " << h;
    EXPECT_TRUE(window->ZoomWindowMode) << "still pending";
}

TEST_F(Interaction, PanByDragMovesThePointUnderThePressToTheRelease) {
    window->PanView();
    EXPECT_TRUE(window->PanMode);
    const QPoint from = Pixel({lo.x + 20, lo.y + 20}), to = from + QPoint(-60, 35);
    // The world point is kept from before the drag and looked up again through the new view; it
    // must then lie under the release.
    const WorldPoint grabbed = World(from);
    const int before = window->ViewList->Count();
    Drag(from, to);
    ASSERT_EQ(window->ViewList->Count(), before + 1);
    const QPoint now = Pixel(grabbed);
    // Whole pixels allow a rounding difference of one.
    EXPECT_LE(std::abs(now.x() - to.x()), 1);
    EXPECT_LE(std::abs(now.y() - to.y()), 1);
}

TEST_F(Interaction, RotateThePatternByATypedAngle) {
    window->RotatePattern();
    EXPECT_TRUE(window->RotateMode);
    EXPECT_EQ(Box()->toolTip(), Messages::MessageText(87));
    // The bottom edge lies at 0 degrees: turn it by 90.
    DialogTestKit::WhenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<frmRotate*>(modal);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->txtAngle->text(), "0.0");
        dialog->txtAngle->setText("90");
        dialog->optMove[1]->setChecked(true);
        dialog->btnOK->click();
    });
    // The dialog opens within this drag and holds it until it is closed, so the handler above has
    // to be in place first.
    Drag(Off(LowerLeft()), Off(LowerRight()));
    EXPECT_NEAR(window->Display->RotationAngle, MathModule::Pi / 2, 1e-12);
    auto bottom = window->Display->Surface->List1;
    C3DPoint first = *bottom->Item(1), last = *bottom->Item(bottom->Count());
    EXPECT_NEAR(MathModule::PlanAngle(first, last), MathModule::Pi / 2, 1e-9) << "the redrawn pattern stands upright";
    // The turned pattern has other corners, so lo and hi are found anew. Standing upright, it is
    // as wide as it was high before: 200.
    FindCorners();
    EXPECT_NEAR(hi.x - lo.x, 200, 1e-9);

    // Turn the same edge to 30 degrees.
    window->ZoomExtents();
    DialogTestKit::WhenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<frmRotate*>(modal);
        ASSERT_TRUE(dialog);
        dialog->txtAngle->setText("30");
        // optMove[0] turns the edge to the typed angle, optMove[1] by it. The edge now stands at
        // 90 degrees, so reaching 30 means turning back by 60; a turn by 30 would end at 120.
        dialog->optMove[0]->setChecked(true);
        dialog->btnOK->click();
    });
    bottom = window->Display->Surface->List1;
    first = *bottom->Item(1);
    last = *bottom->Item(bottom->Count());
    // RotatePattern is not called again: this drag counts on the rotate mode still being pending
    // after the first turn.
    Drag(Pixel({first.x, first.y}), Pixel({last.x, last.y}));
    // The list is fetched again after the drag, so that the angle is taken from the redrawn
    // pattern and not from points held from before.
    bottom = window->Display->Surface->List1;
    EXPECT_NEAR(MathModule::PlanAngle(*bottom->Item(1), *bottom->Item(bottom->Count())), MathModule::Pi / 6, 1e-9);
}

TEST_F(Interaction, PlaceTheLabelWhereClickedAndRemoveIt) {
    DialogTestKit::WhenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<frmLabelDialog*>(modal);
        ASSERT_TRUE(dialog);
        EXPECT_TRUE(dialog->chkDisplayLabel->isChecked()) << "ticked at the first use";
        EXPECT_FALSE(dialog->lblInstruction->isHidden());
        // The detail labels start with the third line of the label, since the first two lines are
        // the comments in the text boxes.
        EXPECT_EQ(dialog->lblLabelItem[0]->text(), "Width = 314.159265358979");
        dialog->txtLabelItem[0]->setText("Job 7");
        dialog->txtLabelItem[1]->setText("Duct B");
        dialog->btnOK->click();
    });
    const QImage before = Box()->Device().Image().copy();
    window->PlaceLabel();
    EXPECT_TRUE(window->PlaceLabelMode);
    EXPECT_EQ(Box()->toolTip(), Messages::MessageText(73));
    EXPECT_EQ(window->Comment1, "Job 7");
    // The dialog's boxes count from 0 and the list from 1, so the text of txtLabelItem[1] arrives
    // in Item(2).
    EXPECT_EQ(window->LabelList->Item(2)->LabelString, "Duct B");
    EXPECT_EQ(Box()->Device().Image(), before) << "nothing is drawn until the click";

    const QPoint at = Pixel({lo.x + 30, hi.y - 30});
    Press(at);
    Release(at);
    ASSERT_TRUE(window->Display->LabelPoint);
    // Compared in single precision, so that rounding beyond it does not count.
    EXPECT_FLOAT_EQ(float(window->Display->LabelPoint->x), World(at).x);
    EXPECT_FLOAT_EQ(float(window->Display->LabelPoint->y), World(at).y);
    EXPECT_EQ(window->LabelList->Item(1)->LabelString, "Job 7") << "the rebuild keeps the comments";
    EXPECT_NE(Box()->Device().Image(), before);

    // Confirmed with "Display Label" unticked: the label goes, and the next opening shows it so.
    DialogTestKit::WhenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<frmLabelDialog*>(modal);
        ASSERT_TRUE(dialog);
        EXPECT_TRUE(dialog->chkDisplayLabel->isChecked()) << "a label is placed";
        dialog->chkDisplayLabel->setChecked(false);
        EXPECT_TRUE(dialog->lblInstruction->isHidden());
        dialog->btnOK->click();
    });
    window->PlaceLabel();
    EXPECT_FALSE(window->Display->LabelPoint);
    EXPECT_FALSE(window->PlaceLabelMode);
    // Removing the label restores the earlier picture pixel for pixel, although the comments
    // themselves are kept.
    EXPECT_EQ(Box()->Device().Image(), before);
    DialogTestKit::WhenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<frmLabelDialog*>(modal);
        ASSERT_TRUE(dialog);
        EXPECT_FALSE(dialog->chkDisplayLabel->isChecked());
        dialog->txtLabelItem[0]->setText("changed");
        dialog->close(); // the title bar: Cancel
    });
    window->PlaceLabel();
    // Cancelling drops the typed "changed" and starts no mode, so a following click would place no
    // label.
    EXPECT_EQ(window->Comment1, "Job 7");
    EXPECT_FALSE(window->PlaceLabelMode);
}

TEST_F(Interaction, ZoomPreviousWalksTheHistoryBack) {
    const CViewPoint first = CurrentView();
    // Each call multiplies the zoom factor and adds a view to the list, which grows from 1 to 3.
    // Two steps of 1/0.9 make 1/0.81, about 1.2346.
    window->ZoomX(1 / 0.9);
    window->ZoomX(1 / 0.9);
    ASSERT_EQ(window->ViewList->Count(), 3);
    EXPECT_NEAR(CurrentView().ZoomFactor, first.ZoomFactor / 0.81, 1e-12);
    window->PanView();
    window->ZoomPrevious();
    EXPECT_TRUE(window->PanMode) << "zoom previous leaves the mode";
    EXPECT_NEAR(CurrentView().ZoomFactor, first.ZoomFactor / 0.9, 1e-12);
    window->ZoomPrevious();
    // Compared exactly: going back takes views off the list and returns to the stored one, where
    // dividing the factor back would bring rounding.
    EXPECT_EQ(CurrentView(), first);
    EXPECT_EQ(boxes->Count(), 0);
    window->ZoomPrevious();
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(boxes->Last().text, "No Previous View");
    // The last view stays in the list, so there is still a current one after the refusal.
    EXPECT_EQ(window->ViewList->Count(), 1);
}

TEST_F(Interaction, PatternOnlyModesAreRefusedInAModelViewAndDoNothingThereWhenPending) {
    window->btnView_Click(4);
    ASSERT_FALSE(window->ViewList->Item(window->ViewList->Count())->Patternview);
    window->AddDimension(1);
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(boxes->Last().text, Messages::MessageText(71));
    EXPECT_NE(boxes->Last().title, "User Error");
    EXPECT_EQ(window->AddDimensionType, 0);
    // The refused command still leaves its instruction on the graphic window, while the type above
    // shows that no mode is pending.
    EXPECT_EQ(Box()->toolTip(), Messages::MessageText(86));
    window->RotatePattern();
    ASSERT_EQ(boxes->Count(), 2);
    EXPECT_EQ(boxes->Last().title, "User Error");
    EXPECT_FALSE(window->RotateMode);

    // Made pending in the pattern view and carried into a model view: nothing happens there.
    window->btnView_Click(9);
    window->AddDimension(1);
    window->btnView_Click(4);
    EXPECT_EQ(window->AddDimensionType, 1);
    // lo and hi still belong to the pattern. They are found again so that the drag runs across
    // what the model view shows.
    FindCorners();
    boxes->Clear();
    Drag(Pixel(lo), Pixel(hi));
    EXPECT_EQ(window->DimensionList->Count(), 0);
    window->btnView_Click(9);
    window->RotatePattern();
    window->btnView_Click(4);
    bool dialogOpened = false;
    // A dialog opened by the drag would be modal and hold the test inside Drag. The timer looks
    // every 5 ms, notes such a dialog and closes it, so a wrong opening ends in a failed check and
    // not in a hang.
    QTimer guard(window);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            dialogOpened = true;
            modal->close();
        }
    });
    guard.start(5);
    Drag(Pixel(lo), Pixel(hi));
    guard.stop();
    EXPECT_FALSE(dialogOpened);
    EXPECT_EQ(window->Display->RotationAngle, 0.0);
    EXPECT_EQ(boxes->Count(), 0);
}

TEST_F(Interaction, OnlyTheLeftButtonActsAndTheRightOneShowsTheViewMenu) {
    window->PanView();
    const int before = window->ViewList->Count();
    const QPoint p = Pixel({lo.x + 20, lo.y + 20});
    Drag(p, p + QPoint(30, 0));
    ASSERT_EQ(window->ViewList->Count(), before + 1);
    // A middle click would otherwise pan by the last drag once more.
    Press(p, Qt::MiddleButton);
    Release(p, Qt::MiddleButton);
    EXPECT_EQ(window->ViewList->Count(), before + 1);

    Press(p, Qt::RightButton);
    // The menu opens on the press alone and does not wait for a choice, so the test can go on
    // while it is up.
    auto* menu = window->findChild<QMenu*>("mnuViewPopup");
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->isVisible());
    QStringList items;
    for (QAction* a : menu->actions()) items << a->text();
    // The texts are compared in order and to the letter, the two blanks in "Zoom  Out" included.
    EXPECT_EQ(items, (QStringList{"Redraw", "Pan", "Zoom Window", "Zoom In", "Zoom  Out", "Zoom Extents", "Zoom Previous"}));
    menu->hide();
    EXPECT_TRUE(window->PanMode) << "the mode stays pending";
    items.clear();
    for (QAction* a : menu->actions())
        if (a->text() == "Zoom In") a->trigger();
    // An action can be triggered while its menu is hidden; it acts as if chosen and adds one view.
    EXPECT_EQ(window->ViewList->Count(), before + 2);
    EXPECT_FALSE(window->PanMode) << "a zoom clears the modes";
}

TEST_F(Interaction, AChosenModeCancelsTheRemoveMode) {
    window->RemoveDimension();
    window->MeasureDistance();
    EXPECT_FALSE(window->RemoveDimensionMode);
    EXPECT_TRUE(window->MeasureMode);
    window->ZoomWindow();
    EXPECT_FALSE(window->MeasureMode);
    EXPECT_TRUE(window->ZoomWindowMode);
    EXPECT_EQ(Box()->toolTip(), "") << "the zoom window shows no instruction";
}

TEST_F(ShapeWindowFixture, WithoutABuiltShape) {
    // The plain fixture has built nothing. These four commands need a shape and must all refuse
    // with the same message.
    for (auto command : {&frmShape::MeasureDistance, &frmShape::RotatePattern, &frmShape::PlaceLabel,
                         &frmShape::DimensionOptionsDialog}) {
        boxes->Clear();
        (window->*command)();
        ASSERT_EQ(boxes->Count(), 1);
        EXPECT_EQ(boxes->Last().text, Messages::MessageText(76));
        EXPECT_EQ(boxes->Last().title, "User Error");
    }
    boxes->Clear();
    window->AddDimension(1);
    window->ZoomX(0.9);
    window->ZoomWindow();
    // The one box comes from AddDimension; ZoomX and ZoomWindow add none.
    EXPECT_EQ(boxes->Count(), 1) << "zooms do nothing, silently";
    EXPECT_FALSE(window->ZoomWindowMode);
    window->PanView();
    EXPECT_TRUE(window->PanMode) << "pan needs no built shape";
    // With no view, the mouse does nothing.
    Press(QPoint(50, 50));
    // The pan mode is pending here, so the missing view is what keeps the mouse from acting.
    Move(QPoint(80, 80));
    Release(QPoint(80, 80));
    EXPECT_EQ(window->ViewList->Count(), 0);
    EXPECT_FALSE(window->MouseIsDown);
}

TEST_F(ShapeWindowFixture, ABuildWritesEveryBoxInABlackOfItsOwn) {
    std::vector<QLineEdit*> all(window->txtParameter.begin(), window->txtParameter.end());
    all.push_back(window->txtTextSize);
    auto textColours = [&] {
        std::vector<QColor> colours;
        // Reads the colour a box really shows, its own or one inherited from the window, in each
        // of the three states.
        for (QLineEdit* box : all)
            for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                colours.push_back(box->palette().color(group, QPalette::Text));
        return colours;
    };
    // Three entries a box, one for each colour group, to match what textColours collects.
    const std::vector<QColor> black(all.size() * 3, QColor(Qt::black));
    Type(0, "314.159265358979");
    EXPECT_EQ(window->txtParameter[0]->palette().color(QPalette::Text), QColor(Qt::red)) << "typed, not yet built";
    ShowPattern();
    EXPECT_EQ(textColours(), black);

    // Boxes that take the window's colours again: the build makes the black each box's own, so
    // that the window's colours no longer reach them.
    for (QLineEdit* box : all) box->setPalette(QPalette());
    ShowPattern();
    QPalette blue = window->palette();
    blue.setColor(QPalette::Text, Qt::blue);
    // The blue comes after the build on purpose. A box that merely inherited black would have
    // passed before; now it would turn blue, while one with a black of its own keeps it.
    window->setPalette(blue);
    EXPECT_EQ(textColours(), black);
}

TEST_F(ShapeWindowFixture, ZoomWindowBeyondTheZoomLimitIsRefused) {
    ShowPattern();
    CViewPoint v = CurrentView();
    v.ZoomFactor = 10001;
    // The last view in the list is the current one, so appending it puts the window at a factor of
    // 10001 without zooming there step by step.
    window->ViewList->Add(v);
    window->ZoomWindow();
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(boxes->Last().text, Messages::MessageText(81));
    EXPECT_FALSE(window->ZoomWindowMode);
}

TEST_F(Interaction, PictureOfAPatternWithDimensionsLabelAndAMeasurement) {
    // Pictures to look at: CORVANDEL_SHOTS=<dir> saves them.
    window->AddDimension(1);
    Drag(Off(LowerLeft()), Off(LowerRight()));
    Drag(Off(LowerRight()), Off(UpperRight()));
    DialogTestKit::WhenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<frmLabelDialog*>(modal);
        ASSERT_TRUE(dialog);
        dialog->txtLabelItem[0]->setText("Job 7");
        dialog->txtLabelItem[1]->setText("Duct B");
        dialog->btnOK->click();
    });
    window->PlaceLabel();
    const QPoint at = Pixel({(lo.x + hi.x) / 2, hi.y - 15});
    Press(at);
    Release(at);
    ASSERT_EQ(window->DimensionList->Count(), 2);
    ASSERT_TRUE(window->Display->LabelPoint);

    window->MeasureDistance();
    QImage duringMeasure;
    // Runs while the measurement's message is up. Once Drag has returned, the box has been
    // answered and that state of the window is gone.
    boxes->onShow = [&](const platform::MessageBoxRequest&) { duringMeasure = window->grab().toImage(); };
    Drag(Off(LowerLeft()), Off(UpperRight()));
    // The handler refers to a local image, so it is taken away before the test ends and before
    // another message could overwrite the picture.
    boxes->onShow = nullptr;
    ASSERT_EQ(boxes->Count(), 1);
    ASSERT_FALSE(duringMeasure.isNull());
    DialogTestKit::SaveShot(window, "plate-after-measure");
    DialogTestKit::SaveShot(duringMeasure, "plate-dimensions-label-measure");
}
