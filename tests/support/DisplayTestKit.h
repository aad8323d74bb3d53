#pragma once
// Small shape models for driving the display engine, and a fixture that sets the engine up as
// the window's display step does, on the recording device.
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "display/CObjectDisplay.h"
#include "display/DisplayProcesses.h"
#include "geometry/GeometryError.h"
#include "geometry/MathModule.h"
#include "platform/MessageBoxService.h"
#include "shapewindow/model/CShapeModel.h"
#include "shell/services/CPatternSettings.h"
#include "shell/services/GlobalValues.h"
#include "shell/services/Options.h"
#include "tests/support/RecordingDevice.h"

namespace displaytest {

inline C3DPointsPtr Points(const std::vector<C3DPoint>& pts) {
    auto L = NewPoints();
    for (const auto& p : pts) L->Add(p);
    return L;
}

// A flat rectangle pattern from (x0, y0) to (x0 + width, y0 + height) with `folds` + 1
// generators: List1 the bottom edge, List2 the top edge, every point a key point.
inline CRuleSurfPtr RectanglePattern(double x0, double y0, double width, double height, int folds) {
    auto s = std::make_shared<CRuleSurf>();
    s->List1 = NewPoints();
    s->List2 = NewPoints();
    for (int i = 0; i <= folds; ++i) {
        const double x = x0 + width * i / folds;
        s->List1->Add(C3DPoint(x, y0, 0.0, 1));
        s->List2->Add(C3DPoint(x, y0 + height, 0.0, 1));
    }
    return s;
}

// A round tube of `radius` from z0 to z0 + height with `segs` segments around it: List1 the
// bottom round, List2 the top round.
inline CRuleSurfPtr Tube(double radius, double z0, double height, int segs) {
    auto s = std::make_shared<CRuleSurf>();
    s->List1 = NewPoints();
    s->List2 = NewPoints();
    for (int i = 0; i <= segs; ++i) {
        const double a = MathModule::TwoPi * i / segs;
        s->List1->Add(C3DPoint(radius * std::cos(a), radius * std::sin(a), z0, 1));
        s->List2->Add(C3DPoint(radius * std::cos(a), radius * std::sin(a), z0 + height, 1));
    }
    return s;
}

// A cylinder: its model is a tube, its pattern the unrolled rectangle, circumference wide
// (lying from the origin), with a reference mark in the middle when asked.
class CylinderModel : public CShapeModel {
public:
    double Radius = 100.0 / MathModule::TwoPi; // a pattern 100 wide
    double Height = 50.0;
    int Segments = 4;
    bool ShowRefPoint = false;
    bool FailDevelop = false;
    // Changes the fresh pattern before the display takes it.
    std::function<void(CRuleSurf&)> EditPattern;
    int Develops = 0;
    int Constructs = 0;

    void ConstructSurfaces() override {
        ++Constructs;
        ModelSurface = Tube(Radius, 0.0, Height, Segments);
    }
    void DevelopSurfaces() override {
        ++Develops;
        ConstructModel();
        if (FailDevelop) geometry::Raise(geometry::ErrorKind::DivisionByZero);
        PatternSurface = RectanglePattern(0.0, 0.0, MathModule::TwoPi * Radius, Height, Segments);
        if (ShowRefPoint) {
            PatternSurface->RefPoint = std::make_shared<C3DPoint>(MathModule::TwoPi * Radius / 2.0, Height / 2.0, 0.0);
            PatternSurface->RefPointDisplay = true;
        }
        if (EditPattern) EditPattern(*PatternSurface);
    }
};

// Two pieces: a 60 x 40 rectangle from the origin with a List3 of three key points above it,
// and a 60 x 40 rectangle from (80, 0) without one. The model: two tubes one on the other.
class TwoPieceModel : public CShapeModel {
public:
    std::function<void(CRuleSurfs&)> EditModel;

    void ConstructSurfaces() override {
        ModelSurfaceList = std::make_shared<CRuleSurfs>();
        ModelSurfaceList->Add(Tube(20.0, 0.0, 40.0, 6));
        ModelSurfaceList->Add(Tube(20.0, 40.0, 40.0, 6));
        if (EditModel) EditModel(*ModelSurfaceList);
    }
    void DevelopSurfaces() override {
        ConstructModel();
        PatternSurfaceList = std::make_shared<CRuleSurfs>();
        auto first = RectanglePattern(0.0, 0.0, 60.0, 40.0, 2);
        first->List3 = Points({{0, 60, 0, 1}, {30, 60, 0, 1}, {60, 60, 0, 1}});
        PatternSurfaceList->Add(first);
        PatternSurfaceList->Add(RectanglePattern(80.0, 0.0, 60.0, 40.0, 2));
    }
};

inline CViewPoint PatternView(double panX = 0.0, double panY = 0.0, double zoom = 1.0) {
    CViewPoint v = DisplayProcesses::DefaultView();
    v.Patternview = true;
    v.PanX = panX;
    v.PanY = panY;
    v.ZoomFactor = zoom;
    return v;
}

// The engine set up as the display step does, drawing on a 1000 x 500 recording device at
// 72 dots per inch (a point is a pixel). Borders 200 x 150, so at zoom 1 the device shows
// 400 x 200 units: 2.5 pixels a unit.
struct DisplayFixture : ::testing::Test {
    ScopedGlobalOptions options;
    platform::ScopedMessageBoxRecorder boxes;
    testsupport::RecordingDevice device{1000, 500, 72};
    std::shared_ptr<CPatternSettings> settings = std::make_shared<CPatternSettings>();
    CViewListPtr views = std::make_shared<CViewList>();
    CDimensionsPtr dims = std::make_shared<CDimensions>();
    CLabelsPtr labels = std::make_shared<CLabels>();
    CObjectDisplay display;
    int16_t decimals = 1;
    QStringList statusTexts;
    CPatternSettings::Hooks savedHooks;

    void SetUp() override {
        ProductWord = GlobalValues::ProductWordValue();
        savedHooks = CPatternSettings::hooks();
        CPatternSettings::hooks().showStatus = [this](const QString& s) { statusTexts << s; };
        settings->BorderX = 200;
        settings->BorderY = 150;
        display.RotationPoint = std::make_shared<C3DPoint>();
        display.MovePoint1 = std::make_shared<C3DPoint>();
        display.MovePoint2 = std::make_shared<C3DPoint>();
    }
    void TearDown() override { CPatternSettings::hooks() = savedHooks; }

    bool Draw(const std::shared_ptr<CShapeModel>& model, bool multiple = false,
              platform::DrawingDevice* on = nullptr) {
        display.TextSize = 6.0f;
        display.Decimals = decimals;
        display.Multiple = multiple;
        display.DisplayDevice = on ? on : &device;
        display.PatternSettings = settings;
        display.NewObject = model;
        display.DimensionList = dims;
        display.LabelList = labels;
        display.ViewList = views;
        return display.DisplayObject();
    }

    // Texts drawn, in order.
    QStringList TextStrings() const {
        QStringList r;
        for (const auto& t : device.Texts()) r << t.text;
        return r;
    }
    // A world point of the current scale in pixels.
    platform::PixelPoint Pixel(double x, double y) const {
        return platform::PixelMapping::FromDevice(device).ToPixel(float(x), float(y));
    }
};

} // namespace displaytest
