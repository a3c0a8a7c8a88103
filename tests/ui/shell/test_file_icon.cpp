// The program's own pictures as icons, read only when drawn: the size asked for is served
// by the smallest picture at least as large (the "@2x" one on dense screens), scaled down
// where it is larger, and greyed like every other icon when its tool is disabled.

#include "ui/shell/file_icon.h"
#include "ui/shell/resources.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTest>

using namespace quorvel;

class TestFileIcon : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ensureResources(); }

    void sizes_data() {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("drawn");
        QTest::newRow("smaller than the picture") << 16 << 16;
        QTest::newRow("the picture's own size") << 24 << 24;
        QTest::newRow("between the two pictures") << 32 << 32;
        QTest::newRow("the double picture") << 48 << 48;
        QTest::newRow("larger than both: not blown up") << 96 << 48;
    }

    void sizes() {
        QFETCH(int, asked);
        QFETCH(int, drawn);
        const QIcon icon = fileIcon(QStringLiteral(":/icons/miCr.png"));
        QCOMPARE(icon.availableSizes(), (QList<QSize>{QSize(24, 24), QSize(48, 48)}));
        const QPixmap picture = icon.pixmap(QSize(asked, asked), 1.0);
        QCOMPARE(picture.size(), QSize(drawn, drawn));
        QVERIFY(!picture.toImage().isNull());
    }

    void disabledIsGreyed() {
        const QIcon icon = fileIcon(QStringLiteral(":/icons/toexcel.png"));
        const QImage normal = icon.pixmap(QSize(24, 24), 1.0).toImage();
        const QImage disabled = icon.pixmap(QSize(24, 24), 1.0, QIcon::Disabled).toImage();
        QCOMPARE(disabled.size(), normal.size());
        QVERIFY(disabled != normal);
    }

    void missingFileIsEmpty() {
        const QIcon icon = fileIcon(QStringLiteral(":/icons/none.png"));
        QVERIFY(icon.availableSizes().isEmpty());
        QVERIFY(icon.pixmap(QSize(24, 24), 1.0).isNull());
    }
};

QTEST_MAIN(TestFileIcon)
#include "test_file_icon.moc"
