#pragma once
// A flat strip of a width and a length, lying in the XY plane: its model is its own pattern,
// cut in segs strips across its length.
#include "shapewindow/model/CShapeModel.h"

class CTestStrip : public CShapeModel {
public:
    double Width = 0;
    double Length = 0;

protected:
    void ConstructSurfaces() override;
    void DevelopSurfaces() override;
};
