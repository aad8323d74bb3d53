/*
 * Checks the rules for numbers typed into shape windows: limit checks that report to the user,
 * checks while typing, and the rounding of limits in messages. A validator returns true when the
 * entry is bad; it then shows its message, swaps the two panels if both are given and moves the
 * focus to the box, while a good entry leaves everything untouched. Message texts and their
 * rounding depend on the global options, and one title on the product word, so the fixture sets
 * both. Message boxes are recorded instead of shown, which lets a test read them and look at the
 * window while one is up. The last tests cover centring a dialog and plain number formatting.
 */
#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "geometry/GeometryError.h"
#include "platform/MessageBoxService.h"
#include "platform/Units.h"
#include "shell/services/ErrorModule.h"
#include "shell/services/FormSettings.h"
#include "shell/services/GlobalProcesses.h"
#include "shell/services/GlobalValues.h"
#include "shell/services/Options.h"

using platform::MessageBoxRequest;
using platform::MsgButtons;
using platform::MsgIcon;

namespace {

// A shape window in miniature: a parameter box on the type panel, an overflow panel over it,
// and a second box to hold the focus before a check.
class EntryTest : public testing::Test {
protected:
    void SetUp() override {
        savedWord_ = ProductWord;
        ProductWord = "Tolmerin";
        // The window owns the panels and boxes through Qt's parent links, so the raw pointers
        // below are never deleted by hand.
        auto* layout = new QVBoxLayout(&window);
        picture1 = new QWidget(&window);
        pboxMore = new QWidget(&window);
        box = new QLineEdit(picture1);
        other = new QLineEdit(&window);
        layout->addWidget(picture1);
        layout->addWidget(pboxMore);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        // hasFocus() is true only in an active window, so the tests cannot start before the window
        // system has activated this one.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // picture1 starts hidden and the focus starts in the other box, so a panel that appears or
        // a focus that moves later is the work of the check.
        picture1->hide();
        other->setFocus();
        ASSERT_TRUE(other->hasFocus());
    }
    void TearDown() override { ProductWord = savedWord_; }

    MessageBoxRequest UserError(const QString& text) {
        return {text, "User Error", MsgIcon::Exclamation, MsgButtons::OK};
    }
    // A bad number has another title and icon than a missed limit: the product word with a
    // question mark, against "User Error" with an exclamation mark.
    MessageBoxRequest NotANumber() { return {"Not a valid number", "Tolmerin", MsgIcon::Question, MsgButtons::OK}; }

    platform::ScopedMessageBoxRecorder boxes;
    ScopedGlobalOptions options;
    QWidget window;
    QWidget* picture1 = nullptr;
    QWidget* pboxMore = nullptr;
    QLineEdit* box = nullptr;
    QLineEdit* other = nullptr;
    QString savedWord_;
};

using Check = std::function<bool(QLineEdit*, QWidget*, QWidget*)>;

// The check receives the box, the panel to hide and the panel to show, in that order, and its
// result is compared with `fails`. A null message means that no box may appear, even when the
// check fails.
struct ValidatorCase {
    const char* name;
    const char* text;
    Check check;
    bool fails;
    const char* message; // nullptr: no box
};

} // namespace

TEST_F(EntryTest, ValidatorsCompareExactlyAndReportTheirMessage) {
    using namespace ErrorModule;
    // Comparison uses the exact limit while the message rounds it: against 9.96 the entry 10
    // fails, and the text says "less than 10". The rows with "junk" pass because the allowance and
    // order checks compare the values handed to them and do not read the box. The order check
    // fails without a message, though it still moves the focus.
    const ValidatorCase cases[] = {
        {"greater than zero, 0.0", "0.0", CheckGreaterThanZero, true, "This dimension must be greater than 0.0"},
        {"greater than zero, 0", "0", CheckGreaterThanZero, true, "This dimension must be greater than 0.0"},
        {"greater than zero, negative", "-4", CheckGreaterThanZero, true, "This dimension must be greater than 0.0"},
        {"greater than zero, tiny", "1e-300", CheckGreaterThanZero, false, nullptr},
        {"less than, at limit", "10", [](auto b, auto h, auto s) { return CheckLessThan(b, 10, h, s); }, true,
         "This dimension must be less than 10"},
        {"less than, below", "9.999", [](auto b, auto h, auto s) { return CheckLessThan(b, 10, h, s); }, false, nullptr},
        {"less than, limit rounded", "10", [](auto b, auto h, auto s) { return CheckLessThan(b, 9.96, h, s); }, true,
         "This dimension must be less than 10"},
        {"less than, 12.345", "13", [](auto b, auto h, auto s) { return CheckLessThan(b, 12.345, h, s); }, true,
         "This dimension must be less than 12.3"},
        {"greater than, at limit", "5", [](auto b, auto h, auto s) { return CheckGreaterThan(b, 5, h, s); }, true,
         "This dimension must be greater than 5"},
        {"greater than, above", "5.01", [](auto b, auto h, auto s) { return CheckGreaterThan(b, 5, h, s); }, false,
         nullptr},
        {"at most, at limit", "250", [](auto b, auto h, auto s) { return CheckAtMost(b, 250, h, s); }, false, nullptr},
        {"at most, above", "250.01", [](auto b, auto h, auto s) { return CheckAtMost(b, 250, h, s); }, true,
         "This dimension must be equal to or less than 250"},
        {"at least, at limit", "-2", [](auto b, auto h, auto s) { return CheckAtLeast(b, -2, h, s); }, false, nullptr},
        {"at least, below", "-2.5", [](auto b, auto h, auto s) { return CheckAtLeast(b, -2, h, s); }, true,
         "This dimension must be equal to or greater than -2"},
        {"not equal, equal", "90", [](auto b, auto h, auto s) { return CheckNotEqual(b, 90, h, s); }, true,
         "This dimension cannot be equal to 90"},
        {"not equal, other", "89.9", [](auto b, auto h, auto s) { return CheckNotEqual(b, 90, h, s); }, false, nullptr},
        {"thickness minimum, below", "1", [](auto b, auto h, auto s) { return CheckThicknessMinimum(b, 1.5, h, s); },
         true, "This dimension must be increased to allow for material thickness"},
        {"thickness minimum, at", "1.5", [](auto b, auto h, auto s) { return CheckThicknessMinimum(b, 1.5, h, s); },
         false, nullptr},
        {"allowance equal", "junk", [](auto b, auto h, auto s) { return CheckThicknessAllowance(b, 2, 2, h, s); },
         false, nullptr},
        {"allowance larger", "junk", [](auto b, auto h, auto s) { return CheckThicknessAllowance(b, 2, 2.1, h, s); },
         true, "This dimension must be increased to allow for material thickness"},
        {"order equal", "junk", [](auto b, auto h, auto s) { return CheckValueOrder(b, 3, 3, h, s); }, false, nullptr},
        {"order decreasing", "junk", [](auto b, auto h, auto s) { return CheckValueOrder(b, 3, 2.9, h, s); }, true,
         nullptr},
        {"whole 12", "12", CheckWholeNumber, false, nullptr},
        {"whole 12.0", "12.0", CheckWholeNumber, false, nullptr},
        {"whole -3", "-3", CheckWholeNumber, false, nullptr},
        {"whole 12.5", "12.5", CheckWholeNumber, true, "This dimension must be an integer (whole number)"},
        {"whole -2.5", "-2.5", CheckWholeNumber, true, "This dimension must be an integer (whole number)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes->Clear();
        // A failing case leaves the panels swapped and the focus in the box, so the starting state
        // is set up again for each row.
        picture1->hide();
        pboxMore->show();
        other->setFocus();
        box->setText(c.text);

        // Starts as true, so if the hook never ran the check below would fail instead of passing
        // by accident.
        bool focusDuringBox = true;
        boxes->onShow = [&](const MessageBoxRequest&) { focusDuringBox = box->hasFocus(); };
        EXPECT_EQ(c.check(box, pboxMore, picture1), c.fails);
        if (!c.fails) {
            EXPECT_EQ(boxes->Count(), 0);
            // A passed check must not steal the focus or close the overflow panel.
            EXPECT_TRUE(other->hasFocus());
            EXPECT_TRUE(pboxMore->isVisible());
            continue;
        }
        if (c.message) {
            ASSERT_EQ(boxes->Count(), 1);
            EXPECT_EQ(boxes->Last(), UserError(c.message));
            EXPECT_FALSE(focusDuringBox); // the focus moves after OK
        } else {
            EXPECT_EQ(boxes->Count(), 0);
        }
        EXPECT_TRUE(box->hasFocus());
        EXPECT_FALSE(pboxMore->isVisible());
        EXPECT_TRUE(picture1->isVisible());
        // The bad entry is left for the user to correct, not cleared or reformatted.
        EXPECT_EQ(box->text(), c.text);
    }
}

TEST_F(EntryTest, LimitsInMessagesFollowTheGlobalDecimals) {
    options->Decimals = 0;
    box->setText("0");
    EXPECT_TRUE(ErrorModule::CheckGreaterThan(box, 2.5));
    // Halves go to the even neighbour: 2.5 is shown as 2 and 3.5 as 4. The options are read at
    // each check, so the change to two decimals further down takes effect at once.
    EXPECT_EQ(boxes->Last().text, "This dimension must be greater than 2");
    EXPECT_TRUE(ErrorModule::CheckGreaterThan(box, 3.5));
    EXPECT_EQ(boxes->Last().text, "This dimension must be greater than 4");
    options->Decimals = 2;
    EXPECT_TRUE(ErrorModule::CheckGreaterThan(box, 3.14159));
    EXPECT_EQ(boxes->Last().text, "This dimension must be greater than 3.14");
}

// A limit worked out at run time: met within its rounding, and shown rounded towards the values
// that pass, so that the value shown, typed, passes unless it is a strict bound's limit itself.
TEST_F(EntryTest, ComputedLimitsAreMetWithinTheirRoundingAndShownOutwards) {
    using ErrorModule::Bound;
    // For "at least" and "greater than" the shown limit goes up, for "at most" and "less than"
    // down: 61.83 is shown as 61.9, so typing 61.8 fails and 61.9 passes. The tolerance forgives
    // 1e-12 but not 1e-6. It makes a strict bound stricter: 200 fails against 200 - 1e-12 and is
    // shown as 200, not 199.9. At 1.7e308, scaling by 10 to round would overflow, so the limit is
    // shown as it is.
    struct Case {
        const char* name;
        Bound bound;
        double limit;
        const char* text;
        const char* message;  // nullptr: passes
    } cases[] = {
        {"at least, shown up", Bound::AtLeast, 61.83, "61.8", "This dimension must be equal to or greater than 61.9"},
        {"at least, the value shown", Bound::AtLeast, 61.83, "61.9", nullptr},
        {"at least, a hair above the typed value", Bound::AtLeast, 80 + 1e-12, "80", nullptr},
        {"at least, beyond the tolerance", Bound::AtLeast, 80 + 1e-6, "80", "This dimension must be equal to or greater than 80.1"},
        {"at least, below", Bound::AtLeast, -2, "-2.5", "This dimension must be equal to or greater than -2"},
        {"at most, a hair below the typed value", Bound::AtMost, 50.15 - 15.05, "35.1", nullptr},
        {"at most, shown down", Bound::AtMost, 300.1 / 2, "150.1", "This dimension must be equal to or less than 150"},
        {"at most, the value shown", Bound::AtMost, 300.1 / 2, "150", nullptr},
        {"less than, shown down", Bound::Less, 26.565, "26.6", "This dimension must be less than 26.5"},
        {"less than, the value shown", Bound::Less, 26.565, "26.5", nullptr},
        {"less than, at the limit", Bound::Less, 200, "200", "This dimension must be less than 200"},
        {"less than, a hair above the limit", Bound::Less, 200 - 1e-12, "200", "This dimension must be less than 200"},
        {"greater than, shown up", Bound::Greater, 50.04, "50", "This dimension must be greater than 50.1"},
        {"greater than, a hair below the limit", Bound::Greater, 50 + 1e-12, "50", "This dimension must be greater than 50"},
        {"greater than, negative", Bound::Greater, -264.575, "-264.6", "This dimension must be greater than -264.5"},
        {"at least, noise about 0", Bound::AtLeast, 1.7e-15, "0", nullptr},
        {"at least, noise about 0 refused", Bound::AtLeast, 1.7e-15, "-0.1", "This dimension must be equal to or greater than 0"},
        {"at most, noise below 0", Bound::AtMost, -1.7e-15, "0.1", "This dimension must be equal to or less than 0"},
        {"at least, beyond the digits of a double", Bound::AtLeast, 1.7e308, "1", "This dimension must be equal to or greater than 1.7E+308"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes->Clear();
        box->setText(c.text);
        // The result is true for a failure, so it must match the presence of a message.
        EXPECT_EQ(ErrorModule::CheckComputed(c.bound, box, c.limit), c.message != nullptr);
        if (!c.message) {
            EXPECT_EQ(boxes->Count(), 0);
            continue;
        }
        ASSERT_EQ(boxes->Count(), 1);
        EXPECT_EQ(boxes->Last(), UserError(c.message));
    }
    // At the precision the message shows.
    options->Decimals = 0;
    box->setText("0");
    // With no decimals 2.1 is rounded up to 3, since the 2 of ordinary rounding would itself be
    // refused. With two decimals the upper limit 3.14159 goes down to 3.14.
    EXPECT_TRUE(ErrorModule::CheckComputed(Bound::AtLeast, box, 2.1));
    EXPECT_EQ(boxes->Last().text, "This dimension must be equal to or greater than 3");
    options->Decimals = 2;
    box->setText("4");
    EXPECT_TRUE(ErrorModule::CheckComputed(Bound::AtMost, box, 3.14159));
    EXPECT_EQ(boxes->Last().text, "This dimension must be equal to or less than 3.14");
}

TEST_F(EntryTest, PanelsChangeOnlyWhenBothAreGiven) {
    box->setText("0");
    // One panel alone is not enough to swap: hiding the first without a second to show would leave
    // the user with neither.
    EXPECT_TRUE(ErrorModule::CheckGreaterThanZero(box, pboxMore, nullptr));
    EXPECT_TRUE(pboxMore->isVisible());
    EXPECT_FALSE(picture1->isVisible());
    EXPECT_TRUE(ErrorModule::CheckGreaterThanZero(box, nullptr, picture1));
    EXPECT_FALSE(picture1->isVisible());
    // Both given: the first is hidden and the second shown, wherever the box is.
    auto* elsewhere = new QLineEdit(&window);
    // This box sits directly on the window, in neither panel, which shows that the swap depends on
    // the arguments and not on the box's parents.
    elsewhere->show();
    elsewhere->setText("-1");
    EXPECT_TRUE(ErrorModule::CheckGreaterThanZero(elsewhere, pboxMore, picture1));
    EXPECT_FALSE(pboxMore->isVisible());
    EXPECT_TRUE(picture1->isVisible());
}

TEST_F(EntryTest, WithoutEnglishTheBoxShowsOnlyTheLimitButTheCheckFails) {
    options->Language = "Deutsch";
    box->setText("20");
    EXPECT_TRUE(ErrorModule::CheckLessThan(box, 12.345));
    // The text is empty in another language, but the limit is still appended, so 12.345 appears
    // alone as 12.3. The whole-number message has no limit and comes out empty.
    EXPECT_EQ(boxes->Last(), UserError("12.3"));
    EXPECT_FALSE(ErrorModule::CheckWholeNumber(box));
    box->setText("0.5");
    EXPECT_TRUE(ErrorModule::CheckWholeNumber(box));
    EXPECT_EQ(boxes->Last(), UserError(""));
    EXPECT_TRUE(box->hasFocus());
}

TEST_F(EntryTest, AValidatorGivenNoNumberFailsSafely) {
    // None of these is a usable number: 1e400 is beyond the range of a double, and "nan" would
    // make every comparison false.
    for (const char* text : {"", "abc", "1e400", "nan"}) {
        boxes->Clear();
        box->setText(text);
        EXPECT_TRUE(ErrorModule::CheckGreaterThanZero(box)) << text;
        EXPECT_TRUE(ErrorModule::CheckAtMost(box, 5)) << text;
        // One box per check: the number test replaces the limit message and does not come on top
        // of it.
        ASSERT_EQ(boxes->Count(), 2);
        EXPECT_EQ(boxes->Last(), NotANumber());
        EXPECT_TRUE(box->hasFocus());
    }
    // A null box counts as a failed check and must not be followed.
    EXPECT_TRUE(ErrorModule::CheckGreaterThanZero(nullptr));
}

// A limit worked out to no finite number overflowed in its arithmetic: the check fails as a
// run-time error, with no message and the panels as they were.
TEST_F(EntryTest, ALimitThatIsNoNumberIsARunTimeError) {
    box->setText("1");
    for (double limit : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        // Compared plainly, 1 is neither below minus infinity nor below NaN, so the user would be
        // told to correct an entry that is not at fault. The exception keeps an overflow in the
        // program's arithmetic apart from a typing mistake.
        EXPECT_THROW(ErrorModule::CheckLessThan(box, -limit, pboxMore, picture1), geometry::GeometryError);
        EXPECT_THROW(ErrorModule::CheckGreaterThan(box, limit, pboxMore, picture1), geometry::GeometryError);
    }
    EXPECT_EQ(boxes->Count(), 0);
    EXPECT_FALSE(picture1->isVisible());
}

TEST_F(EntryTest, ShowUserErrorWithTheEmptyText) {
    ErrorModule::ShowUserError("");
    EXPECT_EQ(boxes->Last(), UserError(""));
}

TEST_F(EntryTest, TypingChecksLetNumberBeginningsPass) {
    // textChanged also fires for setText() and clear(), so the check runs on those too, and an
    // empty box must pass.
    QObject::connect(box, &QLineEdit::textChanged, box, [this] { FormSettings::CheckNumericTyping(box); });
    box->setFocus();
    // After the first key the box holds a lone "-", which is not a number yet but can become one,
    // so it must not bring up a message. The same goes for the "." below.
    QTest::keyClicks(box, "-5");
    box->clear();
    QTest::keyClicks(box, ".5");
    box->clear();
    box->setText(" 25 "); // a box holding blanks around a number
    EXPECT_EQ(boxes->Count(), 0);
    box->clear();

    QTest::keyClicks(box, "-.");
    // The minus passes and the point after it does not, so two keys give one message.
    ASSERT_EQ(boxes->Count(), 1);
    EXPECT_EQ(boxes->Last(), NotANumber());
    EXPECT_EQ(box->selectedText(), "-.");

    boxes->Clear();
    box->clear();
    QTest::keyClicks(box, "12a");
    ASSERT_EQ(boxes->Count(), 1); // after the "a" only
    EXPECT_EQ(box->text(), "12a");
    EXPECT_EQ(box->selectedText(), "12a");
    EXPECT_TRUE(box->hasFocus());
    QTest::keyClicks(box, "7"); // the next key replaces the selected text
    EXPECT_EQ(box->text(), "7");

    boxes->Clear();
    box->selectAll();
    // Removing the whole text must be possible without a message, or a user could not start an
    // entry afresh.
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(box->text(), "");
    EXPECT_EQ(boxes->Count(), 0);
}

TEST_F(EntryTest, CheckBeforeUseFocusesAndSelects) {
    box->setText("");
    // The result runs the other way from the ErrorModule checks: false means a bad entry. An empty
    // box passes while typing but fails here, just before its value is used.
    EXPECT_FALSE(FormSettings::ValidateNumericEntry(box));
    EXPECT_EQ(boxes->Last(), NotANumber());
    EXPECT_TRUE(box->hasFocus());

    other->setFocus();
    box->setText("12a");
    EXPECT_FALSE(FormSettings::ValidateNumericEntry(box));
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->selectedText(), "12a");

    boxes->Clear();
    other->setFocus();
    // Blanks around the number, an exponent and zero are accepted; limits are the business of the
    // other checks.
    for (const char* text : {" 25 ", "-1.5e3", "0"}) {
        box->setText(text);
        EXPECT_TRUE(FormSettings::ValidateNumericEntry(box)) << text;
    }
    EXPECT_EQ(boxes->Count(), 0);
    EXPECT_TRUE(other->hasFocus());
}

TEST_F(EntryTest, SelectAllTextSelectsFromTheStart) {
    box->setText("123.5");
    // The cursor is put inside the text to show that the selection runs from position 0, not from
    // where the cursor stood.
    box->setCursorPosition(2);
    FormSettings::SelectAllText(box);
    EXPECT_EQ(box->selectedText(), "123.5");
    EXPECT_EQ(box->selectionStart(), 0);
}

TEST(CentreDialog, CentresInWholeTwipsAndTakesTheApplicationIcon) {
    // Half of 15360 - 7125 is 4117.5, which becomes 4118; plain integer division would give 4117.
    // The second pair divides evenly: 4920 / 2 = 2460.
    EXPECT_EQ(FormSettings::CentredOrigin(15360, 7125), 4118);
    EXPECT_EQ(FormSettings::CentredOrigin(11520, 6600), 2460);

    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    const QIcon previousIcon = QApplication::windowIcon();
    QApplication::setWindowIcon(QIcon(pixmap));

    QWidget dialog;
    dialog.resize(475, 440);
    FormSettings::CentreDialog(&dialog);
    const QScreen* screen = dialog.screen();
    ASSERT_NE(screen, nullptr);
    const double dpiX = screen->logicalDotsPerInchX(), dpiY = screen->logicalDotsPerInchY();
    const QRect area = screen->geometry();
    // The expected position goes through the same steps as the code under test: sizes to whole
    // twips, origin in twips, then back to pixels. Working in pixels throughout could differ by
    // one through rounding.
    const int leftTw = FormSettings::CentredOrigin(platform::PixelsToTwipsRounded(area.width(), dpiX),
                                                   platform::PixelsToTwipsRounded(dialog.frameGeometry().width(), dpiX));
    EXPECT_EQ(dialog.x(), area.left() + platform::TwipsToPixelsRounded(leftTw, dpiX));
    // The margin of 1.5 pixels allows for the rounding to twips and back and for QRect::center(),
    // which gives whole pixels.
    EXPECT_NEAR(dialog.x() + dialog.frameGeometry().width() / 2.0, area.center().x(), 1.5);
    EXPECT_NEAR(dialog.y() + dialog.frameGeometry().height() / 2.0, area.center().y(), 1.5);
    EXPECT_FALSE(dialog.windowIcon().isNull());
    // A pixel is compared because an icon that is merely not null could be some other one.
    EXPECT_EQ(dialog.windowIcon().pixmap(16).toImage().pixelColor(0, 0), QColor(Qt::red));
    // The icon belongs to the application and would otherwise be inherited by windows of later
    // tests.
    QApplication::setWindowIcon(previousIcon);
    (void)dpiY;
}

TEST(FormatRounded, UsesTheGlobalDecimalsAtEachCall) {
    ScopedGlobalOptions options;
    options->Decimals = 2;
    EXPECT_EQ(GlobalProcesses::FormatRounded(3.14159), "3.14");
    EXPECT_EQ(GlobalProcesses::FormatRounded(2.0), "2");
    options->Decimals = 0;
    EXPECT_EQ(GlobalProcesses::FormatRounded(7.5), "8");
    EXPECT_EQ(GlobalProcesses::FormatRounded(6.5), "6");
    // An explicit count of decimals overrides the global 0, and zeros at the end are dropped:
    // three decimals still give -12.3.
    EXPECT_EQ(GlobalProcesses::FormatRounded(-12.30, 3), "-12.3");
}
