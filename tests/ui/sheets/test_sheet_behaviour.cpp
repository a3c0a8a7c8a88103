// How the main window's sheets behave under mouse and keyboard: the marked current cell,
// node chaining on leaving a row, the pickers' read-only column, tooltips, the recorded
// mouse selection and its highlight, the pipe-state boxes and the roof's coded list, and
// the module's "计算" as the button that Return in a sheet presses.

#include "core/modules/module_keys.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"
#include "core/sheets/run_result.h"
#include "support/scripted_modal.h"
#include "ui/base/twips.h"
#include "ui/sheets/sheet_test_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QWheelEvent>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// The messages of the click steps below.
constexpr MessageSpec kBoom{"boom", "错误"};
constexpr MessageSpec kBox{"先看这里"};
constexpr MessageSpec kStep{"第%1行无法计算", "错误"};

// Shows the module, then selects the tree's root when asked: the module stays on screen.
void showModule(MainWindow &window, const QString &module, bool rootSelected) {
    window.selectModule(module);
    if (rootSelected) window.selectModule(QStringLiteral("a"));
    QCOMPARE(window.shownModuleKey(), module);
}

// The cases of a test, with the module selected and with the root selected after it.
void moduleOrRootSelected() {
    QTest::addColumn<bool>("rootSelected");
    QTest::newRow("module selected") << false;
    QTest::newRow("root selected") << true;
}

}  // namespace

class TestSheetBehaviour : public QObject {
    Q_OBJECT

private slots:
    void currentCellIsMarkedOnScreenOnly() {
        const auto window = makeMainWindow();
        SheetView &v = *window->sheetView(0);
        v.setCurrentCell(3, 4);
        QVERIFY(v.currentCellFrame());
        QVERIFY(v.rowHeadingBold(3));
        QVERIFY(v.colHeadingBold(4));
        QCOMPARE(v.sheetModel()->headerData(2, Qt::Vertical, Qt::FontRole).value<QFont>().bold(), true);
        v.setCurrentCell(5, 6);
        QVERIFY(!v.rowHeadingBold(3));
        QVERIFY(!v.colHeadingBold(4));
        QVERIFY(v.rowHeadingBold(5));
        QVERIFY(v.colHeadingBold(6));
        // The mark is no formatting of the sheet: a saved document does not carry it.
        QVERIFY(!window->sheet(0).bold(5, 0));
        QVERIFY(!window->sheet(0).bold(0, 6));
    }

    // Row 4 holds start 3 and, when the cursor enters it, `endBefore`; the user makes it
    // `endAfter` and leaves the row. Row 5's start node held `nextStart`.
    void leavingARowChainsItsEndNode_data() {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<int>("toRow");
        QTest::addColumn<int>("toCol");
        QTest::addColumn<QString>("endBefore");
        QTest::addColumn<QString>("endAfter");
        QTest::addColumn<QString>("nextStart");
        QTest::addColumn<QString>("nextStartAfter");
        QTest::newRow("down a row") << 0 << 5 << 2 << "5"
                                    << "5"
                                    << ""
                                    << "5";
        QTest::newRow("along the same row") << 0 << 4 << 7 << "5"
                                            << "5"
                                            << ""
                                            << "5";
        QTest::newRow("up a row") << 0 << 2 << 1 << "5"
                                  << "5"
                                  << ""
                                  << "5";
        QTest::newRow("a chained start follows the end node") << 0 << 5 << 1 << "4"
                                                              << "5"
                                                              << "4"
                                                              << "5";
        QTest::newRow("an emptied end node empties a chained start") << 0 << 5 << 1 << "4"
                                                                     << ""
                                                                     << "4"
                                                                     << "";
        QTest::newRow("a start typed for a branch stays") << 0 << 5 << 1 << "5"
                                                          << "5"
                                                          << "9"
                                                          << "9";
        QTest::newRow("and stays when the end node changes") << 0 << 2 << 1 << "4"
                                                             << "5"
                                                             << "9"
                                                             << "9";
        QTest::newRow("node sheet of the looped network") << 11 << 5 << 1 << "5"
                                                          << "5"
                                                          << ""
                                                          << "";
    }

    void leavingARowChainsItsEndNode() {
        QFETCH(int, sheet);
        QFETCH(int, toRow);
        QFETCH(int, toCol);
        QFETCH(QString, endBefore);
        QFETCH(QString, endAfter);
        QFETCH(QString, nextStart);
        QFETCH(QString, nextStartAfter);
        const auto window = makeMainWindow();
        CalcSheet &s = window->sheet(sheet);
        s.setText(4, 1, QStringLiteral("3"));
        s.setText(4, 2, endBefore);
        s.setText(5, 1, nextStart);
        SheetView &v = *window->sheetView(sheet);
        v.setCurrentCell(4, 3);
        QCOMPARE(s.text(5, 1), nextStart);  // entering writes nothing
        s.setText(4, 2, endAfter);
        v.setCurrentCell(toRow, toCol);
        QCOMPARE(s.text(5, 1), nextStartAfter);
    }

    // The user types a branch's start node below a segment, then goes back up into the
    // segment and leaves it again: the typed start stays.
    void typedBranchStartSurvivesARevisit() {
        const auto window = makeMainWindow();
        CalcSheet &s = window->sheet(0);
        SheetView &v = *window->sheetView(0);
        v.setCurrentCell(1, 2);
        s.setText(1, 1, QStringLiteral("1"));
        s.setText(1, 2, QStringLiteral("2"));
        v.setCurrentCell(2, 1);
        QCOMPARE(s.text(2, 1), QStringLiteral("2"));  // chained
        s.setText(2, 1, QStringLiteral("3"));         // typed for a branch
        v.setCurrentCell(1, 4);
        v.setCurrentCell(3, 4);
        QCOMPARE(s.text(2, 1), QStringLiteral("3"));
    }

    void leavingTheLastRowWritesNothing() {
        const auto window = makeMainWindow();
        CalcSheet &s = window->sheet(0);
        s.setText(150, 2, QStringLiteral("7"));
        SheetView &v = *window->sheetView(0);
        v.setCurrentCell(150, 2);
        v.setCurrentCell(149, 2);
        QCOMPARE(s.rows(), 151);
        QCOMPARE(s.text(150, 1), QString());
    }

    // The column stays read-only while its sheet is on screen, though the root is selected.
    void pickerFixtureColumnIsReadOnly_data() {
        QTest::addColumn<QString>("module");
        QTest::addColumn<int>("sheet");
        QTest::addColumn<bool>("rootSelected");
        for (const bool root : {false, true}) {
            const char *selected = root ? "root selected" : "module selected";
            QTest::addRow("water percentage, %s", selected) << "child13" << 2 << root;
            QTest::addRow("drainage percentage, %s", selected) << "child22" << 4 << root;
        }
    }

    void pickerFixtureColumnIsReadOnly() {
        QFETCH(QString, module);
        QFETCH(int, sheet);
        QFETCH(bool, rootSelected);
        ScriptedModal modal;  // Return presses the module's "计算", which finds no first row
        const auto window = shownMainWindow();
        showModule(*window, module, rootSelected);
        SheetView &v = *window->sheetView(sheet);
        clickCell(v, 2, 3);
        QVERIFY(!v.isEditable());
        QTest::keyClicks(&v, QStringLiteral("x"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(window->sheet(sheet).text(2, 3), QString());
        clickCell(v, 2, 4);
        QVERIFY(v.isEditable());
        QTest::keyClicks(&v, QStringLiteral("7"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(window->sheet(sheet).text(2, 4), QStringLiteral("7"));  // the delegate commits queued
    }

    void otherModulesLeaveTheColumnEditable() {
        const auto window = makeMainWindow();
        window->selectModule(kProbabilityModule);
        window->sheetView(2)->setCurrentCell(1, 3);
        QVERIFY(window->sheetView(2)->isEditable());
    }

    void tooltipShowsTheHoveredCell() {
        const auto window = shownMainWindow();
        SheetBehaviour &b = window->sheetBehaviour();
        QCOMPARE(b.lastHoveredRow(), 0);
        QCOMPARE(b.lastHoveredCol(), 0);
        SheetView &v = *window->sheetView(0);
        window->sheet(0).setText(2, 3, QStringLiteral("DN25"));
        QTest::mouseMove(v.viewport(), cellPoint(v, 2, 3));
        QCOMPARE(v.gridToolTip(), QStringLiteral("DN25"));
        QCOMPARE(b.lastHoveredRow(), 2);
        QCOMPARE(b.lastHoveredCol(), 3);
        QTest::mouseMove(v.viewport(), cellPoint(v, 3, 3));
        QCOMPARE(v.gridToolTip(), QString());
    }

    void sewageConcentratedFlowHint_data() { moduleOrRootSelected(); }

    void sewageConcentratedFlowHint() {
        QFETCH(bool, rootSelected);
        const auto window = shownMainWindow();
        showModule(*window, kSewageModule, rootSelected);
        SheetView &v = *window->sheetView(10);
        const QString hint = QStringLiteral("双击“集中流量列”可以调用集中流量计算工具！");
        window->sheet(10).setText(2, 4, QStringLiteral("120"));
        v.setCurrentCell(1, 9);
        // The first move into a cell shows its text; moving on inside it shows the hint.
        QTest::mouseMove(v.viewport(), cellPoint(v, 2, 4));
        QCOMPARE(v.gridToolTip(), QStringLiteral("120"));
        QTest::mouseMove(v.viewport(), cellPoint(v, 2, 4) + QPoint(2, 1));
        QCOMPARE(v.gridToolTip(), hint);
        // Away from column 9 every hovered cell shows its own text.
        v.setCurrentCell(1, 8);
        QTest::mouseMove(v.viewport(), cellPoint(v, 3, 4));
        QTest::mouseMove(v.viewport(), cellPoint(v, 2, 4));
        QTest::mouseMove(v.viewport(), cellPoint(v, 2, 4) + QPoint(2, 1));
        QCOMPARE(v.gridToolTip(), QStringLiteral("120"));
    }

    void mouseRecordsTheSelectionBounds() {
        const auto window = shownMainWindow();
        SheetBehaviour &b = window->sheetBehaviour();
        QCOMPARE(b.selectionBounds(), (SelectionBounds{0, 0, 0, 0}));
        SheetView &v = *window->sheetView(0);

        clickCell(v, 3, 2);
        QCOMPARE(b.selectionBounds(), (SelectionBounds{3, 2, 3, 2}));
        QVERIFY(!v.highlight());

        dragCells(v, 3, 2, 5, 4);
        QCOMPARE(b.selectionBounds(), (SelectionBounds{3, 2, 5, 4}));
        QVERIFY(v.highlight());

        dragCells(v, 5, 4, 3, 2);
        QCOMPARE(b.selectionBounds(), (SelectionBounds{5, 4, 3, 2}));

        // Shift and the arrows extend the selection, not the bounds nor the highlight.
        clickCell(v, 3, 2);
        QTest::keyClick(&v, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(&v, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(b.selectionBounds(), (SelectionBounds{3, 2, 3, 2}));
        QVERIFY(!v.highlight());
        QCOMPARE(v.selectedRange(), QRect(QPoint(2, 3), QPoint(3, 4)));

        // A release over no row records -1 and highlights.
        window->sheet(0).setRowHidden(6, true);
        for (int r = 7; r <= 150; ++r) window->sheet(0).setRowHidden(r, true);
        const QPoint below = cellPoint(v, 5, 3) + QPoint(0, 200);
        QTest::mousePress(v.viewport(), Qt::LeftButton, {}, cellPoint(v, 4, 3));
        QTest::mouseMove(v.viewport(), below);
        QTest::mouseRelease(v.viewport(), Qt::LeftButton, {}, below);
        QCOMPARE(b.selectionBounds(), (SelectionBounds{4, 3, -1, 3}));
        QVERIFY(v.highlight());

        // The bounds belong to the window, not to a module.
        window->selectModule(kDrainEquivalentModule);
        QCOMPARE(b.selectionBounds(), (SelectionBounds{4, 3, -1, 3}));
    }

    void rightPressOpensTheEditPopup() {
        const auto window = shownMainWindow();
        SheetBehaviour &b = window->sheetBehaviour();
        SheetView &v = *window->sheetView(0);
        QStringList shown;
        dragCells(v, 2, 2, 3, 4);
        SelectionBounds seen;
        b.setPopupRunner([&](QMenu &menu, const QPoint &) {
            shown << menu.objectName();
            seen = b.selectionBounds();  // what an item chosen here would use
        });
        QTest::mousePress(v.viewport(), Qt::RightButton, {}, cellPoint(v, 8, 5));
        QTest::mouseRelease(v.viewport(), Qt::RightButton, {}, cellPoint(v, 8, 5));
        QCOMPARE(shown, QStringList{QStringLiteral("mnuEdit")});
        QCOMPARE(seen, (SelectionBounds{2, 2, 3, 4}));
        // The right press leaves the current cell; once the menu has closed the start
        // corner is that cell.
        QCOMPARE(v.row(), 3);
        QCOMPARE(b.selectionBounds().startRow, 3);
        QCOMPARE(b.selectionBounds().startCol, 4);
    }

    void editPopupItems() {
        const auto window = makeMainWindow();
        QMenu *menu = window->sheetBehaviour().editMenu();
        QCOMPARE(menu->objectName(), QStringLiteral("mnuEdit"));
        QCOMPARE(menu->title(), QStringLiteral("编辑(&E)"));
        QStringList names, captions;
        for (QAction *a : menu->actions()) {
            names << a->objectName();
            captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
        }
        QCOMPARE(names, QStringList({"mnuEUndo", "mnutc", "mnuEditBar0", "mnuECut", "mnuECopy", "mnuEPaste",
                                     "mnuEditBar1", "mnuESelectAll"}));
        QCOMPARE(captions,
                 QStringList({"撤消(&U)", "填充(&T)", "-", "剪切(&X)", "复制(&C)", "粘贴(&P)", "-", "全选(&A)"}));
        QVERIFY(!menu->actions().first()->isVisible());
    }

    // --- The pipe-state boxes ---

    // The box is placed in the shown module's sheet, though the root is selected.
    void boxFloatsOverThePipeStateCell_data() { moduleOrRootSelected(); }

    void boxFloatsOverThePipeStateCell() {
        QFETCH(bool, rootSelected);
        const auto window = shownMainWindow();
        showModule(*window, kDrainEquivalentModule, rootSelected);
        SheetView &v = *window->sheetView(3);
        auto *box = control<QCheckBox>(*window, QStringLiteral("Check4"));
        clickCell(v, 2, 5);
        QVERIFY(box->isVisible());
        QCOMPARE(QApplication::focusWidget(), box);
        const QRect cell = v.cellRect(2, 5);
        const QPoint origin = v.geometry().topLeft();
        QCOMPARE(box->geometry(),
                 QRect(origin.x() + cell.x() + twipsToPixelsX(&v, 64), origin.y() + cell.y() + twipsToPixelsY(&v, 50),
                       cell.width() - twipsToPixelsX(&v, 64), cell.height() - twipsToPixelsY(&v, 64)));
        auto *calc = control<QPushButton>(*window, QStringLiteral("Commandps_0"));
        QVERIFY(calc->isDefault());

        // Another column shows no box, and "计算" is still the default.
        window->sheetView(3)->setCurrentCell(2, 3);  // commits and hides the box
        clickCell(v, 3, 3);
        QVERIFY(!box->isVisible());
        QVERIFY(calc->isDefault());
    }

    void boxIsCommitted_data() {
        QTest::addColumn<QString>("module");
        QTest::addColumn<int>("sheet");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("path");  // how the box reaches the cell
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("tick");  // the user's tick; unset: left as placed
        QTest::addColumn<QString>("after");
        const QString hor = QStringLiteral("横管"), none = QStringLiteral("无出流");
        QTest::newRow("drainage, ticked, cell left") << "child21" << 3 << 5 << "Check4"
                                                     << "leave"
                                                     << "" << true << hor;
        QTest::newRow("drainage, unticked, focus back") << "child21" << 3 << 5 << "Check4"
                                                        << "focus" << hor << false << "";
        QTest::newRow("percentage drainage, ticked, calculate") << "child22" << 4 << 7 << "Check10"
                                                                << "calculate"
                                                                << "" << true << hor;
        QTest::newRow("percentage drainage, cell left") << "child22" << 4 << 7 << "Check10"
                                                        << "leave"
                                                        << "" << true << hor;
        QTest::newRow("sprinkler, ticked, cell left") << "child41" << 7 << 5 << "Checkzp"
                                                      << "leave"
                                                      << "" << true << none;
        QTest::newRow("water spray, ticked, calculate") << "child42" << 13 << 5 << "Checkzp"
                                                        << "calculate"
                                                        << "" << true << none;
        QTest::newRow("water spray, unticked, focus back") << "child42" << 13 << 5 << "Checkzp"
                                                           << "focus" << none << false << "";
        // A box placed and left untouched keeps whatever flag text the cell held; it is
        // ticked only over the mark a press reads, blanks around it aside.
        QTest::newRow("untouched other text") << "child21" << 3 << 5 << "Check4"
                                              << "leave"
                                              << "x" << false << "x";
        QTest::newRow("untouched mark in blanks") << "child41" << 7 << 5 << "Checkzp"
                                                  << "leave"
                                                  << " 无出流 " << true << " 无出流 ";
        QTest::newRow("other text ticked") << "child42" << 13 << 5 << "Checkzp"
                                           << "calculate"
                                           << "有" << true << none;
        QTest::newRow("untouched empty flag") << "child41" << 7 << 5 << "Checkzp"
                                              << "calculate"
                                              << "" << false << "";
    }

    void boxIsCommitted() {
        QFETCH(QString, module);
        QFETCH(int, sheet);
        QFETCH(int, col);
        QFETCH(QString, box);
        QFETCH(QString, path);
        QFETCH(QString, before);
        QFETCH(bool, tick);
        QFETCH(QString, after);
        const auto window = shownMainWindow();
        window->selectModule(module);
        CalcSheet &s = window->sheet(sheet);
        s.setText(3, col, before);
        SheetView &v = *window->sheetView(sheet);
        auto *b = control<QCheckBox>(*window, box);
        clickCell(v, 3, col);
        QVERIFY(b->isVisible());
        // The box shows the cell's flag as a press reads it.
        const QString mark = box == QLatin1String("Checkzp") ? QStringLiteral("无出流") : QStringLiteral("横管");
        QCOMPARE(b->isChecked(), before.trimmed() == mark);
        b->setChecked(tick);
        QCOMPARE(s.text(3, col), before);  // nothing written while the box is up

        if (path == QLatin1String("leave")) {
            clickCell(v, 4, 2);
        } else if (path == QLatin1String("focus")) {
            control<QLineEdit>(*window, QStringLiteral("ys_0"))->setFocus();  // somewhere else first
            v.setFocus();
        } else {
            window->sheetBehaviour().commitEdits();
        }
        QCOMPARE(s.text(3, col), after);
        QVERIFY(!b->isVisible());
    }

    // A box stays over the cell it was placed on while the sheet scrolls or is laid out
    // again, and is written into that cell and hidden once the cell leaves the view: the
    // tick lands in the cell the box stands over, never in another.
    void boxFollowsItsCell_data() {
        QTest::addColumn<QString>("module");
        QTest::addColumn<int>("sheet");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("row");       // the cell clicked and ticked
        QTest::addColumn<QString>("move");  // what moves the sheet's cells
        QTest::addColumn<bool>("inView");   // the cell is still in view afterwards
        QTest::newRow("wheel, three notches") << "child21" << 3 << 5 << "Check4" << 2 << "wheel 3" << false;
        QTest::newRow("wheel, one notch") << "child21" << 3 << 5 << "Check4" << 8 << "wheel 1" << true;
        QTest::newRow("Page Down in the sheet") << "child21" << 3 << 5 << "Check4" << 2 << "PageDown" << false;
        QTest::newRow("<-隐藏") << "child22" << 4 << 7 << "Check10" << 2 << "hide" << true;
        QTest::newRow("water spray, wheel") << "child42" << 13 << 5 << "Checkzp" << 3 << "wheel 3" << false;
    }
    void boxFollowsItsCell() {
        QFETCH(QString, module);
        QFETCH(int, sheet);
        QFETCH(int, col);
        QFETCH(QString, box);
        QFETCH(int, row);
        QFETCH(QString, move);
        QFETCH(bool, inView);
        const auto window = shownMainWindow();
        window->selectModule(module);
        SheetView &v = *window->sheetView(sheet);
        auto *b = control<QCheckBox>(*window, box);
        clickCell(v, row, col);
        QVERIFY(b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton);
        QVERIFY(b->isChecked());
        const QRect placed = b->geometry();

        if (move.startsWith(QLatin1String("wheel"))) {
            const int notches = move.section(u' ', 1).toInt();
            const QPointF at = cellPoint(v, row, col);
            QWheelEvent wheel(at, v.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(v.viewport(), &wheel);
        } else if (move == QLatin1String("PageDown")) {
            QTest::keyClick(&v, Qt::Key_PageDown);
        } else {
            control<QPushButton>(*window, QStringLiteral("gygszjsc1_6"))->click();
        }

        QCOMPARE(b->isVisible(), inView);
        if (inView) {
            const QRect cell = v.cellRect(row, col);
            QVERIFY(v.viewport()->geometry().contains(cell));
            const QPoint origin = v.geometry().topLeft();
            QCOMPARE(
                b->geometry(),
                QRect(origin.x() + cell.x() + twipsToPixelsX(&v, 64), origin.y() + cell.y() + twipsToPixelsY(&v, 50),
                      cell.width() - twipsToPixelsX(&v, 64), cell.height() - twipsToPixelsY(&v, 64)));
            QVERIFY(b->geometry() != placed);  // it moved with its cell
            window->sheetBehaviour().commitEdits();
        }
        for (int r = 1; r <= 30; ++r) QCOMPARE(window->sheet(sheet).text(r, col), r == row ? b->text() : QString());
    }

    void hiddenBoxWritesNothing() {
        const auto window = makeMainWindow();
        window->selectModule(kPercentDrainModule);
        CalcSheet &s = window->sheet(4);
        s.setText(2, 7, QStringLiteral("横管"));
        SheetView &v = *window->sheetView(4);
        v.setCurrentCell(1, 7);
        for (int r = 2; r <= 4; ++r) v.setCurrentCell(r, 7);  // the arrows through the column
        window->sheetBehaviour().commitEdits();
        QCOMPARE(s.text(2, 7), QStringLiteral("横管"));
        QCOMPARE(s.text(3, 7), QString());
    }

    // A switch hides a box that does not stay over the new module's sheet; its tick goes
    // into the cell it stood over, never into the other module's sheet that shares it.
    void switchingModulesKeepsTheTickInItsCell() {
        const auto window = shownMainWindow();
        window->selectModule(kSprinklerModule);
        clickCell(*window->sheetView(7), 2, 5);
        auto *box = control<QCheckBox>(*window, QStringLiteral("Checkzp"));
        box->setChecked(true);
        window->selectModule(kWaterSprayModule);
        QVERIFY(!box->isVisible());
        QCOMPARE(window->sheet(7).text(2, 5), QStringLiteral("无出流"));
        window->sheetView(13)->setFocus();
        window->sheetBehaviour().commitEdits();
        QCOMPARE(window->sheet(13).text(2, 5), QString());
    }

    void roofPipeStateStoresItsCode_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::newRow("雨水斗立管") << "雨水斗立管"
                                    << "0";
        QTest::newRow("悬吊管") << "悬吊管"
                                << "1";
        QTest::newRow("总立管") << "总立管"
                                << "2";
        QTest::newRow("排出管") << "排出管"
                                << "3";
    }

    void roofPipeStateStoresItsCode() {
        QFETCH(QString, name);
        QFETCH(QString, code);
        const auto window = shownMainWindow();
        window->selectModule(kRoofModule);
        SheetView &v = *window->sheetView(14);
        const QModelIndex cell = v.sheetModel()->indexOfCell(2, 4);
        v.setCurrentIndex(cell);
        v.edit(cell);
        auto *combo = v.viewport()->findChild<QComboBox *>();
        QVERIFY(combo);
        QCOMPARE(combo->count(), 4);
        combo->setCurrentIndex(combo->findText(name));
        QTest::keyClick(combo, Qt::Key_Return);
        QTRY_COMPARE(window->sheet(14).text(2, 4), code);
        QCOMPARE(leadingNumber(window->sheet(14).text(2, 4)), code.toDouble());
        // The list came with the first edit of the sheet and stays.
        QVERIFY(!v.columnComboList(4).isEmpty());
    }

    // --- The default button ---

    void returnInASheetPressesTheModulesCalculate() {
        ScriptedModal modal;
        const auto window = shownMainWindow();
        SheetView &v0 = *window->sheetView(0);
        auto *calc1 = control<QPushButton>(*window, QStringLiteral("Command1_0"));
        auto *calc2 = control<QPushButton>(*window, QStringLiteral("Command2_0"));
        clickCell(v0, 1, 1);
        QVERIFY(calc1->isDefault());
        QTest::keyClick(&v0, Qt::Key_Return);
        QCOMPARE(modal.messageTexts(), QStringList{QStringLiteral("请输入第一行数据！")});

        // While a cell is being edited, Return ends the edit and presses nothing.
        QTest::keyClicks(&v0, QStringLiteral("4"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(window->sheet(0).text(1, 1), QStringLiteral("4"));
        QCOMPARE(modal.messageTexts(), QStringList{QStringLiteral("请输入第一行数据！")});

        // Another module shows: its sheet's Return cannot reach a button no longer shown.
        window->selectModule(kEquivalentModule);
        SheetView &v1 = *window->sheetView(1);
        v1.setFocus();
        QTest::keyClick(&v1, Qt::Key_Return);
        QCOMPARE(modal.messageTexts().size(), 1);
        clickCell(v1, 1, 1);
        QVERIFY(calc2->isDefault());
        QVERIFY(!calc1->isDefault());
        QTest::keyClick(&v1, Qt::Key_Return);
        QCOMPARE(modal.messageTexts().size(), 2);
    }

    void rootClickChangesNoDefault() {
        const auto window = shownMainWindow();
        clickCell(*window->sheetView(0), 1, 1);
        window->selectModule(QStringLiteral("a"));
        window->sheetBehaviour().setClickStep(QStringLiteral("a"), []() -> RunResult {
            QTest::qFail("no step for the root", __FILE__, __LINE__);
            return {};
        });
        clickCell(*window->sheetView(0), 2, 2);
        QVERIFY(control<QPushButton>(*window, QStringLiteral("Command1_0"))->isDefault());
    }

    // A click in the shown module's sheet runs its step, though the root is selected.
    void failingClickStepIsReported_data() { moduleOrRootSelected(); }

    void failingClickStepIsReported() {
        QFETCH(bool, rootSelected);
        ScriptedModal modal;
        const auto window = shownMainWindow();
        showModule(*window, kManualStormModule, rootSelected);
        int runs = 0;
        window->sheetBehaviour().setClickStep(kManualStormModule, [&runs] {
            ++runs;
            RunResult result;
            result.failures.add(kBoom, 1);
            return result;
        });
        clickCell(*window->sheetView(8), 1, 2);
        QCOMPARE(runs, 1);
        QCOMPARE(modal.messageTexts(), QStringList{QStringLiteral("boom")});
        QCOMPARE(modal.shown.first().title, QStringLiteral("错误"));
        QCOMPARE(window->sheetBehaviour().defaultButton()->objectName(), QStringLiteral("Commandys_0"));
    }

    // A step's own boxes come first, in order, then its failures in one "错误" box that
    // names their rows; a step that raises nothing shows nothing.
    void clickStepReportsItsRun() {
        ScriptedModal modal;
        const auto window = shownMainWindow();
        window->selectModule(kManualStormModule);
        bool raise = true;
        window->sheetBehaviour().setClickStep(kManualStormModule, [&raise] {
            RunResult result;
            if (!raise) return result;
            result.messages.push_back(CalcMessage::of(kBox));
            for (int row : {2, 3, 4}) result.failures.add(kStep, row);
            return result;
        });
        clickCell(*window->sheetView(8), 1, 2);
        QCOMPARE(modal.messageTexts(), (QStringList{QStringLiteral("先看这里"), QStringLiteral("第2至4行无法计算")}));
        QCOMPARE(modal.shown[0].title, QStringLiteral("提示"));
        QCOMPARE(modal.shown[1].title, QStringLiteral("错误"));
        raise = false;
        clickCell(*window->sheetView(8), 2, 2);
        QCOMPARE(modal.messageTexts().size(), 2);
    }
};

QTEST_MAIN(TestSheetBehaviour)
#include "test_sheet_behaviour.moc"
