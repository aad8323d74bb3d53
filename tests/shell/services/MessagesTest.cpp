/*
 * Checks the table that turns message numbers into the texts shown to the user, and the fixed
 * values of the program. MessageText looks at two pieces of shared state at each call: the product
 * word, which it inserts into some texts, and the language of the global options, which must be
 * exactly "English" for any text to come out. The fixture sets the word and holds scoped options
 * around each test, so tests may change either freely. Texts are compared character for character,
 * blanks and line breaks included.
 */
#include <gtest/gtest.h>

#include <utility>

#include "shell/services/GlobalProcesses.h"
#include "shell/services/GlobalValues.h"
#include "shell/services/Messages.h"
#include "shell/services/Options.h"

using Messages::MessageText;

namespace {
// The options scope is a member, so it is in place before SetUp runs and is released after
// TearDown. The product word is saved and put back by hand, because one test replaces it with
// "Other".
class MessagesTest : public testing::Test {
protected:
    void SetUp() override {
        savedWord_ = ProductWord;
        ProductWord = GlobalValues::ProductWordValue();
    }
    void TearDown() override { ProductWord = savedWord_; }
    ScopedGlobalOptions options_;
    QString savedWord_;
};
} // namespace

TEST_F(MessagesTest, NumbersGiveTheirTexts) {
    EXPECT_EQ(MessageText(9), "Not a valid number");
    EXPECT_EQ(MessageText(2), "Tolmerin");
    EXPECT_EQ(MessageText(110), "Not a valid Tolmerin File");
    // Message 4 is a single blank and message 82 is empty; the two must not be merged or trimmed.
    EXPECT_EQ(MessageText(4), " ");
    EXPECT_EQ(MessageText(82), "");
    EXPECT_EQ(MessageText(111), "A problem has occured creating the DXF file");
    EXPECT_EQ(MessageText(113), "No printer were settings retrieved!");
    EXPECT_EQ(MessageText(52), "Unable to initializing printer settings");
    EXPECT_EQ(MessageText(152), "No suitable mesh found.  (see Help for more information)");
    // The limit texts end in a blank and the caller appends the number, so trimming the table
    // would run the words and the number together.
    EXPECT_EQ(MessageText(13) + GlobalProcesses::FormatRounded(250), "This dimension must be equal to or less than 250");
    // Zero, negative numbers, gaps inside the table and both ends of the 16-bit range give an
    // empty text instead of an error.
    for (int n : {0, 157, -1, 36, 37, 90, 155 + 2, 32767, -32768})
        EXPECT_EQ(MessageText(int16_t(n)), "") << n;
    // The cyclone's four fit checks each say what they found.
    for (int n : {30, 31, 32, 33}) EXPECT_TRUE(MessageText(int16_t(n)).startsWith("The inlet's")) << n;
    EXPECT_NE(MessageText(31), MessageText(32));
}

// A name that points at the wrong number shows the wrong text; the names that are easiest to
// mix up read as they say.
TEST_F(MessagesTest, NamesSayWhatTheirTextsSay) {
    // The two entries written as BranchTypeSetIn + 1 and + 2 rely on the three branch texts having
    // consecutive numbers in the order Set IN, Set ON, Mean to Mean. Renumbering one of them
    // breaks callers that count on from the first.
    const std::pair<int16_t, const char*> cases[] = {
        {Messages::MustBeLessThan, "This dimension must be less than "},
        {Messages::MustBeGreaterThan, "This dimension must be greater than "},
        {Messages::MustBeAtLeast, "This dimension must be equal to or greater than "},
        {Messages::MustBeAtMost, "This dimension must be equal to or less than "},
        {Messages::HalfPattern, "Half pattern"},
        {Messages::FullPattern, "Full pattern"},
        {Messages::HalfPatternNotApplicable, "Half pattern not applicable to this item"},
        {Messages::SeamLapTooLarge, "Lap join along seam may be too large"},
        {Messages::TopLapTooLarge, "Top lap is too large"},
        {Messages::InletMeanOverBarrelMean, "The inlet's mean radius is larger than the barrel's mean radius"},
        {Messages::InletOutsideOverBarrelOutside,
         "The inlet's outside radius is larger than the barrel's outside radius"},
        {Messages::InletOutsideOverBarrelMean, "The inlet's outside radius is larger than the barrel's mean radius"},
        {Messages::InletInsideOverBarrelMean, "The inlet's inside radius is larger than the barrel's mean radius"},
        {Messages::BranchTypeSetIn, "Branch type is Set IN"},
        {int16_t(Messages::BranchTypeSetIn + 1), "Branch type is Set ON"},
        {int16_t(Messages::BranchTypeSetIn + 2), "Branch type is Mean to Mean"},
        {Messages::CannotNow, "Operation cannot be carried out at this time"},
        {Messages::PressAtTwoPoints, "Press left mouse button down at first point and release at second point"},
        {Messages::TransferComplete, "Transfer to AutoCAD complete"},
        {Messages::Transferring, "Transferring to AutoCAD, please wait..."},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(MessageText(number), text) << number;
}

TEST_F(MessagesTest, LineBreaksAreCrLf) {
    const QString m29 = MessageText(29);
    // Two CR LF pairs make four characters. Together with the next check this leaves no room for a
    // lone CR or LF elsewhere in the text.
    EXPECT_EQ(m29.count('\r') + m29.count('\n'), 4);
    EXPECT_TRUE(m29.contains("large.\r\n\r\nThis may"));
    const QString m112 = MessageText(112);
    EXPECT_EQ(m112.count("\r\n"), 1);
    EXPECT_TRUE(m112.contains("printer. \r\nUsing"));
}

TEST_F(MessagesTest, ProductWordIsReadAtEachCall) {
    // The word is changed after the fixture has set it, so a text built once and kept would still
    // say "Tolmerin".
    ProductWord = "Other";
    EXPECT_EQ(MessageText(110), "Not a valid Other File");
}

TEST_F(MessagesTest, OnlyEnglishHasTexts) {
    // The comparison takes no account of near matches: other letter case, a trailing blank,
    // another language and an empty name all silence the messages, both the plain one and the one
    // with the product word in it.
    for (const char* language : {"english", "ENGLISH", "English ", "Deutsch", ""}) {
        options_->Language = language;
        EXPECT_EQ(MessageText(9), "") << language;
        EXPECT_EQ(MessageText(110), "") << language;
    }
}

TEST(GlobalValues, HoldTheProgramsValues) {
    EXPECT_EQ(Comments::ProgramVersion(), "3.1.2a");
    EXPECT_EQ(GlobalValues::AppTitle(), "Corvandel");
    EXPECT_EQ(GlobalValues::HelpFileName(), "Cvdv3.hlp");
    EXPECT_EQ(GlobalValues::ProductWordValue(), "Tolmerin");
    EXPECT_EQ(GlobalValues::AcadVersionValue, 15);
    // The global starts empty; the default name comes from a function of its own, checked by its
    // ending because the folder in front of it may differ.
    EXPECT_TRUE(TransferFileName.isEmpty());
    EXPECT_TRUE(GlobalValues::DefaultTransferFileName().endsWith("Transfer.tmp"));
    EXPECT_EQ(GlobalValues::ProductWordValue() + "-" + Comments::ProgramVersion(), "Tolmerin-3.1.2a");
}
