#pragma once
// The imported-mesh window: no dimensions to type; the user brings in a two-row mesh from a
// DXF file or from AutoCAD and the window shows it as a ruled surface and its development.
#include <QPushButton>

#include <optional>
#include <vector>

#include "geometry/CRuleSurf.h"
#include "shapewindow/ShapeKind.h"

class frmImportMesh final : public frmShape {
public:
    static const ShapeKindDesign Design;
    explicit frmImportMesh(QWidget* parent = nullptr);

    // 0 "Import mesh from DXF file", 1 "Import mesh from AutoCAD" (shown while the program
    // works with an AutoCAD version).
    std::vector<QPushButton*> btnImportMesh;
    // The surface of the last successful import; handed to the model by every build.
    CRuleSurfPtr ImportedSurface;

    // Why a mesh read whole still cannot be developed and drawn (no extent at all, or
    // coordinates too large), or nothing: every import asks before it calls a mesh suitable.
    static std::optional<QString> MeshRefusal(const CRuleSurf& mesh);

    void btnImportMesh_Click(int index);
    void ImportFromDxfFile();

    // A parameter file's text for the hidden box; one that is no number is read as what the
    // program writes there.
    void SetParameterBoxText(int index, const QString& text) override;

protected:
    void InitialiseShape() override;
    void BuildModel(ShapeBuild& b) override;
};
