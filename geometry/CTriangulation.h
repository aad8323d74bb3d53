#pragma once
#include "CRuleSurf.h"

// Unfolds a ruled surface of any shape into a flat pattern, laying the strip between
// neighbouring generators flat as two triangles of true side lengths.
class CTriangulation {
public:
    CRuleSurfPtr ModelSurface;
    CRuleSurfPtr Pattern;
    C3DPointPtr BasePoint; // absent: the origin
    bool HalfPattern = false; // stored only

    // Replaces Pattern only on success; never changes ModelSurface or BasePoint.
    void DevelopSurface();
};
