#pragma once
// The transition windows' tests: a window of one kind with its transition model, its option
// buttons chosen by group and index, the check of one plain message box and a table of
// refused entries.
#include <QString>

#include <functional>
#include <vector>

#include "platform/AppIdentity.h"
#include "platform/MessageBoxService.h"
#include "shapes/transitions/model/CTransition.h"
#include "shell/services/CPatternSettings.h"
#include "shell/services/Messages.h"
#include "tests/support/ShapeWindowKit.h"

namespace transitiontest {

using testsupport::BoxTexts;

inline QString Message(int n) { return Messages::MessageText(static_cast<int16_t>(n)); }

// One refused entry: the type, the boxes changed from that type's valid entries, the material
// (thickness and side), and the message and box the refusal names.
struct Refusal {
    int type;
    BoxTexts changes;
    int focus;
    QString message;
    double thickness = 0;
    int16_t side = 0;
};

template <typename W>
class TransitionWindowTest : public testsupport::ShapeWindowTest<W> {
protected:
    explicit TransitionWindowTest(QString category) : testsupport::ShapeWindowTest<W>(std::move(category)) {}

    CTransition& Model() { return static_cast<CTransition&>(*this->window->Model); }
    CPatternSettings& Settings() { return *this->window->PatternSettings; }
    void Choose(const char* group, int index, bool value = true) {
        ASSERT_TRUE(this->window->SetOptionButtonValue(group, index, value)) << group << index;
    }
    // A fresh window on `type`, its material set, `entries` and then `changes` typed, and the
    // pattern pressed.
    void BuildWith(int type, const BoxTexts& entries, const BoxTexts& changes = {}, double thickness = 0,
                   int16_t side = 0) {
        this->Reopen();
        Settings().Thickness = thickness;
        Settings().InOutMean = side;
        this->StepTo(type);
        this->Fill(entries);
        this->Fill(changes);
        this->PressPattern();
    }
    // Each case refused on its box, the types' valid entries under it.
    void ExpectRefusals(const std::vector<BoxTexts>& entries, const std::vector<Refusal>& cases) {
        for (const Refusal& c : cases) {
            BuildWith(c.type, entries.at(size_t(c.type)), c.changes, c.thickness, c.side);
            EXPECT_TRUE(this->Refused(c.message, c.focus))
                << "type " << c.type + 1 << " box " << c.focus << ", T " << c.thickness << " side " << c.side;
        }
    }
    // The last press showed one plain box saying message n.
    ::testing::AssertionResult OnePlainBox(int n) {
        auto& boxes = this->boxes;
        if (boxes->Count() != 1) return ::testing::AssertionFailure() << boxes->Count() << " boxes";
        const auto& shown = boxes->Last();
        if (shown.text != Message(n) || shown.icon != platform::MsgIcon::None ||
            shown.title != platform::ApplicationTitle())
            return ::testing::AssertionFailure() << '"' << shown.text.toStdString() << "\" under \""
                                                 << shown.title.toStdString() << '"';
        return ::testing::AssertionSuccess();
    }
};

} // namespace transitiontest
