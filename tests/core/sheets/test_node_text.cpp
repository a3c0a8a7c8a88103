#include "core/sheets/node_text.h"

#include <QTest>

using namespace quorvel;

class TestNodeText : public QObject {
    Q_OBJECT
private slots:
    void sameNode_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("equal") << "2"
                               << "2" << true;
        QTest::newRow("blank after") << "2 "
                                     << "2" << true;
        QTest::newRow("blank before") << " 2"
                                      << "2" << true;
        QTest::newRow("tab and line feed") << "\t2\n"
                                           << "2" << true;
        QTest::newRow("ideographic space") << QString::fromUtf8("\u30002\u3000") << "2" << true;
        QTest::newRow("full-width digit") << QString::fromUtf8("２") << "2" << true;
        QTest::newRow("full-width letters") << QString::fromUtf8("Ｊ１") << "J1" << true;
        QTest::newRow("full-width sign") << QString::fromUtf8("Ｗ－３") << "W-3" << true;
        QTest::newRow("zero-width space after") << QString::fromUtf8("2\u200B") << "2" << true;
        QTest::newRow("right-to-left mark after") << QString::fromUtf8("2\u200F") << "2" << true;
        QTest::newRow("word joiner before") << QString::fromUtf8("\u20602") << "2" << true;
        QTest::newRow("byte order mark and blank") << QString::fromUtf8("\uFEFF 2 ") << "2" << true;
        QTest::newRow("format character inside") << QString::fromUtf8("J\u200D1") << "J1" << true;
        QTest::newRow("format character beyond the basic plane")
            << QString::fromUtf8("2\U000E0001") << "2" << true;
        QTest::newRow("format character between blanks") << QString::fromUtf8(" \u200B２ ") << "2" << true;
        QTest::newRow("leading zero counts") << "02"
                                             << "2" << false;
        QTest::newRow("case counts") << "J1"
                                     << "j1" << false;
        QTest::newRow("inner blank counts") << "J 1"
                                            << "J1" << false;
        QTest::newRow("Chinese kept") << QString::fromUtf8("井3") << QString::fromUtf8("井3") << true;
        QTest::newRow("blank is no node") << "  "
                                          << "0" << false;
        QTest::newRow("two blanks") << " "
                                    << "" << true;
    }
    void sameNode() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QCOMPARE(quorvel::sameNode(a, b), same);
        QCOMPARE(quorvel::sameNode(b, a), same);
        QCOMPARE(nodeKey(a) == nodeKey(b), same);
    }

    void plainTextIsShared() {
        const QString text = QString::fromLatin1("W12");
        QVERIFY(nodeKey(text).isSharedWith(text));
    }
};

QTEST_GUILESS_MAIN(TestNodeText)
#include "test_node_text.moc"
