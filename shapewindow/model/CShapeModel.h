#pragma once
// The members every shape model offers. The framework sets the settings members before every
// drawing and the display engine calls ConstructModel or DevelopModel and takes the surfaces.
// Surfaces are built anew on every call: the display turns and moves the pattern surfaces it
// is given in place. ConstructModel and DevelopModel keep that promise for every model; a
// model writes only its own steps, ConstructSurfaces and DevelopSurfaces.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "geometry/CLapJoin.h"
#include "geometry/CRuleSurf.h"
#include "geometry/GeometryError.h"
#include "geometry/MathModule.h"
#include "geometry/SurfaceChecks.h"
#include "shapewindow/model/ModelMessages.h"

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

    // Builds the model surfaces anew. Nothing of an earlier call survives, and a surface with a
    // coordinate that is not a finite number is an error that leaves no surface.
    void ConstructModel() {
        ClearingGuard guard{*this, false};
        try {
            ConstructSurfaces();
            CheckFinite(ModelSurface, ModelSurfaceList);
        } catch (const geometry::GeometryError&) {
            if (!ConstructionEndsQuietly()) throw;
            return;
        }
        guard.failed = false;
    }
    // Builds the model and develops it into new pattern surfaces, with the same promises. The
    // model surfaces come from the ConstructModel the develop step runs, which checked them.
    void DevelopModel() {
        ClearingGuard guard{*this, true};
        DevelopSurfaces();
        CheckFinite(PatternSurface, PatternSurfaceList);
        guard.failed = false;
    }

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

protected:
    // The model's own steps, called with every surface cleared. DevelopSurfaces builds the
    // model by calling ConstructModel.
    virtual void ConstructSurfaces() = 0;
    virtual void DevelopSurfaces() = 0;
    // A model whose construction ends quietly on a run-time error, leaving no surface (the right
    // cylinder): ConstructModel then raises nothing.
    virtual bool ConstructionEndsQuietly() const { return false; }

    // How a piece of a compound model takes the half pattern: as the model has it, or always
    // whole, where the model halves the piece's surface itself or the piece cannot be halved.
    enum class PieceHalf { AsModel, Whole };
    // Hands the settings the display step set on this model to one of its pieces: the fold
    // lines, the half pattern and the laps. The laps matter only to the piece's develop step.
    // The seam stays each piece's own: the compound model places it.
    void HandSettingsTo(CShapeModel& piece, PieceHalf half = PieceHalf::AsModel) const {
        piece.segs = segs;
        piece.HalfPattern = half == PieceHalf::AsModel && HalfPattern;
        piece.JoinType = JoinType;
        piece.LapSize = LapSize;
    }

    // A compound model's pieces raise their warnings (a lap too large, say) on themselves; the
    // model takes them on as its own.
    void PassOnWarnings(CShapeModel& piece) {
        for (ModelWarning& w : piece.TakeWarnings()) Warn(w.MessageNumber, std::move(w.Detail), w.UserError);
    }

    // For a model that develops whole patterns only: a half pattern asked for warns and is
    // switched off.
    void RefuseHalfPattern() {
        if (!HalfPattern) return;
        Warn(ModelMessage::HalfPatternNotApplicable);
        HalfPattern = false;
    }

    // The surface, or its first half where the half pattern is asked for.
    CRuleSurfPtr HalvedAsAsked(CRuleSurfPtr surface) const {
        return HalfPattern ? MathModule::HalfSurface(surface) : surface;
    }

    // Adds the laps a developed pattern of one surface asks for (none with JoinType 0) and
    // warns, in the "User Error" box, where the seam's lap is larger than the gap across the
    // pattern at either end of the seam: point 1 lies on the seam edge where the development
    // ends, point Count - 1 (before the seam lap's point) on the one where it began.
    void LapAndCheckSeamGaps(CRuleSurfPtr& pattern);

private:
    // Clears the surfaces a call is about to rebuild, and clears them again when it fails.
    struct ClearingGuard {
        CShapeModel& model;
        bool pattern;
        bool failed = true;
        ClearingGuard(CShapeModel& m, bool patternToo) : model(m), pattern(patternToo) { Clear(); }
        ~ClearingGuard() {
            if (failed) Clear();
        }
        void Clear() {
            model.ModelSurface.reset();
            model.ModelSurfaceList.reset();
            if (!pattern) return;
            model.PatternSurface.reset();
            model.PatternSurfaceList.reset();
        }
    };

    static void CheckFinite(const CRuleSurfPtr& surface, const CRuleSurfsPtr& list) {
        if (surface) SurfaceChecks::CheckSurfaceFinite(surface);
        if (list)
            for (const auto& s : *list)
                if (s) SurfaceChecks::CheckSurfaceFinite(s);
    }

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

inline void CShapeModel::LapAndCheckSeamGaps(CRuleSurfPtr& pattern) {
    if (JoinType <= 0) return;
    GlobalProcesses::ApplyLapJoin(pattern, JoinType, LapSize);
    const C3DPoints& l1 = geometry::Deref(pattern->List1);
    const C3DPoints& l2 = geometry::Deref(pattern->List2);
    const int32_t count = l1.Count();
    if (MathModule::Distance3D(*l1.Item(count - 1), *l1.Item(1)) < LapSize ||
        MathModule::Distance3D(*l2.Item(count - 1), *l2.Item(1)) < LapSize)
        Warn(ModelMessage::SeamLapTooLarge, {}, true);
}
