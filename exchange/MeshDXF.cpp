#include "exchange/MeshDXF.h"

#include <new>

#include "platform/MessageBoxService.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "shell/services/Messages.h"

namespace MeshDXF {

namespace {

// A value of a group that should be a number and is not: the read fails.
struct Broken {};

// The file as group pairs: a code line, then a value line, read as they are needed. A code is
// matched only on a code line and a keyword only on a value line, so a coordinate of 20 is
// never taken for a code.
class Pairs {
public:
    explicit Pairs(platform::TextLineReader& in) : in_(in) {}

    // The next pair; false at the end of the file (a code line without its value included),
    // when the file cannot be read on, and at a NUL byte.
    bool Next() {
        QString codeLine;
        if (!Line(codeLine) || !Line(value_)) return false;
        value_ = value_.trimmed();
        bool ok = false;
        code_ = codeLine.trimmed().toInt(&ok);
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
    // A NUL byte ended the reading: a binary DXF, or no text at all.
    bool Binary() const { return binary_; }

private:
    bool Line(QString& text) {
        if (binary_ || !in_.Next(bytes_)) return false;
        if (bytes_.contains('\0')) {
            binary_ = true;
            return false;
        }
        // Most lines are plain ASCII, which Latin-1 decodes alike and faster.
        bool ascii = true;
        for (const char c : bytes_) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
        text = ascii ? QString::fromLatin1(bytes_) : platform::DecodeWindows1252(bytes_);
        return true;
    }

    platform::TextLineReader& in_;
    QByteArray bytes_;
    int code_ = -1;
    QString value_;
    bool binary_ = false;
};

Result Only(Outcome outcome) {
    Result r;
    r.outcome = outcome;
    return r;
}

const QLatin1String kSeqend("SEQEND");
const QLatin1String kVertex("VERTEX");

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

// The first suitable polyline's header, up to its first VERTEX; its row length, or the outcome
// that ends the read.
Outcome FindMesh(Pairs& in, int16_t& n) {
    try {
        bool entities = false;
        while (!entities && in.Next()) entities = in.Is(2, QLatin1String("ENTITIES"));
        if (!entities) return Outcome::NoEntities;

        for (bool accepted = false; !accepted;) {
            bool polyline = false;
            while (!polyline && in.Next()) polyline = in.Is(0, QLatin1String("POLYLINE"));
            if (!polyline) return Outcome::NoMesh;
            bool passed = false;
            if (!SeekInPolyline(in, 70, {}, passed)) return Outcome::NoMesh;
            if (passed) continue;
            const int16_t flags = in.Count();
            if (!SeekInPolyline(in, 71, {}, passed)) return Outcome::NoMesh;
            if (passed) continue;
            const int16_t m = in.Count();
            if (!SeekInPolyline(in, 72, {}, passed)) return Outcome::NoMesh;
            if (passed) continue;
            n = in.Count();
            if (!SeekInPolyline(in, 0, kVertex, passed)) return Outcome::NoMesh;
            if (passed) continue;
            // A polygon mesh open in both directions and nothing else, of two rows.
            accepted = flags == 16 && m == 2 && n >= 2;
        }
    } catch (const Broken&) {
        return Outcome::NoMesh;
    }
    return Outcome::Read;
}

// From the mesh's first VERTEX on, its 2 x n vertices, each from the groups of its own VERTEX
// entity: a mesh whose vertices end early never takes coordinates from what follows them.
Result ReadVertices(Pairs& in, int16_t n) {
    Result r;
    const int needed = 2 * n;
    try {
        auto row1 = NewPoints();
        auto row2 = NewPoints();
        row1->Reserve(n);
        row2->Reserve(n);
        for (int found = 0; found < needed;) {
            std::optional<double> x, y, z;
            bool more = false;
            while ((more = in.Next()) && in.Code() != 0) {
                if (in.Code() == 10 && !x) x = in.Coordinate();
                else if (in.Code() == 20 && !y) y = in.Coordinate();
                else if (in.Code() == 30 && !z) z = in.Coordinate();
            }
            // The file ends inside the vertex, or the vertex lacks a coordinate.
            if (!x || !y || !z) return Only(Outcome::VerticesUnreadable);
            (found < n ? row1 : row2)->Add(C3DPoint(*x, *y, *z, PointFlag::KeyCorner));
            if (++found == needed) break;
            if (!more) return Only(Outcome::VerticesUnreadable);
            if (!in.Is(0, kVertex)) {
                r.outcome = Outcome::TooFewVertices;
                r.verticesFound = found;
                r.verticesNeeded = needed;
                return r;
            }
        }
        auto surface = std::make_shared<CRuleSurf>();
        surface->List1 = std::move(row1);
        surface->List2 = std::move(row2);
        r.outcome = Outcome::Read;
        r.surface = std::move(surface);
        return r;
    } catch (const Broken&) {
        return Only(Outcome::VerticesUnreadable);
    }
}

void Plain(const QString& text) {
    platform::MessageBoxes().Show(text, {}, platform::MsgIcon::None, platform::MsgButtons::OK);
}

} // namespace

Result ReadMeshFile(const QString& path) {
    platform::TextLineReader file(path, kMaxFileSize);
    Pairs in(file);
    int16_t n = 0;
    Result r;
    r.outcome = FindMesh(in, n);
    if (r.outcome == Outcome::Read) r = ReadVertices(in, n);
    // What the file itself refused decides, whatever the pairs read so far said.
    switch (file.Why()) {
    case platform::TextLineReader::Failure::None: break;
    case platform::TextLineReader::Failure::TooLarge: return Only(Outcome::TooLarge);
    default:
        r = Only(Outcome::Unreadable);
        r.error = file.Error();
        return r;
    }
    if (in.Binary()) return Only(Outcome::NoText);
    return r;
}

CRuleSurfPtr ReadMeshDXF(const QString& path, const MeshCheck& check) {
    try {
        const Result r = ReadMeshFile(path);
        switch (r.outcome) {
        case Outcome::Read:
            if (check) {
                if (const std::optional<QString> why = check(*r.surface)) {
                    Plain(*why);
                    break;
                }
            }
            Plain(Messages::MessageText(Messages::SuitableMeshLocated));
            return r.surface;
        case Outcome::NoEntities: Plain(Messages::MessageText(Messages::UnsuitableDxf) + Messages::MessageText(Messages::NoEntitiesSection)); break;
        case Outcome::VerticesUnreadable: Plain(Messages::MessageText(Messages::SuitableMeshLocated)); break;
        case Outcome::TooFewVertices:
            Plain(QStringLiteral("The polygon mesh has %1 vertices, fewer than the %2 of its 2 \u00d7 %3.")
                      .arg(r.verticesFound)
                      .arg(r.verticesNeeded)
                      .arg(r.verticesNeeded / 2));
            break;
        case Outcome::TooLarge:
            Plain(QStringLiteral("The file is too large to hold a mesh: it is larger than 16 MiB, and the largest "
                                 "mesh the program reads takes less. Nothing was read."));
            return nullptr;
        case Outcome::Unreadable: Plain(QStringLiteral("The file cannot be read: %1.").arg(r.error)); return nullptr;
        case Outcome::NoMesh:
        case Outcome::NoText: break;
        }
        Plain(Messages::MessageText(Messages::NoSuitableMesh));
    } catch (const std::bad_alloc&) {
        Plain(QStringLiteral("There is not enough memory to read this mesh. Nothing was read."));
    }
    return nullptr;
}

} // namespace MeshDXF
