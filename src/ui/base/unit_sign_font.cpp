#include "ui/base/unit_sign_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QPainterPath>
#include <QRawFont>

namespace quorvel {

namespace {

// Families that draw all the signs that they have, most common first.
const char *const kSignFamilies[] = {"DejaVu Sans", "Noto Sans", "Liberation Sans", "Noto Sans CJK SC", "Arial"};

bool drawsAllSigns(const QFont &font) {
    for (const QChar sign : kUnitSigns)
        if (!drawsSign(font, sign)) return false;
    return true;
}

}  // namespace

bool drawsSign(const QFont &font, QChar sign) {
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid() || !raw.supportsCharacter(sign)) return true;
    const QList<quint32> glyphs = raw.glyphIndexesForString(QString(sign));
    return !glyphs.isEmpty() && !raw.pathForGlyph(glyphs.first()).isEmpty();
}

QFont withUnitSigns(const QFont &font) {
    // The answer depends only on the face the font resolves to.
    static QHash<QString, QString> signFamilyFor;
    const QString face = QFontInfo(font).family();
    auto it = signFamilyFor.find(face);
    if (it == signFamilyFor.end()) {
        QString family;
        if (!drawsAllSigns(font)) {
            for (const char *name : kSignFamilies) {
                const QString candidate = QString::fromLatin1(name);
                if (!QFontDatabase::hasFamily(candidate)) continue;
                QFont probe(font);
                probe.setFamilies({candidate});
                if (QFontInfo(probe).family() == candidate && drawsAllSigns(probe)) {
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
