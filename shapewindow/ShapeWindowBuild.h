#pragma once
// The steps every window's BuildModel repeats, so that a window's own build reads as its
// table of checks, label lines and model values.
#include <QString>

#include <cstdint>

#include "geometry/CThickCompensator.h"

class frmShape;
class QLineEdit;
class QWidget;

class ShapeBuild {
public:
    explicit ShapeBuild(frmShape& window) : w_(window) {}

    // ModelReady false, every box a number, a new label list with the two comment lines.
    bool Begin();
    // The value of box k by the number rules of the screen (Begin has checked it).
    double Value(int k) const;
    QLineEdit* Box(int k) const;

    // A thickness compensator of the kind, on the pattern settings' thickness and material side.
    CThickCompensator Compensator(int16_t shapetype) const;

    // The validators; each answers true when the check failed (the user has been told and
    // the box has the focus), so a build reads "if (b.Positive(0)) return;".
    bool Positive(int k) const;
    bool Less(int k, double limit) const;
    bool Greater(int k, double limit) const;
    bool AtMost(int k, double limit) const;
    bool AtLeast(int k, double limit) const;
    bool Thickness(int k, double dimension, double allowance) const;

    // A label line: the caption and box k's text exactly as typed.
    void Line(const QString& caption, int k) const;
    void Text(const QString& line) const;
    // The thickness line, then the category, the pattern kind and today's date.
    void ThicknessAndCategoryLines() const;
    void ThicknessLine() const;
    void CategoryLine() const;
    // ModelReady true, ParametersDirty false, the boxes black again.
    void Finish() const;

private:
    // The panels a failing box's validator hides and shows to bring the box into view.
    void Panels(int k, QWidget*& hide, QWidget*& show) const;

    frmShape& w_;
};
