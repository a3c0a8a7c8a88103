// The water pipe-hydraulics dialog "gssljs": load from "tool\gssl", the lists, options and
// boxes that recompute and highlight the table, storing on unload, and its grid's cell
// behaviour.

#include "core/water/water_hydraulics.h"
#include "core/water/water_hydraulics_tables.h"
#include "support/scripted_modal.h"
#include "ui/base/list_control.h"
#include "ui/sheets/sheet_view.h"
#include "ui/water/water_dialog_test_util.h"
#include "ui/water/water_hydraulics_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <memory>

using namespace quorvel;
using quorvel::testing::clearSettings;
using quorvel::testing::control;

namespace {

const QString kApp = QStringLiteral("zotvr");
const QString kSection = QStringLiteral("tool\\gssl");

QString stored(const char *key) {
    return SettingsStore::value(kApp, kSection, QString::fromUtf8(key), QStringLiteral("<none>"));
}

struct Dialog {
    std::unique_ptr<WaterHydraulicsDialog> d = std::make_unique<WaterHydraulicsDialog>();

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
    // Types into a box and leaves it.
    void type(int i, const QString &text) const {
        tx(i)->setFocus();
        tx(i)->setText(text);
        fa()->setFocus();
    }
    QList<int> bandRows() const {
        QList<int> rows;
        for (int r = 1; r <= 24; ++r)
            if (d->grid().background(r, 1) == std::optional<Rgb>(InBandColor)) rows << r;
        return rows;
    }
};

}  // namespace

class TestWaterHydraulicsDialog : public QObject {
    Q_OBJECT

    quorvel::testing::IsolatedSettings m_settings;

private slots:
    void init() { clearSettings(kSection); }

    void firstLoad() {
        Dialog t;
        QCOMPARE(t.d->objectName(), QStringLiteral("gssljs"));
        QCOMPARE(t.d->windowTitle(), QStringLiteral("给水水力计算"));
        QCOMPARE(t.tx(0)->text(), QStringLiteral("10"));
        QCOMPARE(t.tx(1)->text(), QStringLiteral("10"));
        QCOMPARE(t.tx(2)->text(), QStringLiteral("0.6"));
        QCOMPARE(t.tx(3)->text(), QStringLiteral("1.8"));
        QCOMPARE(t.co(0)->currentText(), QStringLiteral("L/s"));
        QCOMPARE(t.co(1)->currentText(), QStringLiteral("给水管"));
        QVERIFY(t.op(0)->isChecked());
        QVERIFY(t.op(3)->isChecked());
        QCOMPARE(t.op(3)->text(), QStringLiteral("普通镀锌钢管"));
        QVERIFY(t.check1()->isChecked());
        QCOMPARE(t.d->material(), HydraulicsMaterial::Steel);
        QCOMPARE(t.d->waveFactor(), std::int16_t{1});
        QCOMPARE(t.d->hazenC(), std::int16_t{100});
        QCOMPARE(t.cell(0, kHydraulicsUnitLoss), QStringLiteral("单位水损失(MPa/m)"));
        QCOMPARE(t.cell(7, 0), QStringLiteral("DN50"));
        QCOMPARE(t.cell(7, kHydraulicsVelocity), QStringLiteral("4.709"));
        QCOMPARE(t.cell(10, kHydraulicsUnitLoss), QStringLiteral("0.00026951"));
        QCOMPARE(t.bandRows(), (QList<int>{10, 11}));
        QCOMPARE(t.d->grid().background(1, 1), std::optional<Rgb>(ToolGridGrey));
        QVERIFY(!t.fa()->isEditable());
        QCOMPARE(t.fa()->cellAlignment(), Qt::Alignment(Qt::AlignCenter));
    }

    // While a flow or a length is typed the table of the one before is gone, and no row is
    // in the band; leaving the box computes the table of the new one. The band boxes only
    // paint it.
    void aChangedInputEmptiesTheTable_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<bool>("empties");
        QTest::newRow("flow") << 0 << true;
        QTest::newRow("length") << 1 << true;
        QTest::newRow("band's least") << 2 << false;
        QTest::newRow("band's greatest") << 3 << false;
    }

    void aChangedInputEmptiesTheTable() {
        QFETCH(int, box);
        QFETCH(bool, empties);
        ScriptedModal modal;
        Dialog t;
        QCOMPARE(t.cell(7, kHydraulicsVelocity), QStringLiteral("4.709"));
        t.tx(box)->setFocus();
        t.tx(box)->setText(QStringLiteral("5"));
        QCOMPARE(t.cell(7, kHydraulicsVelocity).isEmpty(), empties);
        QCOMPARE(t.cell(10, kHydraulicsUnitLoss).isEmpty(), empties);
        if (empties) QCOMPARE(t.bandRows(), QList<int>{});
        t.fa()->setFocus();
        QVERIFY(!t.cell(7, kHydraulicsVelocity).isEmpty());
        QVERIFY(modal.shown.isEmpty());
    }

    void classBands_data() {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("给水管") << "给水管"
                                << "0.6"
                                << "1.8" << QList<int>{10, 11};
        QTest::newRow("消火栓管") << "消火栓管"
                                  << "0.6"
                                  << "2.5" << QList<int>{9, 10, 11};
        QTest::newRow("自动喷淋管") << "自动喷淋管"
                                    << "1.2"
                                    << "5.0" << QList<int>{7, 8, 9};
        QTest::newRow("其他 keeps the band") << "其他"
                                             << "0.1"
                                             << "0.2" << QList<int>{14, 15, 16};
        QTest::newRow("无 paints white") << "无"
                                         << "0.1"
                                         << "0.2" << QList<int>{};
    }

    void classBands() {
        QFETCH(QString, cls);
        QFETCH(QList<int>, rows);
        Dialog t;
        t.type(2, QStringLiteral("0.1"));
        t.type(3, QStringLiteral("0.2"));
        QVERIFY(setListText(t.co(1), cls));
        QTEST(t.tx(2)->text(), "min");
        QTEST(t.tx(3)->text(), "max");
        QCOMPARE(t.bandRows(), rows);
        if (cls == u"无")
            for (int r = 1; r <= 24; ++r) QCOMPARE(t.d->grid().background(r, 7), std::optional<Rgb>(WhiteCellColor));
    }

    void boxesRecomputeWhenLeft() {
        ScriptedModal modal;
        Dialog t;
        // No flow gives no table: the box names it, and no earlier text stays.
        t.type(0, QStringLiteral("0"));
        QCOMPARE(modal.messageTexts(), QStringList{"流量(Q)应为大于0的数字"});
        for (int r = 1; r <= 24; ++r) {
            QCOMPARE(t.cell(r, kHydraulicsVelocity), QString());
            QCOMPARE(t.cell(r, kHydraulicsUnitLoss), QString());
            QCOMPARE(t.cell(r, kHydraulicsHeadLoss), QString());
            QCOMPARE(t.cell(r, kHydraulicsHammer), QString());
        }
        t.type(0, QStringLiteral("36"));
        QVERIFY(setListText(t.co(0), QStringLiteral("m3/h")));
        QCOMPARE(t.cell(7, kHydraulicsVelocity), QStringLiteral("4.709"));
        QCOMPARE(t.cell(7, kHydraulicsHeadLoss), QStringLiteral("0.1107737"));
        t.type(1, QStringLiteral("20"));
        QCOMPARE(t.cell(7, kHydraulicsHeadLoss), QStringLiteral("0.2215474"));
        // Both limits are inclusive.
        t.type(2, QStringLiteral("0.754"));
        t.type(3, QStringLiteral("1.155"));
        QCOMPARE(t.bandRows(), (QList<int>{10}));
        t.type(2, QStringLiteral("0.753"));
        QCOMPARE(t.bandRows(), (QList<int>{10, 11}));
    }

    // Boxes the table cannot take: one box names them all, the table is emptied and no row
    // is in the band, and the boxes keep what was typed. Moving on through the boxes or
    // choosing an option tells it no more until something is typed otherwise; a click on
    // the table asks for it and is told again. Sound forms compute as their numbers.
    void boxNamesWhatTheTableCannotTake() {
        ScriptedModal modal;
        Dialog t;
        t.type(0, QStringLiteral("二百"));
        QCOMPARE(modal.messageTexts(), QStringList{"流量(Q)应为大于0的数字"});
        QCOMPARE(t.cell(7, kHydraulicsVelocity), QString());
        QCOMPARE(t.bandRows(), QList<int>{});
        t.type(1, QStringLiteral("1e308"));
        QCOMPARE(modal.messageTexts().last(), QStringLiteral("以下输入数据有误，未计算：\n"
                                                             "流量(Q)应为大于0的数字\n"
                                                             "管长(L)的数值太大，无法计算（绝对值应不大于100000）"));
        QCOMPARE(modal.shown.last().title, QStringLiteral("提示"));
        const qsizetype told = modal.shown.size();
        t.tx(2)->setFocus();
        t.fa()->setFocus();
        t.op(1)->click();
        QVERIFY(setListText(t.co(1), QStringLiteral("其他")));
        QCOMPARE(modal.shown.size(), told);
        QTest::mouseClick(t.fa()->viewport(), Qt::LeftButton, {},
                          t.fa()->visualRect(t.fa()->model()->index(2, 2)).center());
        QCOMPARE(modal.shown.size(), told + 1);
        QCOMPARE(t.tx(0)->text(), QStringLiteral("二百"));
        QCOMPARE(t.tx(1)->text(), QStringLiteral("1e308"));

        t.type(0, QStringLiteral("１０"));
        t.type(1, QStringLiteral(" 10m "));
        QCOMPARE(modal.shown.size(), told + 2);  // the length alone, when the flow was mended
        t.op(0)->click();
        QCOMPARE(t.cell(7, kHydraulicsVelocity), QStringLiteral("4.709"));
        QCOMPARE(t.cell(7, kHydraulicsHeadLoss), QStringLiteral("0.1107737"));
        QCOMPARE(modal.shown.size(), told + 2);
    }

    void options() {
        Dialog t;
        t.op(1)->click();  // the formula: same table, other loss
        QCOMPARE(t.d->material(), HydraulicsMaterial::Steel);
        QCOMPARE(t.cell(7, kHydraulicsUnitLoss), QStringLiteral("0.00748606"));
        QCOMPARE(t.cell(7, kHydraulicsVelocity), QStringLiteral("4.709"));
        t.op(5)->click();  // copper: C 130 under Hazen-Williams
        QCOMPARE(t.d->hazenC(), std::int16_t{130});
        QCOMPARE(t.cell(7, kHydraulicsUnitLoss), QStringLiteral("0.00460742"));
        t.op(0)->click();  // under Shevelev copper and steel agree
        QCOMPARE(t.cell(7, kHydraulicsUnitLoss), QStringLiteral("0.01107737"));

        t.op(4)->click();  // cast iron
        QCOMPARE(t.d->waveFactor(), std::int16_t{2});
        QVERIFY(t.d->grid().colHidden(kHydraulicsOuter));
        QVERIFY(t.d->grid().rowHidden(18));
        QCOMPARE(t.cell(1, 0), QStringLiteral("DN50"));
        QCOMPARE(t.cell(1, kHydraulicsHammer), QStringLiteral("-"));
        QCOMPARE(t.cell(17, kHydraulicsHammer), QStringLiteral("-"));

        t.op(2)->click();  // thickened
        QVERIFY(!t.d->grid().colHidden(kHydraulicsOuter));
        QVERIFY(t.d->grid().rowHidden(13));
        QCOMPARE(t.cell(1, kHydraulicsCalcInner), QStringLiteral("10.50"));

        t.op(6)->click();  // plastic
        QCOMPARE(t.d->waveFactor(), std::int16_t{26});
        QCOMPARE(t.d->hazenC(), std::int16_t{140});
        QCOMPARE(t.cell(19, 0), QStringLiteral("De400"));
        QVERIFY(t.d->grid().rowHidden(20));
        QVERIFY(!t.d->grid().rowHidden(19));
    }

    void storedInputs_data() {
        QTest::addColumn<QStringList>("settings");  // key=value
        QTest::addColumn<QStringList>("boxes");     // Tx_0..Tx_3
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("cls");
        QTest::addColumn<bool>("shevelev");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QStringList>("row7");  // velocity and unit loss of DN50
        const QStringList tenLitres{"4.709", "0.01107737"};
        QTest::newRow("a class with a band replaces the stored band")
            << QStringList{"tx0=5", "tx3=2.0", "co1=给水管"} << QStringList{"5", "10", "0.6", "1.8"} << "L/s"
            << "给水管" << true << true << QStringList{"2.354", "0.00276817"};
        QTest::newRow("其他 keeps the stored band")
            << QStringList{"tx2=0.5", "tx3=2.0", "co1=其他"} << QStringList{"10", "10", "0.5", "2.0"} << "L/s"
            << "其他" << true << true << tenLitres;
        QTest::newRow("Hazen-Williams and m3/h")
            << QStringList{"op0=False", "co0=m3/h", "tx0=36"} << QStringList{"36", "10", "0.6", "1.8"} << "m3/h"
            << "给水管" << false << true << QStringList{"4.709", "0.00748606"};
        QTest::newRow("unticked") << QStringList{"check=0"} << QStringList{"10", "10", "0.6", "1.8"} << "L/s"
                                  << "给水管" << true << false << tenLitres;
        QTest::newRow("items the lists lack read as the defaults")
            << QStringList{"co0=gpm", "co1=污水管", "op0=maybe", "check=x"} << QStringList{"10", "10", "0.6", "1.8"}
            << "L/s"
            << "给水管" << true << true << tenLitres;
    }

    void storedInputs() {
        QFETCH(QStringList, settings);
        QFETCH(QStringList, boxes);
        QFETCH(bool, shevelev);
        for (const QString &s : settings) {
            const QStringList kv = s.split(u'=');
            SettingsStore::setValue(kApp, kSection, kv[0], kv[1]);
        }
        Dialog t;
        for (int i = 0; i < 4; ++i) QCOMPARE(t.tx(i)->text(), boxes[i]);
        QTEST(t.co(0)->currentText(), "unit");
        QTEST(t.co(1)->currentText(), "cls");
        QCOMPARE(t.op(0)->isChecked(), shevelev);
        QCOMPARE(t.op(1)->isChecked(), !shevelev);
        QTEST(t.check1()->isChecked(), "ticked");
        QVERIFY(t.op(3)->isChecked());  // the material always starts as galvanised steel
        QTEST((QStringList{t.cell(7, kHydraulicsVelocity), t.cell(7, kHydraulicsUnitLoss)}), "row7");
    }

    void unloadStoresInputsWhileTicked() {
        {
            Dialog t;
            t.type(0, QStringLiteral("12"));
            QVERIFY(setListText(t.co(1), QStringLiteral("其他")));
            t.type(3, QStringLiteral("2.2"));
            t.op(1)->click();
            t.op(6)->click();
            t.d->close();
            QVERIFY(t.d->isUnloaded());
        }
        QCOMPARE(stored("tx0"), QStringLiteral("12"));
        QCOMPARE(stored("tx3"), QStringLiteral("2.2"));
        QCOMPARE(stored("co0"), QStringLiteral("L/s"));
        QCOMPARE(stored("co1"), QStringLiteral("其他"));
        QCOMPARE(stored("op0"), QStringLiteral("False"));
        QCOMPARE(stored("check"), QStringLiteral("1"));
        {
            Dialog t;
            QCOMPARE(t.tx(0)->text(), QStringLiteral("12"));
            QCOMPARE(t.tx(3)->text(), QStringLiteral("2.2"));
            QVERIFY(t.op(1)->isChecked());
            QVERIFY(t.op(3)->isChecked());  // the material is not kept
            // Unticked: only the tick is written, the inputs stored before stay.
            t.type(0, QStringLiteral("99"));
            t.check1()->setChecked(false);
            t.d->close();
        }
        QCOMPARE(stored("tx0"), QStringLiteral("12"));
        QCOMPARE(stored("check"), QStringLiteral("0"));
        Dialog t;
        QCOMPARE(t.tx(0)->text(), QStringLiteral("12"));
        QVERIFY(!t.check1()->isChecked());
    }

    void nothingButTheCloseBoxCloses() {
        Dialog t;
        QTest::keyClick(t.d.get(), Qt::Key_Escape);
        QVERIFY(t.d->isVisible());
        QVERIFY(!t.d->isUnloaded());
    }

    void gridCellBehaviour() {
        Dialog t;
        SheetView *fa = t.fa();
        fa->setCurrentCell(5, 2);
        QVERIFY(fa->currentCellFrame());
        QVERIFY(t.d->grid().bold(5, 0));
        QVERIFY(t.d->grid().bold(0, 2));
        fa->setCurrentCell(6, 3);
        QVERIFY(!t.d->grid().bold(5, 0));
        QVERIFY(!t.d->grid().bold(0, 2));

        const QPoint origin = fa->viewport()->geometry().topLeft();
        const QPoint a = fa->cellRect(3, 1).center() - origin;
        const QPoint b = fa->cellRect(4, 2).center() - origin;
        QTest::mouseClick(fa->viewport(), Qt::LeftButton, {}, a);
        QVERIFY(!fa->highlight());  // a plain click shows no selection
        QTest::mousePress(fa->viewport(), Qt::LeftButton, {}, a);
        QTest::mouseRelease(fa->viewport(), Qt::LeftButton, {}, b);
        QVERIFY(fa->highlight());  // a drag does
    }
};

QTEST_MAIN(TestWaterHydraulicsDialog)
#include "test_water_hydraulics_dialog.moc"
