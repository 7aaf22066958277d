#pragma once
// The windows are laid out in twips (1/1440 inch, 20 twips to the point).
// At 100 % a pixel is 15 twips; Qt scales logical pixels by the desktop's
// scale factor itself, so these conversions give logical pixels.

#include <QRect>
#include <cmath>

namespace sortwhirl {

constexpr double kTwipsPerPixel = 15.0;
constexpr double kTwipsPerPoint = 20.0;

inline int Px(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

inline QRect TwipsRect(double left, double top, double width, double height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

// A font size in points as logical pixels, so text keeps its size relative
// to the twips layout whatever the screen's dots per inch.
inline int PointPixels(double points) { return Px(points * kTwipsPerPoint); }

}  // namespace sortwhirl
