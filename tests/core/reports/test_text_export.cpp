// The text export's bytes: one line per data row with the cells of columns 1 onwards
// joined by tabs and ended by CR LF, no CR at a line's start, UTF-8, tabs and line breaks
// inside a cell as blanks; which modules have a sheet for it.

#include "core/modules/module_catalog.h"
#include "core/modules/sheet_setup.h"
#include "core/reports/text_export.h"
#include "core/sheets/calc_sheet.h"

#include <QTest>

using namespace quorvel;

class TestTextExport : public QObject {
    Q_OBJECT

private slots:
    void sheetByModule_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("sheet");  // -1: none
        QTest::newRow("probability water") << "child11" << 0;
        QTest::newRow("equivalent water") << "child12" << 1;
        QTest::newRow("percentage water") << "child13" << 2;
        QTest::newRow("equivalent drainage") << "child21" << 3;
        QTest::newRow("percentage drainage") << "child22" << 4;
        QTest::newRow("hot water probability") << "child31" << 5;
        QTest::newRow("hot water equivalent") << "child32" << 6;
        QTest::newRow("sprinkler") << "child41" << -1;
        QTest::newRow("water spray") << "child42" << -1;
        QTest::newRow("manual storm") << "child51" << -1;
        QTest::newRow("automatic storm") << "child52" << -1;
        QTest::newRow("sewage") << "child61" << -1;
        QTest::newRow("looped network") << "child71" << -1;
        QTest::newRow("roof") << "child81" << -1;
        QTest::newRow("root") << "a" << -1;
        QTest::newRow("group") << "child1" << -1;
    }
    void sheetByModule() {
        QFETCH(QString, key);
        QFETCH(int, sheet);
        QCOMPARE(textExportSheet(key).value_or(-1), sheet);
    }

    void cells_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain") << "DN25"
                               << "DN25";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("blanks kept") << "  a  "
                                     << "  a  ";
        QTest::newRow("tab") << "a\tb"
                             << "a b";
        QTest::newRow("line feed") << "a\nb"
                                   << "a b";
        QTest::newRow("carriage return") << "\ra"
                                         << " a";
        QTest::newRow("CR LF is one break") << "a\r\nb"
                                            << "a b";
        QTest::newRow("LF CR is two") << "a\n\rb"
                                      << "a  b";
        QTest::newRow("other line breaks") << QStringLiteral("a\vb\fc\u0085d\u2028e\u2029f") << "a b c d e f";
        QTest::newRow("Chinese") << "钢管"
                                 << "钢管";
    }
    void cells() {
        QFETCH(QString, text);
        QFETCH(QString, written);
        QCOMPARE(textExportCell(text), written);
    }

    // A sheet of the heading row, 150 data rows and 16 columns: 150 lines of the texts of
    // columns 1 to 15 with 14 tabs; an untouched row is its tabs alone.
    void wholeSheet() {
        CalcSheet sheet(3);
        setUpSheet(sheet, {});
        QCOMPARE(sheet.rows(), 151);
        sheet.setCols(16);
        sheet.setText(1, 1, QStringLiteral("1.5"));
        sheet.setText(1, 3, QStringLiteral("钢管"));
        sheet.setText(150, 15, QStringLiteral("末"));
        sheet.setRowHidden(20, true);
        sheet.setText(20, 1, QStringLiteral("hidden"));
        sheet.setText(0, 1, QStringLiteral("heading"));

        const QByteArray bytes = textExportBytes(sheet);
        QVERIFY(bytes.endsWith("\r\n"));
        const QList<QByteArray> lines = bytes.chopped(2).split('\n');
        QCOMPARE(lines.size(), 150);
        for (const QByteArray &line : lines) {
            QVERIFY(line.endsWith('\r') || &line == &lines.last());
            QVERIFY(!line.startsWith('\r'));
            QCOMPARE(line.count('\t'), 14);
        }
        QCOMPARE(lines[0], QByteArray("1.5\t\t钢管\t\t\t\t\t\t\t\t\t\t\t\t\r"));
        QCOMPARE(lines[1], QByteArray(14, '\t') + '\r');
        QCOMPARE(lines[19], QByteArray("hidden") + QByteArray(14, '\t') + '\r');
        QCOMPARE(lines[149], QByteArray(14, '\t') + "末");
        QVERIFY(!bytes.contains("heading"));
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    }

    // A cell's tabs and line breaks cannot make a field or a line of their own.
    void cellBreaksStayInTheirField() {
        CalcSheet sheet(0);
        sheet.setRows(3);
        sheet.setCols(4);
        sheet.setText(1, 1, QStringLiteral("\rA"));
        sheet.setText(1, 2, QStringLiteral("b\tc"));
        sheet.setText(1, 3, QStringLiteral("d\r\ne"));
        sheet.setText(2, 1, QStringLiteral("\n"));
        QCOMPARE(textExportBytes(sheet), QByteArray(" A\tb c\td e\r\n \t\t\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestTextExport)
#include "test_text_export.moc"
