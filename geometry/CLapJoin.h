#pragma once
#include <cstdint>

#include "CRuleSurf.h"

// Adds lap allowances to a flat pattern: JoinType bits 1 edge 1 (top), 2 seam, 4 edge 2
// (base); only 0..7 mean anything. The pattern's lists are shared and changed in place. A seam
// lap makes the old seam's plain and key ends corners (Flag 4 and 5), as the lap's side turns off
// the edges there.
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
