#pragma once
// The shape window's graphic window: a persistent picture that the program draws into at
// any time (never inside a paint event) and that its widget shows.
#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QPainter;

#include "platform/DrawingDevice.h"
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

    double Width() const override { return image_.width(); }
    double Height() const override { return image_.height(); }
    int PixelWidth() const override { return image_.width(); }
    int PixelHeight() const override { return image_.height(); }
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
    qsizetype CacheBytes() const { return texts_.Bytes(); }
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
    // the order it came, then the turned texts angle by angle.
    void FlushPending() const;
    void DropPending();
    void EndPainting() const;

    struct PendingText {
        double x, y;
        QString text;
        TextFont font;
        ColorRef color;
    };
    // A polyline, a run of them or a level text, drawn in its turn.
    struct PendingDrawing {
        enum class Kind { Polyline, Run, Text } kind;
        std::vector<PixelPoint> points;
        PolylineRun run;
        Pen pen;
        PendingText text;
    };
    void DrawPendingText(QPainter& p, const PendingText& t) const;

    QImage image_;
    mutable std::unique_ptr<QPainter> painter_;
    // What has been drawn but not yet put into the picture: a redraw that the next Clear
    // replaces before anyone looks costs no rasterising.
    mutable std::vector<PendingDrawing> pendingDrawings_;
    mutable std::vector<PendingText> pendingTexts_;
    mutable TextCache texts_;
    mutable shortcuts::GatheredWrites writes_;
    bool shortcuts_;
    int dpi_;
    DrawMode drawMode_ = DrawMode::CopyPen;
    PenStyle drawStyle_ = PenStyle::Solid;
    int drawWidth_ = 1;
    std::function<void()> changed_;
    mutable bool changeTold_ = false;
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
