#include "ui/base/unit_sign_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QPainterPath>
#include <QRawFont>

#include <algorithm>

namespace quorvel {

namespace {

// Families that draw all the signs that they have, most common first.
const char *const kSignFamilies[] = {"DejaVu Sans", "Noto Sans", "Liberation Sans", "Noto Sans CJK SC", "Arial"};

bool drawsSign(const QRawFont &raw, QChar sign) {
    if (!raw.isValid() || !raw.supportsCharacter(sign)) return true;
    const QList<quint32> glyphs = raw.glyphIndexesForString(QString(sign));
    return !glyphs.isEmpty() && !raw.pathForGlyph(glyphs.first()).isEmpty();
}

// `face`: the family `font` resolves to.
bool drawsAllSigns(const QFont &font, const QString &face) {
    // Whether an outline is blank is the face's, whatever the size: DejaVu Sans, asked for
    // as the desktop's font, is asked for again as the partner of the grids' Chinese font.
    static QHash<QString, bool> byFace;
    if (const auto it = byFace.constFind(face); it != byFace.cend()) return *it;
    const QRawFont raw = QRawFont::fromFont(font);
    const bool all =
        std::all_of(kUnitSigns.cbegin(), kUnitSigns.cend(), [&](QChar sign) { return drawsSign(raw, sign); });
    byFace.insert(face, all);
    return all;
}

}  // namespace

bool drawsSign(const QFont &font, QChar sign) { return drawsSign(QRawFont::fromFont(font), sign); }

QFont withUnitSigns(const QFont &font) {
    // The answer depends only on the face the font resolves to.
    static QHash<QString, QString> signFamilyFor;
    const QString face = QFontInfo(font).family();
    auto it = signFamilyFor.find(face);
    if (it == signFamilyFor.end()) {
        QString family;
        if (!drawsAllSigns(font, face)) {
            for (const char *name : kSignFamilies) {
                const QString candidate = QString::fromLatin1(name);
                if (!QFontDatabase::hasFamily(candidate)) continue;
                QFont probe(font);
                probe.setFamilies({candidate});
                if (QFontInfo(probe).family() == candidate && drawsAllSigns(probe, candidate)) {
                    family = candidate;
                    break;
                }
            }
        }
        it = signFamilyFor.insert(face, family);
    }
    if (it->isEmpty()) return font;
    QFont repaired(font);
    QStringList families = font.families();
    if (families.isEmpty()) families << font.family();
    families.prepend(*it);
    repaired.setFamilies(families);
    return repaired;
}

}  // namespace quorvel
