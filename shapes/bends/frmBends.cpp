#include <QLabel>
#include <QLineEdit>

#include "geometry/LapBits.h"
#include "shapes/bends/Bends.h"
#include "shapes/bends/model/CBends.h"
#include "shapewindow/ShapeWindowBuild.h"

namespace {

constexpr int kWidth = 0;
constexpr int kRows = 6;         // the start point, four bends, the end point
constexpr int kFirstRowBox = 1;  // each row's X, Y and Radius boxes follow one another
// The row captions' size, for "Start Point" to stand clear of its X box.
constexpr double kCaptionPoints = 8;
constexpr int kRowTops[kRows] = {780, 1080, 1380, 1680, 1980, 2280};

// The path from the table: the start point, every bend row that holds anything but 0 in its X,
// Y and Radius, and the end point.
void StripBends(ShapeBuild& b) {
    auto path = NewPoints();
    for (int row = 0; row < kRows; ++row) {
        const int box = kFirstRowBox + 3 * row;
        const C3DPoint p(b.Value(box), b.Value(box + 1), b.Value(box + 2));
        const bool end = row == 0 || row == kRows - 1;
        if (end || p.x != 0.0 || p.y != 0.0 || p.Z != 0.0) path->Add(p);
    }
    auto& m = b.Model<CBends>();
    m.PointsList = path;
    m.PlateWidth = b.Value(kWidth);
}

std::vector<ParameterBoxPlace> Boxes() {
    std::vector<ParameterBoxPlace> boxes{{kWidth, 900, 120}};
    for (int row = 0; row < kRows; ++row) {
        const int box = kFirstRowBox + 3 * row;
        boxes.push_back({box, 960, kRowTops[row]});
        boxes.push_back({box + 1, 1560, kRowTops[row]});
        boxes.push_back({box + 2, 2160, kRowTops[row]});
    }
    return boxes;
}

std::vector<PanelLabelDesign> Labels() {
    std::vector<PanelLabelDesign> labels{{"X", 1200, 540, 0, Qt::AlignLeft, 0, "Label10"},
                                         {"Y", 1740, 540, 0, Qt::AlignLeft, 0, "Label11"},
                                         // Left of its box's edge, so that it ends on the panel.
                                         {"Radius", 2100, 540, 0, Qt::AlignLeft, 0, "Label12"}};
    const char* rows[kRows] = {"Start Point", "Bend 1", "Bend 2", "Bend 3", "Bend 4", "End Point"};
    for (int row = 0; row < kRows; ++row)
        labels.push_back({rows[row], 60, kRowTops[row], 840, Qt::AlignLeft, kCaptionPoints, QStringLiteral("Label1%1").arg(3 + row)});
    labels.push_back({"Width", 0, 180, 0, Qt::AlignLeft, 0, "Label19"});
    return labels;
}

} // namespace

const ShapeKindDesign frmBends::Design{
    .category = "Bends",
    .helpContextId = 2100,
    .types = {{.boxes = Boxes(), .build = StripBends, .lines = {{"Plate width = ", kWidth}}, .labels = Labels()}},
    .settings = {.LapEnable = LapBits::All},
    .closing = ClosingLines::ThicknessMaterialSideCategory,
};

void frmBends::InitialiseShape() {
    for (int i = 0; i < 10; ++i) Label1.push_back(findChild<QLabel*>(QStringLiteral("Label1%1").arg(i)));
    txtParameter[kFirstRowBox]->setEnabled(false);
    txtParameter[kFirstRowBox + 1]->setEnabled(false);
    txtParameter[kFirstRowBox + 2]->hide();
    txtParameter[kFirstRowBox + 3 * (kRows - 1) + 2]->hide();
}
