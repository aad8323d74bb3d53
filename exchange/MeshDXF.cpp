#include "exchange/MeshDXF.h"

#include <cstdint>
#include <optional>

#include "platform/MessageBoxService.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "shell/services/Messages.h"

namespace MeshDXF {

namespace {

// A value of a group that should be a number and is not: the read fails.
struct Broken {};

// The file as group pairs: a code line, then a value line. A code is matched only on a code
// line and a keyword only on a value line, so a coordinate of 20 is never taken for a code.
class Pairs {
public:
    explicit Pairs(const QStringList& lines) : lines_(lines) {}

    // The next pair; false at the end of the file (a code line without its value included).
    bool Next() {
        if (next_ + 1 >= lines_.size()) {
            next_ = lines_.size();
            return false;
        }
        const QString codeLine = lines_[next_].trimmed();
        value_ = lines_[next_ + 1].trimmed();
        next_ += 2;
        bool ok = false;
        code_ = codeLine.toInt(&ok);
        if (!ok) code_ = -1;
        return true;
    }
    int Code() const { return code_; }
    bool Is(int code, QLatin1String keyword) const {
        return code_ == code && value_.compare(keyword, Qt::CaseInsensitive) == 0;
    }
    int16_t Count() const {
        const std::optional<double> v = platform::Numbers::ParseFileNumber(value_);
        if (!v) throw Broken{};
        const std::optional<int16_t> n = platform::Numbers::ToInt16(*v);
        if (!n) throw Broken{};
        return *n;
    }
    double Coordinate() const {
        const std::optional<double> v = platform::Numbers::ParseFileNumber(value_);
        if (!v) throw Broken{};
        return *v;
    }

private:
    const QStringList& lines_;
    qsizetype next_ = 0;
    int code_ = -1;
    QString value_;
};

const QLatin1String kSeqend("SEQEND");

// Reads on to the pair of `code` (and `keyword`, when given). False at the end of the file;
// `passed` is set when the polyline's SEQEND comes first.
bool SeekInPolyline(Pairs& in, int code, QLatin1String keyword, bool& passed) {
    while (in.Next()) {
        if (in.Is(0, kSeqend)) {
            passed = true;
            return true;
        }
        if (in.Code() == code && (keyword.isEmpty() || in.Is(code, keyword))) return true;
    }
    return false;
}

} // namespace

Result ParseMeshDXF(const QStringList& lines) {
    Pairs in(lines);
    int16_t n = 0;
    try {
        bool entities = false;
        while (!entities && in.Next()) entities = in.Is(2, QLatin1String("ENTITIES"));
        if (!entities) return {Outcome::NoEntities, nullptr};

        for (bool accepted = false; !accepted;) {
            bool polyline = false;
            while (!polyline && in.Next()) polyline = in.Is(0, QLatin1String("POLYLINE"));
            if (!polyline) return {Outcome::NoMesh, nullptr};
            bool passed = false;
            if (!SeekInPolyline(in, 70, {}, passed)) return {Outcome::NoMesh, nullptr};
            if (passed) continue;
            const int16_t flags = in.Count();
            if (!SeekInPolyline(in, 71, {}, passed)) return {Outcome::NoMesh, nullptr};
            if (passed) continue;
            const int16_t m = in.Count();
            if (!SeekInPolyline(in, 72, {}, passed)) return {Outcome::NoMesh, nullptr};
            if (passed) continue;
            n = in.Count();
            if (!SeekInPolyline(in, 0, QLatin1String("VERTEX"), passed)) return {Outcome::NoMesh, nullptr};
            if (passed) continue;
            // A polygon mesh open in both directions and nothing else, of two rows.
            accepted = flags == 16 && m == 2 && n >= 2;
        }
    } catch (const Broken&) {
        return {Outcome::NoMesh, nullptr};
    }

    // From the first vertex on: x, y and z of each, the first n vertices the first row.
    try {
        auto row1 = NewPoints();
        auto row2 = NewPoints();
        auto seek = [&in](int code) {
            while (in.Next())
                if (in.Code() == code) return in.Coordinate();
            throw Broken{};
        };
        for (int row = 0; row < 2; ++row) {
            for (int16_t i = 0; i < n; ++i) {
                const double x = seek(10);
                const double y = seek(20);
                const double z = seek(30);
                (row == 0 ? row1 : row2)->Add(C3DPoint(x, y, z, PointFlag::KeyCorner));
            }
        }
        auto surface = std::make_shared<CRuleSurf>();
        surface->List1 = std::move(row1);
        surface->List2 = std::move(row2);
        return {Outcome::Read, std::move(surface)};
    } catch (const Broken&) {
        return {Outcome::VerticesUnreadable, nullptr};
    }
}

CRuleSurfPtr ReadMeshDXF(const QString& path) {
    auto plain = [](const QString& text) {
        platform::MessageBoxes().Show(text, {}, platform::MsgIcon::None, platform::MsgButtons::OK);
    };
    std::optional<QStringList> lines = platform::ReadTextLines(path, platform::TextEncoding::Windows1252);
    Result r;
    // A binary DXF or any other file with NUL bytes is no text to read.
    if (!lines || lines->join(QString()).contains(QChar(u'\0'))) r.outcome = Outcome::Unreadable;
    else r = ParseMeshDXF(*lines);

    switch (r.outcome) {
    case Outcome::Read: plain(Messages::MessageText(Messages::SuitableMeshLocated)); return r.surface;
    case Outcome::NoEntities:
        plain(Messages::MessageText(Messages::UnsuitableDxf) + Messages::MessageText(Messages::NoEntitiesSection));
        break;
    case Outcome::VerticesUnreadable: plain(Messages::MessageText(Messages::SuitableMeshLocated)); break;
    case Outcome::NoMesh:
    case Outcome::Unreadable: break;
    }
    plain(Messages::MessageText(Messages::NoSuitableMesh));
    return nullptr;
}

} // namespace MeshDXF
