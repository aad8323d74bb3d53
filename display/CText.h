#pragma once
// One line of text on a drawing device at a point in world units, turned by any angle and
// placed by one of nine justifications, in Arial. The point becomes this point of the text's
// box (taken in the text's own direction before it is turned):
//   0 top left     1 top right     2 top centre
//   3 middle left  4 middle right  5 middle centre
//   6 bottom left  7 bottom right  8 bottom centre
// Each text leaves the device's scale and colour as they were; the device keeps the font of
// the last text.
#include <QString>

#include <cstdint>

#include "geometry/C3DPoint.h"
#include "platform/DrawingDevice.h"

class CText {
public:
    // A text taller than this many device heights is not written: no part of it could be
    // read, and rendering glyphs that size takes seconds.
    static constexpr int kMaxHeightInDeviceHeights = 10;

    double LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(double v) { lineSpacing_ = v; }
    float TextSize() const { return textSize_; }
    void SetTextSize(float v) { textSize_ = v; }
    const QString& TextString() const { return textString_; }
    void SetTextString(const QString& s) { textString_ = s; }
    bool Printing() const { return printing_; }
    void SetPrinting(bool p) { printing_ = p; }
    platform::DrawingDevice* Device() const { return device_; }
    void SetDevice(platform::DrawingDevice* d) { device_ = d; } // not owned
    int16_t Decimals() const { return decimals_; }
    void SetDecimals(int16_t d) { decimals_ = d; }
    // The separator AlignedText writes; none (the default) asks the locale for every text.
    QChar DecimalSeparator() const { return decimalSeparator_; }
    void SetDecimalSeparator(QChar c) { decimalSeparator_ = c; }

    // TextString at TextPt, reading left to right.
    void HorizontalText(const C3DPoint& TextPt, int16_t Justify);
    // TextString at TextPt turned a quarter turn anticlockwise, reading upwards.
    void VerticalText(const C3DPoint& TextPt, int16_t Justify);
    // The distance from PtA to PtB, rounded to Decimals, at their midpoint along PtA->PtB.
    void AlignedText(const C3DPoint& PtA, const C3DPoint& PtB, int16_t Justify);
    // Whether that text is a turned one, on the device's text layer (see DrawingDevice).
    static bool AlignedTextIsTurned(const C3DPoint& PtA, const C3DPoint& PtB);

    // Where the top-left corner of the text's box goes for a text at P turned by `angle`
    // (radians), measured on the device in its current font. Sets LineSpacing.
    C3DPoint JustifyPoint(const C3DPoint& P, double angle, int16_t Justify);

private:
    struct DeviceState {
        platform::ScaleMode mode;
        float left, top, width, height;
        platform::ColorRef foreColor;
    };

    void DrawText(const C3DPoint& P, double angle, int16_t Justify);
    // The escapement of a text turned by `angle` (radians), in tenths of a degree.
    static int Escapement(double angle);
    DeviceState SaveDeviceState() const;
    void RestoreDeviceState(const DeviceState& s) const;
    platform::PixelMapping PrepareDevice() const;
    void SetDeviceFont();

    double lineSpacing_ = 0.0;
    float textSize_ = 0.0f;
    QString textString_;
    bool printing_ = false;
    platform::DrawingDevice* device_ = nullptr;
    int16_t decimals_ = 0;
    QChar decimalSeparator_;
    platform::TextFont logFont_;
};
