#pragma once
// What the pipe-to-cone and cone cyclone window tests share: a fixture of a window of either
// kind with its model, the pattern choice clicked, the panel's sketch and the plain box.
#include <QRadioButton>
#include <QTest>

#include "shapes/branches/Branches.h"
#include "shapes/branches/model/CPipeToCone.h"
#include "tests/support/ShapeWindowKit.h"

namespace testsupport {

template <typename W>
class PipeToConeWindowTest : public ShapeWindowTest<W> {
protected:
    using ShapeWindowTest<W>::ShapeWindowTest;
    using ShapeWindowTest<W>::window;
    using ShapeWindowTest<W>::boxes;
    using typename ShapeWindowTest<W>::BoxTexts;

    CPipeToCone& Model() { return static_cast<CPipeToCone&>(*window->Model); }
    static BoxTexts With(BoxTexts texts, const BoxTexts& more) {
        texts.insert(texts.end(), more.begin(), more.end());
        return texts;
    }
    QImage PanelSketch(int type = 0) const {
        return window->Picture1[size_t(type)]->template findChild<QLabel*>("picSketch")->pixmap().toImage();
    }
    // The pattern choice: 0 the cone, 1 the pipe.
    void Choose(int index) {
        QTest::mouseClick(window->template findChild<QRadioButton*>("optPatternSelect" + QString::number(index)),
                          Qt::LeftButton);
    }
    // One plain box (no icon, the application's title) saying `text`.
    ::testing::AssertionResult OnePlainBox(const QString& text) {
        if (boxes->Count() != 1) return ::testing::AssertionFailure() << boxes->Count() << " boxes";
        const auto& b = boxes->Last();
        if (b.text != text) return ::testing::AssertionFailure() << "it says " << b.text.toStdString();
        if (b.icon != platform::MsgIcon::None || b.title == QLatin1String("User Error"))
            return ::testing::AssertionFailure() << "not a plain box";
        return ::testing::AssertionSuccess();
    }
};

} // namespace testsupport
