// The septic-tank dialog "hfcjs": its defaults, the persons that follow the building type
// and the design total, the structure options, "计算--->" and "返回--->", and the inputs
// that give a message instead of a tank.

#include "support/scripted_modal.h"
#include "ui/base/list_control.h"
#include "ui/drainage/septic_tank_dialog.h"
#include "ui/water/water_dialog_test_util.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

using namespace quorvel;
using quorvel::testing::control;

namespace {

struct Dialog {
    std::unique_ptr<SepticTankDialog> d = std::make_unique<SepticTankDialog>();

    Dialog() {
        d->show();
        if (!QTest::qWaitForWindowExposed(d.get())) qFatal("dialog not shown");
    }
    QLineEdit *text(int i) const {
        return control<QLineEdit>(d.get(), QStringLiteral("Text%1").arg(i).toUtf8().constData());
    }
    QRadioButton *option(int i) const {
        return control<QRadioButton>(d.get(), QStringLiteral("Option%1").arg(i).toUtf8().constData());
    }
    QCheckBox *check(int i) const {
        return control<QCheckBox>(d.get(), QStringLiteral("Check%1").arg(i).toUtf8().constData());
    }
    QComboBox *type() const { return control<QComboBox>(d.get(), "combo1"); }
    QLabel *label(int i) const {
        return control<QLabel>(d.get(), QStringLiteral("Label%1").arg(i).toUtf8().constData());
    }
    QPlainTextEdit *result() const { return control<QPlainTextEdit>(d.get(), "Text4"); }
    void press(const char *button) const { control<QPushButton>(d.get(), button)->click(); }
    bool formulaShown() const { return label(8)->isVisible() && !result()->isVisible(); }
};

}  // namespace

class TestSepticTankDialog : public QObject {
    Q_OBJECT

private slots:
    void defaults() {
        ScriptedModal modal;
        Dialog t;
        QVERIFY(modal.shown.isEmpty());
        QCOMPARE(t.d->objectName(), QStringLiteral("hfcjs"));
        QCOMPARE(t.d->windowTitle(), QStringLiteral("化粪池计算选型"));
        QCOMPARE(t.type()->currentText(), QStringLiteral("住宅、集体宿舍、招待所、旅馆"));
        QCOMPARE(t.text(1)->text(), QStringLiteral("200"));
        QCOMPARE(t.text(2)->text(), QStringLiteral("150"));
        QCOMPARE(t.text(2)->selectedText(), QStringLiteral("150"));
        QCOMPARE(t.text(3)->text(), QStringLiteral("105"));
        for (int i : {1, 4, 7, 8}) QVERIFY(t.option(i)->isChecked());
        for (int i : {1, 2, 3}) QVERIFY(t.check(i)->isChecked());
        QVERIFY(t.option(6)->isVisible());
        QVERIFY(!t.option(10)->isVisible());
        QVERIFY(!t.option(11)->isVisible());
        QVERIFY(t.formulaShown());
        QVERIFY(!t.label(6)->isVisible());
        QVERIFY(!t.label(7)->isVisible());
        QVERIFY(t.label(8)->text().startsWith(QStringLiteral("V=α×N×q×t/（24×1000）")));
        QVERIFY(t.label(8)->text().endsWith(QStringLiteral("m―清掏污泥后遗留的熟污泥量容积系数，取1.2。")));
        QVERIFY(control<QPushButton>(t.d.get(), "Command1")->isDefault());
    }

    // A tank stands only beside the inputs it was chosen for: any of them changed, the
    // volume and the tank go and the formula shows again, until "计算--->".
    void aChangedInputTakesTheTankAway_data() {
        QTest::addColumn<QString>("input");
        for (const char *input : {"quota", "total", "persons", "building type", "24 hours", "90 days", "concrete",
                                  "soil only", "earth cover", "vehicles", "groundwater"})
            QTest::newRow(input) << QString::fromUtf8(input);
    }

    void aChangedInputTakesTheTankAway() {
        QFETCH(QString, input);
        ScriptedModal modal;
        Dialog t;
        t.press("Command1");
        QVERIFY(!t.formulaShown());
        QCOMPARE(t.label(7)->text(), QStringLiteral("16.85"));
        if (input == u"quota") t.text(1)->setText(QStringLiteral("180"));
        if (input == u"total") t.text(2)->setText(QStringLiteral("140"));
        if (input == u"persons") t.text(3)->setText(QStringLiteral("100"));
        if (input == u"building type") setListText(t.type(), QStringLiteral("办公楼、教学楼、工业企业生活间"));
        if (input == u"24 hours") t.option(2)->click();
        if (input == u"90 days") t.option(3)->click();
        if (input == u"concrete") t.option(6)->click();
        if (input == u"soil only") t.option(9)->click();
        if (input == u"earth cover") t.check(1)->click();
        if (input == u"vehicles") t.check(2)->click();
        if (input == u"groundwater") t.check(3)->click();
        QVERIFY(t.formulaShown());
        QVERIFY(!t.label(6)->isVisible());
        QCOMPARE(t.label(7)->text(), QString());
        QCOMPARE(t.result()->toPlainText(), QString());
        t.press("Command1");
        QVERIFY(!t.formulaShown());
        QVERIFY(!t.label(7)->text().isEmpty());
        QVERIFY(modal.shown.isEmpty());
    }

    void calculateAndBack() {
        ScriptedModal modal;
        Dialog t;
        t.press("Command1");
        QVERIFY(modal.shown.isEmpty());
        QVERIFY(t.label(6)->isVisible());
        QCOMPARE(t.label(7)->text(), QStringLiteral("16.85"));
        QVERIFY(!t.formulaShown());
        QCOMPARE(t.result()->toPlainText().split(u'\n'),
                 (QStringList{"选择化粪池的有效容积为：20m3", "化粪池的型号为:Z7-20SQF", "标准图集:02S701", "外形尺寸:",
                              "化粪池底板的长(L):7.12m", "宽(B):3.88m", "化粪池池身的长(L3):6.72m", "宽(B3):3.48m"}));
        QVERIFY(t.result()->isReadOnly());
        t.press("Command2");
        QVERIFY(t.formulaShown());
        QVERIFY(t.label(7)->isVisible());  // the volume stays
    }

    // "混凝土" turns into the two inlets with the high one selected; "砖砌" back.
    void structure() {
        ScriptedModal modal;
        Dialog t;
        t.option(6)->click();
        QVERIFY(!t.option(6)->isVisible());
        QVERIFY(t.option(10)->isVisible() && t.option(11)->isVisible());
        QVERIFY(t.option(10)->isChecked());
        QVERIFY(!t.option(7)->isChecked());
        QCOMPARE(t.d->input().options.structure, TankStructure::ConcreteHighInlet);
        t.option(11)->click();
        t.check(2)->setChecked(false);
        t.check(3)->setChecked(false);
        t.press("Command1");
        const QStringList lines = t.result()->toPlainText().split(u'\n');
        QCOMPARE(lines.mid(1, 2), (QStringList{"化粪池的型号为:7-20A00", "标准图集:03S702"}));
        QCOMPARE(lines.mid(4),
                 (QStringList{"化粪池底板的长(L):6.88m", "宽(B):3.64m", "化粪池池身的长(L3):6.48m", "宽(B3):3.24m"}));
        t.option(7)->click();
        QVERIFY(t.option(6)->isVisible());
        QVERIFY(!t.option(10)->isVisible() && !t.option(11)->isVisible());
        QCOMPARE(t.d->input().options.structure, TankStructure::Brick);
    }

    void personsFollowTheTotal_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("users");
        QTest::newRow("dwellings, 1") << "住宅、集体宿舍、招待所、旅馆"
                                      << "1"
                                      << ".7";
        QTest::newRow("hospital, 0150") << "医院、疗养院、幼儿园"
                                        << "0150"
                                        << "150";
        QTest::newRow("hospital, 150人") << "医院、疗养院、幼儿园"
                                         << "150人"
                                         << "150";
        QTest::newRow("offices, emptied") << "办公楼、教学楼、工业企业生活间"
                                          << ""
                                          << "0";
        QTest::newRow("2500 typed, no question") << "住宅、集体宿舍、招待所、旅馆"
                                                 << "2500"
                                                 << "1750";
    }

    void personsFollowTheTotal() {
        QFETCH(QString, type);
        QFETCH(QString, total);
        ScriptedModal modal;
        Dialog t;
        QVERIFY(setListText(t.type(), type));
        t.text(2)->setText(total);
        QTEST(t.text(3)->text(), "users");
        QCOMPARE(t.text(2)->toolTip(), total);
        QVERIFY(modal.shown.isEmpty());
    }

    // Choosing a type with 2000 or more persons in the total asks for a real one and
    // empties the total; the new type stays chosen.
    void unrealTotal_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("users");
        QTest::newRow("offices") << "办公楼、教学楼、工业企业生活间"
                                 << "0";
        QTest::newRow("hospital") << "医院、疗养院、幼儿园"
                                  << "";
    }

    void unrealTotal() {
        QFETCH(QString, type);
        ScriptedModal modal;
        Dialog t;
        t.text(2)->setText(QStringLiteral("2500"));
        QVERIFY(setListText(t.type(), type));
        QCOMPARE(modal.messageTexts(), QStringList{"请输入真实的设计总人数"});
        QCOMPARE(modal.shown.first().title, QStringLiteral("提示"));
        QCOMPARE(t.text(2)->text(), QString());
        QTEST(t.text(3)->text(), "users");
        QCOMPARE(t.type()->currentText(), type);
    }

    // Inputs that give no tank: a message, the focus on the box, and the right third as
    // it was.
    void noTank_data() {
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("users");
        QTest::addColumn<QString>("quota");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("focus");
        // Every box that gives no tank is named in one box, the first takes the focus.
        const QString totalAndPersons =
            QStringLiteral("以下输入数据有误，未计算：\n请输入真实的设计总人数\n请输入真实的实际使用人数");
        QTest::newRow("no total") << ""
                                  << "0"
                                  << "200" << QStringList{totalAndPersons} << "Text2";
        QTest::newRow("no quota") << "150"
                                  << "105"
                                  << "" << QStringList{"请输入“污水定额”"} << "Text1";
        QTest::newRow("negative total") << "-150"
                                        << "-105"
                                        << "200" << QStringList{totalAndPersons} << "Text2";
        QTest::newRow("persons that run on") << "150"
                                             << "10,5"
                                             << "200"
                                             << QStringList{"实际使用人数应为一个数字，数字中间不能有“,”“_”“。”等分隔符（小"
                                                            "数点用“.”）"}
                                             << "Text3";
        // The quota itself named, not another box.
        QTest::newRow("quota 1e308") << "150"
                                     << "105"
                                     << "1e308" << QStringList{"污水定额的数值太大，无法计算（绝对值应不大于100000）"}
                                     << "Text1";
    }

    void noTank() {
        QFETCH(QString, total);
        QFETCH(QString, users);
        QFETCH(QString, quota);
        QFETCH(QString, focus);
        ScriptedModal modal;
        Dialog t;
        t.text(2)->setText(total);
        t.text(3)->setText(users);
        t.text(1)->setText(quota);
        QApplication::setActiveWindow(t.d.get());
        t.press("Command1");
        QTEST(modal.messageTexts(), "messages");
        QVERIFY(t.formulaShown());
        QVERIFY(!t.label(7)->isVisible());
        QCOMPARE(t.result()->toPlainText(), QString());
        QCOMPARE(t.d->focusWidget()->objectName(), focus);
    }

    // Every refusal after a tank was chosen: a message naming the box, which takes the
    // focus, and no earlier tank or volume beside the inputs that gave none. A type
    // chosen while the total reads 2000 or more refuses the total without "计算--->".
    void refusalEmptiesTheResult_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("type");  // chosen afterwards instead of "计算--->"
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("quota emptied") << "Text1"
                                       << ""
                                       << ""
                                       << "请输入“污水定额”"
                                       << "Text1";
        // The persons follow the total: a total that holds none leaves none.
        QTest::newRow("total emptied") << "Text2"
                                       << ""
                                       << ""
                                       << "以下输入数据有误，未计算：\n请输入真实的设计总人数\n请输入真实的实际使用人数"
                                       << "Text2";
        QTest::newRow("total in words")
            << "Text2"
            << "一百五十"
            << ""
            << "以下输入数据有误，未计算：\n请输入真实的设计总人数\n请输入真实的实际使用人数"
            << "Text2";
        QTest::newRow("persons in words") << "Text3"
                                          << "一百零五"
                                          << ""
                                          << "请输入真实的实际使用人数"
                                          << "Text3";
        QTest::newRow("persons 0") << "Text3"
                                   << "0"
                                   << ""
                                   << "请输入真实的实际使用人数"
                                   << "Text3";
        QTest::newRow("2500 persons, then a type") << "Text2"
                                                   << "2500"
                                                   << "办公楼、教学楼、工业企业生活间"
                                                   << "请输入真实的设计总人数"
                                                   << "Text2";
    }

    void refusalEmptiesTheResult() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, type);
        QFETCH(QString, focus);
        ScriptedModal modal;
        Dialog t;
        QApplication::setActiveWindow(t.d.get());
        t.press("Command1");
        QVERIFY(!t.formulaShown());
        control<QLineEdit>(t.d.get(), box.toUtf8().constData())->setText(text);
        if (type.isEmpty())
            t.press("Command1");
        else
            QVERIFY(setListText(t.type(), type));
        QCOMPARE(modal.messageTexts().size(), 1);
        QTEST(modal.messageTexts().first(), "message");
        QCOMPARE(modal.shown.first().title, QStringLiteral("提示"));
        QVERIFY(t.formulaShown());
        QVERIFY(!t.label(6)->isVisible());
        QVERIFY(!t.label(7)->isVisible());
        QCOMPARE(t.label(7)->text(), QString());
        QCOMPARE(t.result()->toPlainText(), QString());
        QCOMPARE(t.d->focusWidget()->objectName(), focus);
    }

    // The total is read by its number for every building type: "150人" gives the persons
    // and the tank that 150 gives. 150 persons of a hospital: 150·200·12/24/1000 +
    // 150·0.7·180·0.05·0.8·1.2/0.1/1000 = 15 + 9.072; 60 of an office building: 6 + 3.6288.
    void totalReadByItsNumber_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("users");
        QTest::addColumn<QString>("volume");
        QTest::addColumn<QStringList>("tank");
        QTest::newRow("hospital") << "医院、疗养院、幼儿园"
                                  << "150"
                                  << "24.072" << QStringList{"选择化粪池的有效容积为：25m3", "化粪池的型号为:Z8-25SQF"};
        QTest::newRow("offices") << "办公楼、教学楼、工业企业生活间"
                                 << "60"
                                 << "9.629" << QStringList{"选择化粪池的有效容积为：12m3", "化粪池的型号为:Z5-12SQF"};
    }

    void totalReadByItsNumber() {
        QFETCH(QString, type);
        ScriptedModal modal;
        Dialog t;
        QVERIFY(setListText(t.type(), type));
        t.text(2)->setText(QStringLiteral("150人"));
        QTEST(t.text(3)->text(), "users");
        t.press("Command1");
        QVERIFY(modal.shown.isEmpty());
        QTEST(t.label(7)->text(), "volume");
        QTEST(t.result()->toPlainText().split(u'\n').mid(0, 2), "tank");
    }

    // Sound forms compute as their numbers: a unit or a word after the number, full-width
    // digits, blanks around it.
    void soundForms() {
        ScriptedModal modal;
        Dialog t;
        t.text(1)->setText(QStringLiteral("２００"));
        t.text(2)->setText(QStringLiteral(" 150 "));
        QCOMPARE(t.text(3)->text(), QStringLiteral("105"));
        t.text(3)->setText(QStringLiteral("105人"));
        t.press("Command1");
        QVERIFY(modal.shown.isEmpty());
        QCOMPARE(t.label(7)->text(), QStringLiteral("16.85"));
        QCOMPARE(t.text(3)->text(), QStringLiteral("105人"));
    }

    // Enter in the quota or the total moves on to "计算--->" and calculates nothing.
    void enterMovesOn() {
        ScriptedModal modal;
        Dialog t;
        QApplication::setActiveWindow(t.d.get());
        t.text(1)->setFocus();
        QTest::keyClick(t.text(1), Qt::Key_Return);
        QCOMPARE(t.d->focusWidget(), control<QPushButton>(t.d.get(), "Command1"));
        QVERIFY(t.formulaShown());
        t.text(2)->setFocus();
        QTest::keyClick(t.text(2), Qt::Key_Enter);
        QCOMPARE(t.d->focusWidget(), control<QPushButton>(t.d.get(), "Command1"));
        QVERIFY(t.formulaShown());
    }
};

QTEST_MAIN(TestSepticTankDialog)
#include "test_septic_tank_dialog.moc"
