// A cut cylinder's pattern with every annotation, and its model in an isometric view, drawn on
// the real picture box and saved as "display-pattern.png" and "display-model.png" in the
// folder named by CORVANDEL_PNG_DIR (or in the case's temporary folder) to be looked at.
#include <QDir>
#include <QImage>

#include "platform/PictureBoxDevice.h"
#include "tests/support/DisplayTestKit.h"

using namespace displaytest;

namespace {
QString PictureDir() {
    return qEnvironmentVariableIsSet("CORVANDEL_PNG_DIR") ? qEnvironmentVariable("CORVANDEL_PNG_DIR")
                                                          : QDir::currentPath();
}

// Pixels of the text colour, antialiased edges included.
int CountTextInk(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            n += c.green() > 100 && c.red() < 60 && c.blue() < 60;
        }
    return n;
}

int CountColour(const QImage& img, const QColor& c) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += img.pixelColor(x, y) == c;
    return n;
}

// A cylinder of circumference 600 and height about 250, cut at the top by an inclined plane:
// the top edge of its pattern is a wave.
std::shared_ptr<CylinderModel> CutCylinder() {
    auto model = std::make_shared<CylinderModel>();
    model->Radius = 600.0 / MathModule::TwoPi;
    model->Height = 250.0;
    model->Segments = 12;
    model->ShowRefPoint = true;
    model->EditPattern = [](CRuleSurf& s) {
        for (const auto& p : *s.List2) p->y = 230.0 + 40.0 * std::cos(MathModule::TwoPi * p->x / 600.0);
    };
    return model;
}

struct Pictures : DisplayFixture {
    platform::PictureBoxDevice box{QSize(1000, 700), 96};
    void SetUp() override {
        DisplayFixture::SetUp();
        box.SetBackColor(options->DisplayBackColor);
    }
    // Draws, fits the drawing and draws again, as a view button does.
    void DrawFitted(const std::shared_ptr<CShapeModel>& model) {
        ASSERT_TRUE(Draw(model, false, &box));
        const int before = views->Count();
        display.ZoomExtents();
        ASSERT_EQ(views->Count(), before + 1);
        ASSERT_TRUE(Draw(model, false, &box));
    }
};
} // namespace

TEST_F(Pictures, APatternWithEveryAnnotation) {
    views->Add(PatternView());
    display.CoordGridRequested = display.CoordTableRequested = display.DiagonalsRequested = true;
    display.FrameRequested = display.TrueLengthsRequested = true;
    CDimension d; // from the lower left corner to the top of fold line 4
    d.SurfaceNo1 = d.SurfaceNo2 = 1;
    d.ListNo1 = 1;
    d.PointNo1 = 1;
    d.ListNo2 = 2;
    d.PointNo2 = 4;
    dims->Add(d);
    labels->Add(CLabel{"Cut cylinder"});
    labels->Add(CLabel{"Job 42"});
    labels->Add(CLabel{"Diameter = 190.99"});
    display.LabelPoint = std::make_shared<C3DPoint>(300, -90, 0);
    auto model = CutCylinder();
    DrawFitted(model);
    // Zoom to extents fits the lines; out a little, the texts beyond the frame show too.
    DisplayProcesses::ZoomView(0.8, *views);
    ASSERT_TRUE(Draw(model, false, &box));

    const QImage& img = box.Image();
    ASSERT_TRUE(img.save(QDir(PictureDir()).filePath("display-pattern.png")));
    EXPECT_GT(CountColour(img, QColor(255, 0, 0)), 2000);   // cut lines
    EXPECT_GT(CountColour(img, QColor(0, 255, 255)), 1000); // fold lines
    EXPECT_GT(CountColour(img, QColor(255, 255, 0)), 1000); // frame, grid, diagonals, dimension
    EXPECT_GT(CountTextInk(img), 3000);
}

TEST_F(Pictures, AModelInAnIsometricView) {
    views->Add(DisplayProcesses::DefaultView());
    DisplayProcesses::SetStandardView(0, *views);
    display.FrameRequested = display.TrueLengthsRequested = true; // not drawn in a model view
    DrawFitted(CutCylinder());

    const QImage& img = box.Image();
    ASSERT_TRUE(img.save(QDir(PictureDir()).filePath("display-model.png")));
    EXPECT_GT(CountColour(img, QColor(255, 0, 0)), 2000);
    EXPECT_GT(CountColour(img, QColor(0, 255, 255)), 1000);
    EXPECT_EQ(CountTextInk(img), 0);
    EXPECT_EQ(CountColour(img, QColor(255, 255, 0)), 0);
}
