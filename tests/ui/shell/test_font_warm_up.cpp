// Fonts read ahead on a thread of their own: once waited for, Qt's list of fonts is filled,
// without a warning, and holds the family the main thread resolves its font to.

#include "ui/shell/font_warm_up.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRegularExpression>
#include <QTest>

using namespace quorvel;

class TestFontWarmUp : public QObject {
    Q_OBJECT

private slots:
    void fontsListedAheadAreTheDesktopsFonts() {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        FontWarmUp fonts;
        fonts.thenListFonts();
        fonts.wait();
        fonts.wait();  // a second wait returns at once
        const QStringList listed = QFontDatabase::families();
        QVERIFY(!listed.isEmpty());
        QVERIFY(listed.contains(QFontInfo(QApplication::font()).family()));
    }
};

QTEST_MAIN(TestFontWarmUp)
#include "test_font_warm_up.moc"
