/*
 * Packs red, green and blue into one int, unpacks them again for Qt, and names a fixed palette
 * computed at compile time.
 */
#pragma once
// A colour given as one number: blue * 65536 + green * 256 + red.

#include <QtGui/QColor>

namespace karvo {

using TColor = int;

constexpr TColor RGB(int r, int g, int b)
{
    // Each component keeps only its low 8 bits, so 256 becomes 0 instead of spilling into its
    // neighbour.
    return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}
inline QColor ToQColor(TColor c)
{
    // Bits above the low 24 are ignored, and the QColor is opaque.
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
inline TColor FromQColor(const QColor& c)
{
    // Alpha is dropped, so a translucent colour comes back opaque.
    return RGB(c.red(), c.green(), c.blue());
}

inline constexpr TColor clBlack = RGB(0, 0, 0);
inline constexpr TColor clMaroon = RGB(128, 0, 0);
inline constexpr TColor clGreen = RGB(0, 128, 0);
inline constexpr TColor clOlive = RGB(128, 128, 0);
inline constexpr TColor clNavy = RGB(0, 0, 128);
inline constexpr TColor clPurple = RGB(128, 0, 128);
inline constexpr TColor clTeal = RGB(0, 128, 128);
inline constexpr TColor clGray = RGB(128, 128, 128);
inline constexpr TColor clSilver = RGB(192, 192, 192);
inline constexpr TColor clRed = RGB(255, 0, 0);
inline constexpr TColor clLime = RGB(0, 255, 0);
inline constexpr TColor clYellow = RGB(255, 255, 0);
inline constexpr TColor clBlue = RGB(0, 0, 255);
inline constexpr TColor clFuchsia = RGB(255, 0, 255);
inline constexpr TColor clAqua = RGB(0, 255, 255);
inline constexpr TColor clWhite = RGB(255, 255, 255);
inline constexpr TColor clCream = RGB(255, 251, 240);
inline constexpr TColor clMoneyGreen = RGB(192, 220, 192);
// 166 + 202 * 256 + 240 * 65536 = 15780518.
inline constexpr TColor clSkyBlue = RGB(166, 202, 240);

} // namespace karvo
