#pragma once
// The manufacturing settings of the patterns of one shape window. The window's initialisation
// sets the switches saying which settings its shape allows; the pattern settings dialog edits
// the rest. Members are read and assigned freely; nothing is checked on assignment.
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

#include "geometry/LapBits.h"  // the lap bits of LapEnable and JoinType

class CPatternSettings {
public:
    // Initial values; segs, BorderX and BorderY from the global options at this moment.
    CPatternSettings();
    // Destroying any settings object unloads the pattern settings dialog (see Hooks).
    ~CPatternSettings();
    CPatternSettings(const CPatternSettings&) = delete;
    CPatternSettings& operator=(const CPatternSettings&) = delete;

    bool HalfPatternDisable = false;
    bool BranchMaterialEnable = false;
    bool MaterialDisable = false;
    bool TemplateTypeEnabled = false;
    int16_t TemplateType = 0;        // 0 "Mean thickness", 1 "Wraps around OD"
    QString PositionString = QStringLiteral("mean");  // "mean", "inside" or "outside"
    bool KerfEnabled = false;
    double KerfSpacing = 0;
    int16_t LapEnable = 0;           // lap bits the shape allows; 0: no laps offered
    double LapSize = 0;
    int16_t JoinType = 0;            // lap bits chosen; 0: butt join
    bool JoinAngleDisable = false;
    int16_t Datum = 1;
    double BorderX = 0;
    double BorderY = 0;
    int16_t InOutMean = 0;           // 0 mean line, 1 inside, 2 outside
    bool HalfPattern = false;
    int16_t NoOfSides = 0;
    QPointer<QWidget> Form;          // the owning shape window; never owned
    double JoinAngle = 0;            // degrees
    int32_t segs = 24;
    double Thickness = 0;
    double ThicknessA = 0;
    double ThicknessB = 0;

    // The last summary UpdateSettings built; empty before.
    const QString& StatusString() const { return statusString_; }

    // Fills the pattern settings dialog from this object, shows it and reads it back on OK.
    // Does nothing until the dialog has installed its hook.
    void LoadDialog();
    // Rebuilds StatusString (" Segments = 24 | Thickness = 0 | Join Angle = 0", numbers in the
    // general format, not rounded) and hands it to the status bar.
    void UpdateSettings();

    // Hooks of the layers above: the dialog (LoadDialog, and its unloading whenever a settings
    // object goes away) and the main window's status bar (panel 1).
    struct Hooks {
        std::function<void(CPatternSettings&)> loadDialog;
        std::function<void()> unloadDialog;
        std::function<void(const QString&)> showStatus;
    };
    static Hooks& hooks();

private:
    QString statusString_;
};
