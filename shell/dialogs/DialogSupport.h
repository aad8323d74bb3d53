#pragma once
// Small pieces the catalogue and the settings dialogs share: the compiled-in sketches, a
// picture box that shows one of them in its top left corner, placing controls in twips and
// selecting a list's entry.
#include <QString>
#include <QWidget>

class QComboBox;
class QSvgRenderer;

namespace DialogSupport {

// Registers the settings sketches (once; safe to call again). The catalogue's pictures come
// with their families.
void InitDialogPictures();

// Resource path of a settings sketch by name.
QString SketchPath(const QString& name);

// Twips of the widget's screen to pixels, rounded.
int TwipsX(const QWidget* widget, double twips);
int TwipsY(const QWidget* widget, double twips);
double PixelsToTwipsX(const QWidget* widget, double pixels);
double PixelsToTwipsY(const QWidget* widget, double pixels);

// Places `child` at left, top with width and height in twips, inside its parent.
void PlaceTwips(QWidget* child, double left, double top, double width, double height);

// Selects the entry whose text is `text`; a value the list lacks (from a hand-edited options
// file or a foreign parameter file) is added, so that a dialog never reads back an empty
// selection.
void SelectOrAdd(QComboBox* list, const QString& text);

} // namespace DialogSupport

// A borderless picture box showing an SVG at its natural size (scaled to the screen's DPI) in
// its top left corner; controls may be placed on it.
class SketchBox : public QWidget {
    Q_OBJECT
public:
    explicit SketchBox(const QString& resource, QWidget* parent = nullptr);
    bool PictureLoaded() const;
    QSize PictureSize() const;  // pixels as drawn

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer* renderer_;
};
