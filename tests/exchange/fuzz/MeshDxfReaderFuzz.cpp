// The mesh DXF reader on arbitrary bytes, with the imported-mesh window's check: it may find no
// mesh, never crash, and what it reads can be developed.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

#include "display/DrawingScale.h"
#include "exchange/MeshDXF.h"
#include "platform/MessageBoxService.h"
#include "shapes/misc/Misc.h"
#include "shapes/misc/model/CImportMesh.h"
#include "shell/services/Options.h"

namespace {

struct Setup {
    Setup() { path = dir.filePath(QStringLiteral("fuzz.dxf")); }
    ScopedGlobalOptions options;
    platform::ScopedMessageBoxRecorder boxes;
    QTemporaryDir dir;
    QString path;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int argc = 1;
    static char name[] = "fuzz_mesh_dxf_reader";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static Setup setup;
    {
        QFile f(setup.path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const CRuleSurfPtr mesh = MeshDXF::ReadMeshDXF(setup.path, frmImportMesh::MeshRefusal);
    // What it reads is a mesh of two equal rows of at least two points, with an extent and no
    // coordinate too large.
    if (mesh && (!mesh->List1 || !mesh->List2 || mesh->List1->Count() != mesh->List2->Count() ||
                 mesh->List1->Count() < 2))
        __builtin_trap();
    if (mesh) {
        const CImportMesh::Size size = CImportMesh::MeshSize(*mesh);
        if (!(size.largest <= DrawingScale::kLargest) || !(size.extent > 0)) __builtin_trap();
    }
    setup.boxes->Clear();
    return 0;
}
