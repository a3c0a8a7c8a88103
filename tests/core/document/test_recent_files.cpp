// The recent-file list: order, no duplicates, four at most, and the menu captions that
// shorten long paths by the number of entries.

#include "core/document/recent_files.h"

#include <QTest>

using namespace quorvel;

class TestRecentFiles : public QObject {
    Q_OBJECT

private slots:
    void order() {
        QStringList list;
        for (const char *p : {"/a.tvr", "/b.tvr", "/c.tvr", "/d.tvr", "/e.tvr"})
            list = addRecentFile(list, QString::fromLatin1(p));
        QCOMPARE(list, (QStringList{"/e.tvr", "/d.tvr", "/c.tvr", "/b.tvr"}));
        // A path on the list keeps its place.
        QCOMPARE(addRecentFile(list, QStringLiteral("/c.tvr")), list);
        // Letter case counts: another entry.
        QCOMPARE(addRecentFile(list, QStringLiteral("/C.tvr")).first(), QStringLiteral("/C.tvr"));
        QCOMPARE(addRecentFile(list, QString()), list);
    }

    void captions_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("shown");
        QTest::newRow("21 of 3 whole") << 21 << 3 << 21;
        QTest::newRow("22 of 3 shortened") << 22 << 3 << 23;
        QTest::newRow("25 of 4 whole") << 25 << 4 << 25;
        QTest::newRow("26 of 4 shortened") << 26 << 4 << 28;
        QTest::newRow("24 of 3 shortened") << 24 << 3 << 23;
        QTest::newRow("24 of 4 whole") << 24 << 4 << 24;
    }

    void captions() {
        QFETCH(int, length);
        QFETCH(int, entries);
        QFETCH(int, shown);
        QString path = QStringLiteral("/文档/");
        while (path.size() < length - 4) path += u'x';
        path += QStringLiteral(".tvr");
        QCOMPARE(path.size(), length);
        const QString caption = recentFileCaption(path, entries);
        QCOMPARE(caption.size(), shown);
        if (shown != length) {
            QVERIFY(caption.startsWith(path.left(entries == 4 ? 5 : 4) + QStringLiteral("...")));
            QVERIFY(caption.endsWith(path.right(entries == 4 ? 20 : 16)));
        }
    }
};

QTEST_GUILESS_MAIN(TestRecentFiles)
#include "test_recent_files.moc"
