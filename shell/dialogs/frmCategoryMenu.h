#pragma once
// The shape catalogue: one picture per shape kind, in rows that follow the window's width,
// scrolled by whole rows. A click on a picture hands back the kind's category key through
// lblCategory and hides the window, which ends its modal show. The pictures, their keys,
// their order and the hidden ones are the rows of the catalogue's table (ShapeCatalogue.h).
#include <QDialog>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

#include "shell/dialogs/ShapeCatalogue.h"

class QLabel;
class QScrollBar;
class QSvgRenderer;

// The rows of a catalogue of `pictures` pictures for an inner area in twips.
struct CatalogueLayout {
    int perRow = 1;          // pictures per row, at least one
    int rowsHeight = 0;      // twips of all rows, hidden pictures included
    bool scrollVisible = false;
    int scrollMaximum = 0;
};
CatalogueLayout ComputeCatalogueLayout(int pictures, double scaleWidthTwips, double scaleHeightTwips);

// One picture box of the catalogue: its kind's picture in the top left corner, a single-line
// border while the mouse button is down on it, and a click when the button comes up over it.
class CataloguePicture : public QWidget {
    Q_OBJECT
public:
    CataloguePicture(int index, QWidget* parent);
    int Index() const { return index_; }
    bool Pressed() const { return pressed_; }
    bool PictureLoaded() const;

signals:
    void Clicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int index_;
    bool pressed_ = false;
    QSvgRenderer* renderer_;
};

class frmCategoryMenu : public QDialog {
    Q_OBJECT
public:
    static constexpr int PictureTwips = 1000;
    static constexpr int ScrollBarTwips = 250;
    static constexpr int HelpContextId = 2050;

    // The category keys by picture index, as the catalogue's table holds them now.
    static QStringList CategoryKeys();
    // Position -> picture index.
    static std::vector<int16_t> DefaultDisplayOrder();

    explicit frmCategoryMenu(QWidget* parent = nullptr);

    // Shows a fresh catalogue modally and returns lblCategory's text: the chosen key, or
    // "Label1" when the window was closed without a choice.
    static QString ChooseCategory(QWidget* parent = nullptr);

    int PictureCount() const { return int(pictures_.size()); }
    // The picture box of a picture index, or null.
    CataloguePicture* Picture1(int index) const;
    QLabel* lblCategory() const { return lblCategory_; }
    QScrollBar* VScroll1() const { return vScroll_; }
    const std::vector<int16_t>& DisplayOrder() const { return displayOrder_; }

    // The inner area in twips.
    double ScaleWidth() const;
    double ScaleHeight() const;

    void AssignCategoryKeys();
    void ArrangePictures();
    // Places the pictures for the scroll value v (row v at the top).
    void PlacePictures(int v);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PictureClicked(int index);

    std::vector<CatalogueRow> rows_;           // the table as it stood at load, by picture index
    std::vector<CataloguePicture*> pictures_;  // the picture of each row
    std::vector<int16_t> displayOrder_;
    QLabel* lblCategory_;
    QScrollBar* vScroll_;
};
