/*
 * Measures a string on the device, works out where its box must start so that the justified point
 * lands on the requested one, and writes it turned. The three public text calls end in DrawText,
 * which saves the scale and colour, sets colour and font, measures, converts to pixels and writes.
 * The font has to be set before JustifyPoint measures with it. The string, size and font record
 * are members shared by these steps, and AlignedText replaces the string with the distance it
 * writes.
 */
#include "display/CText.h"

#include <cmath>
#include <cstdlib>

#include "geometry/GeometryError.h"
#include "geometry/MathModule.h"
#include "platform/Numbers.h"
#include "shell/services/GlobalProcesses.h"
#include "shell/services/Options.h"

using geometry::ErrorKind;
using geometry::Raise;

namespace {
// Nearest whole number, a half to the even neighbour; overflow outside 32 bits.
long long RoundToInt32(double v) {
    // NaN passes both range comparisons, so finiteness is tested on its own.
    if (!std::isfinite(v) || v > 2147483647.5 || v < -2147483648.5) Raise(ErrorKind::Overflow);
    return std::llrint(v);
}
} // namespace

void CText::HorizontalText(const C3DPoint& TextPt, int16_t Justify) { DrawText(TextPt, 0.0, Justify); }

void CText::VerticalText(const C3DPoint& TextPt, int16_t Justify) {
    DrawText(TextPt, MathModule::HalfPi, Justify);
}

void CText::AlignedText(const C3DPoint& PtA, const C3DPoint& PtB, int16_t Justify) {
    const double d = MathModule::Distance3D(PtA, PtB);
    textString_ = decimalSeparator_.isNull() ? GlobalProcesses::FormatRounded(d, decimals_)
                                             : platform::Numbers::FormatRounded(d, decimals_, decimalSeparator_);
    const double a = MathModule::PlanAngle(PtA, PtB);
    const C3DPoint M = MathModule::PolarPoint(PtA, a, d / 2.0);
    DrawText(M, a, Justify);
}

// A quarter turn is 90 degrees and gives 900.
int CText::Escapement(double angle) { return static_cast<int>(RoundToInt32(MathModule::RadToDeg(angle) * 10.0)); }

bool CText::AlignedTextIsTurned(const C3DPoint& PtA, const C3DPoint& PtB) {
    const double a = MathModule::PlanAngle(PtA, PtB);
    // The value is tested before Escapement sees it, because Escapement raises on a non-finite or
    // too large angle; 2.0e9 lies below the 32-bit limit.
    const double tenths = MathModule::RadToDeg(a) * 10.0;
    // An angle that cannot be written is taken as level: drawing what comes before it first
    // is right in either case.
    if (!std::isfinite(tenths) || std::abs(tenths) > 2.0e9) return false;
    return platform::LayerOf(platform::TextFont{{}, 0, Escapement(a)}) == platform::Layer::Text;
}

CText::DeviceState CText::SaveDeviceState() const {
    const platform::DrawingDevice& d = *device_;
    return {d.GetScaleMode(), d.ScaleLeft(), d.ScaleTop(), d.ScaleWidth(), d.ScaleHeight(), d.ForeColor()};
}

void CText::RestoreDeviceState(const DeviceState& s) const {
    platform::DrawingDevice& d = *device_;
    // A user scale exists only as its four numbers, so these are written back; for another mode
    // the mode alone is set and the saved box is not used.
    if (s.mode == platform::ScaleMode::User) {
        d.SetScaleTop(s.top);
        d.SetScaleLeft(s.left);
        d.SetScaleWidth(s.width);
        d.SetScaleHeight(s.height);
    } else {
        d.SetScaleMode(s.mode);
    }
    d.SetForeColor(s.foreColor);
}

platform::PixelMapping CText::PrepareDevice() const {
    device_->SetForeColor(printing_ ? 0 : GlobalOptions().DisplayTextColor);
    const platform::PixelMapping m = platform::PixelMapping::FromDevice(*device_);
    // DrawText already holds the saved state here, so raising still puts the old colour back.
    if (!m.IsValid()) Raise(ErrorKind::DivisionByZero);
    return m;
}

void CText::SetDeviceFont() {
    double s = textSize_;
    if (s > 10000.0) s = 10000.0;
    // The negated test also catches NaN. DrawText lifts sizes between -1 and 1 to 1, so what
    // arrives here to be refused is -1 or less, or NaN.
    if (!(s > 0.0)) Raise(ErrorKind::InvalidArgument, "Invalid property value");
    device_->SetFont(platform::DeviceFont{QStringLiteral("Arial"), s, false});
    // The face of the text is the name the device font reports, cut to 31 characters.
    logFont_ = platform::TextFont{};
    logFont_.faceName = device_->Font().name.left(31);
}

C3DPoint CText::JustifyPoint(const C3DPoint& P, double angle, int16_t Justify) {
    const double h = device_->TextHeight(textString_);
    const double w = device_->TextWidth(textString_);
    lineSpacing_ = std::abs(static_cast<double>(textSize_ / 3.0f));

    // The remainder picks the column and the quotient the row. Justify 7 gives column 1 and row 2,
    // so the whole width and height are taken off; Justify 5 gives column 2 and row 1, so half of
    // each.
    const int column = Justify % 3;
    const int row = Justify / 3;
    const double fw = column == 1 ? 1.0 : column == 2 ? 0.5 : 0.0;
    const double fh = row == 1 ? 0.5 : row == 2 ? 1.0 : 0.0;
    C3DPoint C = P;
    C.x = P.x - w * fw;
    C.y = P.y - h * fh;
    // C is the corner for an unturned text; its offset from P is swung about P by the angle. C
    // began as a copy of P and shares its height, so the 3D distance is the plan distance.
    return MathModule::PolarPoint(P, MathModule::PlanAngle(P, C) + angle, MathModule::Distance3D(P, C));
}

void CText::DrawText(const C3DPoint& P, double angle, int16_t Justify) {
    geometry::Deref(device_);
    // The member itself is changed, so a size left at its initial 0 reads as 1 after the first
    // text.
    if (std::abs(textSize_) < 1.0f) textSize_ = 1.0f;
    // The scale and colour go back also when a step fails.
    struct Restore {
        const CText& text;
        DeviceState saved;
        ~Restore() { text.RestoreDeviceState(saved); }
    } restore{*this, SaveDeviceState()};

    const platform::PixelMapping m = PrepareDevice();
    SetDeviceFont();
    const C3DPoint Q = JustifyPoint(P, angle, Justify);

    const int dpi = device_->DpiY();
    // The product is rounded first and the division then cuts towards zero: size 10 at 96 dpi
    // gives -960 / 72 = -13. A negative font height asks for the height of the characters, not of
    // the line cell.
    logFont_.height = static_cast<int>(RoundToInt32(-static_cast<double>(textSize_) * dpi) / 72);
    logFont_.escapement = Escapement(angle);

    const platform::PixelPoint px = m.ToPixel(static_cast<float>(Q.x), static_cast<float>(Q.y));
    // A coordinate beyond single precision becomes infinite in the casts above and is stopped
    // here.
    if (!std::isfinite(px.x) || !std::isfinite(px.y)) Raise(ErrorKind::Overflow);

    // On a device 600 pixels high, a text up to 6000 pixels is written; a taller one is skipped
    // without an error, with LineSpacing already set.
    const double tooTall = static_cast<double>(kMaxHeightInDeviceHeights) * device_->PixelHeight();
    if (std::abs(static_cast<double>(logFont_.height)) <= tooTall) device_->TextOut(px.x, px.y, textString_, logFont_);
}
