#include <gtest/gtest.h>

#include "shell/services/GlobalProcesses.h"
#include "shell/services/GlobalValues.h"
#include "shell/services/Messages.h"
#include "shell/services/Options.h"

using Messages::MessageText;

namespace {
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
    EXPECT_EQ(MessageText(4), " ");
    EXPECT_EQ(MessageText(82), "");
    EXPECT_EQ(MessageText(111), "A problem has occured creating the DXF file");
    EXPECT_EQ(MessageText(113), "No printer were settings retrieved!");
    EXPECT_EQ(MessageText(52), "Unable to initializing printer settings");
    EXPECT_EQ(MessageText(152), "No suitable mesh found.  (see Help for more information)");
    EXPECT_EQ(MessageText(13) + GlobalProcesses::FormatRounded(250), "This dimension must be equal to or less than 250");
    for (int n : {0, 157, -1, 36, 37, 90, 155 + 2, 32767, -32768})
        EXPECT_EQ(MessageText(int16_t(n)), "") << n;
    // The cyclone's four fit checks each say what they found.
    for (int n : {30, 31, 32, 33}) EXPECT_TRUE(MessageText(int16_t(n)).startsWith("The inlet's")) << n;
    EXPECT_NE(MessageText(31), MessageText(32));
}

TEST_F(MessagesTest, LineBreaksAreCrLf) {
    const QString m29 = MessageText(29);
    EXPECT_EQ(m29.count('\r') + m29.count('\n'), 4);
    EXPECT_TRUE(m29.contains("large.\r\n\r\nThis may"));
    const QString m112 = MessageText(112);
    EXPECT_EQ(m112.count("\r\n"), 1);
    EXPECT_TRUE(m112.contains("printer. \r\nUsing"));
}

TEST_F(MessagesTest, ProductWordIsReadAtEachCall) {
    ProductWord = "Other";
    EXPECT_EQ(MessageText(110), "Not a valid Other File");
}

TEST_F(MessagesTest, OnlyEnglishHasTexts) {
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
    EXPECT_TRUE(TransferFileName.isEmpty());
    EXPECT_TRUE(GlobalValues::DefaultTransferFileName().endsWith("Transfer.tmp"));
    EXPECT_EQ(GlobalValues::ProductWordValue() + "-" + Comments::ProgramVersion(), "Tolmerin-3.1.2a");
}
