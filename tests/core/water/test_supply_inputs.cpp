// Every number that the four supply sheets (cold and hot water, probability and
// equivalent method) take from their panels and rows, read through the one input rule:
// each input place with a text that holds no number, one that runs on past a separator,
// and values outside what the input can mean or beyond what a run carries to a cell, is
// named in the run's box, and nothing is computed from it; the forms a person types for a
// sound number compute as the number does; the typed text stays as typed.

#include "core/hotwater/hot_equivalent_method.h"
#include "core/hotwater/hot_probability_method.h"
#include "core/sheets/calc_sheet.h"
#include "core/water/equivalent_method.h"
#include "core/water/probability_method.h"
#include "water_sheet_fixture.h"

#include <QTest>
#include <functional>

using namespace quorvel;
using namespace quorvel::test;

namespace {

enum class Sheet { ColdProbability, ColdEquivalent, HotProbability, HotEquivalent };

struct Panels {
    ProbabilityParams coldProbability;
    EquivalentParams coldEquivalent;
    HotProbabilityParams hotProbability;
    HotEquivalentParams hotEquivalent;
};

struct Place {
    Sheet sheet;
    bool heatLoss = false;
    // A panel box (row 0), or a cell of row 1 or 2.
    std::function<void(Panels &, const QString &)> box;
    int row = 0;
    int col = 0;
    // How the box names it: the input's name, or for an empty or 0 count the sheet's own
    // message for it.
    QString name;
    QString missing;
    // The texts of kTexts that are values the input can mean (they compute), and those
    // that a rule of the sheet other than the input's range meets (left out here).
    QStringList computes;
    QStringList skipped;
    // A value the input takes, and a word that may follow it.
    QString sound;
    QString unit;
};

const QStringList kTexts{"", "abc", "二百", "-5", "0", "1,5", "12。5", "0x10", "1e308", "1e-300"};

int sheetIndex(Sheet s) {
    switch (s) {
    case Sheet::ColdProbability: return 0;
    case Sheet::ColdEquivalent: return 1;
    case Sheet::HotProbability: return 5;
    case Sheet::HotEquivalent: return 6;
    }
    return 0;
}

// Two segments of one path, columns from the start node on.
void typeNetwork(CalcSheet &s, Sheet sheet) {
    switch (sheet) {
    case Sheet::ColdProbability:
        for (int r = 1; r <= 2; ++r)
            typeRow(s, r, {{ProbabilityCol::Units, "4"}, {ProbabilityCol::Households, "1"}, {ProbabilityCol::Length, "5"}});
        break;
    case Sheet::ColdEquivalent:
        for (int r = 1; r <= 2; ++r) typeRow(s, r, {{EquivalentCol::Units, "10"}, {EquivalentCol::Length, "4"}});
        break;
    case Sheet::HotProbability:
        for (int r = 1; r <= 2; ++r)
            typeRow(s, r,
                    {{HotProbabilityCol::Units, "10"}, {HotProbabilityCol::Households, "10"},
                     {HotProbabilityCol::Length, "4"}});
        break;
    case Sheet::HotEquivalent:
        for (int r = 1; r <= 2; ++r) typeRow(s, r, {{HotEquivalentCol::Units, "4"}, {HotEquivalentCol::Length, "3"}});
        break;
    }
    for (int r = 1; r <= 2; ++r) {
        s.setText(r, 1, QString::number(r));
        s.setText(r, 2, QString::number(r + 1));
    }
}

struct Outcome {
    CalcMessages messages;
    std::unique_ptr<CalcSheet> sheet;
};

Outcome run(const Place &p, const QString &text) {
    Panels panels;
    panels.hotProbability.heat.heatLossMode = p.heatLoss;
    panels.hotEquivalent.heat.heatLossMode = p.heatLoss;
    Outcome out{{}, setUpSheet(sheetIndex(p.sheet))};
    typeNetwork(*out.sheet, p.sheet);
    if (p.row == 0)
        p.box(panels, text);
    else
        out.sheet->setText(p.row, p.col, text);
    switch (p.sheet) {
    case Sheet::ColdProbability: out.messages = runProbabilityMethod(panels.coldProbability, *out.sheet).messages; break;
    case Sheet::ColdEquivalent: out.messages = runEquivalentMethod(panels.coldEquivalent, *out.sheet).messages; break;
    case Sheet::HotProbability: out.messages = runHotProbabilityMethod(panels.hotProbability, *out.sheet).messages; break;
    case Sheet::HotEquivalent: out.messages = runHotEquivalentMethod(panels.hotEquivalent, *out.sheet).messages; break;
    }
    return out;
}

std::vector<int> computedOf(Sheet s) {
    switch (s) {
    case Sheet::ColdProbability: return computedColumns(kProbabilityColumns);
    case Sheet::ColdEquivalent: return computedColumns(kEquivalentColumns);
    case Sheet::HotProbability: return computedColumns(kHotProbabilityColumns);
    case Sheet::HotEquivalent: return computedColumns(kHotEquivalentColumns);
    }
    return {};
}

int flowCol(Sheet s) {
    switch (s) {
    case Sheet::ColdProbability: return ProbabilityCol::Flow;
    case Sheet::ColdEquivalent: return EquivalentCol::Flow;
    case Sheet::HotProbability: return HotProbabilityCol::Flow;
    case Sheet::HotEquivalent: return HotEquivalentCol::Flow;
    }
    return 0;
}

// The input places of the four sheets.
QMap<QString, Place> places() {
    QMap<QString, Place> m;
    const QStringList none;
    const QStringList emptyAndZero{"", "0"};

    // The probability panels, cold and hot alike; nothing of kTexts is a value there.
    const auto probabilityPanel = [&](Sheet sheet, const char *prefix) {
        const bool hot = sheet == Sheet::HotProbability;
        const auto field = [hot](QString ProbabilityParams::*cold, QString HotProbabilityParams::*warm) {
            return [hot, cold, warm](Panels &p, const QString &t) {
                if (hot)
                    p.hotProbability.*warm = t;
                else
                    p.coldProbability.*cold = t;
            };
        };
        const QString pre = QString::fromUtf8(prefix);
        m[pre + "用水定额"] = {sheet, false, field(&ProbabilityParams::quota, &HotProbabilityParams::quota), 0, 0,
                               "用水定额", {}, none, none, "12.5", "L/人*d"};
        m[pre + "变化系数Kh"] = {sheet, false,
                                 field(&ProbabilityParams::peakFactor, &HotProbabilityParams::peakFactor), 0, 0,
                                 "变化系数Kh", {}, none, none, "12.5", "倍"};
        m[pre + "用水小时数T"] = {sheet, false, field(&ProbabilityParams::hours, &HotProbabilityParams::hours), 0, 0,
                                  "用水小时数T", {}, none, none, "12.5", "h"};
        m[pre + "默认每户用水人数"] = {sheet,
                                       false,
                                       field(&ProbabilityParams::personsPerHousehold,
                                             &HotProbabilityParams::personsPerHousehold),
                                       0,
                                       0,
                                       "默认每户用水人数",
                                       {},
                                       none,
                                       none,
                                       "12.5",
                                       "人"};
    };
    probabilityPanel(Sheet::ColdProbability, "冷水概率法 ");
    probabilityPanel(Sheet::HotProbability, "热水概率法 ");

    // The α boxes.
    m["冷水当量法 α值"] = {Sheet::ColdEquivalent, false, [](Panels &p, const QString &t) { p.coldEquivalent.alpha = t; },
                           0, 0, "α值", {}, none, none, "2.5", "倍"};
    m["热水当量法 α值"] = {Sheet::HotEquivalent, false, [](Panels &p, const QString &t) { p.hotEquivalent.alpha = t; },
                           0, 0, "α值", {}, none, none, "2.5", "倍"};

    // The heat-loss boxes of both hot panels, in the heat-loss mode. An ambient
    // temperature of -5 or 0 ℃, a bare pipe (η 0) and no insulation layer are values.
    const auto heatPanel = [&](Sheet sheet, const char *prefix, const char *thicknessLabel) {
        const bool probability = sheet == Sheet::HotProbability;
        const auto field = [probability](QString HeatLossParams::*f) {
            return [probability, f](Panels &p, const QString &t) {
                (probability ? p.hotProbability.heat : p.hotEquivalent.heat).*f = t;
            };
        };
        const QString pre = QString::fromUtf8(prefix);
        m[pre + "最高水温"] = {sheet, true, field(&HeatLossParams::maxTemp), 0, 0, "最高水温", {}, none, none,
                               "65", "(℃)"};
        m[pre + "最低水温"] = {sheet, true, field(&HeatLossParams::minTemp), 0, 0, "最低水温", {}, none, none,
                               "45", "(℃)"};
        m[pre + "环境温度"] = {sheet, true, field(&HeatLossParams::ambientTemp), 0, 0, "环境温度", {}, {"-5", "0"},
                               none, "12.5", "(℃)"};
        m[pre + "保温系数"] = {sheet, true, field(&HeatLossParams::insulation), 0, 0, "保温系数", {}, {"0"}, none,
                               "0.5", "倍"};
        m[pre + QString::fromUtf8(thicknessLabel)] = {sheet, true, field(&HeatLossParams::thickness), 0, 0,
                                                       QString::fromUtf8(thicknessLabel), {}, {"0"}, none, "0.05",
                                                       "m"};
    };
    heatPanel(Sheet::HotProbability, "热水概率法 ", "保温层厚度");
    heatPanel(Sheet::HotEquivalent, "热水当量法 ", "保温厚度");

    // Row 1, the first of its path: it needs its own units (and households); a negative
    // count has nothing above it to correct there.
    const QString unitsMissing = QStringLiteral("请输入第1行的当量数！");
    const QString householdsMissing = QStringLiteral("请输入第1行的用水户数！");
    m["冷水概率法 第1行当量数"] = {Sheet::ColdProbability, false, {}, 1, ProbabilityCol::Units,
                                   "此管段当量数(Ng)", unitsMissing, none, none, "12.5", "个"};
    m["冷水概率法 第1行用水户数"] = {Sheet::ColdProbability, false, {}, 1, ProbabilityCol::Households,
                                     "此段管道用水户数", householdsMissing, none, none, "12.5", "户"};
    m["冷水当量法 第1行当量数"] = {Sheet::ColdEquivalent, false, {}, 1, EquivalentCol::Units,
                                   "此段管道当量数(Ng)", unitsMissing, none, none, "12.5", "个"};
    m["热水概率法 第1行当量数"] = {Sheet::HotProbability, false, {}, 1, HotProbabilityCol::Units,
                                   "总当量数(Ng)", unitsMissing, none, none, "12.5", "个"};
    m["热水概率法 第1行用水户数"] = {Sheet::HotProbability, false, {}, 1, HotProbabilityCol::Households,
                                     "此段管道用水户数", householdsMissing, none, none, "12.5", "户"};
    m["热水当量法 第1行当量数"] = {Sheet::HotEquivalent, false, {}, 1, HotEquivalentCol::Units,
                                   "此段管道当量数(Ng)", unitsMissing, none, none, "12.5", "个"};

    // Row 2 continues the path with a length: empty or 0 own counts carry the row above's
    // sums. A negative unit count there corrects the sum on the probability sheets, where
    // the run's own rule names a sum below 1.
    m["冷水概率法 第2行当量数"] = {Sheet::ColdProbability, false, {}, 2, ProbabilityCol::Units,
                                   "此管段当量数(Ng)", {}, emptyAndZero, {"-5"}, "12.5", "个"};
    m["冷水概率法 第2行用水户数"] = {Sheet::ColdProbability, false, {}, 2, ProbabilityCol::Households,
                                     "此段管道用水户数", {}, emptyAndZero, none, "12.5", "户"};
    m["冷水当量法 第2行当量数"] = {Sheet::ColdEquivalent, false, {}, 2, EquivalentCol::Units,
                                   "此段管道当量数(Ng)", {}, emptyAndZero, none, "12.5", "个"};
    m["热水概率法 第2行当量数"] = {Sheet::HotProbability, false, {}, 2, HotProbabilityCol::Units,
                                   "总当量数(Ng)", {}, emptyAndZero, {"-5"}, "12.5", "个"};
    m["热水概率法 第2行用水户数"] = {Sheet::HotProbability, false, {}, 2, HotProbabilityCol::Households,
                                     "此段管道用水户数", {}, emptyAndZero, none, "12.5", "户"};
    m["热水当量法 第2行当量数"] = {Sheet::HotEquivalent, false, {}, 2, HotEquivalentCol::Units,
                                   "此段管道当量数(Ng)", {}, emptyAndZero, none, "12.5", "个"};

    // Lengths: an empty or 0 length is a segment without loss in the hydraulic mode; the
    // heat-loss mode needs a pipe, and names an empty length with the rest.
    m["冷水概率法 第1行管段长度"] = {Sheet::ColdProbability, false, {}, 1, ProbabilityCol::Length, "管段长度(m)",
                                     {}, emptyAndZero, none, "12.5", "m"};
    m["冷水当量法 第1行管段长度"] = {Sheet::ColdEquivalent, false, {}, 1, EquivalentCol::Length, "管段长度 (m)",
                                     {}, emptyAndZero, none, "12.5", "m"};
    m["热水概率法 第1行管段长度"] = {Sheet::HotProbability, false, {}, 1, HotProbabilityCol::Length, "管段长度(m)",
                                     {}, emptyAndZero, none, "12.5", "m"};
    m["热水当量法 第1行管段长度"] = {Sheet::HotEquivalent, false, {}, 1, HotEquivalentCol::Length, "管段长度(m)",
                                     {}, emptyAndZero, none, "12.5", "m"};
    m["热水概率法 热损 第1行管段长度"] = {
        Sheet::HotProbability, true, {}, 1, HotProbabilityCol::Length, "管段长度(m)", {}, none, none, "12.5", "m"};
    m["热水当量法 热损 第1行管段长度"] = {
        Sheet::HotEquivalent, true, {}, 1, HotEquivalentCol::Length, "管段长度(m)", {}, none, none, "12.5", "m"};

    // The heat-loss cells a user may type: empty takes the panel's value; a bare pipe, and
    // surroundings at -5 or 0 ℃, are values.
    m["热水概率法 第1行保温系数η"] = {Sheet::HotProbability, true, {}, 1, HotProbabilityCol::Insulation,
                                      "保温系数η", {}, emptyAndZero, none, "0.5", "倍"};
    m["热水当量法 第1行保温系数η"] = {Sheet::HotEquivalent, true, {}, 1, HotEquivalentCol::Insulation,
                                      "保温系数η", {}, emptyAndZero, none, "0.5", "倍"};
    m["热水概率法 第1行环境温度tj"] = {Sheet::HotProbability, true, {}, 1, HotProbabilityCol::AmbientTemp,
                                       "环境温度tj(℃)", {}, {"", "-5", "0"}, none, "12.5", "(℃)"};
    m["热水当量法 第1行环境温度tj"] = {Sheet::HotEquivalent, true, {}, 1, HotEquivalentCol::AmbientTemp,
                                       "环境温度tj(℃)", {}, {"", "-5", "0"}, none, "12.5", "(℃)"};
    return m;
}

// The text as a Chinese input method's full-width mode types it.
QString fullWidth(const QString &text) {
    QString out;
    for (QChar c : text) out += c.unicode() >= 0x21 && c.unicode() <= 0x7E ? QChar(c.unicode() + 0xFEE0) : c;
    return out;
}

}  // namespace

class TestSupplyInputs : public QObject {
    Q_OBJECT

private slots:
    void eachPlace_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("text");
        const QMap<QString, Place> all = places();
        for (auto it = all.cbegin(); it != all.cend(); ++it)
            for (const QString &t : kTexts)
                if (!it->skipped.contains(t))
                    QTest::newRow(qPrintable(it.key() + " × “" + t + "”")) << it.key() << t;
    }

    // A text the input cannot take is named in the box with its place and computes
    // nothing: no computed cell from its row down (a panel box: in the whole sheet), the
    // rows above it computed. A value the input can mean computes both segments.
    void eachPlace() {
        QFETCH(QString, place);
        QFETCH(QString, text);
        const Place p = places().value(place);
        const Outcome out = run(p, text);
        const CalcSheet &s = *out.sheet;
        // A typed text is never changed by the check (an empty η or tj takes the panel's).
        if (p.row > 0 && !text.isEmpty()) QCOMPARE(s.text(p.row, p.col), text);
        QVERIFY(!holdsNonNumber(s));

        if (p.computes.contains(text)) {
            QCOMPARE(out.messages, CalcMessages{});
            for (int r = 1; r <= 2; ++r) QVERIFY(!s.isEmpty(r, flowCol(p.sheet)));
            return;
        }
        QVERIFY2(!out.messages.empty(), "named");
        const QString box = out.messages.front().text;
        const bool missing = !p.missing.isEmpty() && (text.isEmpty() || text == u"0");
        QVERIFY2(box.contains(missing ? p.missing : p.name), qPrintable(box));
        if (p.row > 0) QVERIFY2(box.contains(QStringLiteral("第%1行").arg(p.row)), qPrintable(box));
        QCOMPARE(out.messages.front().title, QStringLiteral("提示"));
        const int firstEmpty = p.row > 0 ? p.row : 1;
        for (int r = 1; r < firstEmpty; ++r) QVERIFY(!s.isEmpty(r, flowCol(p.sheet)));
        for (int r = firstEmpty; r <= 3; ++r)
            for (int c : computedOf(p.sheet))
                QVERIFY2(s.isEmpty(r, c), qPrintable(QStringLiteral("row %1, column %2: %3").arg(r).arg(c).arg(s.text(r, c))));
    }

    void soundForms_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("form");
        const QMap<QString, Place> all = places();
        for (auto it = all.cbegin(); it != all.cend(); ++it) {
            QTest::newRow(qPrintable(it.key() + " full-width")) << it.key() << fullWidth(it->sound);
            QTest::newRow(qPrintable(it.key() + " blanks")) << it.key() << " " + it->sound + " ";
            QTest::newRow(qPrintable(it.key() + " unit")) << it.key() << it->sound + it->unit;
        }
    }

    // "１２．５", " 12.5 " and "12.5m" compute as 12.5 does: every computed cell reads
    // the same number.
    void soundForms() {
        QFETCH(QString, place);
        QFETCH(QString, form);
        const Place p = places().value(place);
        const Outcome plain = run(p, p.sound);
        const Outcome typed = run(p, form);
        QCOMPARE(plain.messages, CalcMessages{});
        QCOMPARE(typed.messages, CalcMessages{});
        for (int r = 1; r <= 2; ++r) {
            QVERIFY(!typed.sheet->isEmpty(r, flowCol(p.sheet)));
            for (int c : computedOf(p.sheet)) {
                QCOMPARE(typed.sheet->isEmpty(r, c), plain.sheet->isEmpty(r, c));
                QCOMPARE(typed.sheet->number(r, c), plain.sheet->number(r, c));
            }
        }
        if (p.row > 0) QCOMPARE(typed.sheet->text(p.row, p.col), form);
    }

    // Every failing input of a run in one box, one line per input and fault, the panel's
    // boxes first; a panel box computes nothing, whatever the rows hold.
    void oneBoxForTheRun() {
        auto sheet = setUpSheet(0);
        typeNetwork(*sheet, Sheet::ColdProbability);
        sheet->setText(1, ProbabilityCol::Length, QStringLiteral("二百"));
        sheet->setText(2, ProbabilityCol::Length, QStringLiteral("abc"));
        sheet->setText(2, ProbabilityCol::Households, QStringLiteral("1,5"));
        ProbabilityParams p;
        p.hours = QStringLiteral("0");
        QCOMPARE(runProbabilityMethod(p, *sheet).messages,
                 (CalcMessages{{QStringLiteral("以下输入数据有误，未计算：\n"
                                               "用水小时数T应为不小于1且不大于24的数字\n"
                                               "第1、2行管段长度(m)应为不小于0的数字\n"
                                               "第2行此段管道用水户数应为一个数字，数字中间不能有“,”“_”“。”等分隔符（小数点用“.”）")}}));
        for (int c : computedColumns(kProbabilityColumns)) QVERIFY(sheet->isEmpty(1, c));
    }

    // The hot sheets in the heat-loss mode: the highest water temperature below the lowest,
    // and surroundings as warm as the water, would turn every heat loss and circulation
    // flow negative; a typed tj of a row likewise. Equal highest and lowest temperatures
    // leave no rise, which the circulation flow names (see test_heat_loss).
    void temperatureOrder_data() {
        QTest::addColumn<QString>("maxTemp");
        QTest::addColumn<QString>("minTemp");
        QTest::addColumn<QString>("ambient");
        QTest::addColumn<QString>("rowAmbient");
        QTest::addColumn<QString>("box");
        QTest::newRow("highest below lowest") << "45(℃)"
                                              << "50(℃)"
                                              << "20(℃)"
                                              << ""
                                              << "最高水温应高于最低水温";
        QTest::newRow("surroundings at the lowest") << "60(℃)"
                                                    << "50(℃)"
                                                    << "50(℃)"
                                                    << ""
                                                    << "环境温度应低于最低水温";
        QTest::newRow("surroundings above both") << "60(℃)"
                                                 << "50(℃)"
                                                 << "70"
                                                 << ""
                                                 << "环境温度应低于最低水温";
        QTest::newRow("a row's tj above the water") << "60(℃)"
                                                    << "50(℃)"
                                                    << "20(℃)"
                                                    << "55"
                                                    << "第1行环境温度tj(℃)应低于最低水温";
    }

    void temperatureOrder() {
        QFETCH(QString, maxTemp);
        QFETCH(QString, minTemp);
        QFETCH(QString, ambient);
        QFETCH(QString, rowAmbient);
        QFETCH(QString, box);
        for (Sheet sheet : {Sheet::HotProbability, Sheet::HotEquivalent}) {
            auto s = setUpSheet(sheetIndex(sheet));
            typeNetwork(*s, sheet);
            HeatLossParams heat;
            heat.heatLossMode = true;
            heat.maxTemp = maxTemp;
            heat.minTemp = minTemp;
            heat.ambientTemp = ambient;
            const int tj = sheet == Sheet::HotProbability ? int{HotProbabilityCol::AmbientTemp}
                                                          : int{HotEquivalentCol::AmbientTemp};
            s->setText(1, tj, rowAmbient);
            CalcMessages messages;
            if (sheet == Sheet::HotProbability) {
                HotProbabilityParams p;
                p.heat = heat;
                messages = runHotProbabilityMethod(p, *s).messages;
            } else {
                HotEquivalentParams p;
                p.heat = heat;
                messages = runHotEquivalentMethod(p, *s).messages;
            }
            QCOMPARE(messages, (CalcMessages{{box}}));
            for (int c : computedOf(sheet)) QVERIFY(s->isEmpty(1, c));
        }
    }
};

QTEST_GUILESS_MAIN(TestSupplyInputs)
#include "test_supply_inputs.moc"
