// The concentrated-flow dialog "jzll": load from "tool\jzll", the industry's Kz, "计算",
// the checks of the three divisors, how it is left, and storing on unload.

#include "core/drainage/concentrated_flow.h"
#include "support/scripted_modal.h"
#include "ui/base/list_control.h"
#include "ui/drainage/concentrated_flow_dialog.h"
#include "ui/water/water_dialog_test_util.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

Q_DECLARE_METATYPE(quorvel::ConcentratedFlowReturn)

using namespace quorvel;
using quorvel::testing::clearSettings;
using quorvel::testing::control;

namespace {

const QString kApp = QStringLiteral("zotvr");
const QString kSection = QStringLiteral("tool\\jzll");

QString stored(const QString &key) { return SettingsStore::value(kApp, kSection, key, QStringLiteral("<none>")); }

struct Dialog {
    std::unique_ptr<ConcentratedFlowDialog> d = std::make_unique<ConcentratedFlowDialog>();

    QLineEdit *ybrs(int i) const {
        return control<QLineEdit>(d.get(), QStringLiteral("ybrs_%1").arg(i).toUtf8().constData());
    }
    QComboBox *industry() const { return control<QComboBox>(d.get(), "combo1"); }
    QLineEdit *result() const { return control<QLineEdit>(d.get(), "jzll"); }
    void press(int i) const {
        control<QPushButton>(d.get(), QStringLiteral("Command1_%1").arg(i).toUtf8().constData())->click();
    }
};

}  // namespace

class TestConcentratedFlowDialog : public QObject {
    Q_OBJECT

    quorvel::testing::IsolatedSettings m_settings;

private slots:
    void init() { clearSettings(kSection); }

    void firstLoad() {
        ScriptedModal modal;
        Dialog t;
        QVERIFY(modal.shown.isEmpty());
        QCOMPARE(t.d->objectName(), QStringLiteral("jzll"));
        QCOMPARE(t.d->windowTitle(), QStringLiteral("排水集中流量计算"));
        QCOMPARE(t.d->boxTexts(), [] {
            FlowBoxTexts texts = flowBoxDesignTexts();
            texts[FlowBox::VariationKz] = QStringLiteral("1.75");
            return texts;
        }());
        QCOMPARE(t.industry()->currentText(), QStringLiteral("食品工业"));
        QCOMPARE(t.industry()->count(), 6);
        QCOMPARE(t.result()->text(), QString());
        QVERIFY(t.ybrs(FlowBox::DomesticFlow)->isReadOnly());
        QVERIFY(t.ybrs(FlowBox::IndustrialFlow)->isReadOnly());
        QVERIFY(!t.ybrs(FlowBox::VariationKz)->isReadOnly());
        QVERIFY(control<QPushButton>(t.d.get(), "Command1_0")->isDefault());
    }

    // The flows stand only beside the inputs they were computed from: a box changed, or an
    // industry whose Kz differs, and they go until "计算".
    void aChangedInputTakesTheFlowsAway_data() {
        QTest::addColumn<int>("box");  // -1: the industry
        QTest::newRow("A1") << int{FlowBox::WorkersA1};
        QTest::newRow("Ts") << int{FlowBox::ShowerHours};
        QTest::newRow("Kz") << int{FlowBox::VariationKz};
        QTest::newRow("m") << int{FlowBox::UnitWastewater};
        QTest::newRow("industry") << -1;
    }

    void aChangedInputTakesTheFlowsAway() {
        QFETCH(int, box);
        ScriptedModal modal;
        Dialog t;
        t.press(0);
        QCOMPARE(t.result()->text(), QStringLiteral("12.01(L/s)"));
        if (box < 0)
            QVERIFY(setListText(t.industry(), QStringLiteral("化学工业")));
        else
            t.ybrs(box)->setText(QStringLiteral("2"));
        for (int i : {FlowBox::DomesticFlow, FlowBox::IndustrialFlow}) QCOMPARE(t.ybrs(i)->text(), QString());
        QCOMPARE(t.result()->text(), QString());
        t.press(0);
        QVERIFY(t.result()->text().endsWith(QStringLiteral("(L/s)")));
        QVERIFY(modal.shown.isEmpty());
    }

    void calculate() {
        ScriptedModal modal;
        Dialog t;
        t.press(0);
        QCOMPARE(t.ybrs(FlowBox::DomesticFlow)->text(), QStringLiteral("3.91"));
        QCOMPARE(t.ybrs(FlowBox::IndustrialFlow)->text(), QStringLiteral("8.1"));
        QCOMPARE(t.result()->text(), QStringLiteral("12.01(L/s)"));
        for (int i : {FlowBox::WorkersA1, FlowBox::WorkersA2, FlowBox::ShowersC1, FlowBox::ShowersC2})
            t.ybrs(i)->setText(QStringLiteral("0"));
        t.press(0);
        QCOMPARE(t.ybrs(FlowBox::DomesticFlow)->text(), QStringLiteral("0"));
        QCOMPARE(t.result()->text(), QStringLiteral("8.1(L/s)"));
        QVERIFY(modal.shown.isEmpty());
    }

    // An input that gives no flow is named in a box and leaves no result standing; with
    // "结果返回" the dialog stays open until the input is mended.
    void refusedInput() {
        ScriptedModal modal;
        Dialog t;
        t.press(0);
        t.ybrs(FlowBox::WorkersA1)->setText(QStringLiteral("-200"));
        t.press(0);
        QCOMPARE(modal.messageTexts(), QStringList{"一般车间最大人数A1不应小于0！"});
        QCOMPARE(modal.shown.first().title, QStringLiteral("错误"));
        for (int i : {FlowBox::DomesticFlow, FlowBox::IndustrialFlow}) QCOMPARE(t.ybrs(i)->text(), QString());
        QCOMPARE(t.result()->text(), QString());

        modal.shown.clear();
        bool stayed = false;
        modal.onDialog = [&](QDialog &d) {
            control<QPushButton>(&d, "Command1_1")->click();
            stayed = d.isVisible();
            t.ybrs(FlowBox::WorkersA1)->setText(QStringLiteral("200"));
            control<QPushButton>(&d, "Command1_1")->click();
        };
        QCOMPARE(t.d->showModal(), ConcentratedFlowReturn::Result);
        QVERIFY(stayed);
        QCOMPARE(modal.messageTexts(), QStringList{"一般车间最大人数A1不应小于0！"});
        QCOMPARE(t.d->result(), QStringLiteral("12.01(L/s)"));
    }

    // "计算" on boxes as typed: a count in words is named, not read as 0, and leaves no
    // flow; a coefficient whose count or output is 0 is not asked for.
    void boxesAsTyped_data() {
        QTest::addColumn<QList<int>>("boxes");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("message");  // empty: none
        QTest::addColumn<QString>("q2");
        QTest::addColumn<QString>("total");
        QTest::newRow("workers in words")
            << QList<int>{FlowBox::WorkersA1} << QStringList{"二百"} << "一般车间最大人数A1应为数字！"
            << ""
            << "";
        QTest::newRow("quota emptied") << QList<int>{FlowBox::QuotaB2} << QStringList{""}
                                       << "热车间污水定额B2应为数字！"
                                       << ""
                                       << "";
        // A flow no figure is formed from, or hours no flow is, named as the input rule says.
        QTest::newRow("A1 1e308") << QList<int>{FlowBox::WorkersA1} << QStringList{"1e308"}
                                  << "一般车间最大人数A1的数值太大，无法计算（绝对值应不大于1000000）"
                                  << ""
                                  << "";
        QTest::newRow("H 1e-300") << QList<int>{FlowBox::ShiftHours} << QStringList{"1e-300"}
                                  << "每班工作时数H的数值太小，无法计算（应不小于0.1）"
                                  << ""
                                  << "";
        // Every box that gives no flow in one box; the first takes the focus.
        QTest::newRow("three boxes") << QList<int>{FlowBox::WorkersA2, FlowBox::ShowerQuotaD1, FlowBox::ProductionHours}
                                     << QStringList{"-1", "四十", "25h"}
                                     << "以下输入数据有误，未计算：\n热车间最大人数A2不应小于0！\n"
                                        "一般车间淋浴定额D1应为数字！\n每日生产时数T应为大于0且不大于24的数字"
                                     << ""
                                     << "";
        // Sound forms compute as their numbers.
        QTest::newRow("full-width workers") << QList<int>{FlowBox::WorkersA1} << QStringList{"２００"} << ""
                                            << "3.91"
                                            << "12.01(L/s)";
        // (200·35·2.5)/3600/8 + (100·40 + 100·60)/3600 = 3.385417; with Q3 8.101852.
        QTest::newRow("no ordinary workshops, K1 0")
            << QList<int>{FlowBox::WorkersA1, FlowBox::HourlyK1} << QStringList{"0", "0"} << ""
            << "3.39"
            << "11.49(L/s)";
        QTest::newRow("no production, Kz emptied")
            << QList<int>{FlowBox::DailyOutput, FlowBox::VariationKz} << QStringList{"0", ""} << ""
            << "3.91"
            << "3.91(L/s)";
    }

    void boxesAsTyped() {
        QFETCH(QList<int>, boxes);
        QFETCH(QStringList, texts);
        QFETCH(QString, message);
        ScriptedModal modal;
        Dialog t;
        QApplication::setActiveWindow(t.d.get());
        t.press(0);
        for (qsizetype i = 0; i < boxes.size(); ++i) t.ybrs(boxes[i])->setText(texts[i]);
        t.press(0);
        QCOMPARE(modal.messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (!message.isEmpty()) QCOMPARE(modal.shown.first().title, QStringLiteral("错误"));
        QTEST(t.ybrs(FlowBox::DomesticFlow)->text(), "q2");
        QTEST(t.result()->text(), "total");
        if (!message.isEmpty()) {
            QCOMPARE(t.ybrs(FlowBox::IndustrialFlow)->text(), QString());
            QCOMPARE(t.d->focusWidget(), t.ybrs(boxes.first()));
        }
    }

    // Choosing an industry writes its Kz over a typed one; "计算" uses what the box holds.
    void industryWritesKz() {
        ScriptedModal modal;
        Dialog t;
        t.ybrs(FlowBox::VariationKz)->setText(QStringLiteral("2.0"));
        t.press(0);
        QCOMPARE(t.ybrs(FlowBox::IndustrialFlow)->text(), QStringLiteral("9.26"));
        QVERIFY(setListText(t.industry(), QStringLiteral("造纸工业")));
        QCOMPARE(t.ybrs(FlowBox::VariationKz)->text(), QStringLiteral("1.5"));
        QVERIFY(setListText(t.industry(), QStringLiteral("皮革工业")));
        QCOMPARE(t.ybrs(FlowBox::VariationKz)->text(), QStringLiteral("1.75"));
        QVERIFY(setListText(t.industry(), QStringLiteral("冶金工业")));
        QCOMPARE(t.ybrs(FlowBox::VariationKz)->text(), QStringLiteral("1.1"));
    }

    // Whichever box changes, the three divisors are checked in order; one that does not
    // read above 0 gets its default back after its message.
    void hourChecks_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("back");
        QTest::newRow("H emptied") << int(FlowBox::ShiftHours) << ""
                                   << "工作时数不应为0！"
                                   << "8h";
        QTest::newRow("Ts 0h") << int(FlowBox::ShowerHours) << "0h"
                               << "淋浴时数不应为0！"
                               << "1h";
        QTest::newRow("T negative") << int(FlowBox::ProductionHours) << "-2"
                                    << "生产时数不应为0！"
                                    << "24h";
        QTest::newRow("T text") << int(FlowBox::ProductionHours) << "h"
                                << "生产时数不应为0！"
                                << "24h";
    }

    void hourChecks() {
        QFETCH(int, box);
        QFETCH(QString, text);
        ScriptedModal modal;
        Dialog t;
        t.ybrs(box)->setText(text);
        QCOMPARE(modal.messageTexts().size(), 1);
        QTEST(modal.messageTexts().value(0), "message");
        QCOMPARE(modal.shown.first().title, QStringLiteral("错误"));
        QTEST(t.ybrs(box)->text(), "back");
        // Other boxes pass the check as long as the divisors hold.
        modal.shown.clear();
        t.ybrs(FlowBox::WorkersA1)->setText(QStringLiteral("0"));
        QVERIFY(modal.shown.isEmpty());
    }

    // Stored divisors of 0 are put back at load, each after its message, in order.
    void storedZeroHours() {
        SettingsStore::setValue(kApp, kSection, QStringLiteral("tx10"), QStringLiteral("0"));
        SettingsStore::setValue(kApp, kSection, QStringLiteral("tx15"), QStringLiteral(""));
        ScriptedModal modal;
        Dialog t;
        QCOMPARE(modal.messageTexts(), (QStringList{"工作时数不应为0！", "生产时数不应为0！"}));
        QCOMPARE(t.ybrs(FlowBox::ShiftHours)->text(), QStringLiteral("8h"));
        QCOMPARE(t.ybrs(FlowBox::ProductionHours)->text(), QStringLiteral("24h"));
    }

    // "结果返回" returns the flow of the inputs as they stand; "取消" returns nothing. The
    // flow of the inputs before an edit is gone with the edit.
    void leaving_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<ConcentratedFlowReturn>("result");
        QTest::addColumn<QString>("box");
        QTest::newRow("结果返回") << "Command1_1" << ConcentratedFlowReturn::Result << "8.1(L/s)";
        QTest::newRow("取消") << "Command1_2" << ConcentratedFlowReturn::Cancel << "";
        QTest::newRow("close box") << "close" << ConcentratedFlowReturn::None << "";
    }

    void leaving() {
        QFETCH(QString, button);
        ScriptedModal modal;
        Dialog t;
        t.press(0);
        modal.onDialog = [&](QDialog &d) {
            // Edited after the last "计算": only Q3 is left.
            for (int i : {FlowBox::WorkersA1, FlowBox::WorkersA2, FlowBox::ShowersC1, FlowBox::ShowersC2})
                t.ybrs(i)->setText(QStringLiteral("0"));
            if (button == u"close")
                d.close();
            else
                control<QPushButton>(&d, button.toUtf8().constData())->click();
        };
        QTEST(t.d->showModal(), "result");
        QTEST(t.d->result(), "box");
        QVERIFY(!t.d->isVisible());
        QCOMPARE(t.d->isUnloaded(), button == u"close");
    }

    // The close box stores every box, the result and the industry; a new load shows them,
    // with Kz from the industry whatever was stored for its box. Flows computed with
    // another Kz than the industry's do not come back beside it.
    void settingsRoundTrip_data() {
        QTest::addColumn<QString>("kz");  // empty: the industry's
        QTest::newRow("the industry's Kz") << "";
        QTest::newRow("a Kz typed") << "3";
    }

    void settingsRoundTrip() {
        QFETCH(QString, kz);
        ScriptedModal modal;
        {
            Dialog t;
            t.ybrs(FlowBox::WorkersA1)->setText(QStringLiteral("150"));
            t.ybrs(FlowBox::ShiftHours)->setText(QStringLiteral("12h"));
            QVERIFY(setListText(t.industry(), QStringLiteral("化学工业")));
            if (!kz.isEmpty()) t.ybrs(FlowBox::VariationKz)->setText(kz);
            t.press(0);
            t.d->close();
        }
        QCOMPARE(stored(QStringLiteral("tx0")), QStringLiteral("150"));
        QCOMPARE(stored(QStringLiteral("tx10")), QStringLiteral("12h"));
        QCOMPARE(stored(QStringLiteral("tx14")), kz.isEmpty() ? QStringLiteral("1.4") : kz);
        QCOMPARE(stored(QStringLiteral("tx2")), QStringLiteral("25L/(cap.班)"));
        QCOMPARE(stored(QStringLiteral("tx12")), QStringLiteral("3.44"));
        QCOMPARE(stored(QStringLiteral("co")), QStringLiteral("化学工业"));
        const QString result = stored(QStringLiteral("jzll"));
        QVERIFY(result.endsWith(QStringLiteral("(L/s)")));
        Dialog t;
        QCOMPARE(t.ybrs(FlowBox::WorkersA1)->text(), QStringLiteral("150"));
        QCOMPARE(t.ybrs(FlowBox::ShiftHours)->text(), QStringLiteral("12h"));
        QCOMPARE(t.ybrs(FlowBox::VariationKz)->text(), QStringLiteral("1.4"));
        QCOMPARE(t.industry()->currentText(), QStringLiteral("化学工业"));
        QCOMPARE(t.ybrs(FlowBox::DomesticFlow)->text(), kz.isEmpty() ? QStringLiteral("3.44") : QString());
        QCOMPARE(t.result()->text(), kz.isEmpty() ? result : QString());
        QVERIFY(modal.shown.isEmpty());
    }

    void unknownIndustry() {
        SettingsStore::setValue(kApp, kSection, QStringLiteral("co"), QStringLiteral("航天工业"));
        SettingsStore::setValue(kApp, kSection, QStringLiteral("tx14"), QStringLiteral("9"));
        Dialog t;
        QCOMPARE(t.industry()->currentText(), QStringLiteral("食品工业"));
        QCOMPARE(t.ybrs(FlowBox::VariationKz)->text(), QStringLiteral("1.75"));
    }
};

QTEST_MAIN(TestConcentratedFlowDialog)
#include "test_concentrated_flow_dialog.moc"
