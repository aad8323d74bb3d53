#pragma once
#include <cstdint>

#include "CRuleSurf.h"

// Adds lap allowances to a flat pattern: JoinType bits 1 edge 1 (top), 2 seam, 4 edge 2
// (base); only 0..7 mean anything. The pattern's lists are shared and changed in place.
class CLapJoin {
public:
    CRuleSurfPtr Surface;
    int16_t JoinType = 0;
    CRuleSurfPtr LappedSurface;
    double LapSize = 0.0;

    void AddLapJoin();

    static bool HasSeamLap(int16_t joinType) { return joinType == 2 || joinType == 3 || joinType == 6 || joinType == 7; }
    static bool HasEdge1Lap(int16_t joinType) { return joinType == 1 || joinType == 3 || joinType == 5 || joinType == 7; }
    static bool HasEdge2Lap(int16_t joinType) { return joinType == 4 || joinType == 5 || joinType == 6 || joinType == 7; }
};
