#pragma once
// The measurement between two picked points (world coordinates; in a model view the model's
// own points): distance, plan direction, both points and their differences, in one box.
#include <QString>

#include "geometry/C3DPoint.h"

class CMeasure {
public:
    // Both must be set before either display member is called; the references are kept.
    C3DPointPtr Pt1;
    C3DPointPtr Pt2;

    // The sixteen-line measurement in an information box titled with the product word.
    void DisplayDistance() const;
    // The coordinates of Pt1, unrounded, in a plain box under the application title.
    void DisplayPoint() const;

    // The texts those boxes show, numbers rounded to the global Decimals as they are now.
    QString DistanceText() const;
    QString PointText() const;
};
