// The DXF writer: texts as every CAD program reads them (escapes, control characters, "%"
// codes), and whole drawings read back by ezdxf: audited without errors, every entity with
// its coordinates, widths, colours, heights, width factors and rotations, texts decoded.

#include "platform/dxf_writer.h"
#include "support/drawing_text.h"
#include "support/dxf_read_back.h"
#include "support/file_size_limit.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using namespace quorvel;
using namespace quorvel::test;

namespace {

DxfReadBack writeAndRead(const DxfWriter &writer, QTemporaryDir &dir) {
    const QString path = dir.filePath(QStringLiteral("drawing.dxf"));
    const QString error = writer.save(path);
    if (!error.isEmpty()) return {{}, error};
    return readBackDxf(path);
}

}  // namespace

class TestDxfWriter : public QObject {
    Q_OBJECT

private slots:
    void text_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("ASCII") << "Y1-300" << QByteArray("Y1-300");
        QTest::newRow("Chinese") << "管长(m)" << QByteArray("\\U+7BA1\\U+957F(m)");
        QTest::newRow("Latin-1") << "Ø300" << QByteArray("\\U+00D8300");
        QTest::newRow("blanks kept") << "桩   号" << QByteArray("\\U+6869   \\U+53F7");
        QTest::newRow("tab and line feed") << "a\tb\r\nc" << QByteArray("a b  c");
        const QString controls = QStringLiteral("a") + QChar(0) + u'b' + QChar(0x7F) + u'c' + QChar(0x85) + u'd';
        QTest::newRow("other control characters") << controls << QByteArray("a b c d");
        QTest::newRow("a lone percent") << "5%" << QByteArray("5%");
        QTest::newRow("percent code") << "%%c300" << QByteArray("%%%%%%c300");
        QTest::newRow("three percents") << "a%%%" << QByteArray("a%%%%%%%%%");
        QTest::newRow("caret") << "^I" << QByteArray("^ I");
        QTest::newRow("backslash") << "a\\U+0041" << QByteArray("a\\U+005CU+0041");
        QTest::newRow("beyond the basic plane") << QString::fromUtf8("a😀b") << QByteArray("a?b");
        QTest::newRow("empty") << "" << QByteArray();
    }
    void text() {
        QFETCH(QString, text);
        QFETCH(QByteArray, written);
        QCOMPARE(dxfText(text), written);
    }

    // A text longer than release 12 allows is cut between whole characters.
    void longTextsAreCutBetweenCharacters() {
        const QByteArray chinese = dxfText(QString(50, QChar(0x7BA1)));
        QCOMPARE(chinese.size(), 36 * 7);
        QVERIFY(chinese.endsWith("\\U+7BA1"));
        const QByteArray percents = dxfText(QString(100, u'%'));
        QCOMPARE(percents, QByteArray(255, '%'));
        QCOMPARE(dxfText(QString(300, u'x')).size(), kDxfMaxTextBytes);
    }

    // Entities that cannot be placed, and texts with nothing in them, are left out; the
    // file holds no "inf" or "nan".
    void leavesOutWhatCannotBeDrawn() {
        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        DxfWriter writer;
        writer.addLine({0, 0}, {inf, 1});
        const DxfPoint bad[] = {{0, 0}, {nan, 1}};
        writer.addPolyline(bad, {}, false);
        const DxfPoint good[] = {{0, 0}, {1, 1}};
        const double badWidths[] = {inf, 0};
        writer.addPolyline(good, badWidths, false);
        writer.addText(u"a", {0, 0}, nan);
        writer.addText(u"", {0, 0}, 4);
        writer.addLine({0, 0}, {1, 1});
        const QByteArray bytes = writer.bytes().toLower();
        QVERIFY(!bytes.contains("inf"));
        QVERIFY(!bytes.contains("nan"));
        QCOMPARE(bytes.count("\r\nline\r\n"), 1);
        QVERIFY(!bytes.contains("\r\npolyline\r\n"));
        QVERIFY(!bytes.contains("\r\ntext\r\n"));
    }

    // Numbers are written with a point and a leading zero, whatever the locale.
    void numbers() {
        DxfWriter writer;
        writer.addLine({0.5, -0.25}, {1e-7, 123456.789});
        const QByteArray bytes = writer.bytes();
        for (const char *number : {"\r\n0.5\r\n", "\r\n-0.25\r\n", "\r\n1e-07\r\n", "\r\n123456.789\r\n"})
            QVERIFY2(bytes.contains(number), number);
    }

    // A drawing with each kind of entity, read back.
    void readBack() {
        DxfWriter writer;
        writer.addLine({-50, -100}, {70.5, -100});
        writer.addLine({30, 103}, {0, 105}, 1);
        const DxfPoint manhole[] = {{28, 103}, {28, 90.1}, {32, 90.1}, {32, 103}};
        const double manholeWidths[] = {0.5, 0.5, 0.5, 0};
        writer.addPolyline(manhole, manholeWidths, false);
        const DxfPoint pipe[] = {{30, 91.1}, {30, 94.1}, {0, 95}, {0, 92}};
        const double pipeWidths[] = {0.5, 0.5, 0.5, 0.5};
        writer.addPolyline(pipe, pipeWidths, true, 5);
        const DxfPoint bar[] = {{-5, 0}, {-5, 10}};
        writer.addPolyline(bar, std::span<const double>(pipeWidths).first(1), false);
        writer.addText(u"检查井编号-管径", {-46, -21}, 7, 0.7);
        writer.addText(u"0+30", {32.5, -100}, 4, 0.6, 90);
        writer.addText(u"Y2\t-300", {8.5, -20.5}, 4, 0.7, 0, 3);
        writer.addText(u"坡度%%", {-20, -6}, 4, 0.7);

        QTemporaryDir dir;
        const DxfReadBack read = writeAndRead(writer, dir);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        const QJsonObject &d = read.drawing;
        QCOMPARE(d[QLatin1String("version")].toString(), QStringLiteral("AC1009"));
        QCOMPARE(d[QLatin1String("auditErrors")].toArray(), QJsonArray());
        QCOMPARE(d[QLatin1String("auditFixes")].toArray(), QJsonArray());
        QCOMPARE(d[QLatin1String("styles")][QLatin1String("HZ")][QLatin1String("font")].toString(),
                 QStringLiteral("simsun.ttc"));
        QCOMPARE(d[QLatin1String("textStyle")].toString(), QStringLiteral("HZ"));

        const QJsonArray entities = d[QLatin1String("entities")].toArray();
        QCOMPARE(describeRead(entities), (QStringList{
                                             "line -50,-100 70.5,-100",
                                             "line 30,103 0,105 red",
                                             "pline 28,103 28,90.1 32,90.1 32,103 | 0.5 0.5 0.5 0",
                                             "pline 30,91.1 30,94.1 0,95 0,92 | 0.5 0.5 0.5 0.5 closed blue",
                                             "pline -5,0 -5,10 | 0.5 0",
                                             "text 检查井编号-管径 @-46,-21 h7 w0.7 r0",
                                             "text 0+30 @32.5,-100 h4 w0.6 r90",
                                             "text Y2 -300 @8.5,-20.5 h4 w0.7 r0 colour3",
                                             "text 坡度%%%%%% @-20,-6 h4 w0.7 r0",
                                         }));
        for (const QJsonValue e : entities) {
            QCOMPARE(e[QLatin1String("layer")].toString(), QStringLiteral("0"));
            if (e[QLatin1String("type")] == QLatin1String("TEXT")) {
                QCOMPARE(e[QLatin1String("style")].toString(), QStringLiteral("HZ"));
                QCOMPARE(e[QLatin1String("halign")].toInt(), 0);
                QCOMPARE(e[QLatin1String("valign")].toInt(), 0);
            }
            if (e[QLatin1String("type")] == QLatin1String("POLYLINE")) QVERIFY(e[QLatin1String("is2d")].toBool());
        }
        // The header's extents take in the whole drawing, texts included.
        const QJsonArray min = d[QLatin1String("extMin")].toArray();
        const QJsonArray max = d[QLatin1String("extMax")].toArray();
        QCOMPARE(min[0].toDouble(), -50.0);
        QCOMPARE(min[1].toDouble(), -100.0);
        QCOMPARE(max[0].toDouble(), 70.5);
        QVERIFY(max[1].toDouble() >= 105);
    }

    // A drawing with no entity at all is still a drawing.
    void emptyDrawing() {
        QTemporaryDir dir;
        const DxfReadBack read = writeAndRead(DxfWriter(), dir);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QCOMPARE(read.drawing[QLatin1String("auditErrors")].toArray(), QJsonArray());
        QCOMPARE(read.drawing[QLatin1String("entities")].toArray(), QJsonArray());
    }

    // The file is written whole or not at all: a full disk keeps the old file, and a place
    // that is no file gets nothing.
    void savesAtomically() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.dxf"));
        DxfWriter writer;
        for (int i = 0; i < 2000; ++i) writer.addText(u"管内底高程", {1.0 * i, 0}, 4);
        QCOMPARE(writer.save(path), QString());
        QCOMPARE(readAll(path), writer.bytes());

        const QByteArray old = readAll(path);
        writer.addLine({0, 0}, {1, 1});
        QString error;
        QVERIFY(underFileSizeLimit(4096, [&] { error = writer.save(path); }));
        QVERIFY(!error.isEmpty());
        QCOMPARE(readAll(path), old);
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("a.dxf")});

        QVERIFY(!writer.save(dir.filePath(QStringLiteral("missing/b.dxf"))).isEmpty());
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("a.dxf")});
    }
};

QTEST_GUILESS_MAIN(TestDxfWriter)
#include "test_dxf_writer.moc"
