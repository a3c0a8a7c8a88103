// The drain pipe-hydraulics dialog "pssljs": load from "tool\pssl", the run on a click
// on the grid, the materials, lists and boxes, "退出", and storing on unload.

#include "core/drainage/drain_hydraulics.h"
#include "core/drainage/drain_hydraulics_tables.h"
#include "core/water/water_hydraulics.h"
#include "ui/base/list_control.h"
#include "ui/drainage/drain_hydraulics_dialog.h"
#include "ui/sheets/sheet_view.h"
#include "ui/water/water_dialog_test_util.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

using namespace quorvel;
using quorvel::testing::clearSettings;
using quorvel::testing::control;
using Col = DrainHydraulicsCol;

namespace {

const QString kApp = QStringLiteral("zotvr");
const QString kSection = QStringLiteral("tool\\pssl");

QString stored(const char *key) {
    return SettingsStore::value(kApp, kSection, QString::fromUtf8(key), QStringLiteral("<none>"));
}

void store(const QStringList &settings) {
    for (const QString &s : settings) {
        const qsizetype eq = s.indexOf(u'=');
        SettingsStore::setValue(kApp, kSection, s.left(eq), s.mid(eq + 1));
    }
}

struct Dialog {
    std::unique_ptr<DrainHydraulicsDialog> d = std::make_unique<DrainHydraulicsDialog>();

    Dialog() {
        d->show();
        if (!QTest::qWaitForWindowExposed(d.get())) qFatal("dialog not shown");
    }
    QLineEdit *tx(int i) const {
        return control<QLineEdit>(d.get(), QStringLiteral("Tx_%1").arg(i).toUtf8().constData());
    }
    QComboBox *co(int i) const {
        return control<QComboBox>(d.get(), QStringLiteral("Co_%1").arg(i).toUtf8().constData());
    }
    QRadioButton *op(int i) const {
        return control<QRadioButton>(d.get(), QStringLiteral("Op_%1").arg(i).toUtf8().constData());
    }
    QCheckBox *check1() const { return control<QCheckBox>(d.get(), "Check1"); }
    SheetView *fa() const { return control<SheetView>(d.get(), "fa"); }
    QString cell(int r, int c) const { return d->grid().text(r, c); }
    QStringList results(int r) const {
        QStringList out;
        for (int c = Col::Velocity; c < Col::Count; ++c) out << cell(r, c);
        return out;
    }
    // Types into a box and leaves it.
    void type(int i, const QString &text) const {
        tx(i)->setFocus();
        tx(i)->setText(text);
        co(0)->setFocus();
    }
    // The user computes by clicking the grid.
    void clickGrid() const {
        fa()->setFocus();
        QTest::mouseClick(fa()->viewport(), Qt::LeftButton, {}, fa()->visualRect(fa()->model()->index(2, 2)).center());
    }
    QList<int> bandRows() const {
        QList<int> rows;
        for (int r = 1; r <= kDrainHydraulicsSizeRows; ++r)
            if (d->grid().background(r, Col::Velocity) == std::optional<Rgb>(InBandColor)) rows << r;
        return rows;
    }
};

}  // namespace

class TestDrainHydraulicsDialog : public QObject {
    Q_OBJECT

    quorvel::testing::IsolatedSettings m_settings;

private slots:
    void init() { clearSettings(kSection); }

    // A value wider than its column, as the desktop's font may draw "21667.318", takes the
    // room the grid keeps beside its columns rather than being cut.
    void wideValuesReadWhole() {
        Dialog t;
        SheetView *fa = t.fa();
        const int last = t.d->grid().cols() - 1;
        const int before = fa->columnWidth(last - 1);
        int used = 2 * fa->frameWidth() + fa->verticalHeader()->width();
        for (int c = 0; c < fa->model()->columnCount(); ++c) used += fa->columnWidth(c);
        const int spare = fa->width() - used;
        QVERIFY(spare > 8);
        const QFontMetrics metrics(fa->font());
        QString value = QStringLiteral("1");
        while (metrics.horizontalAdvance(value + u'9') <= before) value += u'9';
        value += QStringLiteral("99");
        QVERIFY(metrics.horizontalAdvance(value) > before);
        // Written as a computation writes it, into the dialog's own sheet.
        const_cast<CalcSheet &>(t.d->grid()).setText(kDrainHydraulicsSizeRows, last, value);
        QTest::qWait(20);
        QVERIFY(fa->columnWidth(last - 1) > metrics.horizontalAdvance(value));
        int columns = 2 * fa->frameWidth() + fa->verticalHeader()->width();
        for (int c = 0; c < fa->model()->columnCount(); ++c) columns += fa->columnWidth(c);
        QVERIFY(columns <= fa->width());
    }

    // The load: stored inputs or their defaults, concrete with n 0.013, the table of the
    // reinforced-concrete band, which writes its limits over the stored ones.
    void firstLoad() {
        Dialog t;
        QCOMPARE(t.d->objectName(), QStringLiteral("pssljs"));
        QCOMPARE(t.d->windowTitle(), QStringLiteral("排水水力计算"));
        QCOMPARE(t.tx(0)->text(), QStringLiteral("10"));
        QCOMPARE(t.tx(1)->text(), QStringLiteral("10"));
        QCOMPARE(t.tx(2)->text(), QStringLiteral("0.7"));
        QCOMPARE(t.tx(3)->text(), QStringLiteral("5.0"));
        QCOMPARE(t.tx(4)->text(), QStringLiteral("0.005"));
        QCOMPARE(t.tx(5)->text(), QStringLiteral("0.013"));
        QVERIFY(t.tx(5)->isEnabled());
        QCOMPARE(t.co(0)->currentText(), QStringLiteral("L/s"));
        QCOMPARE(t.co(1)->currentText(), QStringLiteral("钢筋混凝土管"));
        QVERIFY(t.op(2)->isChecked());
        QCOMPARE(t.op(5)->text(), QStringLiteral("各种塑料管"));
        QVERIFY(t.check1()->isChecked());
        QVERIFY(control<QPushButton>(t.d.get(), "cm1")->isDefault());
        QCOMPARE(t.d->material(), DrainHydraulicsMaterial::Concrete);
        QCOMPARE(t.cell(1, Col::Size), QStringLiteral("D200"));
        QCOMPARE(t.results(1), (QStringList{"0.711", "0.459", "0.05", "0.738", "23.185"}));
        QCOMPARE(t.results(7), (QStringList{"0.61", "0.073", "0.05", "1.86", "934.938"}));
        QCOMPARE(t.bandRows(), QList<int>{1});
        QCOMPARE(t.d->grid().background(2, Col::FullFlow), std::optional<Rgb>(ToolGridGrey));
        QVERIFY(!t.fa()->isEditable());
        QCOMPARE(t.fa()->cellAlignment(), Qt::Alignment(Qt::AlignCenter));
    }

    // A material writes its labels and roughness and the table follows at once, so no
    // result stands beside another pipe's label; only concrete takes a typed roughness.
    void materials_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("roughness");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<int>("lastShown");
        QTest::newRow("plastic") << 5 << "0.009" << false << 4 << "d125"
                                 << QStringList{"0.884", "0.868", "0.05", "0.779", "9.56"} << 10;
        QTest::newRow("plastic, too small")
            << 5 << "0.009" << false << 1 << "d75" << QStringList{"-", "-", "0.05", "0.555", "2.452"} << 10;
        QTest::newRow("cast iron") << 3 << "0.013" << false << 1 << "DN50"
                                   << QStringList{"-", "-", "0.05", "0.293", ".575"} << 9;
        QTest::newRow("steel") << 4 << "0.012" << false << 3 << "DN100"
                               << QStringList{"-", "-", "0.05", "0.504", "3.958"} << 9;
    }

    void materials() {
        QFETCH(int, option);
        QFETCH(int, row);
        QFETCH(int, lastShown);
        Dialog t;
        t.op(option)->click();
        QTEST(t.tx(5)->text(), "roughness");
        QTEST(t.tx(5)->isEnabled(), "editable");
        QTEST(control<QLabel>(t.d.get(), "Label_n")->isEnabled(), "editable");
        QTEST(t.cell(row, Col::Size), "label");
        QTEST(t.results(row), "results");
        for (int r = 1; r <= kDrainHydraulicsSizeRows; ++r) QCOMPARE(t.d->grid().rowHidden(r), r > lastShown);
        // Repeated runs give the same table.
        const QStringList before = t.results(row);
        t.clickGrid();
        t.clickGrid();
        QCOMPARE(t.results(row), before);
        QVERIFY(!QApplication::overrideCursor());
    }

    // Each input the table is computed from empties it as soon as it changes, the slope
    // and the roughness as the flow and the length.
    void aChangedInputEmptiesTheTable_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("flow") << 0 << "12";
        QTest::newRow("length") << 1 << "20";
        QTest::newRow("slope") << 4 << "0.01";
        QTest::newRow("roughness") << 5 << "0.014";
    }

    void aChangedInputEmptiesTheTable() {
        QFETCH(int, box);
        QFETCH(QString, text);
        ScriptedModal modal;
        Dialog t;
        QCOMPARE(t.results(1).first(), QStringLiteral("0.711"));
        t.tx(box)->setText(text);
        for (int r = 1; r <= kDrainHydraulicsSizeRows; ++r) QCOMPARE(t.results(r), QStringList(5, QString()));
        t.clickGrid();
        QVERIFY(!t.results(1).first().isEmpty());
        QVERIFY(modal.shown.isEmpty());
    }

    // Typing never starts a run: leaving a band box repaints the band by the velocities
    // that stand; a new flow, length, slope or roughness leaves the table empty, never the
    // figures of the inputs before; the click on the grid computes the new table.
    void boxesAndTheGrid() {
        ScriptedModal modal;
        Dialog t;
        QCOMPARE(t.results(1).first(), QStringLiteral("0.711"));
        t.type(3, QStringLiteral("0.7"));
        QCOMPARE(t.bandRows(), QList<int>{});
        t.type(2, QStringLiteral("0.61"));
        QCOMPARE(t.bandRows(), (QList<int>{2, 3, 4, 5, 6, 7}));  // D300 0.691 to D800 0.61, the minimum
        t.type(0, QStringLiteral("20"));
        for (int r = 1; r <= kDrainHydraulicsSizeRows; ++r) QCOMPARE(t.results(r), QStringList(5, QString()));
        QCOMPARE(t.bandRows(), QList<int>{});
        t.clickGrid();
        QCOMPARE(t.results(1), (QStringList{"0.831", "0.716", "0.05", "0.738", "23.185"}));
        QVERIFY(!QApplication::overrideCursor());

        // A roughness typed for concrete is used and stays in its box.
        t.type(0, QStringLiteral("10"));
        t.type(5, QStringLiteral("0.014"));
        t.clickGrid();
        QCOMPARE(t.tx(5)->text(), QStringLiteral("0.014"));
        const DrainHydraulicsInput in{10, false, 10, 0.005, 0.014};
        QCOMPARE(t.results(1),
                 (QStringList{computeDrainHydraulicsRow(in, 200).velocity, computeDrainHydraulicsRow(in, 200).filling,
                              "0.05", computeDrainHydraulicsRow(in, 200).fullVelocity,
                              computeDrainHydraulicsRow(in, 200).fullFlow}));
        QVERIFY(t.results(1) != (QStringList{"0.711", "0.459", "0.05", "0.738", "23.185"}));

        // An empty roughness gives nothing computed, never the earlier figures: the click
        // names it.
        QVERIFY(modal.shown.isEmpty());
        t.type(5, QString());
        QVERIFY(modal.shown.isEmpty());  // leaving it paints the band alone
        t.clickGrid();
        QCOMPARE(modal.messageTexts(), QStringList{"粗糙系数(n)应为大于0且不大于0.1的数字"});
        QCOMPARE(t.results(1), QStringList(5, QString()));
        QVERIFY(!QApplication::overrideCursor());
    }

    // Boxes the table cannot take: one box names them all and the table keeps nothing.
    // Every click on the grid asks and is told; a choice in a list or of a material, or
    // leaving a box, tells what it has not told for the boxes as typed. A band that
    // cannot be taken is named on leaving its box.
    void boxNamesWhatTheTableCannotTake() {
        ScriptedModal modal;
        Dialog t;
        t.op(5)->click();  // plastic
        t.type(0, QStringLiteral("12。5"));
        t.type(4, QStringLiteral("-0.005"));
        QVERIFY(modal.shown.isEmpty());  // typing never runs the table
        t.clickGrid();
        const QString both = QStringLiteral(
            "以下输入数据有误，未计算：\n"
            "流量(Q)应为一个数字，数字中间不能有“,”“_”“。”等分隔符（小数点用“.”）\n"
            "管道坡度(i)应为大于0且不大于1的数字");
        QCOMPARE(modal.messageTexts(), QStringList{both});
        for (int r = 1; r <= kDrainHydraulicsSizeRows; ++r) QCOMPARE(t.results(r), QStringList(5, QString()));
        t.clickGrid();
        QCOMPARE(modal.messageTexts(), (QStringList{both, both}));
        QVERIFY(setListText(t.co(0), QStringLiteral("m3/h")));
        t.tx(2)->setFocus();
        t.tx(3)->setFocus();
        QCOMPARE(modal.shown.size(), 2);
        QCOMPARE(t.tx(0)->text(), QStringLiteral("12。5"));

        t.type(0, QStringLiteral("36"));
        t.type(4, QStringLiteral("０．００５"));
        t.clickGrid();
        QCOMPARE(modal.shown.size(), 2);
        // d400 at plastic's n 0.009, 36 m3/h as 10 L/s.
        const DrainHydraulicsCells d400 = computeDrainHydraulicsRow({10, false, 10, 0.005, 0.009}, 400);
        QCOMPARE(t.results(9), (QStringList{d400.velocity, d400.filling, d400.fall, d400.fullVelocity, d400.fullFlow}));
        QCOMPARE(d400.fall, QStringLiteral("0.05"));

        t.type(3, QStringLiteral("abc"));
        QCOMPARE(modal.messageTexts().last(), QStringLiteral("速度显亮范围的最大值应为大于0的数字"));
        QCOMPARE(t.results(1), QStringList(5, QString()));
        QCOMPARE(t.bandRows(), QList<int>{});
    }

    void flowUnits() {
        Dialog t;
        const QStringList litres = t.results(9);
        t.type(0, QStringLiteral("36"));
        QVERIFY(setListText(t.co(0), QStringLiteral("m3/h")));  // the list runs the table
        QCOMPARE(t.results(9), litres);
    }

    void classBands_data() {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::newRow("排水铸铁管") << "排水铸铁管"
                                    << "0.7"
                                    << "7.0";
        QTest::newRow("钢筋混凝土管") << "钢筋混凝土管"
                                      << "0.7"
                                      << "5.0";
        QTest::newRow("塑料管") << "塑料管"
                                << "0.7"
                                << "4.0";
        QTest::newRow("其他 keeps the band") << "其他"
                                             << "0.1"
                                             << "0.65";
        QTest::newRow("无 paints white") << "无"
                                         << "0.1"
                                         << "0.65";
    }

    void classBands() {
        QFETCH(QString, cls);
        Dialog t;
        t.type(2, QStringLiteral("0.1"));
        t.type(3, QStringLiteral("0.65"));
        QVERIFY(setListText(t.co(1), cls));
        QTEST(t.tx(2)->text(), "min");
        QTEST(t.tx(3)->text(), "max");
        if (cls == u"无") {
            for (int r = 1; r <= kDrainHydraulicsSizeRows; ++r)
                for (int c = Col::Velocity; c < Col::Count; ++c)
                    QCOMPARE(t.d->grid().background(r, c), std::optional<Rgb>(WhiteCellColor));
        } else if (cls == u"其他") {
            QCOMPARE(t.bandRows().first(), 4);  // D500 0.65 and below
        }
    }

    void exitHides() {
        Dialog t;
        t.type(0, QStringLiteral("12"));
        control<QPushButton>(t.d.get(), "cm1")->click();
        QVERIFY(!t.d->isVisible());
        QVERIFY(!t.d->isUnloaded());
        QCOMPARE(t.tx(0)->text(), QStringLiteral("12"));
        QCOMPARE(stored("tx0"), QStringLiteral("<none>"));
    }

    // Load after earlier closes: the stored inputs, a stored class with a band writing its
    // band over the stored one; unknown list texts read as the defaults.
    void storedInputs_data() {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QStringList>("boxes");  // Tx_0 .. Tx_5
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("cls");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("class with a band") << QStringList{"tx0=36",   "tx1=20",   "tx2=0.3",          "tx3=2.0",
                                                          "tx4=0.01", "co0=m3/h", "co1=钢筋混凝土管", "check=1"}
                                           << QStringList{"36", "20", "0.7", "5.0", "0.01", "0.013"} << "m3/h"
                                           << "钢筋混凝土管" << true;
        QTest::newRow("其他 keeps the stored band") << QStringList{"tx2=0.3", "tx3=2.0", "co1=其他", "check=0"}
                                                    << QStringList{"10", "10", "0.3", "2.0", "0.005", "0.013"} << "L/s"
                                                    << "其他" << false;
        QTest::newRow("unknown items") << QStringList{"co0=gpm", "co1=给水管", "check=x"}
                                       << QStringList{"10", "10", "0.7", "5.0", "0.005", "0.013"} << "L/s"
                                       << "钢筋混凝土管" << true;
    }

    void storedInputs() {
        QFETCH(QStringList, settings);
        QFETCH(QStringList, boxes);
        store(settings);
        Dialog t;
        for (int i = 0; i < 6; ++i) QCOMPARE(t.tx(i)->text(), boxes[i]);
        QTEST(t.co(0)->currentText(), "unit");
        QTEST(t.co(1)->currentText(), "cls");
        QTEST(t.check1()->isChecked(), "ticked");
        QVERIFY(t.op(2)->isChecked());
    }

    // The close box stores the inputs while ticked and the tick always; the material and
    // the roughness are never stored.
    void closeBoxStores() {
        {
            Dialog t;
            t.op(5)->click();
            t.type(0, QStringLiteral("25"));
            t.type(4, QStringLiteral("0.01"));
            QVERIFY(setListText(t.co(1), QStringLiteral("塑料管")));
            t.d->close();
            QVERIFY(t.d->isUnloaded());
            QVERIFY(!t.d->isVisible());
        }
        QCOMPARE(stored("tx0"), QStringLiteral("25"));
        QCOMPARE(stored("tx3"), QStringLiteral("4.0"));
        QCOMPARE(stored("tx4"), QStringLiteral("0.01"));
        QCOMPARE(stored("co0"), QStringLiteral("L/s"));
        QCOMPARE(stored("co1"), QStringLiteral("塑料管"));
        QCOMPARE(stored("check"), QStringLiteral("1"));
        QCOMPARE(stored("op2"), QStringLiteral("<none>"));
        {
            Dialog t;
            QCOMPARE(t.tx(0)->text(), QStringLiteral("25"));
            QCOMPARE(t.tx(5)->text(), QStringLiteral("0.013"));
            QVERIFY(t.op(2)->isChecked());
            t.check1()->setChecked(false);
            t.type(0, QStringLiteral("99"));
            t.d->close();
        }
        QCOMPARE(stored("tx0"), QStringLiteral("25"));
        QCOMPARE(stored("check"), QStringLiteral("0"));
        Dialog t;
        QVERIFY(!t.check1()->isChecked());
        QCOMPARE(t.tx(0)->text(), QStringLiteral("25"));
    }
};

QTEST_MAIN(TestDrainHydraulicsDialog)
#include "test_drain_hydraulics_dialog.moc"
