#pragma once
// The shape-window tests of every family: a window of one kind opened offscreen under
// start-up's globals with recorded message boxes, its model as its own class, the steps its
// tests repeat, the checks of a refused build and of a plain box, and a variant of the shared
// table entered into a window.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <typeinfo>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "display/CLabels.h"
#include "display/CObjectDisplay.h"
#include "display/CViewPoint.h"
#include "geometry/C3DPoint.h"
#include "geometry/CRuleSurf.h"
#include "platform/AppIdentity.h"
#include "platform/MessageBoxService.h"
#include "shapewindow/frmShape.h"
#include "shell/services/CPatternSettings.h"
#include "shell/services/Messages.h"
#include "tests/support/Environment.h"
#include "tests/support/Measure.h"
#include "tests/support/RecordedDrawing.h"
#include "tests/support/ShapeVariants.h"
#include "tests/support/Shots.h"

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace testsupport {

using BoxTexts = std::vector<std::pair<int, QString>>;

// Pixels of the graphic window's picture that differ from its background.
inline int Ink(const frmShape& window) {
    const QImage& img = window.pboxGraphicWindow->Device().Image();
    int ink = 0;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2) ink += img.pixel(x, y) != img.pixel(0, 0);
    return ink;
}

// A build refused as the user sees it, on a window that had built nothing: one "User Error" box
// saying `message`, the focus on parameter box `focus`, no model, no view and a blank picture.
inline ::testing::AssertionResult Refused(const frmShape& window, const platform::RecordingMessageBoxService& boxes,
                                          const QString& message, int focus) {
    if (boxes.Count() != 1) {
        auto failure = ::testing::AssertionFailure() << boxes.Count() << " message boxes";
        for (const auto& shown : boxes.Shown()) failure << ", \"" << shown.text.toStdString() << '"';
        return failure << " instead of \"" << message.toStdString() << '"';
    }
    std::ostringstream wrong;
    const platform::MessageBoxRequest& shown = boxes.Last();
    if (shown.title != QLatin1String("User Error"))
        wrong << " the box is titled \"" << shown.title.toStdString() << "\";";
    if (shown.text != message)
        wrong << " it says \"" << shown.text.toStdString() << "\" instead of \"" << message.toStdString() << "\";";
    const auto& all = window.txtParameter;
    const auto at = std::find(all.begin(), all.end(), window.focusWidget());
    if (focus < 0 || focus >= int(all.size()) || window.focusWidget() != all[size_t(focus)]) {
        wrong << " the focus is on ";
        if (at == all.end()) wrong << "no parameter box";
        else wrong << "box " << (at - all.begin());
        wrong << ", not box " << focus << ';';
    }
    if (window.ModelReady) wrong << " a model was built;";
    if (window.ViewList->Count() != 0) wrong << ' ' << window.ViewList->Count() << " views were kept;";
    if (Ink(window) != 0) wrong << " the picture was drawn on;";
    if (wrong.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << message.toStdString() << "\":" << wrong.str();
}

// Steps the window to the variant's type, types its boxes and clicks its option buttons (found
// by their object names, group and index). Fails fatally where the window has no such type,
// box or button.
inline void EnterVariant(frmShape& window, const ShapeVariant& v) {
    // Windows open on different types: step there.
    for (int i = 0; i < 2 * window.TypeCount() && window.Dtype != v.variant; ++i)
        window.btnPoint_Click(window.Dtype < v.variant ? 0 : 1);
    ASSERT_EQ(window.Dtype, v.variant) << v.key;
    for (const auto& [box, text] : v.boxes) {
        ASSERT_LT(size_t(box), window.txtParameter.size()) << v.key << " has no box " << box;
        window.txtParameter[size_t(box)]->setText(QString::fromLatin1(text));
    }
    for (const OptionClick& o : v.options) {
        const QString group = QString::fromLatin1(o.group);
        auto* button = window.findChild<QAbstractButton*>(group + QString::number(o.index));
        ASSERT_NE(button, nullptr) << v.key << " has no option button " << o.group << o.index;
        button->click();
        ASSERT_EQ(window.OptionButtonValue(group, o.index), std::optional<bool>(true)) << o.group << o.index;
    }
}

// A new window of class W under its design's category, sized and shown offscreen, as File New
// opens it.
template <typename W>
W* OpenShapeWindow(int width = 1100, int height = 760) {
    W* window = CreateShapeWindow<W>();
    window->SetCategory(window->KindDesign().category);
    window->resize(width, height);
    window->show();
    QApplication::processEvents();
    return window;
}

// The window's model as its kind's model class M; a window of another kind fails the test with
// std::bad_cast instead of reading a model it does not have.
template <typename M>
M& ModelOf(const frmShape& window) {
    return dynamic_cast<M&>(*window.Model);
}

// One plain box (no icon, the application's title) saying `text`, after the last press.
inline ::testing::AssertionResult OnePlainBox(const platform::RecordingMessageBoxService& boxes, const QString& text) {
    if (boxes.Count() != 1) return ::testing::AssertionFailure() << boxes.Count() << " boxes";
    const auto& shown = boxes.Last();
    if (shown.text != text) return ::testing::AssertionFailure() << "it says \"" << shown.text.toStdString() << '"';
    if (shown.icon != platform::MsgIcon::None || shown.title != platform::ApplicationTitle())
        return ::testing::AssertionFailure() << "not a plain box: titled \"" << shown.title.toStdString() << '"';
    return ::testing::AssertionSuccess();
}

// The variant entered, `beforePattern` run (comments, annotations) and its view pressed (the
// pattern, or the model view of a kind with no pattern).
inline void BuildVariant(frmShape& window, const ShapeVariant& v,
                         const std::function<void(frmShape&)>& beforePattern = {}) {
    EnterVariant(window, v);
    if (::testing::Test::HasFatalFailure()) return;
    if (beforePattern) beforePattern(window);
    window.btnView_Click(v.view);
}

// The steps on a window that every window fixture takes: typing into a box and reading the
// label lines. The fixture keeps its window of class W here, and opens and deletes it itself.
template <typename W>
class WindowSteps {
protected:
    // Box `box` holds `text`, as when the user has typed it; a box the window lacks throws,
    // failing the test.
    void Type(int box, const QString& text) { window->txtParameter.at(static_cast<size_t>(box))->setText(text); }
    // Label line i, counted from 1.
    QString Label(int i) const { return window->LabelList->Item(i)->LabelString; }
    // Every label line, in order.
    QStringList Labels() const {
        QStringList lines;
        for (int i = 1; i <= window->LabelList->Count(); ++i) lines << Label(i);
        return lines;
    }

    W* window = nullptr;
};

// A fixture of one window of class W, opened under its design's category for every case.
template <typename W>
class ShapeWindowTest : public ::testing::Test, public WindowSteps<W> {
protected:
    using BoxTexts = testsupport::BoxTexts;
    using WindowSteps<W>::window;
    using WindowSteps<W>::Type;

    void SetUp() override { Open(); }
    void TearDown() override {
        delete window;
        window = nullptr;
    }
    void Open() {
        window = OpenShapeWindow<W>();
    }
    void Reopen() {
        TearDown();
        Open();
    }

    void StepTo(int type) {
        for (int i = 0; i < type; ++i) window->btnPoint_Click(0);
        ASSERT_EQ(window->Dtype, type);
    }
    void Fill(const BoxTexts& texts) {
        for (const auto& [box, text] : texts) Type(box, text);
    }
    void PressPattern() {
        boxes->Clear();
        QTest::mouseClick(window->btnView[9], Qt::LeftButton);
    }
    // A fresh window of the given type, filled in, with the pattern button pressed.
    void Build(int type, const BoxTexts& texts) {
        Reopen();
        StepTo(type);
        Fill(texts);
        PressPattern();
    }
    // The same on a material of `thickness`, measured on line `side` (inside, outside, mean).
    void BuildOn(double thickness, int16_t side, int type, const BoxTexts& texts) {
        Reopen();
        window->PatternSettings->Thickness = thickness;
        window->PatternSettings->InOutMean = side;
        StepTo(type);
        Fill(texts);
        PressPattern();
    }
    static QString Msg(int n) { return Messages::MessageText(static_cast<int16_t>(n)); }
    QString LastMessage() { return boxes->Count() ? boxes->Last().text : QString(); }
    // The last press showed one plain box saying `text`, or message n.
    ::testing::AssertionResult OnePlainBox(const QString& text) { return testsupport::OnePlainBox(*boxes, text); }
    ::testing::AssertionResult OnePlainBox(int n) { return OnePlainBox(Msg(n)); }
    template <typename M>
    M& ModelOf() const {
        return testsupport::ModelOf<M>(*window);
    }
    // Entries followed by more.
    static BoxTexts With(BoxTexts texts, const BoxTexts& more) {
        texts.insert(texts.end(), more.begin(), more.end());
        return texts;
    }
    // The surfaces the display draws, -1 before it has any.
    int Drawn() const { return window->Display->Surfaces ? window->Display->Surfaces->Count() : -1; }
    // Type `type` shows its overflow panel in place of its sketch.
    bool MoreShown(int type) const {
        return window->pboxMore.at(size_t(type))->isVisible() && !window->Picture1.at(size_t(type))->isVisible();
    }
    QLineEdit* Box(int k) const { return window->txtParameter.at(static_cast<size_t>(k)); }
    bool HasFocus(int k) const { return window->focusWidget() == Box(k); }
    int Ink() const { return testsupport::Ink(*window); }
    // The view's lines as the display engine draws them: see testsupport::DrawsItsSurfaces.
    ::testing::AssertionResult DrawsItsSurfaces() { return testsupport::DrawsItsSurfaces(*window); }
    // The last press refused the build with `message` on box `focus`: see testsupport::Refused.
    ::testing::AssertionResult Refused(const QString& message, int focus) {
        return testsupport::Refused(*window, *boxes, message, focus);
    }
    void Shot(const QString& name) const { SaveShot(window, name); }

    static double Distance(const C3DPoint& a, const C3DPoint& b) { return testsupport::Distance(a, b); }

    Environment env;
    platform::ScopedMessageBoxRecorder& boxes = env.boxes;
};

} // namespace testsupport
