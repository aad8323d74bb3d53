#pragma once
// A window of the family, opened offscreen with recorded message boxes and fresh global
// options, and the few steps its tests repeat.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <cmath>
#include <ostream>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "display/CLabels.h"
#include "display/CViewPoint.h"
#include "geometry/C3DPoint.h"
#include "geometry/CRuleSurf.h"
#include "platform/MessageBoxService.h"
#include "shapewindow/frmShape.h"
#include "shell/services/CPatternSettings.h"
#include "shell/services/Messages.h"
#include "shell/services/Options.h"

using BoxTexts = std::vector<std::pair<int, QString>>;

template <typename W>
class ShapeWindowTest : public ::testing::Test {
protected:
    explicit ShapeWindowTest(QString category) : category_(std::move(category)) {}

    void SetUp() override { Open(); }
    void TearDown() override {
        delete window;
        window = nullptr;
    }
    void Open() {
        window = CreateShapeWindow<W>();
        window->SetCategory(category_);
        window->resize(1100, 760);
        window->show();
        QApplication::processEvents();
    }
    void Reopen() {
        TearDown();
        Open();
    }

    void StepTo(int type) {
        for (int i = 0; i < type; ++i) window->btnPoint_Click(0);
        ASSERT_EQ(window->Dtype, type);
    }
    void Type(int box, const QString& text) { window->txtParameter.at(static_cast<size_t>(box))->setText(text); }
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
    QString LastMessage() { return boxes->Count() ? boxes->Last().text : QString(); }
    QLineEdit* Box(int k) const { return window->txtParameter.at(static_cast<size_t>(k)); }
    bool HasFocus(int k) const { return window->focusWidget() == Box(k); }
    QString Label(int i) const { return window->LabelList->Item(i)->LabelString; }

    // Pixels of the graphic window that differ from its background.
    int Ink() const {
        const QImage& img = window->pboxGraphicWindow->Device().Image();
        int ink = 0;
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2) ink += img.pixel(x, y) != img.pixel(0, 0);
        return ink;
    }
    // With CORVANDEL_SHOTS=<folder>, the whole window as a picture, to look at.
    void Shot(const QString& name) const {
        const QString dir = qEnvironmentVariable("CORVANDEL_SHOTS");
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        window->grab().save(QDir(dir).filePath(name + ".png"));
    }

    platform::ScopedMessageBoxRecorder boxes;
    ScopedGlobalOptions options;
    W* window = nullptr;

private:
    QString category_;
};

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

inline double Distance(const C3DPoint& a, const C3DPoint& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.Z - b.Z) * (a.Z - b.Z));
}
