#include <QLabel>

#include "display/CObjectDisplay.h"
#include "geometry/LapBits.h"
#include "shapes/bends/Bends.h"
#include "shapes/bends/model/CBends.h"
#include "tests/support/ShapeWindowKit.h"

namespace {


class BendsWindow : public testsupport::ShapeWindowTest<frmBends> {
protected:
    CBends& Model() { return ModelOf<CBends>(); }
    // Width 50; bends at (300, 0) radius 60 and (300, 400) radius 80; the end at (-100, 500).
    static BoxTexts Path() {
        return {{0, "50"}, {4, "300"}, {6, "60"}, {7, "300"}, {8, "400"}, {9, "80"}, {16, "-100"}, {17, "500"}};
    }
    void BuildIn(int view, const BoxTexts& texts, const QString& comment = {}) {
        Reopen();
        Fill(texts);
        window->Comment1 = comment;
        boxes->Clear();
        window->btnView_Click(view);
    }
};

} // namespace

TEST_F(BendsWindow, OpensOnItsTableOfPoints) {
    EXPECT_FALSE(Box(1)->isEnabled());
    EXPECT_FALSE(Box(2)->isEnabled());
    EXPECT_FALSE(Box(3)->isVisible());
    EXPECT_FALSE(Box(18)->isVisible());
    for (int k : {0, 4, 5, 6, 15, 16, 17}) EXPECT_TRUE(Box(k)->isVisible() && Box(k)->isEnabled()) << "box " << k;
    const QStringList captions{"X", "Y", "Radius", "Start Point", "Bend 1", "Bend 2", "Bend 3", "Bend 4", "End Point", "Width"};
    ASSERT_EQ(window->Label1.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        ASSERT_NE(window->Label1[size_t(i)], nullptr) << i;
        EXPECT_EQ(window->Label1[size_t(i)]->text(), captions[i]);
    }
    EXPECT_FALSE(window->Picture1[0]->findChild<QLabel*>("picSketch")) << "no sketch";
}

// The path is the start point, the bend rows that hold anything, and the end point; the label
// is the comments, the width, the thickness, the material side and the category.
TEST_F(BendsWindow, TheTableBecomesThePathAndTheLabel) {
    BoxTexts texts = Path();
    texts.push_back({13, "0"});   // bend 4: X 0 but a radius, so a point
    texts.push_back({15, "5"});
    BuildIn(0, texts, "Job 4");
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_EQ(boxes->Count(), 0);
    const C3DPoints& path = *Model().PointsList;
    const double expected[][3] = {{0, 0, 0}, {300, 0, 60}, {300, 400, 80}, {0, 0, 5}, {-100, 500, 0}};
    ASSERT_EQ(path.Count(), 5);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(path.Item(i)->x, expected[i - 1][0]) << i;
        EXPECT_EQ(path.Item(i)->y, expected[i - 1][1]) << i;
        EXPECT_EQ(path.Item(i)->Z, expected[i - 1][2]) << i;
    }
    EXPECT_EQ(Model().PlateWidth, 50);
    const QStringList lines = Labels();
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], "Job 4");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "Plate width = 50");
    EXPECT_EQ(lines[3], "Thickness = 0");
    EXPECT_EQ(lines[4], "Dimensions are based on the mean");
    EXPECT_TRUE(lines[5].startsWith("Bends  Full pattern  ")) << lines[5].toStdString();
    EXPECT_TRUE(DrawsItsSurfaces());
    EXPECT_EQ(window->Display->Surfaces->Item(1)->List1->Count(), 2 + 3 * (window->PatternSettings->segs + 1));

    // An empty table is a strip from the origin to the origin; a width of 0 or less is taken.
    BuildIn(0, {{0, "-20"}});
    ASSERT_TRUE(window->ModelReady);
    EXPECT_EQ(Model().PointsList->Count(), 2);
    EXPECT_EQ(Model().PlateWidth, -20);
}

// The pattern view is empty: built, nothing drawn, nothing said; the view is kept unzoomed, zoom
// to extents finds nothing to fit and says nothing, and the shape may be saved.
TEST_F(BendsWindow, ThePatternViewIsEmptyAndTheShapeStaysBuilt) {
    BuildIn(9, Path());
    ASSERT_TRUE(window->ModelReady) << LastMessage().toStdString();
    EXPECT_EQ(boxes->Count(), 0);
    EXPECT_EQ(Ink(), 0);
    ASSERT_EQ(window->ViewList->Count(), 1);
    EXPECT_TRUE(window->ViewList->Item(1)->Patternview);
    window->ZoomExtents();
    EXPECT_EQ(window->ViewList->Count(), 1);
    EXPECT_EQ(boxes->Count(), 0);
    EXPECT_TRUE(window->ModelReady);
    EXPECT_TRUE(window->SaveFile(QDir::current().filePath("bends.Cvd")));
    // The model view after it draws the strip.
    window->btnView_Click(2);
    EXPECT_TRUE(window->ModelReady);
    EXPECT_GT(Ink(), 0);
    Shot("Bends-model");
}

TEST_F(BendsWindow, ATableBoxThatHoldsNoNumberStopsTheBuild) {
    for (const int box : {0, 5, 17}) {
        SCOPED_TRACE(box);
        BoxTexts texts = Path();
        texts.push_back({box, "abc"});
        BuildIn(9, texts);
        EXPECT_FALSE(window->ModelReady);
        ASSERT_EQ(boxes->Count(), 1);
        EXPECT_EQ(boxes->Last().text, Msg(9));
        EXPECT_TRUE(HasFocus(box));
    }
}
