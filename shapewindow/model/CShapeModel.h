#pragma once
// The members every shape model offers. The framework sets the settings members before every
// drawing and the display engine calls ConstructModel or DevelopModel and takes the surfaces.
// Models build their surfaces anew on every call: the display turns and moves the pattern
// surfaces it is given in place.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "geometry/CLapJoin.h"
#include "geometry/CRuleSurf.h"

// A warning a model raises while it develops (a lap too large, say). Models never show a box
// while drawing: the window collects these and shows each once after its last draw.
struct ModelWarning {
    int MessageNumber = 0;   // number in the message table
    std::string Detail;      // text appended to the message, if any
    bool UserError = false;  // shown in the "User Error" box rather than a plain one
    bool operator==(const ModelWarning&) const = default;
};

class CShapeModel {
public:
    virtual ~CShapeModel() = default;

    // Set by the window's build step (all but the imported mesh use it).
    int16_t Dtype = 0;
    // Set by the display step before every drawing.
    double JoinAngle = 0.0; // radians
    int32_t segs = 0;
    bool HalfPattern = false;
    int16_t JoinType = 0;
    double LapSize = 0.0;
    int16_t Miscellaneous = 0;

    virtual void ConstructModel() = 0;
    virtual void DevelopModel() = 0;

    // Filled by ConstructModel / DevelopModel; a single-piece model fills the surfaces, a model
    // of several pieces the lists.
    CRuleSurfPtr ModelSurface;
    CRuleSurfPtr PatternSurface;
    CRuleSurfsPtr ModelSurfaceList;
    CRuleSurfsPtr PatternSurfaceList;

    // Warnings raised since the last TakeWarnings, each once, in the order raised.
    void Warn(int messageNumber, std::string detail = {}, bool userError = false) {
        ModelWarning w{messageNumber, std::move(detail), userError};
        for (const auto& existing : warnings_)
            if (existing == w) return;
        warnings_.push_back(std::move(w));
    }
    std::vector<ModelWarning> TakeWarnings() { return std::exchange(warnings_, {}); }

private:
    std::vector<ModelWarning> warnings_;
};

namespace GlobalProcesses {
// Adds the laps to a developed pattern; the caller's variable is replaced by the lapped surface.
inline CRuleSurfPtr ApplyLapJoin(CRuleSurfPtr& surface, int16_t joinType, double lapSize) {
    CLapJoin lap;
    lap.Surface = surface;
    lap.JoinType = joinType;
    lap.LapSize = lapSize;
    lap.AddLapJoin();
    surface = lap.LappedSurface;
    return surface;
}
} // namespace GlobalProcesses
