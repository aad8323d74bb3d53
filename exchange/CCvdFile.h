#pragma once
// The parameter-file object of a shape window: what a save writes and a load restores.
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>

#include "display/CDimensions.h"
#include "display/CViewPoint.h"
#include "geometry/C3DPoint.h"

class CPatternSettings;

class CCvdFile {
public:
    QString FileName;
    QString Category;
    int16_t Dtype = 0;
    QPointer<QWidget> FormName; // the shape window; never owned
    std::shared_ptr<CPatternSettings> PatternSettings;
    std::shared_ptr<CViewPoint> ViewPoint;
    double RotationAngle = 0.0;
    C3DPointPtr RotationPoint;
    C3DPointPtr MovePoint1;
    C3DPointPtr MovePoint2;
    bool CoordGridRequested = false;
    bool CoordTableRequested = false;
    bool DiagonalsRequested = false;
    bool FrameRequested = false;
    bool TrueLengthsRequested = false;
    C3DPointPtr LabelPoint;
    std::shared_ptr<CDimensions> DimensionList;
    QString Comment1;
    QString Comment2;
    QString Product;
};
