#pragma once
// The shape window's graphic window: a persistent picture that the program draws into at
// any time (never inside a paint event) and that its widget shows.
//
// Its pixels are written on a thread of its own: the drawing calls queue what they draw, in
// runs, and the thread rasterises a run while the program works out the next. Whatever looks
// at the picture (Image, an inverting figure, the caches) first waits for what was queued.
// Only the text measures are taken on the calling thread, from their own part of the cache.
#include <QImage>
#include <QWidget>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class QPainter;

#include "platform/DrawingDevice.h"
#include "platform/SerialWorker.h"
#include "platform/TextCache.h"

namespace platform {

enum class DrawMode { CopyPen, Invert };

class PictureBoxDevice : public DrawingDevice {
public:
    explicit PictureBoxDevice(QSize size = QSize(1, 1), int dpi = 96);
    ~PictureBoxDevice() override;
    PictureBoxDevice(const PictureBoxDevice&) = delete;
    PictureBoxDevice& operator=(const PictureBoxDevice&) = delete;

    // A new picture of the size, cleared to the background colour; the scale stays.
    void Resize(QSize size);
    // The picture as drawn so far (any drawing in progress is finished first).
    const QImage& Image() const;

    // The size is kept apart from the picture, which the painting thread may be writing.
    double Width() const override { return width_; }
    double Height() const override { return height_; }
    int PixelWidth() const override { return width_; }
    int PixelHeight() const override { return height_; }
    int DpiY() const override { return dpi_; }

    void Clear() override;
    void Polyline(const std::vector<PixelPoint>& points, const Pen& pen) override;
    void Polylines(const PolylineRun& run, const Pen& pen) override;
    void TextOut(double x, double y, const QString& text, const TextFont& font) override;
    TextExtent MeasureText(const QString& text, const DeviceFont& font) const override;

    // The shortcuts past Qt's raster engine (platform/RasterShortcuts.h), on unless the
    // environment turned them off; off, every line and text is drawn by Qt itself. The
    // picture is the same either way.
    bool RasterShortcuts() const { return shortcuts_; }
    void SetRasterShortcuts(bool on);
    // What the device keeps of the texts it drew for the next redraw: its size in bytes, and
    // forgetting it (the next redraw draws as the first did).
    qsizetype CacheBytes() const;
    void ClearCaches();

    // Inverting mode: every pixel a line touches becomes its inverse, so drawing the same
    // figure twice restores the picture. It applies to polylines and the rubber figures.
    DrawMode GetDrawMode() const { return drawMode_; }
    void SetDrawMode(DrawMode m) { drawMode_ = m; }
    PenStyle DrawStyle() const { return drawStyle_; }
    void SetDrawStyle(PenStyle s) { drawStyle_ = s; }
    int DrawWidth() const { return drawWidth_; }
    void SetDrawWidth(int w) { drawWidth_ = w; }

    // Rubber figures in world units of the current scale, in ForeColor, DrawStyle and
    // DrawWidth, in the current draw mode.
    void Line(float x1, float y1, float x2, float y2);
    void Box(float x1, float y1, float x2, float y2);

    // Called after a change of the picture (the widget repaints): once until the picture is
    // next taken.
    void SetChangedCallback(std::function<void()> callback) { changed_ = std::move(callback); }

private:
    void Changed() const;
    QPainter& Painter() const;
    // Draws what waits in the order of the layers (see DrawingDevice): the drawing layer in
    // the order it came, then the turned texts angle by angle; returns once it is drawn.
    void FlushPending() const;
    // Forgets what waits, also what was queued and not yet drawn.
    void DropPending();
    void EndPainting() const;

    struct PendingText {
        double x, y;
        QString text;
        TextFont font;
        ColorRef color;
    };
    // A polyline, a run of them or a level text, drawn in its turn.
    // A line of two points, the most common, keeps them in place.
    struct PendingDrawing {
        enum class Kind { Line, Polyline, Run, Text } kind;
        PixelPoint ends[2];
        std::vector<PixelPoint> points;
        PolylineRun run;
        Pen pen;
        PendingText text;
        std::span<const PixelPoint> Points() const {
            return kind == Kind::Line ? std::span<const PixelPoint>(ends, 2) : std::span<const PixelPoint>(points);
        }
    };
    void DrawPendingText(QPainter& p, const PendingText& t, TextCache::KeptHint hint = {}) const;
    // A turned text on the painting thread, with where its glyph pictures are kept, looked up
    // while it waits for the end of the page.
    struct TurnedText {
        PendingText text;
        TextCache::KeptHint hint;
    };
    // On the painting thread: a run of the drawing layer with the turned texts that came
    // meanwhile, and the end of a page (the turned texts, then whatever the shortcuts still
    // gather).
    void DrawRun(const std::vector<PendingDrawing>& drawings, std::vector<PendingText>& turned,
                 std::uint64_t page) const;
    void DrawDrawingLayer(const std::vector<PendingDrawing>& drawings) const;
    void EndPage(std::uint64_t page) const;
    // Hands the calls so far to the painting thread.
    void QueueDrawings() const;
    void QueueIfLong() const;
    void BeginGathering() const;

    QImage image_;
    // A picture of the same resolution for measuring texts on the calling thread.
    QImage metricsImage_;
    int metricsDpi_ = 96;
    int width_ = 1, height_ = 1;
    mutable std::unique_ptr<QPainter> painter_;
    // What has been drawn but not yet put into the picture: a redraw that the next Clear
    // replaces before anyone looks costs little rasterising. The drawing layer goes to the
    // painting thread in runs of kQueuedRun calls; the turned texts wait for the end of the page.
    static constexpr size_t kQueuedRun = 256;
    mutable std::vector<PendingDrawing> pendingDrawings_;
    mutable std::vector<PendingText> pendingTexts_;
    mutable bool queued_ = false;         // runs were queued since the page was last ended
    mutable std::atomic<std::uint64_t> dropped_{0}; // runs queued before a drop are not drawn
    mutable TextCache texts_;
    mutable shortcuts::GatheredWrites writes_;
    // On the painting thread: whether the shortcuts gather, and the turned texts of the page
    // (the page being the count of drops when they came).
    mutable bool gathering_ = false;
    mutable std::vector<TurnedText> turned_;
    mutable std::uint64_t turnedPage_ = 0;
    bool shortcuts_;
    int dpi_;
    DrawMode drawMode_ = DrawMode::CopyPen;
    PenStyle drawStyle_ = PenStyle::Solid;
    int drawWidth_ = 1;
    std::function<void()> changed_;
    mutable bool changeTold_ = false;
    // Last, so that it ends first.
    mutable SerialWorker painting_;
};

// Shows a picture box and reports the mouse in world units of its current scale.
class PictureBoxWidget : public QWidget {
    Q_OBJECT
public:
    explicit PictureBoxWidget(QWidget* parent = nullptr);

    PictureBoxDevice& Device() { return device_; }
    const PictureBoxDevice& Device() const { return device_; }

signals:
    // button: 1 left, 2 right, 4 middle; shift: 1 Shift, 2 Ctrl, 4 Alt.
    void MouseDown(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);
    // The picture was given a new size (and is blank): the owner redraws.
    void Resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool ToWorld(const QPointF& pos, float& x, float& y) const;

    PictureBoxDevice device_;
};

} // namespace platform
