#include "shapes/misc/frmImportMesh.h"

#include <QLabel>
#include <QLineEdit>

#include "display/DrawingScale.h"
#include "exchange/AcadModule.h"
#include "exchange/MeshDXF.h"
#include "platform/FileDialogService.h"
#include "platform/Numbers.h"
#include "platform/Units.h"
#include "shapes/misc/model/CImportMesh.h"
#include "shapewindow/ShapeWindowBuild.h"
#include "shell/services/GlobalValues.h"

std::optional<QString> frmImportMesh::MeshRefusal(const CRuleSurf& mesh) {
    const CImportMesh::Size size = CImportMesh::MeshSize(mesh);
    if (!(size.largest <= DrawingScale::kLargest))
        return QStringLiteral("The mesh's coordinates are too large to develop: one reaches %1, and none may "
                              "exceed %2.")
            .arg(platform::Numbers::FormatGeneral(size.largest), platform::Numbers::FormatGeneral(DrawingScale::kLargest));
    if (size.extent == 0.0)
        return QStringLiteral("The mesh has no extent: all its points lie at one place, and there is nothing to "
                              "develop.");
    return std::nullopt;
}

const ShapeKindDesign frmImportMesh::Design{
    .category = "Imported Mesh",
    .helpContextId = 2460,
    // The one box takes no entry: it only joins the entry check and the parameter file.
    .types = {{.sketch = "ImportedMesh0", .boxes = {{0, 2280, 2400}}, .seamAtZero = true}},
    .settings = {.LapEnable = 0, .HalfPatternDisable = true},
    .closing = ClosingLines::None,
};

frmImportMesh::frmImportMesh(QWidget* parent) : frmShape(Design, parent) {
    QWidget* panel = Picture1.at(0);
    const QString captions[] = {QStringLiteral("Import mesh from DXF file"), QStringLiteral("Import mesh from AutoCAD")};
    const int lefts[] = {60, 1380};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(panel);
        button->setObjectName(QStringLiteral("btnImportMesh%1").arg(i));
        button->setAccessibleName(captions[i]);
        button->setGeometry(platform::Twips(this, lefts[i]), platform::Twips(this, 60), platform::Twips(this, 1275),
                            platform::Twips(this, 615));
        // The caption wraps, as the narrow buttons need, in a point smaller type so that its
        // lines fit the button's height.
        auto* caption = new QLabel(captions[i], button);
        caption->setObjectName(QStringLiteral("lblImportMesh%1").arg(i));
        caption->setWordWrap(true);
        caption->setAlignment(Qt::AlignCenter);
        caption->setAttribute(Qt::WA_TransparentForMouseEvents);
        QFont small = caption->font();
        small.setPointSizeF(small.pointSizeF() - 1);
        caption->setFont(small);
        caption->setGeometry(button->rect().adjusted(2, 1, -2, -1));
        connect(button, &QPushButton::clicked, this, [this, i] { btnImportMesh_Click(i); });
        btnImportMesh.push_back(button);
    }
}

void frmImportMesh::InitialiseShape() {
    btnImportMesh[0]->setVisible(true);
    btnImportMesh[1]->setVisible(AcadVersion != 0);
    txtParameter.at(0)->setVisible(false);
    Dtype = 0;
    Multiple = false;
}

void frmImportMesh::SetParameterBoxText(int index, const QString& text) {
    // The box takes no entry and only joins the entry check: a text there that is no number
    // would refuse every build on a box the user can neither see nor mend. The file opens as any
    // reopened mesh file does, holding no mesh until one is imported.
    const bool hidden = index == 0 && !platform::Numbers::IsNumber(text);
    frmShape::SetParameterBoxText(index, hidden ? platform::Numbers::FileTextToScreen(QStringLiteral("0.0")) : text);
}

void frmImportMesh::btnImportMesh_Click(int index) {
    if (index == 0) {
        ImportFromDxfFile();
        return;
    }
    // A failed pick keeps the mesh imported before (there is no AutoCAD here to pick in).
    CRuleSurfPtr picked = AcadModule::ImportAcadMesh(MeshRefusal);
    if (!picked) return;
    ImportedSurface = std::move(picked);
    ModelAs<CImportMesh>().DXFMeshOK = true;
}

void frmImportMesh::ImportFromDxfFile() {
    platform::FileDialogRequest request;
    request.kind = platform::FileDialogRequest::Kind::Open;
    request.dialog = platform::FileDialogRequest::Dialog::Mesh;
    request.title = QStringLiteral("Open");
    request.filter = QStringLiteral("All Files (*.Dxf)|*.Dxf");
    const std::optional<QString> path = platform::FileDialogs().Ask(request, this);
    if (!path || path->isEmpty()) return;
    auto& model = ModelAs<CImportMesh>();
    model.FileName = path->toStdString();
    // A file without a suitable mesh keeps the mesh imported before.
    CRuleSurfPtr read = MeshDXF::ReadMeshDXF(*path, MeshRefusal);
    if (!read) return;
    ImportedSurface = std::move(read);
    model.DXFMeshOK = true;
}

void frmImportMesh::BuildModel(ShapeBuild& b) {
    auto& model = b.Model<CImportMesh>();
    // Nothing imported yet: nothing to draw, and nothing to say.
    if (!model.DXFMeshOK || !ImportedSurface) throw ShapeBuild::Refused{};
    model.DXFMesh = ImportedSurface;
}
