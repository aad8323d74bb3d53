/*
 * Shows the catalogue as a scrolling grid of pictures in a modal window and gives back the key of
 * the one clicked. The constructor makes a picture for each row and stores the row's key as its
 * tool tip. ArrangePictures sets the display order and the scroll range, then PlacePictures moves
 * the pictures, as it also does on each scroll step. A click copies the key into a hidden label
 * and hides the window, after which ChooseCategory reads the label.
 */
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

CatalogueLayout ComputeCatalogueLayout(int pictures, double scaleWidthTwips, double scaleHeightTwips) {
    CatalogueLayout layout;
    // The scroll bar's width is taken off whether or not the bar is needed, so showing it never
    // changes the number of pictures a row.
    const int room = RoundTwips(scaleWidthTwips - frmCategoryMenu::ScrollBarTwips);
    // A window narrower than one picture still shows one picture a row.
    layout.perRow = std::max(1, room / frmCategoryMenu::PictureTwips);
    // The division rounds the row count up: 7 pictures at 3 a row give 6 / 3 + 1 = 3 rows, and 6
    // pictures give 5 / 3 + 1 = 2.
    layout.rowsHeight = ((pictures - 1) / layout.perRow + 1) * frmCategoryMenu::PictureTwips;
    if (layout.rowsHeight > scaleHeightTwips) {
        layout.scrollVisible = true;
        // The scroll bar counts rows, not twips. The overflow is cut to whole rows and one is
        // added, so that a partly hidden last row can be reached: an overflow of one and a half
        // pictures gives 2.
        layout.scrollMaximum =
            RoundTwips(layout.rowsHeight - scaleHeightTwips) / frmCategoryMenu::PictureTwips + 1;
    }
    return layout;
}

// ---- one picture --------------------------------------------------------------------------

CataloguePicture::CataloguePicture(int index, QWidget* parent) : QWidget(parent), index_(index) {
    renderer_ = new QSvgRenderer(ShapeCatalogue::DrawingPath(index), this);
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
        // A one-pixel outline is drawn one pixel past the rectangle's width and height, so the
        // rectangle is shrunk by one to keep the right and bottom lines inside the widget.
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
    // Qt sends the release to the widget that took the press even if the pointer has left it, so
    // the outline is cleared although no click may follow.
    pressed_ = false;
    update();
    // A click is a press and a release over the same picture.
    if (rect().contains(event->position().toPoint())) emit Clicked(index_);
}

// ---- the catalogue ------------------------------------------------------------------------

QStringList frmCategoryMenu::CategoryKeys() { return ShapeCatalogue::Keys(); }

std::vector<int16_t> frmCategoryMenu::DefaultDisplayOrder() { return ShapeCatalogue::DisplayOrder(); }

frmCategoryMenu::frmCategoryMenu(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    setWindowTitle(QStringLiteral("Category"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    // pictures_ is filled in the order of rows_, so the same index means the same kind in both.
    // AssignCategoryKeys and ArrangePictures depend on this.
    rows_ = ShapeCatalogue::Rows();
    for (const CatalogueRow& row : rows_) {
        auto* picture = new CataloguePicture(row.place.picture, this);
        connect(picture, &CataloguePicture::Clicked, this, &frmCategoryMenu::PictureClicked);
        // Opened from parameter files only.
        if (row.place.hidden == CatalogueHidden::AtLoad) picture->hide();
        pictures_.push_back(picture);
    }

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
    // Qt holds back the resize event of a window that is not yet shown, so the first arrangement
    // is asked for here.
    ArrangePictures();
}

QString frmCategoryMenu::ChooseCategory(QWidget* parent) {
    QPointer<frmCategoryMenu> menu = new frmCategoryMenu(parent);
    menu->exec();
    // "Label1" is the label's first text and comes back when the window is closed without a click,
    // so callers must take it as no choice. The QPointer turns null if the menu is destroyed while
    // it is open, for instance with its parent; deleting null is then harmless.
    const QString key = menu ? menu->lblCategory()->text() : QStringLiteral("Label1");
    delete menu;
    return key;
}

double frmCategoryMenu::ScaleWidth() const { return PixelsToTwipsX(this, width()); }
double frmCategoryMenu::ScaleHeight() const { return PixelsToTwipsY(this, height()); }

// Searches by picture number, which need not equal the index in pictures_ when the numbers have
// gaps.
CataloguePicture* frmCategoryMenu::Picture1(int index) const {
    for (CataloguePicture* picture : pictures_)
        if (picture->Index() == index) return picture;
    return nullptr;
}

void frmCategoryMenu::AssignCategoryKeys() {
    for (size_t i = 0; i < rows_.size(); ++i) pictures_[i]->setToolTip(rows_[i].key);
}

void frmCategoryMenu::ArrangePictures() {
    displayOrder_ = ShapeCatalogue::DisplayOrder(rows_);
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].place.hidden != CatalogueHidden::WhenArranged) continue;
        pictures_[i]->hide();
        pictures_[i]->setEnabled(false);
    }
    const double sw = ScaleWidth(), sh = ScaleHeight();
    const CatalogueLayout layout = ComputeCatalogueLayout(PictureCount(), sw, sh);
    {
        // Changing the range or value would emit valueChanged and run PlacePictures on a half-set
        // scroll bar. With signals blocked, the single call at the end places everything, scrolled
        // to the top.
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
    const int n = ComputeCatalogueLayout(PictureCount(), ScaleWidth(), ScaleHeight()).perRow;
    for (size_t i = 0; i < displayOrder_.size(); ++i) {
        CataloguePicture* picture = Picture1(displayOrder_[i]);
        const int position = int(i);
        // Rows are shifted up by v: with 4 a row, position 6 stands in column 2 of row 1, and at v
        // = 1 it moves to the top row. Rows scrolled past get a negative top and fall outside the
        // window.
        PlaceTwips(picture, (position % n) * PictureTwips, (position / n - v) * PictureTwips, PictureTwips,
                   PictureTwips);
    }
    vScroll_->raise();
}

void frmCategoryMenu::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The number of pictures a row may change with the size, so all are placed anew and the view
    // goes back to the first row.
    ArrangePictures();
}

void frmCategoryMenu::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        platform::Help().ShowTopic(HelpContextId, this);
        return;
    }
    // Other keys keep the dialog's usual handling; Escape closes it and leaves the label at its
    // first text.
    QDialog::keyPressEvent(event);
}

void frmCategoryMenu::PictureClicked(int index) {
    // The tool tip is the key itself, so showing any other text there would change what
    // ChooseCategory returns.
    lblCategory_->setText(Picture1(index)->toolTip());
    // Hiding ends the modal show; the caller reads the key and unloads the window.
    hide();
}
