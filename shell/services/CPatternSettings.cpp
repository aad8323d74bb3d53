/*
 * Takes the starting segment count and borders from the global options, and reaches the dialog and
 * the status bar only through one shared set of hooks, so it needs no include of either.
 */
#include "shell/services/CPatternSettings.h"

#include "platform/Numbers.h"
#include "shell/services/Options.h"

CPatternSettings::CPatternSettings() {
    const COptions& options = GlobalOptions();
    // Copied once: a later change of the global options leaves existing settings objects as they
    // are.
    segs = options.DefaultSegs;
    BorderX = options.DisplayBorderX;
    BorderY = options.DisplayBorderY;
}

CPatternSettings::~CPatternSettings() {
    if (hooks().unloadDialog) hooks().unloadDialog();
}

CPatternSettings::Hooks& CPatternSettings::hooks() {
    static Hooks h;
    return h;
}

void CPatternSettings::LoadDialog() {
    if (hooks().loadDialog) hooks().loadDialog(*this);
}

void CPatternSettings::UpdateSettings() {
    using platform::Numbers::FormatGeneral;
    statusString_ = QStringLiteral(" Segments = ") + QString::number(segs) + QStringLiteral(" | Thickness = ") +
                    FormatGeneral(Thickness) + QStringLiteral(" | Join Angle = ") + FormatGeneral(JoinAngle);
    if (hooks().showStatus) hooks().showStatus(statusString_);
}
