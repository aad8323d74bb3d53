#include "platform/TextCache.h"

#include <cmath>
#include <cstdint>

#include "platform/QtDrawing.h"

namespace platform {

namespace {
// More fonts than this, and the cache starts afresh: zooming makes a new height at every step.
constexpr qsizetype kFontLimit = 512;
constexpr size_t kColourSlots = 4;

qsizetype StringBytes(const QString& s) { return qsizetype(sizeof(QString)) + s.size() * qsizetype(sizeof(QChar)); }
} // namespace

// Texts come by the thousand in a few fonts: the fonts and their metrics are kept per face,
// height and device resolution.
struct TextCache::FontEntry {
    QFont font;
    // Laid-out texts of this font by escapement: a redraw writes the same numbers again at
    // the same angles, and a text laid out for one angle is laid out anew for another.
    QHash<std::pair<QString, int>, QStaticText> texts;
    qsizetype textBytes = 0;
    // Texts by text, escapement and colour, as the glyph pictures Qt rasterised for them.
    struct Kept {
        int uses = 0;
        bool direct = false; // written by Qt every time: a text the shortcut cannot reproduce
        shortcuts::KeptText text;
    };
    QHash<std::pair<QString, std::pair<int, ColorRef>>, Kept> kept;
    qsizetype keptBytes = 0; // of the glyph pictures, held to kKeptBytesLimit
    qsizetype keyBytes = 0;  // of the texts they are kept by
};

struct TextCache::MetricsEntry {
    QFontMetricsF metrics;
    double height = 0.0;           // the font's line height: asked for with every text
    QHash<QString, double> widths; // the same texts are measured on every redraw
    qsizetype bytes = 0;
    // Most texts measured are the very strings the number formatting keeps and hands out
    // again: found by where their characters lie, before any hashing. A slot holds its string,
    // so that its characters cannot change or be freed and let another string come there.
    struct Recent {
        QString text;
        double width = 0.0;
    };
    std::vector<Recent> recent;
};

namespace {
constexpr size_t kRecentSlots = 1024;
size_t RecentSlot(const QString& text) {
    const auto at = reinterpret_cast<std::uintptr_t>(text.constData());
    return ((at >> 4) ^ (at >> 14) ^ static_cast<std::uintptr_t>(text.size())) % kRecentSlots;
}
} // namespace

TextCache::TextCache() = default;
TextCache::~TextCache() = default;

bool TextCache::IsLastFont(const TextFont& font, int dpi) const {
    return lastFont_ && lastFontKey_.second.first == font.height && lastFontKey_.second.second == dpi &&
           lastFontKey_.first == font.faceName;
}

TextCache::FontEntry& TextCache::Font(const TextFont& font, const QPaintDevice* device) {
    const int dpi = device ? device->logicalDpiY() : 0;
    if (IsLastFont(font, dpi)) return *lastFont_;
    const FontKey key{font.faceName, {font.height, dpi}};
    auto it = fonts_.find(key);
    if (it == fonts_.end()) {
        if (fonts_.size() > kFontLimit) {
            WriteGathered();
            fonts_.clear();
        }
        ++generation_;
        auto e = std::make_shared<FontEntry>();
        e->font = qtdrawing::ToQFont(font);
        it = fonts_.insert(key, e);
    }
    lastFontKey_ = key;
    lastFont_ = *it;
    return **it;
}

TextExtent TextCache::Measure(const QString& text, const DeviceFont& font, QPaintDevice* device) {
    return Measure(text, font, device, device ? device->logicalDpiY() : 0);
}

TextExtent TextCache::Measure(const QString& text, const DeviceFont& font, QPaintDevice* device, int dpi) {
    // The name last, as it costs the most to compare; the same face mostly comes in the same
    // characters, which need no comparing.
    const bool sameName = font.name.size() == lastMetricsFont_.name.size() &&
                          (font.name.constData() == lastMetricsFont_.name.constData() || font.name == lastMetricsFont_.name);
    if (!lastMetrics_ || dpi != lastMetricsDpi_ || font.size != lastMetricsFont_.size ||
        font.bold != lastMetricsFont_.bold || !sameName) {
        const MetricsKey key{font.name + (font.bold ? QStringLiteral("|b") : QString()),
                             {qint64(std::llround(font.size * 1000.0)), dpi}};
        auto it = metrics_.find(key);
        if (it == metrics_.end()) {
            if (metrics_.size() > kFontLimit) metrics_.clear();
            QFontMetricsF m(qtdrawing::ToQFont(font), device);
            const double height = m.height();
            it = metrics_.insert(key, std::make_shared<MetricsEntry>(MetricsEntry{std::move(m), height, {}, 0, {}}));
        }
        lastMetrics_ = *it;
        lastMetricsFont_ = font;
        lastMetricsDpi_ = dpi;
    }
    MetricsEntry& e = *lastMetrics_;
    if (text.isEmpty()) return {0.0, e.height};
    if (e.recent.empty()) {
        e.recent.resize(kRecentSlots);
        e.bytes += qsizetype(kRecentSlots * sizeof(MetricsEntry::Recent));
    }
    MetricsEntry::Recent& recent = e.recent[RecentSlot(text)];
    if (recent.text.constData() == text.constData() && recent.text.size() == text.size()) return {recent.width, e.height};
    // Looked up without detaching, which a lookup in the hash itself would ask for each time.
    const auto found = std::as_const(e.widths).constFind(text);
    double width = 0.0;
    if (found != e.widths.cend()) {
        width = *found;
    } else {
        if (e.widths.size() > kTextLimit) {
            e.widths.clear();
            e.bytes = qsizetype(e.recent.size() * sizeof(MetricsEntry::Recent));
        }
        e.bytes += StringBytes(text) + qsizetype(sizeof(double));
        width = *e.widths.insert(text, e.metrics.horizontalAdvance(text));
    }
    recent = MetricsEntry::Recent{text, width};
    return {width, e.height};
}

void TextCache::DrawLaidOut(QPainter& painter, FontEntry& f, double x, double y, const QString& text,
                            const TextFont& font, ColorRef color) {
    const std::pair<QString, int> key{text, font.escapement};
    auto it = f.texts.find(key);
    if (it == f.texts.end()) {
        if (f.texts.size() > kTextLimit) {
            f.texts.clear();
            f.textBytes = 0;
        }
        it = f.texts.insert(key, qtdrawing::LaidOut(text, f.font));
        // A laid-out text holds its characters and a glyph and a position for each.
        f.textBytes += StringBytes(text) + text.size() * qsizetype(sizeof(quint32) + 2 * sizeof(qreal));
    }
    qtdrawing::DrawLaidOut(painter, x, y, *it, f.font, font.escapement, color);
}

void TextCache::DrawText(QPainter& painter, double x, double y, const QString& text, const TextFont& font,
                         ColorRef color) {
    if (!qtdrawing::Drawable(text, x, y)) return;
    DrawLaidOut(painter, Font(font, painter.device()), x, y, text, font, color);
}

const shortcuts::CoverageColours& TextCache::Colours(ColorRef color) {
    for (const auto& [c, table] : colours_)
        if (c == color) return *table;
    auto table = std::make_unique<shortcuts::CoverageColours>(color);
    if (colours_.size() < kColourSlots) {
        colours_.emplace_back(color, std::move(table));
        return *colours_.back().second;
    }
    WriteGathered();
    auto& slot = colours_[nextColour_];
    nextColour_ = (nextColour_ + 1) % kColourSlots;
    slot = {color, std::move(table)};
    return *slot.second;
}

TextCache::KeptHint TextCache::FindKept(const QPaintDevice* device, const QString& text, const TextFont& font,
                                        ColorRef color) const {
    const int dpi = device ? device->logicalDpiY() : 0;
    const FontEntry* f = nullptr;
    if (IsLastFont(font, dpi)) {
        f = lastFont_.get();
    } else {
        const auto found = fonts_.constFind(FontKey{font.faceName, {font.height, dpi}});
        if (found == fonts_.cend()) return {};
        f = found->get();
    }
    const auto kept = f->kept.constFind(std::pair<QString, std::pair<int, ColorRef>>{text, {font.escapement, color}});
    if (kept == f->kept.cend()) return {};
    return {const_cast<FontEntry::Kept*>(&*kept), generation_};
}

void TextCache::WriteKept(QPainter& painter, int px, int py, const shortcuts::KeptText& text, ColorRef color) {
    if (QImage* target = shortcuts::PlainTarget(painter)) {
        const shortcuts::CoverageColours& colours = Colours(color);
        if (!writes_) {
            shortcuts::BlendKeptText(*target, px, py, text, colours);
            return;
        }
        writes_->Into(*target);
        writes_->Text(text, px, py, colours);
        return;
    }
    WriteGathered();
    for (const shortcuts::KeptGlyph& g : text.glyphs)
        painter.drawImage(QPoint(px + g.offset.x(), py + g.offset.y()), g.image);
}

void TextCache::DrawKeptText(QPainter& painter, double x, double y, const QString& text, const TextFont& font,
                             ColorRef color, KeptHint hint) {
    if (!qtdrawing::Drawable(text, x, y)) return;
    const bool whole = x == std::floor(x) && y == std::floor(y) && painter.transform().isIdentity();
    // Found ahead and kept as glyph pictures: nothing to look up or count.
    if (whole && hint.entry && hint.generation == generation_) {
        const auto& t = *static_cast<const FontEntry::Kept*>(hint.entry);
        if (!t.direct && t.uses >= 2) {
            WriteKept(painter, static_cast<int>(x), static_cast<int>(y), t.text, color);
            return;
        }
    }
    FontEntry& f = Font(font, painter.device());
    if (!whole) {
        WriteGathered();
        DrawLaidOut(painter, f, x, y, text, font, color);
        return;
    }
    const std::pair<QString, std::pair<int, ColorRef>> key{text, {font.escapement, color}};
    auto it = f.kept.find(key);
    if (it == f.kept.end()) {
        // A new entry may move the others, and a full cache lets them go.
        WriteGathered();
        if (f.kept.size() > kTextLimit || f.keptBytes > kKeptBytesLimit) {
            f.kept.clear();
            f.keptBytes = 0;
            f.keyBytes = 0;
        }
        it = f.kept.insert(key, FontEntry::Kept{});
        f.keyBytes += StringBytes(text);
        ++generation_;
    }
    FontEntry::Kept& t = *it;
    // A text written once may never come again: only a text that comes back is kept.
    if (!t.direct && t.uses < 2 && ++t.uses == 2) {
        if (shortcuts::MakeKeptText(f.font, text, font.escapement, color, t.text))
            f.keptBytes += t.text.Bytes();
        else
            t.direct = true;
    }
    if (t.direct || t.uses < 2) {
        WriteGathered();
        DrawLaidOut(painter, f, x, y, text, font, color);
        return;
    }
    WriteKept(painter, static_cast<int>(x), static_cast<int>(y), t.text, color);
}

void TextCache::GatherInto(shortcuts::GatheredWrites* writes) {
    WriteGathered();
    writes_ = writes;
}

void TextCache::WriteGathered() {
    if (writes_) writes_->Write();
}

void TextCache::Clear() {
    WriteGathered();
    ++generation_;
    fonts_.clear();
    lastFont_.reset();
    metrics_.clear();
    lastMetrics_.reset();
    lastMetricsDpi_ = -1;
    colours_.clear();
    nextColour_ = 0;
}

qsizetype TextCache::Bytes() const {
    qsizetype bytes = 0;
    for (const auto& f : fonts_) bytes += f->textBytes + f->keptBytes + f->keyBytes;
    for (const auto& m : metrics_) bytes += m->bytes;
    return bytes;
}

} // namespace platform
