// A double-click on a sheet cell in the main window: the cells whose column names a tool
// dialog open it instead of a cell editor, and its result lands in the row.

#include "core/hydraulics/fixture_units.h"
#include "core/sheets/calc_sheet.h"
#include "support/main_window_fixture.h"
#include "support/scripted_modal.h"
#include "ui/hydraulics/fixture_unit_dialog.h"
#include "ui/sheets/sheet_view.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace quorvel;
using namespace quorvel::test;

// Drives the main window's sheet double-click in two ways: a direct call to sheetDoubleClick, and
// a real mouse double-click on the shown view. A ScriptedModal is made before each window so it
// records every modal shown, and its onDialog hook can fill in and confirm a dialog instead of
// waiting for a user. dialogByCell checks which form name opens for a cell, or that none does.
// fixtureUnitsFromTheSheet fills a fixture-unit dialog's grid and checks the total written back
// into the sheet row.
class TestCellDialogs : public QObject {
    Q_OBJECT

private slots:
    // Which cells open which dialog; every other cell opens none.
    void dialogByCell_data() {
        QTest::addColumn<QString>("module");
        QTest::addColumn<int>("sheet");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("form");
        // Each dialog column is listed beside its neighbouring columns or sibling sheets, so a
        // dialog opening one column too wide or on the wrong sheet fails. An empty form means no
        // dialog is expected.
        QTest::newRow("child11 column 3") << "child11" << 0 << 3 << "setname";
        QTest::newRow("child12 column 3") << "child12" << 1 << 3 << "setname";
        QTest::newRow("child11 column 2") << "child11" << 0 << 2 << "";
        QTest::newRow("child11 column 4") << "child11" << 0 << 4 << "";
        QTest::newRow("child13 column 3") << "child13" << 2 << 3 << "";
        QTest::newRow("child21 column 3") << "child21" << 3 << 3 << "psdljs";
        QTest::newRow("child21 column 4") << "child21" << 3 << 4 << "";
        QTest::newRow("child22 column 3") << "child22" << 4 << 3 << "";
        QTest::newRow("child31 column 3") << "child31" << 5 << 3 << "rsdljs";
        QTest::newRow("child31 column 4") << "child31" << 5 << 4 << "";
        QTest::newRow("child32 column 3") << "child32" << 6 << 3 << "rsdljs";
        QTest::newRow("child32 column 2") << "child32" << 6 << 2 << "";
        // This sheet's dialog column is 9, not 3 as on the others.
        QTest::newRow("child61 column 9") << "child61" << 10 << 9 << "jzll";
        QTest::newRow("child61 column 3") << "child61" << 10 << 3 << "";
    }

    void dialogByCell() {
        QFETCH(QString, module);
        QFETCH(int, sheet);
        QFETCH(int, col);
        QFETCH(QString, form);
        ScriptedModal modal;
        const auto window = makeMainWindow();
        window->selectModule(module);
        // Row 2 is a data row, so the call returns true exactly when a dialog opened.
        QCOMPARE(window->sheetDoubleClick(sheet, 2, col), !form.isEmpty());
        QCOMPARE(modal.shown.size(), form.isEmpty() ? 0 : 1);
        if (!form.isEmpty()) QCOMPARE(modal.shown[0].text, form);
        // The heading row takes no result.
        QVERIFY(!window->sheetDoubleClick(sheet, 0, col));
    }

    void fixtureUnitsFromTheSheet_data() {
        QTest::addColumn<QString>("module");
        QTest::addColumn<int>("sheet");
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("opens");
        QTest::newRow("probability, column 3") << "child11" << 0 << 3 << true;
        QTest::newRow("equivalent, column 3") << "child12" << 1 << 3 << true;
        QTest::newRow("probability, column 4") << "child11" << 0 << 4 << false;
    }

    void fixtureUnitsFromTheSheet() {
        QFETCH(QString, module);
        QFETCH(int, sheet);
        QFETCH(int, col);
        QFETCH(bool, opens);
        ScriptedModal modal;
        const auto window = makeMainWindow();
        // The window must be shown and exposed so visualRect has real geometry and the mouse event
        // reaches the viewport.
        window->resize(1200, 700);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->selectModule(module);
        SheetView *view = window->sheetView(sheet);
        bool totalReturn = false;
        // Runs inside the modal's exec, before mouseDClick returns. The cast relies on a
        // fixture-unit dialog being the only one these rows open.
        modal.onDialog = [&](QDialog &d) {
            auto &dialog = static_cast<FixtureUnitDialog &>(d);
            // The button's state is read while the dialog lives and is checked after it closes.
            totalReturn = d.findChild<QPushButton *>(QStringLiteral("Command2"))->isEnabled();
            CalcSheet &grid = dialog.grid();
            // Two fixtures: 6.00 × 2 + 0.50 × 1 = 12.5, the total expected in the sheet.
            grid.setText(1, kFixtureName, QStringLiteral("大便器(延时自闭式冲洗阀)"));
            grid.setText(1, kFixtureUnits, QStringLiteral("6.00"));
            grid.setText(1, kFixtureCount, QStringLiteral("2"));
            grid.setText(2, kFixtureName, QStringLiteral("洗手盆(感应水嘴)"));
            grid.setText(2, kFixtureUnits, QStringLiteral("0.50"));
            grid.setText(2, kFixtureCount, QStringLiteral("1"));
            d.findChild<QPushButton *>(QStringLiteral("OKButton1"))->click();
        };
        // Row 4 is the row that receives the dialog's result.
        view->setCurrentCell(4, col);
        const QRect cell = view->visualRect(view->currentIndex());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(modal.shown.size(), opens ? 1 : 0);
        if (!opens) return;
        QCOMPARE(window->sheet(sheet).text(4, 3), QStringLiteral("12.5"));
        QVERIFY(!view->isEditing());
        // The total return is offered for dwellings only.
        QCOMPARE(totalReturn, sheet == 0);
    }
};

QTEST_MAIN(TestCellDialogs)
#include "test_cell_dialogs.moc"
