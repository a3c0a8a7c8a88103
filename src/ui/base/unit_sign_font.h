#pragma once

// The unit signs of the sheets and panels ("℃", "㎡", "‰", "Δ", "η", "ψ") drawn by a font
// that has them. A font may claim a sign and hold an empty outline for it (WenQuanYi
// Micro Hei, the Chinese font of a bare machine, does so for "℃"), so "60(℃)" would read
// "60(  )": such a font gets a font that draws the signs put before it, which then gives
// its Latin letters, digits and signs while the Chinese characters still come from it.

#include <QFont>
#include <QString>

namespace quorvel {

// The signs that must never be blank.
inline const QString kUnitSigns = QStringLiteral("℃㎡‰Δηψα≤");

// `font`, or `font` behind a family that draws every sign that `font` leaves blank.
QFont withUnitSigns(const QFont &font);

// Whether the face that `font` resolves to draws `sign` with a visible outline (a sign
// that the face lacks counts as drawn: the fallback fonts give it).
bool drawsSign(const QFont &font, QChar sign);

}  // namespace quorvel
