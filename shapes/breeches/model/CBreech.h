#pragma once
// Three, four or five pipes of one radius and one length whose axes lie in one plane and meet at
// the joint point. Each pipe is a right cylinder with a two-plane top: each plane bisects the
// angle to a neighbouring pipe, so neighbours meet on a common mitre. The pieces come as lists.
#include <cstdint>

#include "shapewindow/model/CShapeModel.h"

class CBreech : public CShapeModel {
public:
    // Dtype 0, 1, 2: three, four, five pipes.
    double Thickness = 0.0;
    int16_t TemplateType = 0;   // 0 develop on BaseRad, otherwise on BaseRad + Thickness/2
    double KerfSpacing = 0.0;   // gap between neighbouring patterns of an arrangement
    // Miscellaneous: 1 patterns in a row along +x, 2 in a column along +y, else all at the origin.
    double PipeLength1 = 0.0;   // every pipe, from the joint point to its open end
    // PipeAngle k: from pipe k's axis to pipe k+1's (the last back to pipe 1), radians. The
    // last of the type closes the turn and is computed by both operations.
    double PipeAngle1 = 0.0;
    double PipeAngle2 = 0.0;
    double PipeAngle3 = 0.0;
    double PipeAngle4 = 0.0;
    double PipeAngle5 = 0.0;
    double BaseRad = 0.0;       // on the material line

    int PipeCount() const;
    // The cut angle of the plane bisecting an angle a between two axes: pi/2 - a/2.
    static double CutAngle(double a);

protected:
    // The pipes turned about the joint point, pipe 1 hanging straight down (-Z).
    void ConstructSurfaces() override;
    // The patterns, laid out by Miscellaneous.
    void DevelopSurfaces() override;

private:

    void CloseTurn();
    double Angle(int k) const;  // PipeAngle k, 1-based
    static double MaxPatternY(const CRuleSurf& surface);
};
