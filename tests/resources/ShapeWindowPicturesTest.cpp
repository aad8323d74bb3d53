#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <gtest/gtest.h>

// Q_INIT_RESOURCE must be expanded outside any namespace.
static void LoadShapeWindowPictures() {
  Q_INIT_RESOURCE(shapewindow);
}

namespace {

// Renders the picture on white and counts the pixels that are not white: a picture that
// parses but draws nothing (a wrong viewBox, everything clipped) would pass isValid().
int InkedPixels(QSvgRenderer& renderer, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  int inked = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) ++inked;
  return inked;
}

class ShapeWindowPictures : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { LoadShapeWindowPictures(); }
};

TEST_P(ShapeWindowPictures, LoadsAndDraws) {
  const QString path = QString::fromLatin1(GetParam());
  ASSERT_TRUE(QFile::exists(path)) << GetParam();
  QSvgRenderer renderer(path);
  ASSERT_TRUE(renderer.isValid()) << GetParam();
  EXPECT_GT(InkedPixels(renderer, 64, 64), 20) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ShapeWindowPictures,
    ::testing::Values(":/icons/next.svg", ":/icons/previous.svg", ":/icons/view0.svg",
                      ":/icons/view1.svg", ":/icons/view2.svg", ":/icons/view3.svg",
                      ":/icons/view4.svg", ":/icons/view5.svg", ":/icons/view6.svg",
                      ":/icons/view7.svg", ":/icons/view8.svg", ":/icons/pattern.svg",
                      ":/icons/redraw.svg", ":/icons/settings.svg", ":/icons/close.svg"));

INSTANTIATE_TEST_SUITE_P(
    RightCylinderPanels, ShapeWindowPictures,
    ::testing::Values(":/sketches/RightCylinder0.svg", ":/sketches/RightCylinder1.svg",
                      ":/sketches/RightCylinder2.svg", ":/sketches/RightCylinder3.svg",
                      ":/sketches/RightCylinder4.svg", ":/sketches/RightCylinder5.svg"));

// The panel sketches are drawn in twips so that the parameter boxes' positions on a panel
// are positions on the sketch; a different viewBox would put every box beside its dimension.
TEST(RightCylinderPanels, AreDrawnInTwipsOfTheWholePanel) {
  LoadShapeWindowPictures();
  for (int i = 0; i < 6; ++i) {
    QSvgRenderer renderer(QStringLiteral(":/sketches/RightCylinder%1.svg").arg(i));
    ASSERT_TRUE(renderer.isValid()) << i;
    EXPECT_EQ(renderer.viewBoxF(), QRectF(0, 0, 2750, 2750)) << i;
  }
}

// The nine view buttons stand for nine different directions; no two may look the same.
TEST(ViewButtons, AllNineDiffer) {
  LoadShapeWindowPictures();
  QList<QImage> images;
  for (int i = 0; i < 9; ++i) {
    QSvgRenderer renderer(QStringLiteral(":/icons/view%1.svg").arg(i));
    QImage image(48, 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    for (int j = 0; j < i; ++j) EXPECT_NE(image, images[j]) << "view" << i << " and view" << j;
    images.append(image);
  }
}

}  // namespace
