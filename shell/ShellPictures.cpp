/*
 * Draws SVG resources into pixmaps and icons. Icon asks Picture for each of its sizes, and Picture
 * runs Init before it opens a resource, so neither needs a set-up call.
 */
#include "shell/ShellPictures.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

static void InitShellResources() { Q_INIT_RESOURCE(shell); }

namespace ShellPictures {

void Init() {
    static const bool done = (InitShellResources(), true);
    (void)done;
}

QPixmap Picture(const QString& name, int width, int height, qreal devicePixelRatio) {
    Init();
    QSvgRenderer renderer(QStringLiteral(":/shell/%1.svg").arg(name));
    if (!renderer.isValid()) return {};
    // The pixmap is sized in physical pixels while painting stays in logical ones: 32 x 32 at
    // ratio 2 allocates 64 x 64.
    QPixmap picture(QSize(width, height) * devicePixelRatio);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, width, height));
    return picture;
}

QIcon Icon(const QString& name) {
    QIcon icon;
    for (int size : {16, 24, 32, 48}) {
        QPixmap picture = Picture(name, size, size);
        if (picture.isNull()) return {};
        icon.addPixmap(picture);
    }
    return icon;
}

} // namespace ShellPictures
