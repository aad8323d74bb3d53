#pragma once
// What a device keeps of the texts it drew, for the next redraw, which writes the same
// numbers again in the same fonts: the Qt fonts and their metrics, the texts laid out per
// angle, the widths measured and, for the picture box, the glyph pictures of texts that came
// again (see platform/RasterShortcuts.h). Each device owns its cache; nothing is shared
// between devices. It has two parts, each used from one thread at a time: the measures
// (Measure), from the thread that asks for them, and the rest, from the thread the device
// draws on (the picture box's painting thread). Clear and Bytes touch both: only while the
// device draws nothing. The gathered writes run on worker threads, for the length of one call,
// reading what is kept. Clear empties it; Bytes says what its glyph pictures and layouts hold.
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QStaticText>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

#include "platform/DrawingDevice.h"
#include "platform/RasterShortcuts.h"

namespace platform {

// Where a cache keeps a text's glyph pictures, as TextCache::FindKept finds it.
struct KeptTextHint {
    void* entry = nullptr;
    quint64 generation = 0;
};

class TextCache {
public:
    TextCache();
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // How a text in a device font measures on `device`, in pixels.
    TextExtent Measure(const QString& text, const DeviceFont& font, QPaintDevice* device);
    // The same, for a device whose logical resolution the caller knows: asked for every text.
    TextExtent Measure(const QString& text, const DeviceFont& font, QPaintDevice* device, int dpi);
    // Writes a text with Qt's own drawing: the top-left of its cell at (x, y), turned
    // anticlockwise by the escapement. A text far off the device is not drawn.
    void DrawText(QPainter& painter, double x, double y, const QString& text, const TextFont& font, ColorRef color);
    // The same, pixel for pixel, for a painter on an image: a text, level or turned, that comes
    // again at the same angle, in the same font and colour and at a whole pixel, is blended
    // from the glyph pictures Qt rasterised for it the time before, where Qt itself would lay
    // it out and rasterise it anew.
    //
    // `hint` is what FindKept found for the text ahead of its turn.
    using KeptHint = KeptTextHint;
    void DrawKeptText(QPainter& painter, double x, double y, const QString& text, const TextFont& font,
                      ColorRef color, KeptHint hint = {});
    // Where DrawKeptText would find the text kept for a painter on `device`, looked up ahead of
    // its turn: it changes nothing, and holds until anything is kept anew or let go.
    KeptHint FindKept(const QPaintDevice* device, const QString& text, const TextFont& font, ColorRef color) const;

    // While set, the texts DrawKeptText would blend one by one go into `writes` in their turn,
    // to be written together with whatever else is gathered there (see
    // shortcuts::GatheredWrites), pixel for pixel alike. Before a text that Qt writes, or
    // anything kept is let go, what waits is written. Null ends it, with what waits written.
    void GatherInto(shortcuts::GatheredWrites* writes);
    // Writes what waits: before the owner has anything drawn otherwise.
    void WriteGathered();

    // Forgets everything kept.
    void Clear();
    // The memory the kept texts take: their glyph pictures and stretches exactly, their layouts
    // and measured widths by the characters they hold.
    qsizetype Bytes() const;

    // The most texts kept per font, and the most glyph pictures in bytes per font: a pattern
    // with tens of thousands of turned lengths keeps the last ones, never all.
    static constexpr qsizetype kTextLimit = 20000;
    static constexpr qsizetype kKeptBytesLimit = qsizetype(32) << 20;

private:
    struct FontEntry;
    struct MetricsEntry;
    FontEntry& Font(const TextFont& font, const QPaintDevice* device);
    bool IsLastFont(const TextFont& font, int dpi) const;
    void WriteKept(QPainter& painter, int x, int y, const shortcuts::KeptText& text, ColorRef color);
    void DrawLaidOut(QPainter& painter, FontEntry& f, double x, double y, const QString& text, const TextFont& font,
                     ColorRef color);
    const shortcuts::CoverageColours& Colours(ColorRef color);

    using FontKey = std::pair<QString, std::pair<int, int>>;
    QHash<FontKey, std::shared_ptr<FontEntry>> fonts_;
    // Texts come in runs of one font: the last one found is asked for again.
    FontKey lastFontKey_;
    std::shared_ptr<FontEntry> lastFont_;

    using MetricsKey = std::pair<QString, std::pair<qint64, int>>;
    QHash<MetricsKey, std::shared_ptr<MetricsEntry>> metrics_;
    DeviceFont lastMetricsFont_;
    int lastMetricsDpi_ = -1;
    std::shared_ptr<MetricsEntry> lastMetrics_;

    shortcuts::GatheredWrites* writes_ = nullptr;
    // Counts every change of what is kept, which a hint found before it no longer holds.
    quint64 generation_ = 1;

    // The few colours a drawing writes its texts in, at every coverage.
    std::vector<std::pair<ColorRef, std::unique_ptr<shortcuts::CoverageColours>>> colours_;
    size_t nextColour_ = 0;
};

} // namespace platform
