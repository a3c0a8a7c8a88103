// The outdoor sewage and roof rainwater modules through the main window: "计算" reads
// each panel and fills its sheet, whatever cell is current; the sewage question goes
// through the modal interface and Cancel ends the run; a far head ground level is said
// once and gets the focus; failures come in one box per press; "全部删除" / "删除" and
// undo bring the inputs back; each press leaves the other modules' sheets alone.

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
#include <QRadioButton>
#include <QTest>

using namespace quorvel;
using namespace quorvel::test;

namespace {

QLineEdit *box(const MainWindow &w, int i) { return control<QLineEdit>(w, QStringLiteral("ys_%1").arg(i)); }
QPushButton *button(const MainWindow &w, int i) {
    return control<QPushButton>(w, QStringLiteral("Commandys_%1").arg(i));
}
QComboBox *list(const MainWindow &w, const char *name) { return control<QComboBox>(w, QString::fromLatin1(name)); }

// "start,end,length,population,concentrated,diameter,slope,ground" into columns 1 to 4,
// 9, 12, 13 and 18 of the sewage sheet.
void typeSewage(CalcSheet &sheet, const QStringList &rows) {
    constexpr int cols[] = {1, 2, 3, 4, 9, 12, 13, 18};
    for (qsizetype k = 0; k < rows.size(); ++k) {
        const QStringList cells = rows[k].split(u',');
        for (int i = 0; i < 8; ++i) sheet.setText(static_cast<int>(k) + 1, cols[i], cells.value(i));
    }
}

// "start,end,length,state,drain flow,size" into columns 1 to 5 and 7 of the roof sheet.
void typeRoof(CalcSheet &sheet, const QStringList &rows) {
    constexpr int cols[] = {1, 2, 3, 4, 5, 7};
    for (qsizetype k = 0; k < rows.size(); ++k) {
        const QStringList cells = rows[k].split(u',');
        for (int i = 0; i < 6; ++i) sheet.setText(static_cast<int>(k) + 1, cols[i], cells.value(i));
    }
}

QStringList cells(const CalcSheet &sheet, int row, int first, int last) {
    QStringList out;
    for (int c = first; c <= last; ++c) out << sheet.text(row, c);
    return out;
}

const QStringList kSewageLine{"1,2,40,3000,,,,49.8", "2,3,50,2000,5,,,49.6", "3,4,60,0,20,,,49.5"};
const QStringList kRoofSystem{"1,2,3.5,0", "2,3,8,1", "3,4,6,1,12", "4,5,15,2,12", "5,6,5,3"};

const QString kSlopeQuestion = QStringLiteral("第%1行是否按标准坡度设计(200i0.004,300i0.003,>400i0.002)?");

}  // namespace

class TestSewageRoofPanels : public QObject {
    Q_OBJECT

private slots:
    void calculateButtonsEnabled() {
        const auto window = makeMainWindow();
        for (int i : {4, 9}) {
            QVERIFY(button(*window, i)->isEnabled());
            QCOMPARE(button(*window, i)->text(), QStringLiteral("计算"));
        }
    }

    // The sewage line of the panel's defaults with the head ground given: every row is
    // calculated though the current cell is the first row's, and a second press gives
    // the same sheet, with the typed concentrated flows as they were.
    void sewageFromTheButton() {
        ScriptedModal modal;
        const auto window = shownMainWindow();
        window->selectModule(kSewageModule);
        box(*window, 13)->setText(QStringLiteral("50.00(m)"));
        CalcSheet &s = window->sheet(10);
        typeSewage(s, kSewageLine);
        clickCell(*window->sheetView(10), 1, 1);
        button(*window, 4)->click();
        QVERIFY(modal.shown.isEmpty());
        // Laid 1.0 m under the ground (test_sewage_sewer's designLine).
        QCOMPARE(cells(s, 1, 5, 15), (QStringList{"3000", "4.514", "2.3", "10.382", "", "10.382", "10.382", "200",
                                                  "0.005", "0.469", "0.718"}));
        QCOMPARE(cells(s, 3, 9, 15), (QStringList{"20", "36.272", "41.272", "400", "0.002", "0.466", "0.719"}));
        QCOMPARE(cells(s, 3, 19, 24), (QStringList{"48.2", "48.08", "48.386", "48.266", "1.42", "1.02"}));
        const SheetData first = s.data();
        button(*window, 4)->click();
        QCOMPARE(s.data(), first);
        QCOMPARE(s.text(2, 9), QStringLiteral("5"));
        // Nothing on the storm and roof sheets.
        for (int sheet : {8, 9, 14})
            for (int c = 5; c <= 10; ++c) QVERIFY(window->sheet(sheet).isEmpty(1, c));
    }

    // The panel's material and quota reach the run.
    void sewagePanelValues() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        window->selectModule(kSewageModule);
        box(*window, 13)->setText(QStringLiteral("50"));
        setListText(list(*window, "Comboys1_1"), QStringLiteral("一区无淋浴"));  // 80 L/person/d
        setListText(list(*window, "Comboys_1"), QStringLiteral("各种塑料管、玻璃钢管"));
        CalcSheet &s = window->sheet(10);
        typeSewage(s, {"1,2,40,0,20,,,49.8"});
        button(*window, 4)->click();
        QCOMPARE(s.text(1, 12), QStringLiteral("200"));  // 20 L/s: D200 at n 0.009, D300 at 0.013
        typeSewage(s, {"1,2,40,5400,,,,49.8"});
        button(*window, 4)->click();
        QCOMPARE(s.text(1, 6), QStringLiteral("5"));  // 80 · 5400 / 86400
        QVERIFY(modal.shown.isEmpty());
    }

    // "流量计算": the rows without a slope are asked about once, through the modal
    // interface; Cancel ends the run at the first of them, OK takes the standard slope
    // in all of them.
    void sewageSlopeQuestion() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        window->selectModule(kSewageModule);
        box(*window, 13)->setText(QStringLiteral("50"));
        setListText(list(*window, "Comboys2_1"), QStringLiteral("流量计算"));
        QCOMPARE(window->sheet(10).colWidth(16), 990);
        CalcSheet &s = window->sheet(10);
        typeSewage(s, {"1,2,40,3000,,300,0.003,49.8", "2,3,50,2000,5,550,,49.6", "3,4,60,0,20,300,,49.5"});

        modal.answers << MessageAnswer::Cancel;
        button(*window, 4)->click();
        QCOMPARE(modal.messageTexts(), QStringList{kSlopeQuestion.arg(QStringLiteral("2、3"))});
        QCOMPARE(modal.shown[0].title, QStringLiteral("提示"));
        QCOMPARE(modal.shown[0].buttons, MessageButtons::OkCancel);
        QCOMPARE(s.text(2, 11), QStringLiteral("21.272"));
        QVERIFY(s.isEmpty(2, 13));
        QVERIFY(s.isEmpty(2, 16));
        QVERIFY(s.isEmpty(3, 11));

        // After the run, the pipe that does not carry its flow is named. Each row shows the
        // filling and velocity of its flow (21.272 L/s fill the D550 at 0.004 to 0.178),
        // the capacity at the standard filling beside them; row 3's flow is beyond it.
        modal.answers << MessageAnswer::Ok;
        button(*window, 4)->click();
        QCOMPARE(
            modal.messageTexts().mid(1),
            (QStringList{kSlopeQuestion.arg(QStringLiteral("2、3")),
                         QStringLiteral("第3行管道的设计管道流量小于累计设计流量（标为“不够”），请加大管径或坡度。")}));
        QCOMPARE(cells(s, 2, 12, 16), (QStringList{"550", "0.004", "0.178", "0.743", "280.778"}));
        QCOMPARE(cells(s, 3, 12, 16), (QStringList{"300", "0.003", "", "", "35.603不够"}));
    }

    // A sheet of 9,999 rows in which every other row lacks what a row needs: one box per
    // kind names them all, the long lists shortened, and one question asks about every
    // row without a slope. Without a diameter (sewage "流量计算"): rows 2, 4, ... 9998;
    // each row after one of them waits for its levels. Without a length (roof): rows 2,
    // 4, ... 9996, and the rows below row 2, another system's, are not computed; the
    // summary stands under row 9995.
    void longSheetsOneBoxEach() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        window->selectModule(kSewageModule);
        setListText(list(*window, "Comboys2_1"), QStringLiteral("流量计算"));
        CalcSheet &sewage = window->sheet(10);
        sewage.setRows(10000);
        for (int r = 1; r <= 9999; ++r) {
            sewage.setText(r, 1, QString::number(r));
            sewage.setText(r, 2, QString::number(r + 1));
            sewage.setText(r, 3, QStringLiteral("40"));
            sewage.setText(r, 4, QStringLiteral("10"));
            if (r % 2 == 1) sewage.setText(r, 12, QStringLiteral("300"));
        }
        modal.answers << MessageAnswer::Ok;
        button(*window, 4)->click();
        const QString evens = QStringLiteral("2、4、6、8、10、12、14、16、18、20…等4999");
        const QString odds = QStringLiteral("3、5、7、9、11、13、15、17、19、21…等4999");
        const QString slopes = QStringLiteral("1、3、5、7、9、11、13、15、17、19…等5000");
        // From row 1207 on (12,070 people, 35.64 L/s), a D300 on 0.003 carries less than its
        // flow: the one box of the pipes that fail names them.
        const QString short_ = QStringLiteral("1207、1209、1211、1213、1215、1217、1219、1221、1223、1225…等4397");
        QCOMPARE(
            modal.messageTexts(),
            (QStringList{kSlopeQuestion.arg(slopes),
                         QStringLiteral("请输入第%1行管径大小!\n第%2行的标高取决于第%1行，未计算。").arg(evens, odds),
                         QStringLiteral("第%1行管道的设计管道流量小于累计设计流量（标为“不够”），请加大管径或坡度。")
                             .arg(short_)}));
        QCOMPARE(sewage.text(9999, 13), QStringLiteral("0.003"));

        modal.shown.clear();
        window->selectModule(kRoofModule);
        CalcSheet &roof = window->sheet(14);
        roof.setRows(10000);
        for (int r = 1; r <= 9996; ++r) {
            roof.setText(r, 1, QString::number(r));
            roof.setText(r, 2, QString::number(r + 1));
            if (r % 2 == 1) roof.setText(r, 3, QStringLiteral("3"));
        }
        button(*window, 9)->click();
        QCOMPARE(
            modal.messageTexts(),
            (QStringList{QStringLiteral("请输入第2、4、6、8、10、12、14、16、18、20…等4998行的管道长度!"),
                         QStringLiteral("第3、5、7、9、11、13、15、17、19、21…等4997行未计算：第2行的管道长度为空，"
                                        "计算在该行之前结束；一张计算表只计算一个屋面虹吸雨水系统。")}));
        QCOMPARE(roof.text(9996, 9), QStringLiteral("第1行 悬吊管总水头损失："));
    }

    // A head ground level far from the rows' ground is said once, and its box gets the
    // focus with its text selected.
    void sewageHeadGroundCheck() {
        ScriptedModal modal;
        const auto window = shownMainWindow();
        window->selectModule(kSewageModule);
        typeSewage(window->sheet(10), kSewageLine);
        window->sheetView(10)->setFocus();
        button(*window, 4)->click();
        QCOMPARE(modal.messageTexts(), QStringList{QStringLiteral("请检查起点标高输入是否正确！")});
        QCOMPARE(modal.shown[0].title, QStringLiteral("提示"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(box(*window, 13)));
        QCOMPARE(box(*window, 13)->selectedText(), QStringLiteral("0.00(m)"));
        QVERIFY(!window->sheet(10).isEmpty(3, 24));
    }

    // A flow no pipe carries: one box per press, titled "提示" as the sheet's other boxes.
    // Rows 2 and 3 carry row 1's 30,000 L/s too, more than D2500 carries on its steepest.
    void sewageFailuresOncePerPress() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        window->selectModule(kSewageModule);
        box(*window, 13)->setText(QStringLiteral("0"));
        typeSewage(window->sheet(10), {"1,2,40,0,30000", "2,3,40,0", "3,4,40,100"});
        button(*window, 4)->click();
        QCOMPARE(modal.messageTexts(),
                 QStringList{QStringLiteral("第1至3行设计流量超出了所选管道的过流范围，充满度和流速无法求得。")});
        QCOMPARE(modal.shown[0].title, QStringLiteral("提示"));
        button(*window, 4)->click();
        QCOMPARE(modal.messageTexts().size(), 2);
    }

    void sewageFirstRowMissing() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        window->selectModule(kSewageModule);
        typeSewage(window->sheet(10), {"", "2,3,40,100"});
        button(*window, 4)->click();
        QCOMPARE(modal.messageTexts(), QStringList{QStringLiteral("请输入数据再计算!")});
        QVERIFY(window->sheet(10).isEmpty(2, 5));
    }

    // The roof system on stainless pipes: the material's coefficient reaches the run,
    // the summary stands under the last row.
    void roofFromTheButton() {
        ScriptedModal modal;
        const auto window = shownMainWindow();
        window->selectModule(kRoofModule);
        setListText(list(*window, "Comboys_3"), QStringLiteral("不锈钢(SS)管"));
        QCOMPARE(box(*window, 23)->text(), QStringLiteral("130"));
        CalcSheet &s = window->sheet(14);
        typeRoof(s, kRoofSystem);
        clickCell(*window->sheetView(14), 1, 1);
        button(*window, 9)->click();
        QVERIFY(modal.shown.isEmpty());
        QCOMPARE(cells(s, 1, 5, 10), (QStringList{"12", "12", "DN80", "2.417", "0.817", "2.859"}));
        QCOMPARE(cells(s, 5, 5, 10), (QStringList{"", "36", "DN200", "1.169", "0.073", "30.934"}));
        QCOMPARE(cells(s, 6, 9, 10), (QStringList{"第1至5行 悬吊管总水头损失：", "3.59"}));
        QCOMPARE(cells(s, 7, 9, 10), (QStringList{"第1至5行 出口流速水头：", "0.683"}));
        QCOMPARE(cells(s, 8, 9, 10), (QStringList{"第1至5行 H-Hz-Hv余压：", "134.8226"}));
        const SheetData first = s.data();
        button(*window, 9)->click();
        QCOMPARE(s.data(), first);
        for (int c = 5; c <= 10; ++c) QVERIFY(window->sheet(10).isEmpty(1, c));
    }

    // "系统校核": the typed sizes are checked; a size the table does not know is named in
    // one box titled "提示", with the totals it leaves empty, after the rows' own messages.
    void roofCheckMode() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        window->selectModule(kRoofModule);
        control<QRadioButton>(*window, QStringLiteral("yl_0"))->setChecked(true);
        setListText(list(*window, "Comboys_3"), QStringLiteral("不锈钢(SS)管"));
        CalcSheet &s = window->sheet(14);
        typeRoof(s, {"1,2,3.5,0,,50", "2,3,8,1,,DN65", "3,4,,1", "4,5,,1"});
        button(*window, 9)->click();
        QCOMPARE(modal.messageTexts(),
                 (QStringList{QStringLiteral("请输入第3、4行的管道长度!"),
                              QStringLiteral("第2行没有可用的管径，流速和水损未计算，请检查管径DN(De)或管道状态。\n"
                                             "计入第2行的累计水损、悬吊管总水头损失和H-Hz-Hv余压不全，因此留空。")}));
        QCOMPARE(modal.shown[0].title, QStringLiteral("提示"));
        QCOMPARE(modal.shown[1].title, QStringLiteral("提示"));
        QCOMPARE(s.text(1, 7), QStringLiteral("DN80"));
        QCOMPARE(s.text(2, 7), QStringLiteral("DN65"));
        QVERIFY(s.isEmpty(2, 8));
        QCOMPARE(s.text(3, 9), QStringLiteral("第1、2行 悬吊管总水头损失："));
    }

    // The clear-all of both modules asks, keeps the inputs for undo and empties the
    // sheet; undo brings the inputs back, not the results.
    void clearAndUndo_data() {
        QTest::addColumn<QString>("module");
        QTest::addColumn<int>("sheet");
        QTest::addColumn<int>("calculate");
        QTest::addColumn<int>("clear");
        QTest::addColumn<QList<int>>("kept");
        QTest::addColumn<QList<int>>("gone");
        // The sewage size and slope come back too: "流量计算" takes them as typed.
        QTest::newRow("sewage") << "child61" << 10 << 4 << 6 << QList<int>{1, 2, 3, 4, 9, 12, 13, 18}
                                << QList<int>{5, 8, 15, 20, 24};
        QTest::newRow("roof") << "child81" << 14 << 9 << 8 << QList<int>{1, 2, 3, 4, 5, 7} << QList<int>{6, 8, 9, 10};
    }
    void clearAndUndo() {
        QFETCH(QString, module);
        QFETCH(int, sheet);
        QFETCH(int, calculate);
        QFETCH(int, clear);
        QFETCH(QList<int>, kept);
        QFETCH(QList<int>, gone);
        ScriptedModal modal;
        const auto window = makeMainWindow();
        window->selectModule(module);
        box(*window, 13)->setText(QStringLiteral("50"));
        CalcSheet &s = window->sheet(sheet);
        if (sheet == 10)
            typeSewage(s, kSewageLine);
        else
            typeRoof(s, kRoofSystem);
        button(*window, calculate)->click();
        QVERIFY(modal.shown.isEmpty());
        const SheetData computed = s.data();

        modal.answers << MessageAnswer::Cancel;
        button(*window, clear)->click();
        QCOMPARE(modal.messageTexts(), QStringList{QStringLiteral("是否删除所有数据?")});
        QCOMPARE(s.data(), computed);

        modal.answers << MessageAnswer::Ok;
        button(*window, clear)->click();
        for (int c = 1; c < s.cols(); ++c) QVERIFY(s.isEmpty(1, c));
        window->dispatch(QStringLiteral("miEUndo"));
        for (int c : kept) QCOMPARE(s.text(1, c), computed.cells[static_cast<std::size_t>(s.cols() + c)].text);
        for (int c : gone) QVERIFY(s.isEmpty(1, c));
    }
};

QTEST_MAIN(TestSewageRoofPanels)
#include "test_sewage_roof_panels.moc"
