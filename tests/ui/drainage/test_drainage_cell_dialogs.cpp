// The drainage tool dialogs in the main window: "pssljs" loaded on first use and kept, the
// four tools enabled, the double-clicks that fill a cell of sheet 3 or sheet 10, and the
// settings stored when the window closes.

#include "core/hydraulics/fixture_units.h"
#include "core/sheets/calc_sheet.h"
#include "platform/settings_store.h"
#include "support/main_window_fixture.h"
#include "support/scripted_modal.h"
#include "ui/hydraulics/fixture_unit_dialog.h"
#include "ui/sheets/sheet_view.h"
#include "ui/shell/command_bars.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace quorvel;
using namespace quorvel::test;

// Each slot builds its own main window with a ScriptedModal in scope, so every modal dialog the
// window shows is recorded in modal.shown and handed to modal.onDialog.
class TestDrainageCellDialogs : public QObject {
    Q_OBJECT

private slots:
    void toolsAtStart() {
        // The ScriptedModal exists before the window is built, and the first check confirms that
        // building the window shows no dialog at all.
        ScriptedModal modal;
        const auto window = makeMainWindow();
        QVERIFY(modal.shown.isEmpty());
        // Nothing of "pssljs" is built before it is wanted.
        QVERIFY(!window->findChild<QDialog *>(QStringLiteral("pssljs")));
        QVERIFY(!window->toolDialogVisible(QStringLiteral("pssljs")));
        // Each of the four command-bar tools must be enabled as an action and also reported as
        // available by the window.
        for (const char *tool : {"miPSDLJS", "miPSJS", "mijzlljs", "miHFCJS"}) {
            QVERIFY2(window->commandBars().tool(QString::fromUtf8(tool))->isEnabled(), tool);
            QVERIFY(window->toolAvailable(QString::fromUtf8(tool)));
        }
        // A tool shows its dialog modally and takes nothing back.
        modal.onDialog = [](QDialog &d) { d.hide(); };
        window->dispatch(QStringLiteral("miPSJS"));
        window->dispatch(QStringLiteral("miHFCJS"));
        QCOMPARE(modal.shown.size(), 2);
        QCOMPARE(modal.shown[0].text, QStringLiteral("pssljs"));
        QCOMPARE(modal.shown[1].text, QStringLiteral("hfcjs"));
        // Hidden by its "退出", it stays loaded for the next use.
        auto *hydraulics = window->findChild<QDialog *>(QStringLiteral("pssljs"));
        QVERIFY(hydraulics);
        QVERIFY(!hydraulics->isVisible());
        QVERIFY(!window->toolDialogVisible(QStringLiteral("pssljs")));
        // A second use must reuse the same object, so findChild has to return the pointer captured
        // before the dispatch.
        window->dispatch(QStringLiteral("miPSJS"));
        QCOMPARE(window->findChild<QDialog *>(QStringLiteral("pssljs")), hydraulics);
    }

    // A double-click on the cell opens the dialog instead of an editor, and its result
    // lands in the row.
    void doubleClickWritesBack_data() {
        // A row with an empty form expects no dialog at all for that column, and its written value
        // is never compared.
        QTest::addColumn<QString>("module");
        QTest::addColumn<int>("sheet");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("written");
        // The expected 9.75 is the sum of units times count over the two fixtures the handler
        // enters: 3.00·3 + 0.75·1 = 9.75.
        QTest::newRow("drainage units") << "child21" << 3 << 3 << "psdljs"
                                        << "9.75";
        QTest::newRow("concentrated flow") << "child61" << 10 << 9 << "jzll"
                                           << "12.01(L/s)";
        QTest::newRow("drainage, column 4") << "child21" << 3 << 4 << ""
                                            << "";
        QTest::newRow("sewage, column 8") << "child61" << 10 << 8 << ""
                                          << "";
    }

    void doubleClickWritesBack() {
        QFETCH(QString, module);
        QFETCH(int, sheet);
        QFETCH(int, col);
        QFETCH(QString, form);
        ScriptedModal modal;
        const auto window = makeMainWindow();
        // The window is shown and exposed so that visualRect returns real geometry and the
        // double-click reaches the viewport.
        window->resize(1200, 700);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->selectModule(module);
        // The psdljs branch fills rows 1 and 2 of the dialog grid and confirms with OKButton1. Any
        // other dialog, jzll here, is closed by its Command1_1 button, and that close is expected
        // to write "12.01(L/s)" into column 9.
        modal.onDialog = [](QDialog &d) {
            if (d.objectName() == u"psdljs") {
                CalcSheet &grid = static_cast<FixtureUnitDialog &>(d).grid();
                grid.setText(1, kFixtureName, QStringLiteral("浴盆"));
                grid.setText(1, kFixtureUnits, QStringLiteral("3.00"));
                grid.setText(1, kFixtureCount, QStringLiteral("3"));
                grid.setText(2, kFixtureName, QStringLiteral("洗脸盆"));
                grid.setText(2, kFixtureUnits, QStringLiteral("0.75"));
                grid.setText(2, kFixtureCount, QStringLiteral("1"));
                d.findChild<QPushButton *>(QStringLiteral("OKButton1"))->click();
            } else {
                d.findChild<QPushButton *>(QStringLiteral("Command1_1"))->click();
            }
        };
        // The target is row 4. The check on row 5 below shows that the result lands only in the
        // clicked row and not in the next one.
        SheetView *view = window->sheetView(sheet);
        view->setCurrentCell(4, col);
        const QRect cell = view->visualRect(view->currentIndex());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(modal.shown.size(), form.isEmpty() ? 0 : 1);
        // For rows without a form, the only check is that no dialog appeared.
        if (form.isEmpty()) return;
        QCOMPARE(modal.shown[0].text, form);
        QTEST(window->sheet(sheet).text(4, col), "written");
        QCOMPARE(window->sheet(sheet).text(5, col), QString());
        // The double-click must not leave the cell in edit mode as well.
        QVERIFY(!view->isEditing());
    }

    // The window's closing unloads every drainage dialog, so each stores what it keeps.
    void closingStores() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        const QString app = QStringLiteral("zotvr");
        // The pssl check value is removed first, so reading "1" after the close proves the value
        // was written during this run.
        SettingsStore::remove(app, QStringLiteral("tool\\pssl"), QStringLiteral("check"));
        // When the dialog has a ybrs_0 box (jzll here), the handler types 321 into it before
        // hiding the dialog. The close is then expected to store that text as tool\jzll tx0.
        modal.onDialog = [](QDialog &d) {
            if (auto *people = d.findChild<QLineEdit *>(QStringLiteral("ybrs_0")))
                people->setText(QStringLiteral("321"));
            d.hide();
        };
        window->dispatch(QStringLiteral("mijzlljs"));
        window->dispatch(QStringLiteral("miPSJS"));
        window->show();
        // close() must succeed before the stored values and the removed dialogs are checked.
        QVERIFY(window->close());
        QCOMPARE(SettingsStore::value(app, QStringLiteral("tool\\pssl"), QStringLiteral("check")), QStringLiteral("1"));
        QCOMPARE(SettingsStore::value(app, QStringLiteral("tool\\jzll"), QStringLiteral("tx0")), QStringLiteral("321"));
        QVERIFY(!window->findChild<QDialog *>(QStringLiteral("pssljs")));
        QVERIFY(!window->findChild<QDialog *>(QStringLiteral("jzll")));
    }
};

// QTEST_MAIN supplies main, which creates the application object and runs each private slot in
// turn.
QTEST_MAIN(TestDrainageCellDialogs)
#include "test_drainage_cell_dialogs.moc"
