#pragma once
// Shortcuts past Qt's raster engine for what a redraw draws by the thousand: each writes
// straight into the picture the very pixels Qt would write, by replicating Qt's own rules
// (how its aliased stroke steps along a line or polyline between whole pixels, what it does
// where one segment meets the next, where it places and how it blends a glyph). They were made
// against, and are checked pixel for pixel on, Qt 6.4.2 (kReplicatedQtVersion): the tests of
// tests/platform compare every one of them with Qt's own drawing.
//
// A Qt whose raster engine draws otherwise breaks a replica, not the program: with the
// environment variable CORVANDEL_QT_OWN_DRAWING set (to anything but "0" or nothing), the
// picture box leaves every line and text to Qt itself.
#include <QImage>
#include <QPainter>
#include <QPoint>

#include <span>
#include <vector>

#include "platform/DrawingDevice.h"

namespace platform::shortcuts {

// The Qt version whose rules are replicated here.
inline constexpr char kReplicatedQtVersion[] = "6.4.2";
// The environment variable that turns the shortcuts off.
inline constexpr char kQtOwnDrawingVariable[] = "CORVANDEL_QT_OWN_DRAWING";

// False when the environment asks for Qt's own drawing; read once, at the first call.
bool EnabledByEnvironment();
// The rule EnabledByEnvironment applies to the variable's value.
bool EnabledFor(const QByteArray& value);

// The image a painter writes straight into, where putting pixels into it is all that drawing
// would do: an RGB32 image with no turn, clip, opacity or other mode on the painter. Null
// otherwise.
QImage* PlainTarget(QPainter& painter);

// Draws the polyline as Qt's own stroke would: a line of a plain pen between whole pixels of
// the picture written straight into it, anything else by Qt.
void DrawPolyline(QPainter& painter, std::span<const PixelPoint> points, const QPen& pen);
// Draws polylines of one pen, pixel for pixel as one by one.
void DrawPolylines(QPainter& painter, const PolylineRun& run, const QPen& pen);

// A text as the glyph pictures Qt rasterised for it, to be blended again wherever the same
// text comes at the same angle and colour.
struct KeptGlyph {
    QImage image;
    QPoint offset; // of the picture's top-left from the text's origin, in whole pixels
    // The picture's inked stretches, row by row: most of a turned text's box is empty.
    struct Run {
        qint16 x, y;
        quint16 length;
    };
    std::vector<Run> runs;
    // The stretches' pixels one after another: where every one is the text's colour at its
    // coverage, as Qt writes a glyph on a clear picture, the coverage alone, a quarter of the
    // memory a redraw has to read; otherwise the pixels themselves.
    std::vector<quint8> coverage;
    std::vector<quint32> ink;
};
struct KeptText {
    std::vector<KeptGlyph> glyphs; // in the order Qt blends them
    qsizetype Bytes() const;
};

// The glyphs of a text exactly as Qt lays out a static text of `font` turned by `escapement`
// and blends them, or false where that cannot be
// reproduced (characters beyond plain Latin, sizes Qt draws as outlines, ...).
bool MakeKeptText(const QFont& font, const QString& text, int escapement, ColorRef color, KeptText& out);

// The text's colour at every coverage, as Qt's blend makes it.
struct CoverageColours {
    quint32 at[256];
    explicit CoverageColours(ColorRef color);
};
// Blends a kept text over the image with its origin at (x, y), as drawImage would blend its
// pictures: where the painter draws on the image itself, the two keep their order.
// `colours` is the text's colour at every coverage, for pictures kept as coverage alone.
void BlendKeptText(QImage& target, int x, int y, const KeptText& text, const CoverageColours& colours);

// What the shortcuts would write straight into one picture, kept in the order it came to be
// written together (Write): lines between whole pixels of the picture and kept texts. The
// writes only meet in the picture, so a long stretch of them is shared out among worker threads
// by rows of the picture: each writes only its own rows, and every write there in the same
// order, so every pixel meets the same writes in the same order as one by one. The texts and
// their colours are only read, and must stay as they are until the writes are done.
class GatheredWrites {
public:
    // The image the writes go to; a new one writes what waits first.
    void Into(QImage& target);
    // False where the polyline is not one that DrawPolyline writes itself: nothing is kept then.
    bool Polyline(QPainter& painter, std::span<const PixelPoint> points, const QPen& pen);
    // The lines of a run as DrawPolylines draws them: those DrawPolyline writes itself are
    // kept; where Qt is to draw any, what waits is written first (the run's own lines may go in
    // any order), and Qt draws them.
    void Polylines(QPainter& painter, const PolylineRun& run, const QPen& pen);
    void Text(const KeptText& text, int x, int y, const CoverageColours& colours);
    // Does what waits, in its order.
    void Write();
    size_t Waiting() const { return items_.size(); }

private:
    bool Keep(const QImage& image, std::span<const PixelPoint> points, const QPen& pen);

    struct Item {
        enum class Kind : quint8 { Text, AxisLine, SlantedLine, Pixels } kind;
        bool level;                      // of an axis line; of a slanted one, stepping down the rows
        int every;                       // of a line: 1 solid, 3 dotted
        const KeptText* text;            // of a text
        const CoverageColours* colours;  // of a text
        int x, y;                        // a text's origin; a line's first pixel along and across; the
                                         // first of a polyline's pixels
        int to;                          // an axis line's end along (not drawn); a slanted one's count;
                                         // a polyline's pixels
        int step, first;                 // a slanted line's step across and first pixel set
        qint64 across;                   // a slanted line's place across at its first step
        quint32 color;
    };
    QImage* target_ = nullptr;
    std::vector<Item> items_;
    std::vector<QPoint> pixels_; // of the polylines kept, one after another
};

} // namespace platform::shortcuts
