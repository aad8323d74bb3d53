#include <QColor>
#include <QDir>
#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/HelpService.h"
#include "platform/MessageBoxService.h"
#include "platform/SettingsStore.h"
#include "platform/Units.h"

using namespace platform;

TEST(MessageBoxService, RecorderKeepsBoxesAndAnswersFromItsScript) {
    ScopedMessageBoxRecorder boxes;
    // The answers are handed out in the order given: the first box gets No, the second Cancel.
    boxes->Answer({MsgAnswer::No, MsgAnswer::Cancel});

    EXPECT_EQ(MessageBoxes().Show("Save?", "Tolmerin", MsgIcon::Question, MsgButtons::YesNoCancel), MsgAnswer::No);
    EXPECT_EQ(MessageBoxes().Show("Again?", "Tolmerin", MsgIcon::Question, MsgButtons::YesNoCancel),
              MsgAnswer::Cancel);
    EXPECT_EQ(boxes->Unscripted(), 0);
    // With the script used up a box gets its first button.
    EXPECT_EQ(MessageBoxes().Show("Plain"), MsgAnswer::OK);
    EXPECT_EQ(MessageBoxes().Show("Retry?", "", MsgIcon::Exclamation, MsgButtons::RetryCancel), MsgAnswer::Retry);
    // Counts the boxes shown after the script ran out: two of the four.
    EXPECT_EQ(boxes->Unscripted(), 2);

    ASSERT_EQ(boxes->Count(), 4);
    // A box without a title of its own is titled with the application title.
    EXPECT_EQ(boxes->Shown()[2], (MessageBoxRequest{"Plain", "Corvandel", MsgIcon::None, MsgButtons::OK}));
    EXPECT_EQ(boxes->Last().title, "Corvandel");
    EXPECT_EQ(boxes->Shown()[0].icon, MsgIcon::Question);
}

TEST(MessageBoxService, ScopedRecordersNestAndRestore) {
    // Kept as an address, since the end of the test asks for the very same service object, not for
    // one that behaves alike.
    MessageBoxService* before = &MessageBoxes();
    {
        ScopedMessageBoxRecorder outer;
        {
            ScopedMessageBoxRecorder inner;
            MessageBoxes().Show("inner");
            EXPECT_EQ(inner->Count(), 1);
        }
        MessageBoxes().Show("outer");
        // One, not two: the box shown while the inner recorder was in place did not reach this
        // one.
        EXPECT_EQ(outer->Count(), 1);
        EXPECT_EQ(outer->Last().text, "outer");
    }
    EXPECT_EQ(&MessageBoxes(), before);
}

TEST(SettingsStore, ReadsWithDefaultAndKeepsWrittenTexts) {
    const QString path = QDir::current().filePath("store.ini");
    {
        QtSettingsStore store(path);
        // Gives the default because nothing is stored yet, so the working directory must not hold
        // a store.ini from an earlier run.
        EXPECT_EQ(store.GetSetting("Settings", "MainLeft", "1000"), "1000");
        store.SaveSetting("Settings", "MainLeft", "1234");
    }
    QtSettingsStore reopened(path);
    EXPECT_EQ(reopened.GetSetting("Settings", "MainLeft", "1000"), "1234");
    EXPECT_EQ(reopened.GetSetting("Settings", "MainTop", "1000"), "1000");
    EXPECT_EQ(reopened.GetSetting("Other", "MainLeft", "7"), "7");

    // The user's store of the application (kept in a temporary home by the test kit).
    QtSettingsStore user;
    user.SaveSetting("Settings", "SvcTestKey", "42");
    // Read through a second store while the first is still open, so a saved value must be visible
    // without closing the store that wrote it.
    EXPECT_EQ(QtSettingsStore().GetSetting("Settings", "SvcTestKey", "0"), "42");

    MemorySettingsStore memory;
    SettingsStore* previous = SetSettingsStore(&memory);
    Settings().SaveSetting("Settings", "MainWidth", "6500");
    EXPECT_EQ(memory.GetSetting("Settings", "MainWidth", ""), "6500");
    // Must come before the end of the test: the global points at a local object that is about to
    // go.
    SetSettingsStore(previous);
}

TEST(Units, TwipsFollowTheLogicalDpi) {
    // An inch has 1440 twips, so the result equals the dpi. At 96 dpi a pixel is 1440 / 96 = 15
    // twips, which gives 7125 / 15 = 475 below.
    EXPECT_DOUBLE_EQ(TwipsToPixels(1440, 96), 96);
    EXPECT_DOUBLE_EQ(TwipsToPixels(1440, 120), 120);
    EXPECT_EQ(PixelsToTwipsRounded(1, 96), 15);
    EXPECT_EQ(TwipsToPixelsRounded(7125, 96), 475);
    EXPECT_EQ(PixelsToTwipsRounded(1024, 96), 15360);
    EXPECT_GT(LogicalDpiX(), 0);
    EXPECT_GT(LogicalDpiY(), 0);
}

TEST(Units, ColoursHaveRedInTheLowByte) {
    EXPECT_EQ(ToQColor(255), QColor(255, 0, 0));
    EXPECT_EQ(ToQColor(0xFFFF00), QColor(0, 255, 255)); // cyan
    EXPECT_EQ(ToQColor(0xFFFF), QColor(255, 255, 0));   // yellow
    // The low byte 0x56 becomes red and 0x12 blue; the top byte 0xFF is dropped, not taken as
    // alpha.
    EXPECT_EQ(ToQColor(0xFF123456), QColor(0x56, 0x34, 0x12));
    EXPECT_EQ(FromQColor(QColor(0, 255, 255)), 0xFFFF00u);
    EXPECT_EQ(FromQColor(QColor(0x56, 0x34, 0x12, 10)), 0x123456u);
    EXPECT_EQ(FromQColor(ToQColor(65280)), 65280u);
}

TEST(Clock, LabelDateComesFromTheInstalledClockInShortFormat) {
    FixedClock fixed(QDate(2024, 2, 29));
    Clock* previous = SetClock(&fixed);
    EXPECT_EQ(CurrentClock().Today(), QDate(2024, 2, 29));
    // Formatted with the default locale, so the test does not depend on the language of the
    // machine.
    EXPECT_EQ(TodayShortDate(), QLocale().toString(QDate(2024, 2, 29), QLocale::ShortFormat));
    SetClock(previous);
    EXPECT_EQ(CurrentClock().Today(), QDate::currentDate());
}

TEST(HelpService, TellsTheUserTheHelpFileIsNotAvailable) {
    ScopedMessageBoxRecorder boxes;
    Help().ShowContents(nullptr);
    Help().ShowSearch(nullptr);
    Help().ShowTopic(2010, nullptr);
    ASSERT_EQ(boxes->Count(), 3);
    for (const auto& box : boxes->Shown())
        EXPECT_EQ(box, (MessageBoxRequest{"Help file not available", "Corvandel", MsgIcon::None, MsgButtons::OK}));
}
