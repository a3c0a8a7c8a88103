// The splash picture: the size of the window it fills, drawn as it was rendered, and read
// where the program's resources hold it rather than unpacked into a copy.

#include "ui/shell/splash.h"

#include <QResource>
#include <QTest>

using namespace quorvel;

class TestSplash : public QObject {
    Q_OBJECT

private slots:
    void pictureFillsTheWindow() {
        Splash splash;
        const QImage picture = Splash::picture(&splash);
        QCOMPARE(picture.size(), QSize(352, 288));  // 5280 x 4320 twips at 96 pixels per inch
        QCOMPARE(splash.size(), picture.size());
        // The sky's gradient at the top left, as tools/render_artwork draws it.
        QCOMPARE(picture.pixelColor(0, 0), QColor(24, 78, 130));
    }

    void windowShowsThePictureAsItIs() {
        Splash splash;
        const QImage shown = splash.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown, Splash::picture(&splash).convertToFormat(QImage::Format_RGB32));
    }

    void pixelsAreReadInPlace() {
        Splash splash;
        const QImage picture = Splash::picture(&splash);
        const QResource stored(QStringLiteral(":/splash.ppm"));
        QCOMPARE(stored.compressionAlgorithm(), QResource::NoCompression);
        const uchar *begin = stored.data();
        QVERIFY(picture.constBits() > begin && picture.constBits() < begin + stored.size());
    }
};

QTEST_MAIN(TestSplash)
#include "test_splash.moc"
