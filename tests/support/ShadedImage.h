#pragma once
// A picture of every shade, so that each pixel drawn over it meets a different colour: what
// a blend or a stroke gets wrong shows somewhere.
#include <QImage>

namespace testsupport {

inline QImage Shaded(QSize size) {
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, (x * y) % 256));
    return img;
}

} // namespace testsupport
