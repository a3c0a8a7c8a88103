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
        // A direction mark turns the signs around it ("1" U+200F "-2" is drawn "12-").
        QTest::newRow("right-to-left mark after") << QString::fromUtf8("2\u200F") << "2" << false;
        QTest::newRow("left-to-right mark inside") << QStringLiteral("1\u200E-2") << "1-2" << false;
        // "J" U+2029 "2" is drawn "J2".
        QTest::newRow("paragraph separator inside") << QStringLiteral("J\u20292") << "J2" << false;
        QTest::newRow("line separator inside") << QStringLiteral("J\u20282") << "J2" << false;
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
        // Every space character inside reads as a blank: what a word processor or a
        // Chinese input method puts between letters draws as one.
        QTest::newRow("no-break space inside") << QStringLiteral("J\u00A02") << "J 2" << true;
        QTest::newRow("ideographic space inside") << QStringLiteral("J\u30002") << "J 2" << true;
        QTest::newRow("en space inside") << QStringLiteral("J\u20022") << "J 2" << true;
        QTest::newRow("hair space inside") << QStringLiteral("J\u200A2") << "J 2" << true;
        QTest::newRow("narrow no-break space inside") << QStringLiteral("J\u202F2") << "J 2" << true;
        QTest::newRow("medium mathematical space inside") << QStringLiteral("J\u205F2") << "J 2" << true;
        QTest::newRow("two spaces stay two blanks") << QStringLiteral("J\u00A0\u00A02") << "J 2" << false;
        QTest::newRow("no-break space around") << QStringLiteral("\u00A02\u00A0") << "2" << true;
        // An accented letter reads alike however it was typed (normal form C).
        QTest::newRow("precomposed and decomposed")
            << QStringLiteral("J\u00E92") << QStringLiteral("Je\u03012") << true;
        QTest::newRow("Hangul syllable and its jamo")
            << QStringLiteral("\uAC001") << QStringLiteral("\u1100\u11611") << true;
        QTest::newRow("another accent") << QStringLiteral("J\u00E92") << QStringLiteral("J\u00E82") << false;
        QTest::newRow("accent not on its letter") << QStringLiteral("J\u00E92") << QStringLiteral("J2\u0301") << false;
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
            {0x00AD, 0x00AD}, {0x034F, 0x034F},   {0x115F, 0x1160},   {0x17B4, 0x17B5},
            {0x180B, 0x180F}, {0x200B, 0x200D},   {0x2060, 0x2065},   {0x206A, 0x206F},
            {0x3164, 0x3164}, {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},
            {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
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

    // The controls and marks that turn the order in which the text around them is drawn
    // are kept: "J" U+202E "12" shows as "J21", so it is neither "J12" nor "J21", and a
    // node number holding one says so, to be named by the sheets.
    void directionControls_data() {
        QTest::addColumn<uint>("code");
        for (const uint code : {0x200Eu, 0x200Fu, 0x061Cu, 0x202Au, 0x202Bu, 0x202Cu, 0x202Du, 0x202Eu, 0x2066u,
                                0x2067u, 0x2068u, 0x2069u})
            QTest::addRow("U+%04X", code) << code;
    }
    void directionControls() {
        QFETCH(uint, code);
        const QString c = QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1);
        const QString node = QStringLiteral("J") + c + QStringLiteral("12");
        QVERIFY(holdsDirectionControl(node));
        QVERIFY(!quorvel::sameNode(node, QStringLiteral("J12")));
        QVERIFY(!quorvel::sameNode(node, QStringLiteral("J21")));
        QVERIFY(quorvel::sameNode(node, QStringLiteral(" ") + node + QStringLiteral("\u200B")));
        // Alone it is no blank cell: it is named, never taken for a missing node number.
        QVERIFY(namesNode(c));
        QVERIFY(holdsDirectionControl(QStringLiteral(" ") + c));
        QVERIFY(drawnOtherwise(node));
        QVERIFY(!holdsTextSeparator(node));
    }
    // A line or paragraph separator inside a node number is kept and said.
    void separators() {
        for (const QString &node :
             {QStringLiteral("J\u20292"), QStringLiteral("J\u20282"), QStringLiteral("J2\u2029")}) {
            QVERIFY(holdsTextSeparator(node));
            QVERIFY(drawnOtherwise(node));
            QVERIFY(!holdsDirectionControl(node));
        }
        QVERIFY(!quorvel::sameNode(QStringLiteral("J\u20292"), QStringLiteral("J2")));
    }
    void otherFormatCharactersAreNoDirectionControls() {
        for (const char16_t mark : {u'\u200B', u'\u2060', u'\u206A', u'\uFEFF'}) {
            const QString node = QStringLiteral("J") + QChar(mark) + QStringLiteral("12");
            QVERIFY(!drawnOtherwise(node));
            QVERIFY(quorvel::sameNode(node, QStringLiteral("J12")));
        }
        QVERIFY(!drawnOtherwise(QStringLiteral("井3")));
    }

    void plainTextIsShared() {
        // Texts on the heap, as cells hold them (a literal's text is shared by no count).
        for (const char *text : {"W12", "检查井W12", "J\u00E92"}) {
            const QString cell = QString::fromUtf8(text);
            QVERIFY2(nodeKey(cell).isSharedWith(cell), text);
        }
    }
};

QTEST_GUILESS_MAIN(TestNodeText)
#include "test_node_text.moc"
