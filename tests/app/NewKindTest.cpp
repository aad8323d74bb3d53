// A kind added by its folder's files alone (tests/shapes/test_family): registered beside the
// program's families as start-up registers them, it is chosen in the catalogue, built, saved
// and opened again. The mistakes a registration can hold fail loudly, naming the window.
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "display/CObjectDisplay.h"
#include "platform/FileDialogService.h"
#include "shapewindow/ShapeKindDesign.h"
#include "shell/ShapeWindowRegistry.h"
#include "shell/dialogs/ShapeCatalogue.h"
#include "shell/dialogs/frmCategoryMenu.h"
#include "tests/shapes/test_family/RegisterTestFamily.h"
#include "tests/shapes/test_family/TestFamily.h"
#include "tests/support/Files.h"
#include "tests/support/ProgramKit.h"
#include "tests/support/WhenModal.h"

// Kinds whose registration is wrong, outside any namespace so that messages name them plainly.
SHAPE_WINDOW(frmSecondTestStrip);
// Repeats the category that the test family's own window already holds, so registering it must
// fail on the key.
const ShapeKindDesign frmSecondTestStrip::Design{.category = "Test Strip", .types = {{"", {{0, 0, 0}}}}};
SHAPE_WINDOW(frmMisplacedStrip);
// This category is used by no other kind, so the failures expected of it come from its picture and
// position alone.
const ShapeKindDesign frmMisplacedStrip::Design{.category = "Misplaced Strip", .types = {{"", {{0, 0, 0}}}}};

namespace {

using testsupport::ReadBytes;

// The drawn pattern spans the strip's width (y) and length (x).
::testing::AssertionResult SpansTheStrip(const CObjectDisplay& d, double width, double length) {
    // The limits start inside out, so the first point replaces both ends of each range. With no
    // surfaces or no points they stay that way, the spans come out hugely negative and the result
    // is a failure, not a false match.
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    if (d.Surfaces)
        for (const auto& s : *d.Surfaces)
            for (const auto* list : {&s->List1, &s->List2})
                for (const auto& p : **list) {
                    x0 = std::min(x0, p->x), x1 = std::max(x1, p->x);
                    y0 = std::min(y0, p->y), y1 = std::max(y1, p->y);
                }
    // Compares extents, not positions, so the strip may lie anywhere in the drawing: for 120 by
    // 800, y must span 120 and x 800, each within 1e-9.
    if (std::abs(y1 - y0 - width) < 1e-9 && std::abs(x1 - x0 - length) < 1e-9) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the pattern spans " << y1 - y0 << " x " << x1 - x0;
}

class NewKind : public testsupport::ProgramTest {
protected:
    // The base class is built first, so the test family joins a program that is already set up.
    NewKind() {
        ProgramSetup::RegisterFamily(TestFamilyKinds());
        // Uses the real catalogue dialog to choose the category, so the simulated click takes the
        // same path as a user's.
        main->ChooseCategory = [](QWidget* owner) { return frmCategoryMenu::ChooseCategory(owner); };
    }
    platform::ScopedFileDialogRecorder dialogs;
};

TEST_F(NewKind, IsChosenInTheCatalogueBuiltSavedAndOpenedAgain) {
    // Both start at values that fail the checks below, so a handler that never runs or finds no
    // picture cannot pass unnoticed.
    bool offered = false;
    int placed = -1;
    // Set up before the menu command, because that command does not return until the modal dialog
    // has closed. Capturing by reference works since the handler runs while this test is still
    // waiting in that call.
    testsupport::WhenModal([&](QWidget* modal) {
        auto* menu = qobject_cast<frmCategoryMenu*>(modal);
        // Pictures count from 0, so 38 is the last of the 39 expected below.
        CataloguePicture* picture = menu ? menu->Picture1(38) : nullptr;
        // The dialog still has to be closed here, or the menu command would wait for ever.
        if (!picture) {
            modal->close();
            return;
        }
        EXPECT_EQ(menu->PictureCount(), 39);
        // Searches for the picture's number in the display order and takes its place there. If the
        // number is absent, the result is the length of the list.
        placed = int(std::find(menu->DisplayOrder().begin(), menu->DisplayOrder().end(), 38) -
                     menu->DisplayOrder().begin());
        offered = picture->isVisible() && picture->isEnabled() && picture->PictureLoaded();
        EXPECT_EQ(picture->toolTip(), "Test Strip");
        QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(5, 5));
    });
    main->mnuFileNew_Click();
    EXPECT_TRUE(offered);
    EXPECT_EQ(placed, 34) << "after the 34 shown pictures, before the hidden ones";
    frmShape* w = main->ActiveShapeWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Category, "Test Strip");
    EXPECT_EQ(w->HelpContextID, 4243);

    w->txtParameter[0]->setText("120");
    w->txtParameter[1]->setText("800");
    w->btnView_Click(9);
    ASSERT_TRUE(w->ModelReady) << LastMessage().toStdString();
    EXPECT_TRUE(SpansTheStrip(*w->Display, 120, 800));

    const QString first = QDir::current().filePath("strip.Cvd");
    const QString second = QDir::current().filePath("strip-again.Cvd");
    // The path is queued before the command that asks for it; the same holds for each open and
    // save below.
    dialogs->Answer(first);
    main->RunShapeCommand(ShapeCommand::Save);
    ASSERT_EQ(w->Caption(), first);
    EXPECT_TRUE(ReadBytes(first).contains("\r\nTest Strip\r\n")) << "the key on its header line";
    // Closes the subwindow that holds the shape. With no windows left, the active one after
    // opening can only be the one read from the file, and w must not be used again.
    w->parentWidget()->close();
    ASSERT_EQ(Windows(), 0);

    dialogs->Answer(first);
    main->mnuFileOpen_Click();
    frmShape* back = main->ActiveShapeWindow();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Category, "Test Strip");
    EXPECT_EQ(back->txtParameter[0]->text(), "120");
    EXPECT_EQ(back->txtParameter[1]->text(), "800");
    ASSERT_TRUE(back->ModelReady);
    EXPECT_TRUE(SpansTheStrip(*back->Display, 120, 800));
    dialogs->Answer(second);
    main->RunShapeCommand(ShapeCommand::SaveAs);
    EXPECT_EQ(ReadBytes(second), ReadBytes(first));
}

// Turns the outcome into text, so that a mistaken kind which is accepted shows up as "registered"
// against the message expected. Exceptions of other types pass through and fail the test.
std::string RegistrationFailure(const ShapeKindList& kinds) {
    try {
        ProgramSetup::RegisterFamily(kinds);
    } catch (const ShapeDesignError& e) {
        return e.what();
    }
    return "registered";
}

TEST_F(NewKind, AMistakenRegistrationFailsNamingTheWindowAndLeavesNoTrace) {
    struct Case {
        ShapeKind kind;
        std::string failure;
    };
    // Picture and position 39 are the first free ones, as the 39 rows take 0 to 38. The second and
    // third cases each change one of them to a number "Prism" holds; the fourth leaves both free,
    // so that the missing image file is what stops it.
    const Case cases[] = {
        {Kind<frmSecondTestStrip>({.picture = 39, .position = 39}),
         "The design of \"Test Strip\" (frmSecondTestStrip): its category key is registered already, by frmTestStrip"},
        {Kind<frmMisplacedStrip>({.picture = 17, .position = 39}),
         "The design of \"Misplaced Strip\" (frmMisplacedStrip): catalogue picture 17 is taken by \"Prism\""},
        {Kind<frmMisplacedStrip>({.picture = 39, .position = 14}),
         "The design of \"Misplaced Strip\" (frmMisplacedStrip): catalogue position 14 is taken by \"Prism\""},
        {Kind<frmMisplacedStrip>({.picture = 39, .position = 39}),
         "The design of \"Misplaced Strip\" (frmMisplacedStrip): its catalogue picture :/catalogue/shape_39.svg is "
         "missing"},
        {Kind<frmMisplacedStrip>({}),
         "The design of \"Misplaced Strip\" (frmMisplacedStrip): its catalogue row has no picture or no position"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RegistrationFailure({c.kind}), c.failure);
        // A row left behind by a refused kind would raise this count and could also take the
        // number 39 that later cases use.
        EXPECT_EQ(ShapeCatalogue::Rows().size(), 39u) << c.failure;
    }
    EXPECT_FALSE(ShapeWindowRegistry::Find("Misplaced Strip"));
    // The first registration of a key stands.
    auto strip = std::unique_ptr<QWidget>(ShapeWindowRegistry::Find("Test Strip")());
    // A factory replaced by the refused registration would make a frmSecondTestStrip, and the cast
    // would give null.
    EXPECT_NE(dynamic_cast<frmTestStrip*>(strip.get()), nullptr);

    // The registry itself never replaces a factory.
    EXPECT_THROW(ShapeWindowRegistry::Register("Prism", [] { return nullptr; }), ShapeDesignError);
    // The refused factory returns null, so a window here shows that the program's own one is still
    // in place.
    auto prism = std::unique_ptr<QWidget>(ShapeWindowRegistry::Find("Prism")());
    EXPECT_NE(prism, nullptr);
}

} // namespace
