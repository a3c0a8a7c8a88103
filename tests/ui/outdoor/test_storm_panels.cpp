// The storm modules through their controls: "计算" of both modules reads the storm boxes
// and fills its sheet, a click in the manual sheet recomputes it, failures come in one
// box per press, the head ground check tints its box and leaves the focus in the sheet,
// and "删除" empties a sheet at once.

#include "core/modules/module_keys.h"
#include "core/sheets/calc_sheet.h"
#include "support/main_window_fixture.h"
#include "support/scripted_modal.h"
#include "ui/base/list_control.h"
#include "ui/sheets/sheet_test_window.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// "start,end,length,area,runoff,diameter,slope,ground" into columns 1-4, 6, 11, 12, 18.
void typeLine(CalcSheet &sheet, const QStringList &rows) {
    constexpr int cols[] = {1, 2, 3, 4, 6, 11, 12, 18};
    for (qsizetype k = 0; k < rows.size(); ++k) {
        const QStringList cells = rows[k].split(u',');
        for (int i = 0; i < 8; ++i) sheet.setText(static_cast<int>(k) + 1, cols[i], cells.value(i));
    }
}

const QStringList kLine{"1,2,150,0.8,,600,0.002,49.60", "2,3,120,0.7,0.30,600,0.002,49.30",
                        "3,4,100,0.9,,800,0.0015,49.10"};

QLineEdit *box(const MainWindow &w, int i) { return control<QLineEdit>(w, QStringLiteral("ys_%1").arg(i)); }
QPushButton *button(const MainWindow &w, int i) {
    return control<QPushButton>(w, QStringLiteral("Commandys_%1").arg(i));
}
QColor headGroundColour(const MainWindow &w) { return box(w, 22)->palette().color(QPalette::Base); }

const QColor kTint(255, 224, 224);

}  // namespace

class TestStormPanels : public QObject {
    Q_OBJECT

private slots:
    void calculateButtons() {
        const auto window = makeMainWindow();
        QVERIFY(button(*window, 0)->isEnabled());
        QVERIFY(button(*window, 2)->isEnabled());
        QCOMPARE(button(*window, 0)->text(), QStringLiteral("计算"));
        QCOMPARE(button(*window, 2)->text(), QStringLiteral("计算"));
        // The sewage and roof calculations share the handler.
        QVERIFY(button(*window, 4)->isEnabled());
        QVERIFY(button(*window, 9)->isEnabled());
    }

    void manualRunsFromTheButton() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        window->selectModule(kManualStormModule);
        box(*window, 2)->setText(QStringLiteral("2"));
        box(*window, 22)->setText(QStringLiteral("50.00"));
        CalcSheet &s = window->sheet(8);
        typeLine(s, kLine);
        button(*window, 0)->click();
        QVERIFY(modal.shown.isEmpty());
        QCOMPARE(s.text(1, 10), QStringLiteral("239.782"));
        QCOMPARE(s.text(3, 10), QStringLiteral("398.878"));  // (0.85·0.8 + 0.3·0.7 + 0.85·0.9)·241.014
        QCOMPARE(s.text(3, 20), QStringLiteral("0.79"));
        QCOMPARE(headGroundColour(*window), QColor(Qt::white));
        // Nothing on the automatic sheet.
        for (int c = 1; c <= 20; ++c) QVERIFY(window->sheet(9).isEmpty(1, c));
        QCOMPARE(window->sheetBehaviour().defaultButton(), button(*window, 0));
    }

    // A click in the manual sheet recomputes it. The head ground box, still at its
    // default, is tinted and the status bar says why, while the focus stays in the sheet.
    void clickInTheSheetRecomputes() {
        ScriptedModal modal;
        const auto window = shownMainWindow();
        window->selectModule(kManualStormModule);
        CalcSheet &s = window->sheet(8);
        typeLine(s, kLine);
        SheetView &view = *window->sheetView(8);
        view.setFocus();
        clickCell(view, 2, 3);
        QVERIFY(modal.shown.isEmpty());
        QCOMPARE(s.text(1, 9), QStringLiteral("291.974"));
        QCOMPARE(s.text(3, 19), QStringLiteral("51.59"));  // inverts from a head ground of 0
        QVERIFY(view.hasFocus());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(&view));
        QCOMPARE(headGroundColour(*window), kTint);
        QCOMPARE(window->statusPanelText(2),
                 QStringLiteral("始端地面标高与第3行地面标高相差超过10m，请检查始端地面标高(m)。"));

        // The head ground given: white again and the note gone; editing goes on.
        box(*window, 22)->setText(QStringLiteral("50.00"));
        view.setFocus();
        s.setText(1, 4, QStringLiteral("1.0"));
        clickCell(view, 1, 5);
        QCOMPARE(s.text(1, 10), QStringLiteral("248.178"));  // 1.0·0.85·291.974
        QCOMPARE(headGroundColour(*window), QColor(Qt::white));
        QVERIFY(!window->statusPanelText(2).contains(QStringLiteral("始端地面标高")));
        QVERIFY(view.hasFocus());

        // The automatic module's sheet is computed by its button only.
        window->selectModule(kAutomaticStormModule);
        typeLine(window->sheet(9), kLine);
        clickCell(*window->sheetView(9), 1, 1);
        QVERIFY(window->sheet(9).isEmpty(1, 10));
        QCOMPARE(window->sheetBehaviour().defaultButton(), button(*window, 2));
    }

    // What a press names comes in one box each press: the manual module's row 2 whose
    // pipe is not given yet, among the inputs it cannot take, the automatic module's row
    // whose flow no pipe carries, D3000, each in a box titled "提示".
    void failuresReportedOncePerPress_data() {
        QTest::addColumn<QString>("module");
        QTest::addColumn<int>("calculate");
        QTest::addColumn<QStringList>("line");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("manual") << "child51" << 0 << QStringList{kLine[0], "2,3,120,0.7,0.30,,0.002,49.30", kLine[2]}
                                << "第2行未输入管径(mm)"
                                << "提示";
        QTest::newRow("automatic")
            << "child52" << 2 << QStringList{"1,2,100,101,,,,49.7"}
            << "第1行设计流量超出了所选管道的过流范围：在坡度和流速的限值内没有管径能排除该流量，"
               "管径取3000，其设计流量(L/s)小于汇水流量(L/s)。"
            << "提示";
    }
    void failuresReportedOncePerPress() {
        QFETCH(QString, module);
        QFETCH(int, calculate);
        QFETCH(QStringList, line);
        QFETCH(QString, text);
        QFETCH(QString, title);
        ScriptedModal modal;
        const auto window = makeMainWindow();
        window->selectModule(module);
        box(*window, 22)->setText(QStringLiteral("50"));
        typeLine(window->sheet(calculate == 0 ? 8 : 9), line);
        button(*window, calculate)->click();
        QCOMPARE(modal.messageTexts(), QStringList{text});
        QCOMPARE(modal.shown.first().title, title);
        button(*window, calculate)->click();
        QCOMPARE(modal.messageTexts().size(), 2);
    }

    // A storm formula without a value, or a head cover that is no number above 0: one
    // message before the run, titled "提示".
    void meaninglessStormFormula_data() {
        QTest::addColumn<int>("calculate");
        QTest::addColumn<int>("ys");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("manual, P 0") << 0 << 2 << "0"
                                     << "重现期P应为大于0的数字";
        QTest::newRow("automatic, t1 below 0") << 2 << 4 << "-3(min)"
                                               << "集流时间t1应为大于0的数字";
        QTest::newRow("automatic, no A") << 2 << 0 << ""
                                         << "暴雨强度公式的参数A、C、b、n不能为空，请选择城市或输入参数！";
        // The head cover, from which the levels hang, is asked as the formula's boxes are.
        QTest::newRow("manual, cover 0") << 0 << 8 << "0"
                                         << "管道起点覆土(m)应为大于0的数字";
        QTest::newRow("automatic, cover empty") << 2 << 8 << ""
                                                << "管道起点覆土(m)应为大于0的数字";
    }
    void meaninglessStormFormula() {
        QFETCH(int, calculate);
        QFETCH(int, ys);
        QFETCH(QString, value);
        QFETCH(QString, text);
        ScriptedModal modal;
        const auto window = makeMainWindow();
        window->selectModule(calculate == 0 ? kManualStormModule : kAutomaticStormModule);
        box(*window, ys)->setText(value);
        CalcSheet &s = window->sheet(calculate == 0 ? 8 : 9);
        typeLine(s, kLine);
        button(*window, calculate)->click();
        QCOMPARE(modal.messageTexts(), QStringList{text});
        QCOMPARE(modal.shown.first().title, QStringLiteral("提示"));
        QVERIFY(s.isEmpty(1, 10));
    }

    // A row of the line without its ground level: "计算" names it in one box before the
    // run, which computes nothing, in both modules.
    void groundMissing_data() {
        QTest::addColumn<int>("calculate");
        QTest::newRow("manual") << 0;
        QTest::newRow("automatic") << 2;
    }
    void groundMissing() {
        QFETCH(int, calculate);
        ScriptedModal modal;
        const auto window = shownMainWindow();
        const int sheet = calculate == 0 ? 8 : 9;
        window->selectModule(calculate == 0 ? kManualStormModule : kAutomaticStormModule);
        CalcSheet &s = window->sheet(sheet);
        typeLine(s, kLine);
        s.setText(2, 18, QString());
        button(*window, calculate)->click();
        QCOMPARE(modal.messageTexts(), QStringList{QStringLiteral("第2行未输入地面标高(m)")});
        QCOMPARE(modal.shown.first().title, QStringLiteral("提示"));
        for (int r = 1; r <= 3; ++r) QVERIFY(s.isEmpty(r, 10));
    }

    // The manual line typed as a user types it, with a click in the sheet after every
    // cell: no box interrupts the typing. The rows above the first row without its
    // ground level are computed at each click; that row and those below it wait for it.
    // "计算" names the row still without one; Enter in the sheet presses "计算".
    void clickWhileTypingRaisesNoBox() {
        ScriptedModal modal;
        const auto window = shownMainWindow();
        window->selectModule(kManualStormModule);
        box(*window, 2)->setText(QStringLiteral("2"));
        box(*window, 22)->setText(QStringLiteral("50.00"));
        CalcSheet &s = window->sheet(8);
        SheetView &view = *window->sheetView(8);
        constexpr int cols[] = {1, 2, 3, 4, 6, 11, 12, 18};
        for (int r = 1; r <= 3; ++r) {
            const QStringList cells = kLine[r - 1].split(u',');
            for (int i = 0; i < 8; ++i) {
                s.setText(r, cols[i], cells[i]);
                clickCell(view, r, cols[i] + 1);
                QVERIFY2(modal.shown.isEmpty(), qPrintable(modal.messageTexts().join(u'\n')));
                const bool grounded = cols[i] == 18;
                QCOMPARE(s.isEmpty(r, 10), !grounded);
                QCOMPARE(s.isEmpty(r, 20), !grounded);
                if (r > 1) QCOMPARE(s.text(r - 1, 20), (QStringList{"0.9", "0.84"}[r - 2]));
            }
        }
        QCOMPARE(s.text(3, 20), QStringLiteral("0.79"));

        s.setText(3, 18, QString());
        clickCell(view, 3, 5);
        QVERIFY(modal.shown.isEmpty());
        QVERIFY(s.isEmpty(3, 10));
        QCOMPARE(s.text(2, 20), QStringLiteral("0.84"));
        QTest::keyClick(&view, Qt::Key_Return);
        QCOMPARE(modal.messageTexts(), QStringList{QStringLiteral("第3行未输入地面标高(m)")});
        QVERIFY(s.isEmpty(1, 10));
    }

    // While the storm formula has no value (河北/保定 empties A, C, b and n; P 0), the
    // line typed cell by cell with a click after each cell raises no box: each click
    // computes the rows' pipes and levels, without intensities or flows. "计算" names the
    // parameters in one box.
    void clickWithoutAUsableFormulaRaisesNoBox_data() {
        QTest::addColumn<bool>("city");
        QTest::addColumn<QString>("text");
        QTest::newRow("河北/保定") << true << "暴雨强度公式的参数A、C、b、n不能为空，请选择城市或输入参数！";
        QTest::newRow("P 0") << false << "重现期P应为大于0的数字";
    }
    void clickWithoutAUsableFormulaRaisesNoBox() {
        QFETCH(bool, city);
        QFETCH(QString, text);
        ScriptedModal modal;
        const auto window = shownMainWindow();
        window->selectModule(kManualStormModule);
        if (city) {
            setListText(control<QComboBox>(*window, QStringLiteral("Comboys1_0")), QStringLiteral("河北"));
            setListText(control<QComboBox>(*window, QStringLiteral("Comboys2_0")), QStringLiteral("保定"));
            QVERIFY(box(*window, 0)->text().isEmpty());
        } else {
            box(*window, 2)->setText(QStringLiteral("0"));
        }
        box(*window, 22)->setText(QStringLiteral("50.00"));
        CalcSheet &s = window->sheet(8);
        SheetView &view = *window->sheetView(8);
        constexpr int cols[] = {1, 2, 3, 4, 6, 11, 12, 18};
        for (int r = 1; r <= 2; ++r) {
            const QStringList cells = kLine[r - 1].split(u',');
            for (int i = 0; i < 8; ++i) {
                s.setText(r, cols[i], cells[i]);
                clickCell(view, r, cols[i] + 1);
                QVERIFY2(modal.shown.isEmpty(), qPrintable(modal.messageTexts().join(u'\n')));
            }
        }
        QVERIFY(s.isEmpty(1, 9));
        QVERIFY(s.isEmpty(2, 10));
        QCOMPARE(s.text(2, 20), QStringLiteral("0.84"));

        button(*window, 0)->click();
        QCOMPARE(modal.messageTexts(), QStringList{text});
        QVERIFY(s.isEmpty(2, 20));
    }

    // A middle row whose diameter or slope is empty or negative: clicks in the sheet
    // compute the rows above it and raise no box; "计算" names the row once among the
    // inputs it cannot take, and computes nothing.
    void manualRowWithoutAPipe_data() {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("slope");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("no diameter") << ""
                                     << "0.002"
                                     << "第2行未输入管径(mm)"
                                     << "提示";
        QTest::newRow("no slope") << "600"
                                  << ""
                                  << "第2行未输入坡度i"
                                  << "提示";
        QTest::newRow("negative slope") << "600"
                                        << "-0.002"
                                        << "第2行坡度i应为大于0的数字"
                                        << "提示";
    }
    void manualRowWithoutAPipe() {
        QFETCH(QString, diameter);
        QFETCH(QString, slope);
        QFETCH(QString, text);
        QFETCH(QString, title);
        ScriptedModal modal;
        const auto window = shownMainWindow();
        window->selectModule(kManualStormModule);
        box(*window, 22)->setText(QStringLiteral("50.00"));
        CalcSheet &s = window->sheet(8);
        typeLine(s, kLine);
        s.setText(2, 11, diameter);
        s.setText(2, 12, slope);
        SheetView &view = *window->sheetView(8);
        for (int col : {3, 12, 13}) clickCell(view, 2, col);
        QVERIFY2(modal.shown.isEmpty(), qPrintable(modal.messageTexts().join(u'\n')));
        QCOMPARE(s.text(1, 20), QStringLiteral("0.9"));
        for (int r : {2, 3})
            for (int c : {16, 17, 19, 20}) QVERIFY(s.isEmpty(r, c));
        button(*window, 0)->click();
        QCOMPARE(modal.messageTexts(), QStringList{text});
        QCOMPARE(modal.shown.first().title, title);
    }

    void automaticRunsFromTheButton() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        window->selectModule(kAutomaticStormModule);
        box(*window, 2)->setText(QStringLiteral("2"));
        box(*window, 22)->setText(QStringLiteral("50.00"));
        CalcSheet &s = window->sheet(9);
        typeLine(s, {"1,2,150,0.8,,,,49.60", "2,3,120,0.7,0.30,,,49.30", "3,4,100,0.9,,,,49.10"});
        button(*window, 2)->click();
        QVERIFY(modal.shown.isEmpty());
        QCOMPARE((QStringList{s.text(1, 11), s.text(2, 11), s.text(3, 11)}), (QStringList{"600", "600", "700"}));
        QCOMPARE((QStringList{s.text(1, 12), s.text(2, 12), s.text(3, 12)}),
                 (QStringList{"0.003", "0.0025", "0.0021"}));
        QCOMPARE(s.text(3, 20), QStringLiteral("1.06"));
        for (int c = 5; c <= 20; ++c) QVERIFY(window->sheet(8).isEmpty(1, c));

        // The first slope and the roughness come from their boxes.
        box(*window, 10)->setText(QStringLiteral("0.005"));
        box(*window, 6)->setText(QStringLiteral("0.010"));
        button(*window, 2)->click();
        QCOMPARE(s.text(1, 12), QStringLiteral("0.005"));
        QCOMPARE(s.text(1, 11), QStringLiteral("500"));  // 239.782 L/s: D400 carries 191.4 at n 0.010, D500 347.1

        // A full sheet: repeated presses give the same sheet and never add a row.
        QStringList rows;
        for (int r = 1; r <= 150; ++r) rows << QStringLiteral("%1,%2,40,0.05,,,,50").arg(r).arg(r + 1);
        typeLine(s, rows);
        button(*window, 2)->click();
        const SheetData once = s.data();
        button(*window, 2)->click();
        QCOMPARE(s.rows(), 151);
        QVERIFY(s.data() == once);
        QVERIFY(!s.isEmpty(150, 20));
    }

    void manualFullSheetNeverGrows() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        window->selectModule(kManualStormModule);
        box(*window, 22)->setText(QStringLiteral("50"));
        CalcSheet &s = window->sheet(8);
        QStringList rows;
        for (int r = 1; r <= 150; ++r) rows << QStringLiteral("%1,%2,40,0.05,,400,0.003,49.5").arg(r).arg(r + 1);
        typeLine(s, rows);
        for (int i = 0; i < 3; ++i) button(*window, 0)->click();
        QCOMPARE(s.rows(), 151);
        QCOMPARE(s.text(150, 0), QStringLiteral("150"));
        QVERIFY(!s.isEmpty(150, 10));
        // Lower down its D400s do not carry the line's flow: each press names them once.
        QCOMPARE(modal.messageTexts().size(), 3);
        for (const QString &text : modal.messageTexts())
            QVERIFY(text.contains(QStringLiteral("管道的设计流量小于汇水流量")));
    }

    // "删除" of either storm module empties its sheet at once, without a question; undo
    // brings back what was typed.
    void clearWithoutAsking_data() {
        QTest::addColumn<QString>("module");
        QTest::addColumn<int>("clear");
        QTest::addColumn<int>("sheet");
        QTest::newRow("manual") << "child51" << 1 << 8;
        QTest::newRow("automatic") << "child52" << 3 << 9;
    }
    void clearWithoutAsking() {
        QFETCH(QString, module);
        QFETCH(int, clear);
        QFETCH(int, sheet);
        ScriptedModal modal;
        const auto window = makeMainWindow();
        window->selectModule(module);
        CalcSheet &s = window->sheet(sheet);
        typeLine(s, kLine);
        button(*window, clear - 1)->click();
        QVERIFY(!s.isEmpty(3, 10));
        modal.shown.clear();
        button(*window, clear)->click();
        QVERIFY(modal.shown.isEmpty());
        for (int r : {1, 3, 150})
            for (int c = 1; c <= 20; ++c) QVERIFY(s.isEmpty(r, c));
        QCOMPARE(s.text(3, 0), QStringLiteral("3"));
        // Undo brings back what was typed, not what was computed.
        window->sheetBehaviour().undo(module);
        QCOMPARE(s.text(1, 1), QStringLiteral("1"));
        QCOMPARE(s.text(3, 3), QStringLiteral("100"));
        QCOMPARE(s.text(3, 18), QStringLiteral("49.10"));
        QVERIFY(s.isEmpty(3, 10));
        QVERIFY(modal.shown.isEmpty());
    }
};

QTEST_MAIN(TestStormPanels)
#include "test_storm_panels.moc"
