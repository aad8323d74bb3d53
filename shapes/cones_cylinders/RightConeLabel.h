#pragma once
// The last lines of the right cone windows' label: the thickness, the side of the material the
// dimensions are on, then the category, the pattern kind and the date.
#include "platform/Clock.h"
#include "platform/Numbers.h"
#include "shapewindow/ShapeWindowBuild.h"
#include "shapewindow/frmShape.h"
#include "shell/services/CPatternSettings.h"
#include "shell/services/Messages.h"

inline void RightConeClosingLines(const frmShape& window, const ShapeBuild& b) {
    const CPatternSettings& s = *window.PatternSettings;
    b.Text(Messages::MessageText(22) + platform::Numbers::FormatGeneral(s.Thickness));
    b.Text(Messages::MessageText(27) + s.PositionString);
    b.Text(window.Category + "  " + Messages::MessageText(s.HalfPattern ? 20 : 21) + "  " + platform::TodayShortDate());
}
