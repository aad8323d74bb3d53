// The mesh DXF reader on a file of 200 MB (target: refused in well under a second, with the
// memory at under 64 MB) and on the largest mesh it takes, 2 x 32767 vertices at full
// precision, about 12.8 MiB. peak_MB is the process's peak resident memory after the runs.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "exchange/MeshDXF.h"

namespace {

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// A DXF file of lines written a block at a time, so that writing it takes no memory to speak of.
bool WriteLines(const QString& path, qint64 bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    f.write("  0\r\nSECTION\r\n  2\r\nENTITIES\r\n");
    QByteArray block;
    while (block.size() < 1 << 20)
        block += "  0\r\nLINE\r\n  8\r\n0\r\n 10\r\n123.456789\r\n 20\r\n-98.7654321\r\n 30\r\n0.0\r\n 11\r\n1.5\r\n 21\r\n2.5\r\n 31\r\n0.0\r\n";
    for (qint64 written = 0; written < bytes; written += block.size()) f.write(block);
    return true;
}

bool WriteLargestMesh(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const int n = 32767;
    f.write("  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nPOLYLINE\r\n  8\r\n0\r\n 66\r\n1\r\n 70\r\n16\r\n 71\r\n2\r\n 72\r\n32767\r\n");
    for (int i = 0; i < 2 * n; ++i) {
        f.write("  0\r\nVERTEX\r\n  5\r\n" + QByteArray::number(0x30 + i, 16).toUpper() +
                "\r\n330\r\n2F\r\n100\r\nAcDbEntity\r\n  8\r\n0\r\n100\r\nAcDbVertex\r\n100\r\nAcDbPolygonMeshVertex\r\n 10\r\n" +
                QByteArray::number(-1.2345678901234567e+123 + i, 'g', 17) + "\r\n 20\r\n" +
                QByteArray::number(-9.8765432109876543e-123 * (i + 1), 'g', 17) + "\r\n 30\r\n" +
                QByteArray::number(1.2345678901234567e-200 * (i + 1), 'g', 17) + "\r\n 70\r\n64\r\n");
    }
    f.write("  0\r\nSEQEND\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
    return true;
}

void BM_RefuseA200MBFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.dxf"));
    if (!WriteLines(path, 200'000'000)) {
        state.SkipWithError("the file could not be written");
        return;
    }
    for (auto _ : state) {
        const MeshDXF::Result r = MeshDXF::ReadMeshFile(path);
        if (r.outcome != MeshDXF::Outcome::TooLarge) state.SkipWithError("the file was not refused as too large");
    }
    state.counters["file_MB"] = QFile(path).size() / 1e6;
    state.counters["peak_MB"] = PeakMegabytes();
}

void BM_ReadTheLargestMesh(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("largest.dxf"));
    if (!WriteLargestMesh(path)) {
        state.SkipWithError("the file could not be written");
        return;
    }
    for (auto _ : state) {
        const MeshDXF::Result r = MeshDXF::ReadMeshFile(path);
        if (r.outcome != MeshDXF::Outcome::Read) state.SkipWithError("the mesh was not read");
    }
    state.counters["file_MB"] = QFile(path).size() / 1e6;
    state.counters["peak_MB"] = PeakMegabytes();
}

} // namespace

// The refusal first, so that its peak is not the larger read's.
BENCHMARK(BM_RefuseA200MBFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadTheLargestMesh)->Unit(benchmark::kMillisecond);
