/*
 * Keeps a picture in a QImage, draws lines and texts into it in queued runs, and shows it in a
 * widget that reports the mouse in world coordinates. Drawing calls only append to the pending
 * lists; long lists are posted to painting_ as runs, and FlushPending posts the rest, closes the
 * page and waits. Within a page, lines and ordinary texts keep their call order, while turned
 * texts are held back and drawn last, sorted by angle. The counter dropped_ numbers the pages, so
 * that runs of an abandoned page are skipped. Code that touches image_ or the painter directly
 * must flush first.
 */
#include "platform/PictureBoxDevice.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "platform/QtDrawing.h"
#include "platform/RasterShortcuts.h"

namespace platform {

namespace {
// The size is raised to at least 1 by 1, as a painter cannot open on an empty image. The
// resolution is stored in dots per metre: 96 dpi gives 96 / 0.0254 = 3779.5, rounded to 3780,
// which Qt reads back as 96.
QImage NewImage(QSize size, int dpi, ColorRef back) {
    QImage img(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    const int dpm = int(std::lround(dpi / 0.0254));
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(platform::ToQColor(back));
    return img;
}

// Invert flips the pixels already there and ignores the pen's colour, so the same figure drawn
// twice restores the picture. That needs hard edges, hence no antialiasing.
void BeginLines(QPainter& p, DrawMode mode) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setCompositionMode(mode == DrawMode::Invert ? QPainter::RasterOp_NotDestination
                                                  : QPainter::CompositionMode_SourceOver);
}
} // namespace

PictureBoxDevice::PictureBoxDevice(QSize size, int dpi)
    : shortcuts_(shortcuts::EnabledByEnvironment()), dpi_(dpi > 0 ? dpi : 96) {
    image_ = NewImage(size, dpi_, BackColor());
    // Texts are measured against this one-pixel image of the same resolution, so measuring neither
    // opens a painter on the picture nor ends the page.
    metricsImage_ = NewImage(QSize(1, 1), dpi_, BackColor());
    metricsDpi_ = metricsImage_.logicalDpiY();
    width_ = image_.width();
    height_ = image_.height();
}

PictureBoxDevice::~PictureBoxDevice() {
    // A picture that goes needs no drawing that failed.
    try {
        EndPainting();
    } catch (...) {
    }
}

// Asking for the picture closes the page: turned texts given so far are drawn now, and lines that
// come later can cover them.
const QImage& PictureBoxDevice::Image() const {
    EndPainting();
    return image_;
}

QPainter& PictureBoxDevice::Painter() const {
    // One painter for a run of drawing calls: a redraw writes thousands of lines and texts,
    // and opening a painter for each costs more than drawing them.
    if (!painter_) painter_ = std::make_unique<QPainter>(const_cast<QImage*>(&image_));
    return *painter_;
}

void PictureBoxDevice::DrawPendingText(QPainter& p, const PendingText& t, TextCache::KeptHint hint) const {
    if (shortcuts_)
        texts_.DrawKeptText(p, t.x, t.y, t.text, t.font, t.color, hint);
    else
        texts_.DrawText(p, t.x, t.y, t.text, t.font, t.color);
}

void PictureBoxDevice::BeginGathering() const {
    // What the shortcuts write themselves (lines between whole pixels, kept texts) is gathered
    // and written together, up to whatever Qt is to draw.
    if (shortcuts_ && !gathering_) texts_.GatherInto(&writes_);
    gathering_ = true;
}

void PictureBoxDevice::DrawDrawingLayer(const std::vector<PendingDrawing>& drawings) const {
    QPainter& p = Painter();
    BeginGathering();
    // Points into `drawings`, which does not change during the loop, so comparing with the
    // previous pen needs no copy.
    const Pen* lastPen = nullptr;
    QPen pen;
    bool drawingLines = false;
    for (const PendingDrawing& d : drawings) {
        if (d.kind == PendingDrawing::Kind::Text) {
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            DrawPendingText(p, d.text);
            drawingLines = false;
            continue;
        }
        // Lines of one pen follow each other (the grid's, between its texts): its Qt pen is
        // made once.
        if (!lastPen || !(*lastPen == d.pen)) pen = qtdrawing::ToQPen(d.pen);
        lastPen = &d.pen;
        if (!drawingLines) BeginLines(p, DrawMode::CopyPen);
        drawingLines = true;
        if (d.kind != PendingDrawing::Kind::Run) {
            const std::span<const PixelPoint> points = d.Points();
            if (!shortcuts_) {
                qtdrawing::DrawPolyline(p, points, pen);
            } else if (!writes_.Polyline(p, points, pen)) {
                // The line could not be gathered and is drawn at once, so what was gathered before
                // it has to reach the image first, or earlier lines would end up on top of it.
                texts_.WriteGathered();
                shortcuts::DrawPolyline(p, points, pen);
            }
        } else if (shortcuts_) {
            writes_.Polylines(p, d.run, pen);
        } else {
            for (size_t k = 0; k < d.run.Count(); ++k) qtdrawing::DrawPolyline(p, d.run.Line(k), pen);
        }
    }
}

void PictureBoxDevice::DrawRun(const std::vector<PendingDrawing>& drawings, std::vector<PendingText>& turned,
                               std::uint64_t page) const {
    // Texts left over from a dropped page are thrown away when the first run of a new page
    // arrives.
    if (page != turnedPage_) {
        turned_.clear();
        turnedPage_ = page;
    }
    if (!drawings.empty()) DrawDrawingLayer(drawings);
    for (PendingText& t : turned) {
        // The kept form is looked up before the text is moved into turned_, since the move may
        // leave `t` empty.
        const TextCache::KeptHint hint =
            shortcuts_ ? texts_.FindKept(&image_, t.text, t.font, t.color) : TextCache::KeptHint{};
        turned_.push_back(TurnedText{std::move(t), hint});
    }
    // What is gathered is written as it comes, in its order, while the program works out the
    // rest, rather than all at the end of the page.
    constexpr size_t kWriteAhead = 1024;
    if (gathering_ && writes_.Waiting() >= kWriteAhead) texts_.WriteGathered();
}

void PictureBoxDevice::EndPage(std::uint64_t page) const {
    // After a drop, no run of the new page may have come to clear the old texts, so they are
    // discarded here too.
    if (page != turnedPage_) turned_.clear();
    if (!turned_.empty()) {
        QPainter& p = Painter();
        BeginGathering();
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // Qt keeps turned glyphs for a few angles only: texts drawn angle by angle reuse them.
        std::vector<std::uint32_t> order(turned_.size());
        for (size_t k = 0; k < order.size(); ++k) order[k] = std::uint32_t(k);
        // Only indices are sorted, not the texts themselves. The sort is stable, so texts that
        // rank equal keep their call order and the later one lies on top.
        std::stable_sort(order.begin(), order.end(), [this](std::uint32_t a, std::uint32_t b) {
            return InTextLayerOrder(turned_[a].text.font, turned_[b].text.font);
        });
        for (std::uint32_t k : order) DrawPendingText(p, turned_[k].text, turned_[k].hint);
        turned_.clear();
    }
    // Gathering ends with the page even when it had no turned texts; the next page starts it again
    // with the setting of shortcuts_ at that time.
    if (gathering_) texts_.GatherInto(nullptr);
    gathering_ = false;
}

void PictureBoxDevice::QueueDrawings() const {
    if (pendingDrawings_.empty() && pendingTexts_.empty()) return;
    auto drawings = std::make_shared<const std::vector<PendingDrawing>>(std::move(pendingDrawings_));
    // Not const, unlike the drawings: DrawRun moves the texts out of it.
    auto turned = std::make_shared<std::vector<PendingText>>(std::move(pendingTexts_));
    // A moved-from vector has no promised content, so it is cleared, and its room is reserved
    // again because the buffer went with the job.
    pendingDrawings_.clear();
    pendingDrawings_.reserve(kQueuedRun);
    pendingTexts_.clear();
    pendingTexts_.reserve(kQueuedRun);
    queued_ = true;
    // The page number is taken when the job is posted and compared again when it runs. A run
    // posted on page 3 does nothing once DropPending has made it page 4. It is also handed to
    // DrawRun, which uses it to tell leftover turned texts from its own.
    painting_.Post([this, drawings, turned, page = dropped_.load()] {
        if (page == dropped_.load()) DrawRun(*drawings, *turned, page);
    });
}

void PictureBoxDevice::QueueIfLong() const {
    if (pendingDrawings_.size() + pendingTexts_.size() >= kQueuedRun) QueueDrawings();
}

// queued_ tells that runs were posted since the last flush, so the page needs closing even when
// both lists are empty. It is cleared after QueueDrawings, which may set it. After the wait the
// caller can use the painter and the image itself.
void PictureBoxDevice::FlushPending() const {
    if (pendingDrawings_.empty() && pendingTexts_.empty() && !queued_) return;
    QueueDrawings();
    queued_ = false;
    painting_.Post([this, page = dropped_.load()] { EndPage(page); });
    painting_.Wait();
}

void PictureBoxDevice::DropPending() {
    pendingDrawings_.clear();
    pendingTexts_.clear();
    ++dropped_;
}

void PictureBoxDevice::EndPainting() const {
    FlushPending();
    // The painter must be gone before image_ is replaced, as Qt does not allow an image to be
    // destroyed while it is being painted on.
    painter_.reset();
    changeTold_ = false;
}

void PictureBoxDevice::Resize(QSize size) {
    // Dropping comes first, so that runs still waiting are skipped rather than drawn into an image
    // about to be replaced. EndPainting then waits for a run already under way. Clear relies on
    // the same order.
    DropPending();
    EndPainting();
    image_ = NewImage(size, dpi_, BackColor());
    width_ = image_.width();
    height_ = image_.height();
    Changed();
}

void PictureBoxDevice::Clear() {
    DropPending();
    EndPainting();
    image_.fill(platform::ToQColor(BackColor()));
    Changed();
}

void PictureBoxDevice::Polyline(const std::vector<PixelPoint>& points, const Pen& pen) {
    if (points.size() < 2) return;
    if (drawMode_ == DrawMode::Invert) {
        // An inverting figure must meet the picture as drawn so far.
        FlushPending();
        QPainter& p = Painter();
        BeginLines(p, drawMode_);
        qtdrawing::DrawPolyline(p, points, qtdrawing::ToQPen(pen));
    } else {
        PendingDrawing& d = pendingDrawings_.emplace_back();
        d.pen = pen;
        // A single line is by its nature two points, so it is held in the entry itself and needs
        // no vector of its own.
        if (points.size() == 2) {
            d.kind = PendingDrawing::Kind::Line;
            d.ends[0] = points[0];
            d.ends[1] = points[1];
        } else {
            d.kind = PendingDrawing::Kind::Polyline;
            d.points = points;
        }
        QueueIfLong();
    }
    Changed();
}

void PictureBoxDevice::Polylines(const PolylineRun& run, const Pen& pen) {
    if (run.Empty()) return;
    if (drawMode_ == DrawMode::Invert) {
        DrawingDevice::Polylines(run, pen);
        return;
    }
    PendingDrawing& d = pendingDrawings_.emplace_back();
    d.kind = PendingDrawing::Kind::Run;
    d.run = run;
    d.pen = pen;
    QueueIfLong();
    Changed();
}

// The colour is read now, so a later change of ForeColor() does not reach texts already waiting.
// The draw mode plays no part: texts are queued and drawn normally even under Invert.
void PictureBoxDevice::TextOut(double x, double y, const QString& text, const TextFont& font) {
    if (LayerOf(font) == Layer::Text) {
        // Turned texts wait for the end of the page, so that they can be written angle by
        // angle.
        pendingTexts_.push_back(PendingText{x, y, text, font, ForeColor()});
        QueueIfLong();
    } else {
        PendingDrawing& d = pendingDrawings_.emplace_back();
        d.kind = PendingDrawing::Kind::Text;
        d.text = PendingText{x, y, text, font, ForeColor()};
        QueueIfLong();
    }
    Changed();
}

TextExtent PictureBoxDevice::MeasureText(const QString& text, const DeviceFont& font) const {
    return texts_.Measure(text, font, const_cast<QImage*>(&metricsImage_), metricsDpi_);
}

void PictureBoxDevice::SetRasterShortcuts(bool on) {
    // What waits is drawn as it would have been.
    FlushPending();
    shortcuts_ = on;
}

qsizetype PictureBoxDevice::CacheBytes() const {
    // Posted runs use the text cache, so they are waited for before it is read. Drawings still in
    // the pending lists are not flushed and have added nothing yet.
    painting_.Wait();
    return texts_.Bytes();
}

void PictureBoxDevice::ClearCaches() {
    painting_.Wait();
    texts_.Clear();
}

void PictureBoxDevice::Line(float x1, float y1, float x2, float y2) {
    const PixelMapping m = PixelMapping::FromDevice(*this);
    if (!m.IsValid()) return;
    Polyline({m.ToPixel(x1, y1), m.ToPixel(x2, y2)}, Pen{ForeColor(), drawStyle_, drawWidth_});
}

// With corners at pixels (10,20) and (50,40) the path is (10,20), (50,20), (50,40), (10,40) and
// back to (10,20).
void PictureBoxDevice::Box(float x1, float y1, float x2, float y2) {
    const PixelMapping m = PixelMapping::FromDevice(*this);
    if (!m.IsValid()) return;
    const PixelPoint a = m.ToPixel(x1, y1);
    const PixelPoint c = m.ToPixel(x2, y2);
    // One closed polyline, so that no corner pixel is inverted twice within the figure.
    Polyline({a, {c.x, a.y}, c, {a.x, c.y}, a}, Pen{ForeColor(), drawStyle_, drawWidth_});
}

void PictureBoxDevice::Changed() const {
    // One word to the widget until it next takes the picture: a redraw changes it thousands
    // of times.
    if (changeTold_) return;
    // Set before the call: if the callback takes the picture, EndPainting resets the flag, and
    // setting it afterwards would silence later changes.
    changeTold_ = true;
    if (changed_) changed_();
}

// The device starts at one pixel and gets its real size from resizeEvent. Qt is told not to erase
// the background, so paintEvent has to cover its whole rectangle. The callback only schedules a
// repaint, which lets a redraw finish before the picture is taken.
PictureBoxWidget::PictureBoxWidget(QWidget* parent) : QWidget(parent), device_(QSize(1, 1), logicalDpiY()) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    device_.SetChangedCallback([this] { update(); });
}

void PictureBoxWidget::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.drawImage(event->rect(), device_.Image(), event->rect());
}

void PictureBoxWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    device_.Resize(size());
    // Sent after the device has its new, blank image, so that a receiver can redraw at the new
    // size.
    emit Resized();
}

namespace {
// Left is 1, right 2 and middle 4, added together: left and right held give 3. ShiftOf does the
// same with Shift 1, Control 2 and Alt 4.
int ButtonOf(Qt::MouseButtons b) {
    int r = 0;
    if (b & Qt::LeftButton) r |= 1;
    if (b & Qt::RightButton) r |= 2;
    if (b & Qt::MiddleButton) r |= 4;
    return r;
}
int ShiftOf(Qt::KeyboardModifiers m) {
    int r = 0;
    if (m & Qt::ShiftModifier) r |= 1;
    if (m & Qt::ControlModifier) r |= 2;
    if (m & Qt::AltModifier) r |= 4;
    return r;
}
} // namespace

// Returns false and leaves x and y alone while the device has no valid mapping; the mouse handlers
// then emit nothing.
bool PictureBoxWidget::ToWorld(const QPointF& pos, float& x, float& y) const {
    const PixelMapping m = PixelMapping::FromDevice(device_);
    if (!m.IsValid()) return false;
    x = m.ToWorldX(pos.x());
    y = m.ToWorldY(pos.y());
    return true;
}

void PictureBoxWidget::mousePressEvent(QMouseEvent* event) {
    float x = 0, y = 0;
    if (ToWorld(event->position(), x, y)) emit MouseDown(ButtonOf(event->button()), ShiftOf(event->modifiers()), x, y);
}

// A move reports all the buttons held, 0 when there are none, whereas press and release report the
// one button that changed. On release that button is no longer among those held.
void PictureBoxWidget::mouseMoveEvent(QMouseEvent* event) {
    float x = 0, y = 0;
    if (ToWorld(event->position(), x, y)) emit MouseMove(ButtonOf(event->buttons()), ShiftOf(event->modifiers()), x, y);
}

void PictureBoxWidget::mouseReleaseEvent(QMouseEvent* event) {
    float x = 0, y = 0;
    if (ToWorld(event->position(), x, y)) emit MouseUp(ButtonOf(event->button()), ShiftOf(event->modifiers()), x, y);
}

} // namespace platform
