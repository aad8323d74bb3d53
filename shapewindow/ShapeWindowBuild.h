#pragma once
// What a variant's build step works with: the values of its boxes, the material line, the
// checks and the model. The window runs Begin before the step and writes the label lines and
// Finish after it, so a build step reads as its checks and its model values.
#include <QString>

#include <cstdint>

#include "geometry/CThickCompensator.h"
#include "shapewindow/frmShape.h"
#include "shell/services/MessageNumbers.h"

class CPatternSettings;
class QLineEdit;
class QWidget;

// A limit the kind fixes (90, 180, 32766): compared exactly and shown rounded to the nearest.
// Only a constant makes one, so that a limit worked out at run time cannot pass for one.
struct FixedLimit {
    consteval FixedLimit(double v) : value(v) {}
    double value;
};

// A limit worked out at run time, from other boxes, the thickness or the model: met within a
// small tolerance and shown rounded outwards, so that the value its message shows, typed,
// passes (ErrorModule::CheckComputed).
struct Computed {
    constexpr explicit Computed(double v) : value(v) {}
    double value;
};

class ShapeBuild {
public:
    // Thrown by a failed check, after its validator has shown its message and focused the box;
    // the window ends the build with nothing built.
    struct Refused {};

    explicit ShapeBuild(frmShape& window) : w_(window) {}

    // ModelReady false, every box a number, a new label list with the two comment lines.
    bool Begin();

    frmShape& Window() const { return w_; }
    CPatternSettings& Settings() const;
    // The window's model of class M, created on first use.
    template <typename M>
    M& Model() const {
        return w_.ModelAs<M>();
    }

    // The value of box k by the number rules of the screen (Begin has checked it; no number is
    // a run-time error, GeometryError). A k that is no box of the window is a ShapeDesignError.
    double Value(int k) const;
    QLineEdit* Box(int k) const;

    // A thickness compensator of the kind on the pattern settings' material side, with their
    // thickness or with a thickness of its own (branch and trunk of a two-material shape).
    CThickCompensator Compensator(int16_t shapetype) const;
    CThickCompensator Compensator(int16_t shapetype, double thickness) const;
    // Half of box k (a diameter) as a radius on the material line of a round.
    double Radius(int k) const;
    double HalfThickness() const;

    // The validators, each refusing the build when its check fails. The failing box's panel
    // (type or overflow) is brought into view, unless the checks are InPlace(). A limit is a
    // constant the kind fixes or a Computed one, which says how it is compared and shown.
    template <typename... K>
    void Positive(K... boxes) const {
        (RefuseIf(Fails(Check::Positive, int(boxes), 0)), ...);
    }
    void Less(int k, FixedLimit limit) const { RefuseIf(Fails(Check::Less, k, limit.value)); }
    void Greater(int k, FixedLimit limit) const { RefuseIf(Fails(Check::Greater, k, limit.value)); }
    void AtMost(int k, FixedLimit limit) const { RefuseIf(Fails(Check::AtMost, k, limit.value)); }
    void AtLeast(int k, FixedLimit limit) const { RefuseIf(Fails(Check::AtLeast, k, limit.value)); }
    void Less(int k, Computed limit) const { RefuseIf(Fails(Check::LessComputed, k, limit.value)); }
    void Greater(int k, Computed limit) const { RefuseIf(Fails(Check::GreaterComputed, k, limit.value)); }
    void AtMost(int k, Computed limit) const { RefuseIf(Fails(Check::AtMostComputed, k, limit.value)); }
    void AtLeast(int k, Computed limit) const { RefuseIf(Fails(Check::AtLeastComputed, k, limit.value)); }
    void NotEqual(int k, FixedLimit value) const { RefuseIf(Fails(Check::NotEqual, k, value.value)); }
    void WholeNumber(int k) const { RefuseIf(Fails(Check::WholeNumber, k, 0)); }
    // -limit < value < limit, the lower bound checked first.
    void Within(int k, FixedLimit limit) const {
        RefuseIf(Fails(Check::Greater, k, -limit.value));
        Less(k, limit);
    }
    void Within(int k, Computed limit) const {
        Greater(k, Computed(-limit.value));
        Less(k, limit);
    }
    // A value worked out from box k (a radius on the material line) is above 0: message 10 on
    // box k otherwise.
    void AboveZero(int k, double value) const;
    // Box k's value as a 16-bit whole number, halves to even; out of range is a run-time error
    // (GeometryError, an overflow).
    int16_t Int16Value(int k) const;
    // The dimension (already on the material line) is at least the allowance.
    void Thickness(int k, double dimension, double allowance) const;
    // The box's value is at least the minimum the thickness leaves.
    void ThicknessMinimum(int k, double minimum) const;
    // The pattern settings' fold-line count is at most `most`, the largest the kind can hold:
    // otherwise a plain box that names it, and no build.
    void FoldLinesAtMost(int32_t most) const;
    // Message n (its name in MessageNumbers.h) in the "User Error" box, and no build.
    [[noreturn]] void Refuse(int message) const;
    // Message n in a plain box (OK only, no icon, the application's title); the build goes on.
    void Notice(int message) const;
    // Message n in a plain box (no icon, the application's title), and no build; no box is
    // focused.
    [[noreturn]] void RefusePlain(int message) const;
    // A text of the kind's own in a plain box, and no build; no box is focused.
    [[noreturn]] void RefusePlain(const QString& text) const;
    // The same checks, leaving the panels as they are.
    ShapeBuild InPlace() const {
        ShapeBuild b(w_);
        b.switchPanels_ = false;
        return b;
    }

    // Label lines: the caption and box k's text exactly as typed; a line of its own.
    void Line(const QString& caption, int k) const;
    void Text(const QString& line) const;
    void ThicknessLine() const;
    void MaterialSideLine() const;
    // The category, the pattern kind (or "Full pattern" whatever the settings say) and today's
    // date.
    void CategoryLine(bool whole = false) const;
    // ModelReady true, ParametersDirty false, the boxes black again.
    void Finish() const;

private:
    enum class Check {
        Positive,
        Less,
        Greater,
        AtMost,
        AtLeast,
        LessComputed,
        GreaterComputed,
        AtMostComputed,
        AtLeastComputed,
        NotEqual,
        WholeNumber
    };
    bool Fails(Check check, int k, double limit) const;
    static void RefuseIf(bool failed) {
        if (failed) throw Refused{};
    }
    // The panels a failing box's validator hides and shows to bring the box into view.
    void Panels(int k, QWidget*& hide, QWidget*& show) const;

    frmShape& w_;
    bool switchPanels_ = true;
};
