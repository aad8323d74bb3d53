#include "shell/dialogs/frmCategoryMenu.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QSvgRenderer>

#include <cmath>

#include "platform/HelpService.h"
#include "platform/Units.h"
#include "shell/dialogs/DialogSupport.h"
#include "shell/services/FormSettings.h"

using DialogSupport::PixelsToTwipsX;
using DialogSupport::PixelsToTwipsY;
using DialogSupport::PlaceTwips;

namespace {
// Whole twips, half to even, as the original rounded its scale values.
int RoundTwips(double twips) { return int(std::nearbyint(twips)); }
} // namespace

CatalogueLayout ComputeCatalogueLayout(double scaleWidthTwips, double scaleHeightTwips) {
    CatalogueLayout layout;
    const int room = RoundTwips(scaleWidthTwips - frmCategoryMenu::ScrollBarTwips);
    // A window narrower than one picture still shows one picture a row.
    layout.perRow = std::max(1, room / frmCategoryMenu::PictureTwips);
    layout.rowsHeight = ((frmCategoryMenu::PictureCount - 1) / layout.perRow + 1) * frmCategoryMenu::PictureTwips;
    if (layout.rowsHeight > scaleHeightTwips) {
        layout.scrollVisible = true;
        layout.scrollMaximum =
            RoundTwips(layout.rowsHeight - scaleHeightTwips) / frmCategoryMenu::PictureTwips + 1;
    }
    return layout;
}

// ---- one picture --------------------------------------------------------------------------

CataloguePicture::CataloguePicture(int index, QWidget* parent) : QWidget(parent), index_(index) {
    DialogSupport::InitDialogPictures();
    renderer_ = new QSvgRenderer(DialogSupport::CataloguePicturePath(index), this);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

bool CataloguePicture::PictureLoaded() const { return renderer_->isValid(); }

void CataloguePicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (renderer_->isValid()) {
        painter.setRenderHint(QPainter::Antialiasing);
        const double k = platform::LogicalDpiX(this) / 96.0;  // drawn for 96 dots an inch
        const QSizeF s = QSizeF(renderer_->defaultSize()) * k;
        renderer_->render(&painter, QRectF(QPointF(0, 0), s));
    }
    if (pressed_) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void CataloguePicture::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = true;
    update();
}

void CataloguePicture::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    update();
    // A click is a press and a release over the same picture.
    if (rect().contains(event->position().toPoint())) emit Clicked(index_);
}

// ---- the catalogue ------------------------------------------------------------------------

const QStringList& frmCategoryMenu::CategoryKeys() {
    static const QStringList keys = {
        QStringLiteral("Right Cone"),
        QStringLiteral("Segmented Bend"),
        QStringLiteral("Right Cylinder"),
        QStringLiteral("Branch"),
        QStringLiteral("Rectangle (Radius) to Round"),
        QStringLiteral("Pipe to Cone"),
        QStringLiteral("Rectangle to Rectangle"),
        QStringLiteral("Offset Cone"),
        QStringLiteral("Truncated Right Cone"),
        QStringLiteral("Breech"),
        QStringLiteral("Reducing Breech"),
        QStringLiteral("Offset Cylinder"),
        QStringLiteral("Pyramid"),
        QStringLiteral("Reducing Elbow"),
        QStringLiteral("Round to Round"),
        QStringLiteral("Auger"),
        QStringLiteral("Rectangle to Ellipse"),
        QStringLiteral("Prism"),
        QStringLiteral("Elbow"),
        QStringLiteral("Rectangle to Round"),
        QStringLiteral("Tapered Bend"),
        QStringLiteral("Cone to Pipe Elbow"),
        QStringLiteral("Pipe to Cone Elbow"),
        QStringLiteral("Cyclone (Cylinder)"),
        QStringLiteral("Cyclone (Cone)"),
        QStringLiteral("Rectangle to Rectangle (folded)"),
        QStringLiteral("Oval to Oval"),
        QStringLiteral("Oval Segmented Bend"),
        QStringLiteral("Oval Right Cylinder"),
        QStringLiteral("Oval Elbow"),
        QStringLiteral("Reducing Breech - Two Piece - Angle Top"),
        QStringLiteral("Reducing Breech - Two Piece - Parallel Top"),
        QStringLiteral("Imported Mesh"),
        QStringLiteral("Elliptical Hole"),
        QStringLiteral("Pipe to Bend"),
        QStringLiteral("Mitre Elbow"),
        QStringLiteral("Rectangular Tee"),
        QStringLiteral("Bends"),
    };
    return keys;
}

const std::array<int16_t, frmCategoryMenu::PictureCount>& frmCategoryMenu::DefaultDisplayOrder() {
    // Related kinds side by side; the four kinds opened only from files come last.
    static const std::array<int16_t, PictureCount> order = {
        0, 8, 7, 14, 2, 11,           // cones, round to round, cylinders
        19, 4, 16, 6, 25, 26, 28,     // transitions, oval cylinder
        12, 17,                       // pyramid, prism
        18, 29, 22, 21, 13,           // elbows
        1, 27, 20,                    // segmented bends
        3, 9, 10, 30, 31, 5,          // branch, breeches, pipe to cone
        23, 15, 32, 33, 34,           // cyclone, auger, mesh, elliptical hole, pipe to bend
        37, 24, 35, 36,               // hidden
    };
    return order;
}

frmCategoryMenu::frmCategoryMenu(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    setWindowTitle(QStringLiteral("Category"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    for (int i = 0; i < PictureCount; ++i) {
        pictures_[size_t(i)] = new CataloguePicture(i, this);
        connect(pictures_[size_t(i)], &CataloguePicture::Clicked, this, &frmCategoryMenu::PictureClicked);
    }
    // The cone cyclone inlet is opened from parameter files only.
    pictures_[24]->hide();

    lblCategory_ = new QLabel(QStringLiteral("Label1"), this);
    lblCategory_->hide();

    vScroll_ = new QScrollBar(Qt::Vertical, this);
    vScroll_->setSingleStep(1);
    vScroll_->setPageStep(1);
    connect(vScroll_, &QScrollBar::valueChanged, this, &frmCategoryMenu::PlacePictures);

    AssignCategoryKeys();
    // The outer window is 8000 x 6000 twips; its inner area is what the rows follow.
    resize(DialogSupport::TwipsX(this, 7880), DialogSupport::TwipsY(this, 5600));
    FormSettings::CentreDialog(this);
    ArrangePictures();
}

QString frmCategoryMenu::ChooseCategory(QWidget* parent) {
    QPointer<frmCategoryMenu> menu = new frmCategoryMenu(parent);
    menu->exec();
    const QString key = menu ? menu->lblCategory()->text() : QStringLiteral("Label1");
    delete menu;
    return key;
}

double frmCategoryMenu::ScaleWidth() const { return PixelsToTwipsX(this, width()); }
double frmCategoryMenu::ScaleHeight() const { return PixelsToTwipsY(this, height()); }

void frmCategoryMenu::AssignCategoryKeys() {
    const QStringList& keys = CategoryKeys();
    for (int i = 0; i < PictureCount; ++i) pictures_[size_t(i)]->setToolTip(keys[i]);
}

void frmCategoryMenu::ArrangePictures() {
    displayOrder_ = DefaultDisplayOrder();
    for (int hidden : {37, 35, 36}) {
        pictures_[size_t(hidden)]->hide();
        pictures_[size_t(hidden)]->setEnabled(false);
    }
    const double sw = ScaleWidth(), sh = ScaleHeight();
    const CatalogueLayout layout = ComputeCatalogueLayout(sw, sh);
    {
        const QSignalBlocker block(vScroll_);
        if (layout.scrollVisible) {
            PlaceTwips(vScroll_, sw - ScrollBarTwips, 0, ScrollBarTwips, sh);
            vScroll_->setRange(0, layout.scrollMaximum);
            vScroll_->setValue(0);
            vScroll_->show();
            vScroll_->raise();
        } else {
            vScroll_->setRange(0, 0);
            vScroll_->setValue(0);
            vScroll_->hide();
        }
    }
    PlacePictures(0);
}

void frmCategoryMenu::PlacePictures(int v) {
    const int n = ComputeCatalogueLayout(ScaleWidth(), ScaleHeight()).perRow;
    for (int i = 0; i < PictureCount; ++i) {
        CataloguePicture* picture = pictures_[size_t(displayOrder_[size_t(i)])];
        PlaceTwips(picture, (i % n) * PictureTwips, (i / n - v) * PictureTwips, PictureTwips, PictureTwips);
    }
    vScroll_->raise();
}

void frmCategoryMenu::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    ArrangePictures();
}

void frmCategoryMenu::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        platform::Help().ShowTopic(HelpContextId, this);
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmCategoryMenu::PictureClicked(int index) {
    lblCategory_->setText(pictures_[size_t(index)]->toolTip());
    // Hiding ends the modal show; the caller reads the key and unloads the window.
    hide();
}
