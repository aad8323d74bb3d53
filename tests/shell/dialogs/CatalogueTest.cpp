/*
 * Checks the picture catalogue from which a shape kind is chosen, from bare arithmetic up to real
 * clicks. The layout and the display order are tested on plain numbers and rows, while the window
 * tests need the families registered first, as keys, order and pictures come from their rows. A
 * click leaves the key in lblCategory and hides the window, which ends a modal ChooseCategory.
 * That call does not return before then, so the step that closes the window or clicks in it must
 * be armed beforehand.
 */
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/Units.h"
#include "shell/dialogs/DialogSupport.h"
#include "shell/dialogs/ShapeCatalogue.h"
#include "shell/dialogs/frmCategoryMenu.h"
#include "tests/support/DialogTestKit.h"
#include "tests/support/ProgramKit.h"

namespace {

// The catalogue holds what the families give it: every family registered, as at start-up.
class Catalogue : public ::testing::Test {
protected:
    testsupport::RegisteredFamilies families;
};

// Width and height are the inner area in twips, where a picture takes 1000 each way. The maximum
// counts rows to scroll, not twips.
struct LayoutCase {
    double width, height;
    int perRow, rowsHeight;
    bool scroll;
    int maximum;
};

TEST(CatalogueLayout, RowsFollowTheInnerArea) {
    // In the first case 38 pictures at 7 a row need 6 rows, so 6000 twips; 400 do not fit, which
    // rounds up to one row of scrolling. In the third, 38000 - 5600 = 32400 gives 33. The last
    // needs exactly the 4000 it has, and so no bar.
    const LayoutCase cases[] = {
        {7880, 5600, 7, 6000, true, 1},        // the opening size
        {38 * 1000 + 250, 1000, 38, 1000, false, 0},  // everything in one row
        {1249, 5600, 1, 38000, true, 33},      // narrower than a picture: still one a row
        {100, 100, 1, 38000, true, 38},
        {12250, 4000, 12, 4000, false, 0},     // rows exactly fill the height
    };
    for (const LayoutCase& c : cases) {
        const CatalogueLayout l = ComputeCatalogueLayout(38, c.width, c.height);
        EXPECT_EQ(l.perRow, c.perRow) << c.width;
        EXPECT_EQ(l.rowsHeight, c.rowsHeight) << c.width;
        EXPECT_EQ(l.scrollVisible, c.scroll) << c.width;
        EXPECT_EQ(l.scrollMaximum, c.maximum) << c.width;
    }
}

// The families' rows join into the catalogue the program has always shown: its keys by picture,
// its display order and its hidden pictures.
TEST_F(Catalogue, TheFamiliesRowsMakeTheProgramsCatalogue) {
    // The place in this list is the picture number that the order below, the hidden pictures and
    // the clicks all refer to. Inserting a key in the middle would shift every one of them.
    const QStringList keys = {
        "Right Cone", "Segmented Bend", "Right Cylinder", "Branch", "Rectangle (Radius) to Round",
        "Pipe to Cone", "Rectangle to Rectangle", "Offset Cone", "Truncated Right Cone", "Breech",
        "Reducing Breech", "Offset Cylinder", "Pyramid", "Reducing Elbow", "Round to Round", "Auger",
        "Rectangle to Ellipse", "Prism", "Elbow", "Rectangle to Round", "Tapered Bend", "Cone to Pipe Elbow",
        "Pipe to Cone Elbow", "Cyclone (Cylinder)", "Cyclone (Cone)", "Rectangle to Rectangle (folded)",
        "Oval to Oval", "Oval Segmented Bend", "Oval Right Cylinder", "Oval Elbow",
        "Reducing Breech - Two Piece - Angle Top", "Reducing Breech - Two Piece - Parallel Top",
        "Imported Mesh", "Elliptical Hole", "Pipe to Bend", "Mitre Elbow", "Rectangular Tee", "Bends",
    };
    EXPECT_EQ(frmCategoryMenu::CategoryKeys(), keys);
    // Read as position to picture: the second place shows picture 8, the truncated right cone. The
    // four hidden pictures 37, 24, 35 and 36 stand at the end.
    const std::vector<int16_t> order = {0,  8,  7,  14, 2,  11, 19, 4,  16, 6,  25, 26, 28, 12, 17, 18, 29, 22, 21,
                                        13, 1,  27, 20, 3,  9,  10, 30, 31, 5,  23, 15, 32, 33, 34, 37, 24, 35, 36};
    EXPECT_EQ(frmCategoryMenu::DefaultDisplayOrder(), order);
    for (const CatalogueRow& row : ShapeCatalogue::Rows()) {
        const int p = row.place.picture;
        const CatalogueHidden hidden = p == 24                           ? CatalogueHidden::AtLoad
                                       : p == 35 || p == 36 || p == 37 ? CatalogueHidden::WhenArranged
                                                                        : CatalogueHidden::No;
        EXPECT_EQ(row.place.hidden, hidden) << row.key.toStdString();
    }
}

// Hidden pictures follow every shown one, whatever their positions, so that a kind added at
// the end stands among the shown pictures and leaves no gap.
TEST(CatalogueTable, ShownPicturesComeFirstByPositionThenTheHidden) {
    // The shown rows a, c and d have positions 5, 9 and 0, which gives 3, 0, 2. The hidden b and e
    // follow as 1, 4, although their positions 1 and 2 are lower than that of a.
    const std::vector<CatalogueRow> rows = {
        {"a", {.picture = 0, .position = 5}},
        {"b", {.picture = 1, .position = 1, .hidden = CatalogueHidden::WhenArranged}},
        {"c", {.picture = 2, .position = 9}},
        {"d", {.picture = 3, .position = 0}},
        {"e", {.picture = 4, .position = 2, .hidden = CatalogueHidden::AtLoad}},
    };
    EXPECT_EQ(ShapeCatalogue::DisplayOrder(rows), (std::vector<int16_t>{3, 0, 2, 1, 4}));
}

class CatalogueWindow : public Catalogue {
protected:
    void SetUp() override {
        menu = new frmCategoryMenu;
        menu->show();
        // The pictures' places are read next, so the window must really be on the screen. Being an
        // ASSERT, it keeps the test body from running when it is not.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    }
    void TearDown() override { delete menu; }
    // Resizes the inner area to the pixels nearest the given twips.
    void ResizeTwips(double w, double h) {
        menu->resize(DialogSupport::TwipsX(menu, w), DialogSupport::TwipsY(menu, h));
        QCoreApplication::processEvents();
    }
    // Goes from a place in the display order to the picture shown there. The result is in pixels
    // and moves with the scroll bar.
    int TopOfPosition(int position) const { return menu->Picture1(menu->DisplayOrder()[position])->y(); }

    QPointer<frmCategoryMenu> menu;
};

TEST_F(CatalogueWindow, OpensWithSevenARowAndScrollsByRows) {
    ResizeTwips(7880, 5600);
    EXPECT_EQ(menu->windowTitle(), "Category");
    EXPECT_TRUE(menu->VScroll1()->isVisible());
    EXPECT_EQ(menu->VScroll1()->maximum(), 1);
    EXPECT_EQ(menu->VScroll1()->value(), 0);
    const int picture = DialogSupport::TwipsY(menu, 1000);
    EXPECT_EQ(TopOfPosition(0), 0);
    EXPECT_EQ(TopOfPosition(6), 0);
    EXPECT_EQ(TopOfPosition(7), picture);
    // With seven a row, position 8 stands in the second column of the second row, right under
    // position 1.
    EXPECT_EQ(menu->Picture1(menu->DisplayOrder()[8])->x(), menu->Picture1(menu->DisplayOrder()[1])->x());

    menu->VScroll1()->setValue(1);
    EXPECT_EQ(TopOfPosition(7), 0);   // the second row at the top edge
    EXPECT_EQ(TopOfPosition(13), 0);
    // The top plus the height is the lower edge, which has to be at 0 or above for the row to be
    // out of sight.
    EXPECT_LT(TopOfPosition(0) + picture, 1);  // the first row out of view

    // Widening by a whole picture reflows, puts the scroll value back and, once everything
    // fits, hides the bar.
    ResizeTwips(8880, 5600);
    // At 8880 twips eight pictures fit in a row, so position 7 joins the first row and position 8
    // opens the second.
    EXPECT_EQ(menu->VScroll1()->value(), 0);
    EXPECT_EQ(TopOfPosition(8), picture);
    EXPECT_EQ(TopOfPosition(7), 0);
    ResizeTwips(12250, 5600);
    EXPECT_FALSE(menu->VScroll1()->isVisible());
}

TEST_F(CatalogueWindow, EveryVisiblePictureHandsBackItsKey) {
    const QStringList keys = frmCategoryMenu::CategoryKeys();
    // The loop below indexes this list up to 37, so a list of another length must end the test
    // here.
    ASSERT_EQ(keys.size(), 38);
    int visible = 0;
    for (int index = 0; index < 38; ++index) {
        CataloguePicture* picture = menu->Picture1(index);
        EXPECT_EQ(picture->toolTip(), keys[index]);
        const bool hidden = index == 24 || index == 35 || index == 36 || index == 37;
        EXPECT_EQ(picture->isHidden(), hidden) << keys[index].toStdString();
        if (hidden) continue;
        ++visible;
        // The click of the round before has hidden the window. The label is reset as well, so that
        // the key read afterwards can only come from this click.
        menu->show();
        menu->lblCategory()->setText("Label1");
        QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_EQ(menu->lblCategory()->text(), keys[index]);
        EXPECT_FALSE(menu->isVisible());
    }
    EXPECT_EQ(visible, 34);
    // These three are disabled as well as hidden. Together with picture 24 they account for the
    // difference between 38 pictures and 34 visible ones.
    for (int index : {35, 36, 37}) EXPECT_FALSE(menu->Picture1(index)->isEnabled());
}

TEST_F(CatalogueWindow, PressAndReleaseElsewhereChoosesNothing) {
    CataloguePicture* picture = menu->Picture1(0);
    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(picture->Pressed());
    // The release falls 20 pixels to the right of the picture that was pressed. A choice takes
    // press and release on the same picture, so only the pressed state is undone.
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(picture->width() + 20, 10));
    EXPECT_FALSE(picture->Pressed());
    EXPECT_EQ(menu->lblCategory()->text(), "Label1");
    EXPECT_TRUE(menu->isVisible());
}

TEST_F(Catalogue, ClosingWithoutAChoiceGivesNoKey) {
    DialogTestKit::WhenModal([](QWidget* w) { w->close(); });
    // With no choice made, the label's initial text comes back. It is not empty, but it matches no
    // key in the catalogue.
    EXPECT_EQ(frmCategoryMenu::ChooseCategory(), "Label1");
}

TEST_F(Catalogue, ChoosingAPictureEndsTheModalShow) {
    DialogTestKit::WhenModal([](QWidget* modal) {
        auto* menu = qobject_cast<frmCategoryMenu*>(modal);
        ASSERT_NE(menu, nullptr);
        // Picture 15 is "Auger" in the key list above.
        QTest::mouseClick(menu->Picture1(15), Qt::LeftButton, {}, QPoint(5, 5));
    });
    EXPECT_EQ(frmCategoryMenu::ChooseCategory(), "Auger");
}

TEST_F(Catalogue, EveryPictureIsDrawn) {
    // The window is never shown: grab() draws a widget into an image without that. The size is set
    // by hand so that each picture is measured at its usual 1000 twips.
    frmCategoryMenu menu;
    menu.resize(DialogSupport::TwipsX(&menu, 7880), DialogSupport::TwipsY(&menu, 5600));
    for (int index = 0; index < 38; ++index) {
        CataloguePicture* picture = menu.Picture1(index);
        ASSERT_TRUE(picture->PictureLoaded()) << index;
        picture->resize(DialogSupport::TwipsX(&menu, 1000), DialogSupport::TwipsY(&menu, 1000));
        const QImage image = picture->grab().toImage();
        // Counts the pixels clearly darker than a white ground, on a scale of 0 to 255. A box of
        // 66 by 66 has 4356 pixels and needs more than 435 of them, so a thin border or a stray
        // line is not enough.
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).lightness() < 200) ++ink;
        // A drawing, not a blank box: a good part of the box holds the shape.
        EXPECT_GT(ink, image.width() * image.height() / 10) << index;
    }
    DialogTestKit::SaveShot(&menu, "catalogue");
}

} // namespace
