// Panel values in and out of the parameter sheet, on a small stand-in for the main
// window: a few controls under their real names, with handlers that behave like the
// panels' own (a preset list that fills other controls, a box check with a message, the
// sewage mode list that clears sheet cells, the roof options that recolour a column).

#include "core/document/parameter_map.h"
#include "core/modules/module_catalog.h"
#include "core/modules/sheet_setup.h"
#include "core/sheets/calc_sheet.h"
#include "support/main_window_fixture.h"
#include "support/scripted_modal.h"
#include "ui/base/list_control.h"
#include "ui/sheets/parameter_sheet_io.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <optional>

using namespace quorvel;

namespace {

const QString kFlowMode = QStringLiteral("流量计算");
const QString kSlopeMode = QStringLiteral("坡度计算");

QString cell(const CalcSheet &s, const char *control) {
    const ParameterCell *c = parameterCellOf(QString::fromLatin1(control));
    return c ? s.text(c->row, c->col) : QStringLiteral("<not mapped>");
}

void setCell(CalcSheet &s, const char *control, const QString &text) {
    const ParameterCell *c = parameterCellOf(QString::fromLatin1(control));
    QVERIFY(c);
    s.setText(c->row, c->col, text);
}

struct Window {
    QWidget root;
    CalcSheet sewage{10};
    CalcSheet roof{14};
    CalcSheet parameters{kParameterSheet};
    int materialPicks = 0;
    int roofOptionClicks = 0;
    // What else the sewage mode's handler does to its sheet (a test's stand-in for any
    // handler that writes into a sheet).
    std::function<void(CalcSheet &)> alsoOnMode;

    template <class W>
    W *get(const char *name) {
        return root.findChild<W *>(QLatin1String(name));
    }
    QLineEdit *box(const char *name) { return get<QLineEdit>(name); }
    QComboBox *list(const char *name) { return get<QComboBox>(name); }

    Window() {
        root.setObjectName(QStringLiteral("frmMain"));
        setUpSheet(sewage, {});
        setUpSheet(roof, {});
        parameters.setData(SheetData::blank(kParameterSheetSize, kParameterSheetSize));

        // Panels nest inside frames, as on the main window.
        auto *water = new QFrame(&root);
        water->setObjectName(QStringLiteral("Frame1_0"));
        auto *fire = new QFrame(&root);
        fire->setObjectName(QStringLiteral("Frame14"));
        auto *outdoor = new QFrame(&root);
        outdoor->setObjectName(QStringLiteral("Frameys_0"));
        auto *sewagePanel = new QFrame(&root);
        sewagePanel->setObjectName(QStringLiteral("Frameys_1"));
        auto *hot = new QFrame(&root);
        hot->setObjectName(QStringLiteral("Frame1_1"));
        auto *drain = new QFrame(&root);
        drain->setObjectName(QStringLiteral("Frameps1"));

        const auto makeBox = [](QWidget *parent, const char *name, const char *text) {
            auto *b = new QLineEdit(QString::fromUtf8(text), parent);
            b->setObjectName(QLatin1String(name));
            return b;
        };

        makeBox(water, "de_0", "150");
        auto *material = makeList(water, QStringLiteral("combo1_0"),
                                  {QStringLiteral("镀锌钢管"), QStringLiteral("PP-R管"), QStringLiteral("铜管")});
        setListText(material, QStringLiteral("镀锌钢管"));
        onListClick(material, [this] { ++materialPicks; });
        auto *speeds = makeList(water, QStringLiteral("combo1_1"), {QStringLiteral("1.0"), QStringLiteral("1.2")});
        setListText(speeds, QStringLiteral("1.0"));

        // Hazard class preset: fills density and end pressure.
        auto *density = makeList(fire, QStringLiteral("Combo3_4"),
                                 {QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("8"), QStringLiteral("12")});
        auto *endPressure = makeBox(fire, "Textzp_0", "0.05");
        auto *hazard =
            makeList(fire, QStringLiteral("Combo3_5"),
                     {QStringLiteral("轻危险级"), QStringLiteral("中危险级Ⅰ级"), QStringLiteral("严重危险级")});
        onListClick(hazard, [hazard, density, endPressure] {
            const int i = hazard->currentIndex();
            setListText(density, QStringList{QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("12")}[i]);
            endPressure->setText(i == 2 ? QStringLiteral("0.1") : QStringLiteral("0.05"));
        });
        setListText(hazard, QStringLiteral("轻危险级"));
        // An editable list: the user may type a value that is no item.
        auto *area = makeList(fire, QStringLiteral("Combo3_6"), {QStringLiteral("160"), QStringLiteral("260")});
        area->setEditable(true);
        area->setCurrentIndex(0);

        // Hot water: the insulation coefficient's check, with its message.
        auto *insulation = makeBox(hot, "textrs_7", "0.7");
        QObject::connect(insulation, &QLineEdit::textChanged, insulation, [insulation] {
            if (insulation->text().toDouble() > 1) {
                showMessage(insulation->window(), QStringLiteral("保温系数不可能大于1！"));
                insulation->setText(QStringLiteral("0.7"));
            }
        });

        auto *dischargeUp = new QCheckBox(QStringLiteral("排出管放大一号"), drain);
        dischargeUp->setObjectName(QStringLiteral("Checkps"));

        // Sewage: the average flow's check and the peak factor it recomputes; the mode.
        auto *peak = makeBox(sewagePanel, "ys_12", "1.51");
        auto *flow = makeBox(sewagePanel, "ys_11", "200(L/s)");
        QObject::connect(flow, &QLineEdit::textChanged, flow, [flow, peak] {
            if (flow->text().toDouble() <= 0) {
                showMessage(flow->window(), QStringLiteral("平均日流量不可为0！"), QStringLiteral("错误"));
                flow->setText(QStringLiteral("200(L/s)"));
                return;
            }
            peak->setText(QStringLiteral("2.3"));
        });
        auto *mode = makeList(sewagePanel, QStringLiteral("Comboys2_1"), {kSlopeMode, kFlowMode});
        onListClick(mode, [this, mode] {
            const bool flowMode = mode->currentText() == kFlowMode;
            sewage.setColWidth(16, flowMode ? 990 : 0);
            if (flowMode) sewage.clearColumns(12, 14);
            if (alsoOnMode) alsoOnMode(sewage);
        });
        setListText(mode, kSlopeMode);

        // Roof: the material sets the Hazen-Williams coefficient; the options recolour.
        auto *coefficient = makeBox(outdoor, "ys_23", "130");
        auto *roofMaterial = makeList(outdoor, QStringLiteral("Comboys_3"),
                                      {QStringLiteral("不锈钢(SS)管"), QStringLiteral("铸铁(CI)管")});
        onListClick(roofMaterial, [roofMaterial, coefficient] {
            coefficient->setText(roofMaterial->currentIndex() == 0 ? QStringLiteral("130") : QStringLiteral("100"));
        });
        setListText(roofMaterial, QStringLiteral("不锈钢(SS)管"));
        auto *checking = new QRadioButton(QStringLiteral("系统校核"), outdoor);
        checking->setObjectName(QStringLiteral("yl_0"));
        auto *sizing = new QRadioButton(QStringLiteral("系统计算"), outdoor);
        sizing->setObjectName(QStringLiteral("yl_1"));
        sizing->setChecked(true);
        for (QRadioButton *option : {checking, sizing})
            QObject::connect(option, &QRadioButton::clicked, option, [this, checking] {
                ++roofOptionClicks;
                roof.setBackground(1, 7, roof.lastRow(), 7, checking->isChecked() ? WhiteCellColor : ComputedCellColor);
            });
    }
};

}  // namespace

class TestParameterSheetIo : public QObject {
    Q_OBJECT

private slots:
    void storeWritesTheMappedCellsOnly() {
        Window w;
        for (int r = 0; r < kParameterSheetSize; ++r)
            for (int c = 0; c < kParameterSheetSize; ++c) w.parameters.setText(r, c, QStringLiteral("old"));
        w.get<QCheckBox>("Checkps")->setChecked(true);
        w.box("de_0")->setText(QStringLiteral("5(min)"));

        storeParameters(w.root, w.parameters);

        QCOMPARE(cell(w.parameters, "de_0"), QStringLiteral("5(min)"));
        QCOMPARE(cell(w.parameters, "combo1_0"), QStringLiteral("镀锌钢管"));
        QCOMPARE(cell(w.parameters, "Combo3_4"), QStringLiteral("4"));
        QCOMPARE(cell(w.parameters, "Checkps"), QStringLiteral("1"));
        QCOMPARE(cell(w.parameters, "yl_0"), QStringLiteral("False"));
        QCOMPARE(cell(w.parameters, "Comboys2_1"), kSlopeMode);
        // Cells of controls that are not there, and cells of no control, keep their text.
        QCOMPARE(cell(w.parameters, "de_1"), QStringLiteral("old"));
        QCOMPARE(cell(w.parameters, "Check1"), QStringLiteral("old"));
        QCOMPARE(w.parameters.text(10, 0), QStringLiteral("old"));
        QCOMPARE(w.parameters.text(14, 14), QStringLiteral("old"));
    }

    // What the user changed after a list filled it comes back, not the list's fill.
    void everyControlGetsItsStoredValue() {
        ScriptedModal modal;
        Window w;
        setListText(w.list("Combo3_5"), QStringLiteral("严重危险级"));
        setListText(w.list("Combo3_4"), QStringLiteral("8"));  // changed after the preset
        w.box("Textzp_0")->setText(QStringLiteral("0.12"));
        setListText(w.list("Comboys_3"), QStringLiteral("铸铁(CI)管"));
        w.box("ys_23")->setText(QStringLiteral("110"));  // typed after the roof material
        w.list("Combo3_6")->setEditText(QStringLiteral("300"));
        w.get<QCheckBox>("Checkps")->setChecked(true);
        w.box("textrs_7")->setText(QStringLiteral("0.9"));
        storeParameters(w.root, w.parameters);

        Window fresh;
        fresh.get<QRadioButton>("yl_0")->setChecked(true);  // shows "系统校核" before opening
        const QStringList passedOver = restoreParameters(fresh.root, w.parameters.data());

        QCOMPARE(fresh.list("Combo3_5")->currentText(), QStringLiteral("严重危险级"));
        QCOMPARE(fresh.list("Combo3_4")->currentText(), QStringLiteral("8"));
        QCOMPARE(fresh.box("Textzp_0")->text(), QStringLiteral("0.12"));
        QCOMPARE(fresh.list("Comboys_3")->currentText(), QStringLiteral("铸铁(CI)管"));
        QCOMPARE(fresh.box("ys_23")->text(), QStringLiteral("110"));
        QCOMPARE(fresh.list("Combo3_6")->currentText(), QStringLiteral("300"));
        QVERIFY(fresh.get<QCheckBox>("Checkps")->isChecked());
        QCOMPARE(fresh.box("textrs_7")->text(), QStringLiteral("0.9"));
        QVERIFY(fresh.get<QRadioButton>("yl_1")->isChecked());
        QVERIFY(!fresh.get<QRadioButton>("yl_0")->isChecked());
        // The option's handler ran: column 7 of the roof sheet is grey again.
        QVERIFY(fresh.roof.background(5, 7) == ComputedCellColor);
        QVERIFY(modal.shown.isEmpty());
        // Only the controls that the stand-in lacks are passed over.
        for (const QString &name : passedOver) QVERIFY2(!fresh.root.findChild<QWidget *>(name), qPrintable(name));
    }

    // A list's handler runs on putting back even when the list already shows the item.
    void listHandlersRunAsAPickDoes() {
        Window w;
        storeParameters(w.root, w.parameters);
        const int before = w.materialPicks;
        restoreParameters(w.root, w.parameters.data());
        QCOMPARE(w.materialPicks, before + 1);
        QCOMPARE(w.roofOptionClicks, 1);  // the selected option is clicked again, too
    }

    // Putting back runs no box's check: stored values that a check would refuse come
    // back as stored, without its message. Opening runs the checks once the document
    // stands (checkRestoredBoxes, see the file commands' tests).
    void boxChecksDoNotRun_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("stored");
        QTest::newRow("insulation coefficient over 1") << "textrs_7"
                                                       << "1.5";
        QTest::newRow("average flow 0") << "ys_11"
                                        << "0";
    }
    void boxChecksDoNotRun() {
        QFETCH(QString, control);
        QFETCH(QString, stored);
        ScriptedModal modal;
        Window w;
        storeParameters(w.root, w.parameters);
        setCell(w.parameters, control.toLatin1().constData(), stored);
        restoreParameters(w.root, w.parameters.data());
        QVERIFY(modal.shown.isEmpty());
        QCOMPARE(w.box(control.toLatin1().constData())->text(), stored);
        QCOMPARE(w.box("ys_12")->text(), QStringLiteral("1.51"));
    }

    // A cell its control cannot take is passed over; the cells after it are still put back.
    void cellsThatCannotBeTakenArePassedOver_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("stored");
        QTest::newRow("list text that is no item") << "combo1_0"
                                                   << "不锈钢管";
        QTest::newRow("list saved without a selection") << "combo1_0"
                                                        << "";
        QTest::newRow("check box 2") << "Checkps"
                                     << "2";
        QTest::newRow("option neither True nor False") << "yl_0"
                                                       << "1";
    }
    void cellsThatCannotBeTakenArePassedOver() {
        QFETCH(QString, control);
        QFETCH(QString, stored);
        Window w;
        w.get<QCheckBox>("Checkps")->setChecked(true);
        setListText(w.list("combo1_0"), QStringLiteral("铜管"));
        setListText(w.list("combo1_1"), QStringLiteral("1.2"));
        w.box("ys_23")->setText(QStringLiteral("140"));
        storeParameters(w.root, w.parameters);
        setCell(w.parameters, control.toLatin1().constData(), stored);

        Window other;
        other.box("de_0")->setText(QStringLiteral("999"));
        const QStringList passedOver = restoreParameters(other.root, w.parameters.data());

        QVERIFY(passedOver.contains(control));
        // The control keeps what it had; the cells before and after it come back.
        if (control == QLatin1String("combo1_0"))
            QCOMPARE(other.list("combo1_0")->currentText(), QStringLiteral("镀锌钢管"));
        if (control == QLatin1String("Checkps")) QVERIFY(!other.get<QCheckBox>("Checkps")->isChecked());
        if (control == QLatin1String("yl_0")) QVERIFY(other.get<QRadioButton>("yl_1")->isChecked());
        QCOMPARE(other.box("de_0")->text(), QStringLiteral("150"));
        QCOMPARE(other.list("combo1_1")->currentText(), QStringLiteral("1.2"));
        QCOMPARE(other.box("ys_23")->text(), QStringLiteral("140"));
    }

    // A parameter sheet without cells (never set up) has no value for any control: every
    // control keeps its value, boxes are not emptied.
    void noCellsLeaveEveryControl() {
        Window w;
        w.box("de_0")->setText(QStringLiteral("999"));
        const QStringList passedOver = restoreParameters(w.root, SheetData{});
        QCOMPARE(passedOver.size(), qsizetype(parameterCells().size()));
        QCOMPARE(w.box("de_0")->text(), QStringLiteral("999"));
        QCOMPARE(w.list("combo1_1")->currentText(), QStringLiteral("1.0"));
    }

    // "流量计算" saved with values in columns 12 to 14 of the sewage sheet: putting the
    // mode back shows column 16 and leaves every cell as loaded.
    void sewageModeKeepsTheLoadedCells() {
        Window w;
        setListText(w.list("Comboys2_1"), kFlowMode);
        for (int c = 12; c <= 14; ++c) w.sewage.setText(3, c, QStringLiteral("v%1").arg(c));
        storeParameters(w.root, w.parameters);

        Window opened;
        opened.sewage.setData(w.sewage.data());  // the loaded sheet
        QCOMPARE(opened.sewage.colWidth(16), 990);
        opened.sewage.setColWidth(16, 0);
        std::array<CalcSheet *, 2> sheets{&opened.sewage, &opened.roof};
        restoreParameters(opened.root, w.parameters.data(), sheets);

        QCOMPARE(opened.list("Comboys2_1")->currentText(), kFlowMode);
        QCOMPARE(opened.sewage.colWidth(16), 990);
        for (int c = 12; c <= 14; ++c) QCOMPARE(opened.sewage.text(3, c), QStringLiteral("v%1").arg(c));
    }

    // Whatever a handler does to a loaded sheet while the panels are put back, every text
    // comes back as loaded as far as the sheet still reaches, and the handler's formatting
    // stays.
    void handlersLeaveTheLoadedTexts_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("rowsAfter");
        QTest::newRow("writes a heading and cells") << QStringLiteral("write") << 0;
        // Its change signal then comes only once the caller's batch ends.
        QTest::newRow("writes while the sheet is in a batch") << QStringLiteral("write in batch") << 0;
        QTest::newRow("only recolours") << QStringLiteral("colour") << 0;
        QTest::newRow("removes a row") << QStringLiteral("remove row") << -1;
        QTest::newRow("adds rows") << QStringLiteral("add rows") << 3;
        QTest::newRow("sets the sheet up again") << QStringLiteral("set up") << 0;
        QTest::newRow("changes the column count") << QStringLiteral("columns") << 0;
    }

    void handlersLeaveTheLoadedTexts() {
        QFETCH(QString, change);
        QFETCH(int, rowsAfter);
        Window w;
        setListText(w.list("Comboys2_1"), kFlowMode);
        for (int r = 1; r < w.sewage.rows(); ++r)
            for (int c = 1; c < w.sewage.cols(); ++c) w.sewage.setText(r, c, QStringLiteral("%1.%2").arg(r).arg(c));
        storeParameters(w.root, w.parameters);
        const SheetData loaded = w.sewage.data();

        Window opened;
        opened.sewage.setData(loaded);
        opened.alsoOnMode = [&change](CalcSheet &s) {
            if (change.startsWith(QLatin1String("write"))) {
                s.setText(0, 3, QStringLiteral("heading"));
                s.setText(2, 5, QStringLiteral("x"));
                s.setNumber(4, 6, numberCell(1.5));
            }
            if (change == QLatin1String("colour")) s.setBackground(1, 2, s.lastRow(), 2, ChoiceCellColor);
            if (change == QLatin1String("remove row")) s.removeRow(2);
            if (change == QLatin1String("add rows")) s.setRows(s.rows() + 3);
            if (change == QLatin1String("set up")) setUpSheet(s, {});
            if (change == QLatin1String("columns")) s.setCols(s.cols() - 1);
        };
        std::array<CalcSheet *, 2> sheets{&opened.sewage, &opened.roof};
        {
            std::optional<CalcSheet::Batch> batch;
            if (change == QLatin1String("write in batch")) batch.emplace(opened.sewage);
            restoreParameters(opened.root, w.parameters.data(), sheets);
        }

        const CalcSheet &s = opened.sewage;
        QCOMPARE(s.rows(), loaded.rows + rowsAfter);
        for (int r = 0; r < std::min(s.rows(), loaded.rows); ++r)
            for (int c = 0; c < std::min(s.cols(), loaded.cols); ++c)
                QCOMPARE(s.text(r, c), loaded.cells[static_cast<std::size_t>(r * loaded.cols + c)].text);
        if (change == QLatin1String("colour")) QCOMPARE(s.background(3, 2), std::optional<Rgb>(ChoiceCellColor));
        if (change != QLatin1String("set up") && change != QLatin1String("columns")) QCOMPARE(s.colWidth(16), 990);
        QCOMPARE(opened.roof.data(), Window().roof.data());
    }

    // The real panels: every control of the map stands in the main window under its
    // name, as the kind of control the map says, and a store and put-back into a fresh
    // window gives every control its value without a message.
    void realPanelsTakeEveryCell() {
        ScriptedModal modal;
        const auto saved = test::makeMainWindow();
        for (const ParameterCell &c : parameterCells()) {
            QWidget *w = saved->findChild<QWidget *>(QLatin1String(c.control));
            QVERIFY2(w, c.control);
            const bool fits = c.kind == ParameterKind::Box        ? qobject_cast<QLineEdit *>(w) != nullptr
                              : c.kind == ParameterKind::List     ? qobject_cast<QComboBox *>(w) != nullptr
                              : c.kind == ParameterKind::CheckBox ? qobject_cast<QCheckBox *>(w) != nullptr
                                                                  : qobject_cast<QRadioButton *>(w) != nullptr;
            QVERIFY2(fits, c.control);
        }
        auto *density = test::control<QComboBox>(*saved, QStringLiteral("Combo3_4"));
        density->setCurrentIndex(density->count() - 1);  // changed after the hazard preset
        test::control<QLineEdit>(*saved, QStringLiteral("ys_23"))->setText(QStringLiteral("111"));
        test::control<QRadioButton>(*saved, QStringLiteral("yl_0"))->click();
        test::control<QCheckBox>(*saved, QStringLiteral("Check1"))->click();

        CalcSheet parameters(kParameterSheet);
        parameters.setData(SheetData::blank(kParameterSheetSize, kParameterSheetSize));
        storeParameters(*saved, parameters);
        const auto opened = test::makeMainWindow();
        QCOMPARE(restoreParameters(*opened, parameters.data()), QStringList());
        QVERIFY(modal.shown.isEmpty());
        CalcSheet again(kParameterSheet);
        again.setData(SheetData::blank(kParameterSheetSize, kParameterSheetSize));
        storeParameters(*opened, again);
        QCOMPARE(again.data(), parameters.data());
        QCOMPARE(cell(again, "ys_23"), QStringLiteral("111"));
        QCOMPARE(cell(again, "yl_0"), QStringLiteral("True"));
    }
};

QTEST_MAIN(TestParameterSheetIo)
#include "test_parameter_sheet_io.moc"
