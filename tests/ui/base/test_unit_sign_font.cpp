// Unit signs are never blank: a font that leaves "℃" empty (WenQuanYi Micro Hei, the
// Chinese font that the set-up installs) gets a font that draws it put before it, and the
// Chinese characters still come from the Chinese font.

#include "ui/base/unit_sign_font.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QTest>
#include <QTextLayout>

using namespace quorvel;

namespace {

// The face that draws each character of `text` in `font`, as the layout picks it.
QStringList facesOf(const QString &text, const QFont &font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine().setLineWidth(10000);
    layout.endLayout();
    QStringList faces;
    for (int i = 0; i < text.size(); ++i) {
        const QList<QGlyphRun> runs = layout.glyphRuns(i, 1);
        faces << (runs.isEmpty() ? QString() : runs.first().rawFont().familyName());
    }
    return faces;
}

}  // namespace

class TestUnitSignFont : public QObject {
    Q_OBJECT

private slots:
    void signsDrawnWithTheChineseFont() {
        const QString chinese = QStringLiteral("WenQuanYi Micro Hei");
        if (!QFontDatabase::hasFamily(chinese)) QSKIP("fonts-wqy-microhei is not installed");
        QFont font(chinese);
        font.setPointSize(9);
        const QFont repaired = withUnitSigns(font);
        for (const QChar sign : kUnitSigns) {
            // The first family of the repaired font that has the sign draws it.
            bool drawn = false;
            for (const QString &family : repaired.families()) {
                QFont one(repaired);
                one.setFamilies({family});
                const QRawFont raw = QRawFont::fromFont(one);
                if (!raw.supportsCharacter(sign)) continue;
                drawn = drawsSign(one, sign);
                break;
            }
            QVERIFY2(drawn, qPrintable(QString(sign)));
        }
        // Chinese characters stay with the Chinese font.
        const QStringList faces = facesOf(QStringLiteral("起点水温tc(℃)"), repaired);
        QCOMPARE(faces.at(0), chinese);  // 起
        QCOMPARE(faces.at(3), chinese);  // 温
        QVERIFY(faces.at(7) != chinese);  // ℃
    }

    void aFontThatDrawsTheSignsIsLeftAlone() {
        const QString latin = QStringLiteral("DejaVu Sans");
        if (!QFontDatabase::hasFamily(latin)) QSKIP("DejaVu Sans is not installed");
        const QFont font(latin);
        QCOMPARE(withUnitSigns(font).families(), font.families());
    }
};

QTEST_MAIN(TestUnitSignFont)
#include "test_unit_sign_font.moc"
