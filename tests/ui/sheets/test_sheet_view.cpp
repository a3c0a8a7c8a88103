// The grid on screen over a sheet: the item model passes Qt's model checks, sizes and
// hidden columns follow the sheet, coded drop-downs store the code, clip text stays
// inside the sheet.

#include "core/modules/module_catalog.h"
#include "core/modules/sheet_setup.h"
#include "core/sheets/calc_sheet.h"
#include "ui/base/twips.h"
#include "ui/sheets/sheet_model.h"
#include "ui/sheets/sheet_view.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QHeaderView>
#include <QTest>

using namespace quorvel;

class TestSheetView : public QObject {
    Q_OBJECT

private slots:
    void modelPassesQtChecks() {
        CalcSheet sheet(0);
        SheetModel model(sheet);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        setUpSheet(sheet, {});
        sheet.setText(3, 4, QStringLiteral("2"));
        sheet.insertRow(5);
        sheet.removeRow(7);
        sheet.appendRow();
        sheet.setRows(151);
        sheet.setCols(20);
        sheet.setData(SheetData::blank(3, 3));
        QCOMPARE(model.rowCount(), 2);
    }

    void headersCarryHeadingsAndRowNumbers() {
        CalcSheet sheet(0);
        setUpSheet(sheet, {});
        SheetModel model(sheet);
        QCOMPARE(model.rowCount(), 150);
        QCOMPARE(model.columnCount(), 16);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("前节点编号"));
        QCOMPARE(model.headerData(149, Qt::Vertical).toString(), QStringLiteral("150"));
        QCOMPARE(model.data(model.index(0, 4), Qt::BackgroundRole).value<QColor>(), QColor(208, 208, 208));
        sheet.setText(1, 1, QStringLiteral("3"));
        QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("3"));
    }

    void geometryFollowsSheet() {
        CalcSheet sheet(10);
        setUpSheet(sheet, {});
        SheetView view(sheet);
        view.resize(800, 400);
        QVERIFY(view.isColumnHidden(15));  // column 16, width 0
        QVERIFY(!view.isColumnHidden(14));
        // The sheet keeps 600 twips; the screen gives the headings the lines they need.
        QCOMPARE(sheet.rowHeight(0), 600);
        QVERIFY(view.horizontalHeader()->height() >= twipsToPixelsY(&view, 600));
        QCOMPARE(view.rowHeight(0), twipsToPixelsY(&view, 280));
        sheet.setColWidth(16, 990);
        QVERIFY(!view.isColumnHidden(15));
        QCOMPARE(view.columnWidth(15), twipsToPixelsX(&view, 990));
        sheet.setRowHidden(3, true);
        QVERIFY(view.isRowHidden(2));
    }

    // A cell whose whole text is a number stands to the right, any other text to the left,
    // as the grid's general alignment sets them.
    void numbersAlignRight_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("horizontal");
        const int right = Qt::AlignRight;
        const int left = Qt::AlignLeft;
        QTest::newRow("decimal") << "0.52" << right;
        QTest::newRow("whole") << "150" << right;
        QTest::newRow("no leading zero") << ".5" << right;
        QTest::newRow("negative") << "-0.25" << right;
        QTest::newRow("exponent") << "1E-3" << right;
        QTest::newRow("blanks around") << " 12 " << right;
        QTest::newRow("size label") << "DN25" << left;
        QTest::newRow("range") << "60~100" << left;
        QTest::newRow("unit after") << "5(min)" << left;
        QTest::newRow("two points") << "1.2.3" << left;
        QTest::newRow("sign alone") << "-" << left;
        QTest::newRow("point alone") << "." << left;
        QTest::newRow("exponent without digits") << "2E" << left;
        QTest::newRow("name") << "洗脸盆" << left;
        QTest::newRow("empty") << "" << left;
    }

    void numbersAlignRight() {
        QFETCH(QString, text);
        QFETCH(int, horizontal);
        CalcSheet sheet(0);
        setUpSheet(sheet, {});
        SheetModel model(sheet);
        sheet.setText(2, 3, text);
        const int alignment = model.data(model.indexOfCell(2, 3), Qt::TextAlignmentRole).toInt();
        QCOMPARE(alignment & Qt::AlignHorizontal_Mask, horizontal);
        QCOMPARE(alignment & Qt::AlignVertical_Mask, int(Qt::AlignVCenter));
    }

    void codedDropDownStoresTheCode() {
        CalcSheet sheet(14);
        setUpSheet(sheet, {});
        SheetView view(sheet);
        view.setColumnComboList(4, QStringLiteral("#0;雨水斗立管|#1;悬吊管|#2;总立管|#3;排出管"));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.setCurrentCell(2, 4);
        view.edit(view.currentIndex());
        auto *combo = view.findChild<QComboBox *>();
        QVERIFY(combo);
        QCOMPARE(combo->count(), 4);
        combo->setCurrentIndex(2);
        QCOMPARE(combo->currentText(), QStringLiteral("总立管"));
        view.setCurrentCell(3, 4);  // commits the editor
        QCOMPARE(sheet.text(2, 4), QStringLiteral("2"));
    }

    void clipTextStaysInsideTheSheet() {
        CalcSheet sheet(14);
        setUpSheet(sheet, {});
        SheetView view(sheet);
        view.setCurrentCell(149, 9);
        view.selectRange(149, 9, 149, 9);
        view.setClipText(QStringLiteral("a\tb\tc\r\nd\te\tf\r\ng\th\ti\r\n"));
        QCOMPARE(sheet.text(149, 9), QStringLiteral("a"));
        QCOMPARE(sheet.text(149, 10), QStringLiteral("b"));
        QCOMPARE(sheet.text(150, 10), QStringLiteral("e"));
        QCOMPARE(sheet.rows(), 151);
        QCOMPARE(sheet.cols(), 11);
        view.selectRange(149, 9, 150, 10);
        QCOMPARE(view.clipText(), QStringLiteral("a\tb\nd\te"));
    }
};

QTEST_MAIN(TestSheetView)
#include "test_sheet_view.moc"
