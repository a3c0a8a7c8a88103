#pragma once

// The program keeps geometry in twips (1440 per logical inch); widgets use
// device-independent pixels.

#include <QWidget>
#include <cmath>

namespace quorvel {

inline constexpr double kTwipsPerInch = 1440.0;

inline int twipsToPixels(double twips, double logicalDpi = 96.0) {
    return static_cast<int>(std::lround(twips * logicalDpi / kTwipsPerInch));
}
inline double pixelsToTwips(double pixels, double logicalDpi = 96.0) { return pixels * kTwipsPerInch / logicalDpi; }

inline int twipsToPixelsX(const QWidget *w, double twips) { return twipsToPixels(twips, w->logicalDpiX()); }
inline int twipsToPixelsY(const QWidget *w, double twips) { return twipsToPixels(twips, w->logicalDpiY()); }

}  // namespace quorvel
