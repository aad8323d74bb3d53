/*
 * Converts between twips and pixels at a widget's own DPI, places controls by twips and paints SVG
 * sketches. A SketchBox registers the resources before it creates its renderer, so a box can be
 * made without an earlier InitDialogPictures call.
 */
#include "shell/dialogs/DialogSupport.h"

#include <QComboBox>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

#include "platform/Units.h"

// Q_INIT_RESOURCE cannot stand inside a namespace.
static void RegisterDialogResources() { Q_INIT_RESOURCE(dialogs); }

namespace DialogSupport {

void InitDialogPictures() {
    static const bool done = (RegisterDialogResources(), true);
    (void)done;
}

QString SketchPath(const QString& name) { return QStringLiteral(":/settings/") + name + QStringLiteral(".svg"); }

int TwipsX(const QWidget* widget, double twips) {
    return platform::TwipsToPixelsRounded(twips, platform::LogicalDpiX(widget));
}
int TwipsY(const QWidget* widget, double twips) {
    return platform::TwipsToPixelsRounded(twips, platform::LogicalDpiY(widget));
}
double PixelsToTwipsX(const QWidget* widget, double pixels) {
    return platform::PixelsToTwips(pixels, platform::LogicalDpiX(widget));
}
double PixelsToTwipsY(const QWidget* widget, double pixels) {
    return platform::PixelsToTwips(pixels, platform::LogicalDpiY(widget));
}

void PlaceTwips(QWidget* child, double left, double top, double width, double height) {
    // Edges are rounded rather than sizes, so neighbours that touch in twips touch on screen.
    const int x0 = TwipsX(child, left), x1 = TwipsX(child, left + width);
    // At 96 dots an inch a pixel is 15 twips. A control at 20, 20 twips high, gets edges 1 and 3,
    // and a neighbour at 40 starts at 3; rounding the height by itself would give 1 and leave a
    // gap.
    const int y0 = TwipsY(child, top), y1 = TwipsY(child, top + height);
    child->setGeometry(x0, y0, x1 - x0, y1 - y0);
}

void SelectOrAdd(QComboBox* list, const QString& text) {
    int index = list->findText(text, Qt::MatchExactly);
    if (index < 0) {
        list->addItem(text);
        index = list->count() - 1;
    }
    list->setCurrentIndex(index);
}

} // namespace DialogSupport

SketchBox::SketchBox(const QString& resource, QWidget* parent) : QWidget(parent) {
    DialogSupport::InitDialogPictures();
    // The box is the renderer's QObject parent and so deletes it.
    renderer_ = new QSvgRenderer(resource, this);
}

bool SketchBox::PictureLoaded() const { return renderer_->isValid(); }

QSize SketchBox::PictureSize() const {
    // The pictures are drawn for 96 dots an inch.
    const double k = platform::LogicalDpiX(this) / 96.0;
    // At 144 dots an inch k is 1.5, so a 200 x 100 sketch is drawn at 300 x 150.
    const QSize s = renderer_->defaultSize();
    return QSize(int(std::lround(s.width() * k)), int(std::lround(s.height() * k)));
}

void SketchBox::paintEvent(QPaintEvent*) {
    // A sketch that did not load leaves the box blank; controls placed on it still work.
    if (!renderer_->isValid()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer_->render(&painter, QRectF(QPointF(0, 0), QSizeF(PictureSize())));
}
