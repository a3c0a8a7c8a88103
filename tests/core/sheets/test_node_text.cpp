#include "core/sheets/node_text.h"

#include <QTest>
#include <utility>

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
        QTest::newRow("format character beyond the basic plane") << QString::fromUtf8("2\U000E0001") << "2" << true;
        QTest::newRow("format character between blanks") << QString::fromUtf8(" \u200B２ ") << "2" << true;
        // A rich-text paste leaves U+FFFC where a picture stood; U+2800 is a braille blank.
        QTest::newRow("object replacement after") << QString::fromUtf8("2\uFFFC") << "2" << true;
        QTest::newRow("braille blank after") << QString::fromUtf8("2\u2800") << "2" << true;
        QTest::newRow("object replacement alone") << QString::fromUtf8("\uFFFC") << "" << true;
        QTest::newRow("braille blank alone") << QString::fromUtf8("\u2800") << "" << true;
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
        // A text names a node exactly when its node number is not empty.
        QCOMPARE(namesNode(a), !nodeKey(a).isEmpty());
        QCOMPARE(namesNode(b), !nodeKey(b).isEmpty());
    }

    // The characters Unicode names default-ignorable (DerivedCoreProperties 15.0) show
    // nothing, whatever their class, nor do a few others in a sheet: the first and last of
    // each of its ranges and those others go, before or after a node number, and alone
    // they leave no node number. Their neighbours show and count.
    void defaultIgnorable_data() {
        QTest::addColumn<uint>("code");
        QTest::addColumn<bool>("ignored");
        const std::pair<uint, uint> ranges[] = {
            {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C}, {0x115F, 0x1160}, {0x17B4, 0x17B5},
            {0x180B, 0x180F},   {0x200B, 0x200F},   {0x202A, 0x202E}, {0x2060, 0x206F}, {0x3164, 0x3164},
            {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3},
            {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
        };
        for (const auto &[first, last] : ranges)
            for (const uint code : {first, last}) QTest::addRow("U+%04X", code) << code << true;
        // Not ignorable by Unicode, but drawn as nothing in a sheet: the null character,
        // the braille blank and the object replacement character that rich-text pastes bring.
        for (const uint code : {0x0000u, 0x2800u, 0xFFFCu})
            QTest::addRow("U+%04X drawn as nothing", code) << code << true;
        // Combining marks, letters and signs beside them, and a character beyond the last.
        for (const uint code : {0x0001u, 0x0301u, 0x034Eu, 0x0350u, 0x115Eu, 0x1161u, 0x17B3u, 0x17B6u, 0x180Au,
                                0x27FFu, 0x2801u, 0x3163u, 0x3165u, 0xFE10u, 0xFFA1u, 0xFFFDu, 0x1BCA4u, 0xE1000u})
            QTest::addRow("U+%04X shows", code) << code << false;
    }
    void defaultIgnorable() {
        QFETCH(uint, code);
        QFETCH(bool, ignored);
        const QString c = QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1);
        QCOMPARE(nodeKey(QStringLiteral("2") + c) == QStringLiteral("2"), ignored);
        QCOMPARE(nodeKey(c + QStringLiteral("2")) == QStringLiteral("2"), ignored);
        QCOMPARE(nodeKey(QStringLiteral(" ") + c + c + QStringLiteral(" ")).isEmpty(), ignored);
        QCOMPARE(namesNode(QStringLiteral(" ") + c + c + QStringLiteral(" ")), !ignored);
        QCOMPARE(quorvel::sameNode(QStringLiteral("J") + c + QStringLiteral("1"), QStringLiteral("J1")), ignored);
    }

    void plainTextIsShared() {
        const QString text = QString::fromLatin1("W12");
        QVERIFY(nodeKey(text).isSharedWith(text));
    }
};

QTEST_GUILESS_MAIN(TestNodeText)
#include "test_node_text.moc"
