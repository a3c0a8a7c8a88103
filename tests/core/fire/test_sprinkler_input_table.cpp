// Every number the sprinkler and water-spray run reads, through the one input rule: each
// panel box and input column with each text that holds no number it can mean is named
// in the run's one box of inputs, and nothing is computed from it; the sound forms of a
// number compute as the plain number does; a typed text is never changed.

#include "core/fire/fire_messages.h"
#include "core/fire/sprinkler_calculation.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_input.h"
#include "sprinkler_sheet_fixture.h"

#include <QTest>

using namespace quorvel;
using namespace quorvel::test;
using Col = SprinklerCol;

namespace {

// Where an input stands: a box of the panel (its member of SprinklerParams) or a column
// of row 2 of a three-row line.
struct InputPlace {
    const char *name;
    QString SprinklerParams::*box = nullptr;
    int col = 0;
    bool waterSprayOnly = false;
    bool feedsEstimate = false;
    QString value;  // a sound value, as plain digits
    QString unit;   // what may follow it
};

const InputPlace kPlaces[] = {
    {"控制流速", &SprinklerParams::velocityLimit, 0, false, false, "5.0", "(m/s)"},
    {"末端压力", &SprinklerParams::endPressure, 0, false, false, "0.35", "(MPa)"},
    {"特性系数", &SprinklerParams::coefficient, 0, false, true, "80", "(K)"},
    {"保护面积", &SprinklerParams::protectedArea, 0, true, true, "12.5", "(㎡)"},
    {"工作压力", &SprinklerParams::workingPressure, 0, true, true, "0.35", "(MPa)"},
    {"设计强度", &SprinklerParams::designIntensity, 0, true, true, "20", "(L/min*m2)"},
    {"管道长度", nullptr, Col::Length, false, false, "12.5", "m"},
    {"喷头流量系数", nullptr, Col::Coefficient, false, false, "80", "(K)"},
    {"高差", nullptr, Col::Height, false, false, "12.5", "m"},
};

const QStringList kLine{"1,2,3", "2,3,3", "3,4,3"};

SprinklerParams faceOf(bool waterSpray) { return waterSpray ? quorvel::test::waterSpray() : sprinkler(); }

// The line with the text in place, computed.
struct Press {
    RunResult run;
    std::unique_ptr<CalcSheet> sheet;
};
Press compute(const InputPlace &place, bool waterSpray, const QString &text) {
    SprinklerParams params = faceOf(waterSpray);
    auto sheet = sprinklerSheet(waterSpray ? 13 : 7);
    typeSegments(*sheet, kLine);
    if (place.box)
        params.*place.box = text;
    else
        sheet->setText(2, place.col, text);
    RunResult run = runSprinklerCalculation(params, *sheet);
    return {std::move(run), std::move(sheet)};
}

const QStringList kNoResults(11, QString());

}  // namespace

class TestSprinklerInputTable : public QObject {
    Q_OBJECT

private slots:
    // Each place × each text it cannot take: a box names the place, and no cell is
    // computed from it (from a panel box, none at all and no nozzle count where the
    // estimate reads it; from a row, neither that row nor the rows it feeds).
    void faultyInputNamed_data() {
        QTest::addColumn<int>("place");
        QTest::addColumn<bool>("waterSpray");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");  // the words the box names it with
        const char *texts[] = {"", "abc", "二百", "-5", "0", "1,5", "12。5", "0x10", "1e308", "1e-300"};
        for (int p = 0; p < static_cast<int>(std::size(kPlaces)); ++p) {
            const InputPlace &place = kPlaces[p];
            const QString name = QString::fromUtf8(place.name);
            for (const bool spray : {false, true}) {
                if (place.waterSprayOnly && !spray) continue;
                for (const char *t : texts) {
                    const QString text = QString::fromUtf8(t);
                    const bool cell = place.box == nullptr;
                    // A height may be empty (a level pipe), negative or 0; an empty K in a
                    // row takes the panel's.
                    if (place.col == Col::Height && (text.isEmpty() || text == u"-5" || text == u"0")) continue;
                    if (place.col == Col::Coefficient && text.isEmpty()) continue;
                    QString line = cell ? QStringLiteral("第2行") + name : name;
                    if (place.col == Col::Length && text.isEmpty()) line = QStringLiteral("请输入第2行管道长度!");
                    QTest::addRow("%s, %s, \"%s\"", place.name, spray ? "water spray" : "sprinklers", t)
                        << p << spray << text << line;
                }
            }
        }
        // The examples of the fault as it was met.
        const int length = 6, coefficient = 7, area = 3, pressure = 1;
        QTest::newRow("a pipe of 10^11 m") << length << false << "99999999999"
                                           << "第2行管道长度的数值太大";
        QTest::newRow("end pressure 1e-300") << pressure << false << "1e-300"
                                             << "末端压力的数值太小";
        QTest::newRow("end pressure of 4 Pa") << pressure << false << "0.000004"
                                              << "末端压力的数值太小";
        QTest::newRow("length 1,5") << length << false << "1,5"
                                    << "第2行管道长度应为一个数字";
        QTest::newRow("length 1_000") << length << false << "1_000"
                                      << "第2行管道长度应为一个数字";
        QTest::newRow("K 1,5") << coefficient << false << "1,5"
                               << "第2行喷头流量系数应为一个数字";
        QTest::newRow("K 1_000") << coefficient << false << "1_000"
                                 << "第2行喷头流量系数应为一个数字";
        QTest::newRow("protected area 0.0001") << area << true << "0.0001"
                                               << "保护面积的数值太小";
        QTest::newRow("height of a million digits")
            << 8 << false << QString(1'000'000, u'9') << "第2行高差的数值太大，无法计算（绝对值应不大于1000）";
    }

    void faultyInputNamed() {
        QFETCH(int, place);
        QFETCH(bool, waterSpray);
        QFETCH(QString, text);
        QFETCH(QString, line);
        const InputPlace &at = kPlaces[place];
        const Press c = compute(at, waterSpray, text);

        bool named = false;
        for (const CalcMessage &m : c.run.messages) {
            QCOMPARE(m.title, QStringLiteral("提示"));
            for (const QString &l : m.text.split(u'\n')) named = named || l.startsWith(line);
        }
        QVERIFY2(named, qPrintable(c.run.messages.empty() ? QStringLiteral("no box") : c.run.messages.front().text));

        if (at.box) {
            for (int r = 1; r <= 3; ++r) QCOMPARE(results(*c.sheet, r), kNoResults);
            // Nothing is written from a failing box, not even the defaults.
            QCOMPARE(rowTexts(*c.sheet, 1, Col::Coefficient, Col::Height), QStringList(3, QString()));
        } else {
            QVERIFY(!c.sheet->isEmpty(1, Col::EndPressure));
            QCOMPARE(results(*c.sheet, 2), kNoResults);
            QCOMPARE(results(*c.sheet, 3), kNoResults);
        }
        if (waterSpray && at.feedsEstimate) QCOMPARE(c.run.panel.resultText, std::optional<QString>(QString()));
        // The typed text stays as typed.
        if (!at.box) QCOMPARE(c.sheet->text(2, at.col), text);
    }

    // "１２．５", " 12.5 " and "12.5" followed by a unit compute as "12.5" does, in every
    // place, the nozzle count included.
    void soundFormsCompute_data() {
        QTest::addColumn<int>("place");
        QTest::addColumn<bool>("waterSpray");
        QTest::addColumn<QString>("text");
        for (int p = 0; p < static_cast<int>(std::size(kPlaces)); ++p) {
            const InputPlace &place = kPlaces[p];
            QString fullWidth;
            for (const QChar ch : place.value)
                fullWidth += ch == u'.' ? QChar(0xFF0E) : QChar(ch.unicode() - u'0' + 0xFF10);
            for (const bool spray : {false, true}) {
                if (place.waterSprayOnly && !spray) continue;
                const char *face = spray ? "water spray" : "sprinklers";
                QTest::addRow("%s, %s, full width", place.name, face) << p << spray << fullWidth;
                QTest::addRow("%s, %s, blanks", place.name, face) << p << spray << u' ' + place.value + u' ';
                QTest::addRow("%s, %s, with its unit", place.name, face) << p << spray << place.value + place.unit;
            }
        }
    }

    void soundFormsCompute() {
        QFETCH(int, place);
        QFETCH(bool, waterSpray);
        QFETCH(QString, text);
        const InputPlace &at = kPlaces[place];
        const Press form = compute(at, waterSpray, text);
        const Press plain = compute(at, waterSpray, at.value);
        QCOMPARE(boxTexts(form.run), QStringList());
        QCOMPARE(boxTexts(plain.run), QStringList());
        for (int r = 1; r <= 3; ++r) {
            QVERIFY(!form.sheet->isEmpty(r, Col::EndPressure));
            QCOMPARE(results(*form.sheet, r), results(*plain.sheet, r));
        }
        QCOMPARE(form.run.panel.resultText, plain.run.panel.resultText);
        if (!at.box) QCOMPARE(form.sheet->text(2, at.col), text);
    }

    // Every failing input of a press in one box, one line per input and fault, the rows
    // failing alike on one line; the boxes' first.
    void oneBoxForEveryInput() {
        SprinklerParams params = sprinkler();
        params.endPressure = QStringLiteral("abc");
        params.velocityLimit = QStringLiteral("1e308");
        auto sheet = sprinklerSheet();
        typeSegments(*sheet, {"1,2,3,,,abc", "2,3,1_000", "3,4,3", "4,5,3,,,xyz", "5,6,-3"});
        sheet->setText(3, Col::Height, QStringLiteral("1,5"));
        const RunResult run = runSprinklerCalculation(params, *sheet);
        QCOMPARE(boxTexts(run), QStringList{QStringLiteral(
                                    "以下输入数据有误，未计算：\n控制流速的数值太大，无法计算（绝对值应不大于50）\n"
                                    "末端压力应为大于0的数字\n第1、4行高差应为数字\n"
                                    "第2行管道长度应为一个数字，数字中间不能有“,”“_”“。”等分隔符（小数点用“.”）\n"
                                    "第3行高差应为一个数字，数字中间不能有“,”“_”“。”等分隔符（小数点用“.”）\n"
                                    "第5行管道长度应为大于0的数字")});
        QCOMPARE(run.messages.front().id, &InputMessage::InputsNotTaken);
        for (int r = 1; r <= 5; ++r) QCOMPARE(results(*sheet, r), kNoResults);
    }

    // However many rows fail alike, one line names them: 9,999 heads with heights that
    // are no numbers.
    void oneLineForALongSheet() {
        auto sheet = sprinklerSheet();
        sheet->setRows(10000);
        for (int r = 1; r <= 9999; ++r) {
            sheet->setText(r, Col::Start, QStringLiteral("a%1").arg(r));
            sheet->setText(r, Col::End, QStringLiteral("b%1").arg(r));
            sheet->setText(r, Col::Length, QStringLiteral("3"));
            sheet->setText(r, Col::Height, QStringLiteral("abc%1").arg(r));
        }
        const RunResult run = runSprinklerCalculation(sprinkler(), *sheet);
        QCOMPARE(boxTexts(run), QStringList{QStringLiteral("第1至9999行高差应为数字")});
        QCOMPARE(sheet->text(9999, Col::TotalLoss), QString());
    }

    // A height with its unit is a height: "1.5m" adds 0.015 MPa as "1.5" does.
    void heightWithItsUnit() {
        auto sheet = sprinklerSheet();
        typeSegments(*sheet, {"1,2,3,,,1.5m"});
        QCOMPARE(boxTexts(runSprinklerCalculation(sprinkler(), *sheet)), QStringList());
        QCOMPARE(sheet->text(1, Col::EndPressure), QStringLiteral("0.14292"));  // 0.12792 + 0.015
    }

    // Within their ranges the estimate's inputs may still give less than a hundredth of a
    // nozzle, which the count box would show as "0(只)": the least protected area, 0.01 m²,
    // at 20 L/(min·m²) with 59.867 L/min a nozzle (0.0033), and 0.01 m² at 0.01. The box
    // says so after the network's, and the network, which reads none of them but K, is
    // computed.
    void estimateBelowAHundredthNamed_data() {
        QTest::addColumn<QString>("intensity");
        QTest::newRow("least protected area") << QStringLiteral("20(L/min*m2)");
        QTest::newRow("least area and intensity") << QStringLiteral("0.01");
    }

    void estimateBelowAHundredthNamed() {
        QFETCH(QString, intensity);
        SprinklerParams params = waterSpray();
        params.protectedArea = QStringLiteral("0.01");
        params.designIntensity = intensity;
        auto sheet = sprinklerSheet(13);
        typeSegments(*sheet, kLine);
        const RunResult run = runSprinklerCalculation(params, *sheet);
        QCOMPARE(boxTexts(run), QStringList{QString::fromUtf8(FireMessage::EstimateBelowHundredth.text)});
        QCOMPARE(run.panel.resultText, std::optional<QString>(QString()));
        auto plain = sprinklerSheet(13);
        typeSegments(*plain, kLine);
        runSprinklerCalculation(waterSpray(), *plain);
        for (int r = 1; r <= 3; ++r) QCOMPARE(results(*sheet, r), results(*plain, r));
        QVERIFY(!sheet->isEmpty(3, Col::EndPressure));
    }

    // 有无出流: an empty cell (or blanks) is a head at the start node, the check box's mark
    // "无出流" (blanks around it aside) none; any other text is named with its row, as
    // the drainage sheets' 管道状态 is, and the row and the rows it feeds stay empty.
    void outflowCell_data() {
        QTest::addColumn<bool>("waterSpray");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("head");  // invalid: named
        for (const bool spray : {false, true}) {
            const char *face = spray ? "water spray" : "sprinklers";
            for (const char *t : {"有", "否", "0", "1", "x", "有出流", "无出流x", "无 出流"})
                QTest::addRow("%s, \"%s\"", face, t) << spray << QString::fromUtf8(t) << QVariant();
            QTest::addRow("%s, empty", face) << spray << QString() << QVariant(true);
            QTest::addRow("%s, blanks", face) << spray << QStringLiteral(" \u3000") << QVariant(true);
            QTest::addRow("%s, the mark", face) << spray << QString::fromUtf8(kNoOutflowMark) << QVariant(false);
            QTest::addRow("%s, the mark in blanks", face) << spray << QStringLiteral(" 无出流 ") << QVariant(false);
        }
    }

    void outflowCell() {
        QFETCH(bool, waterSpray);
        QFETCH(QString, text);
        QFETCH(QVariant, head);
        auto sheet = sprinklerSheet(waterSpray ? 13 : 7);
        typeSegments(*sheet, kLine);
        sheet->setText(2, Col::NoOutflow, text);
        const RunResult run = runSprinklerCalculation(faceOf(waterSpray), *sheet);
        QCOMPARE(sheet->text(2, Col::NoOutflow), text);
        if (!head.isValid()) {
            QCOMPARE(boxTexts(run),
                     (QStringList{QStringLiteral("第2行") + QString::fromUtf8(FireMessage::OutflowNotAMark.text),
                                  QStringLiteral("第3行接在未输入完整的管段之后，未计算。")}));
            QVERIFY(!sheet->isEmpty(1, Col::EndPressure));
            QCOMPARE(results(*sheet, 2), kNoResults);
            QCOMPARE(results(*sheet, 3), kNoResults);
            return;
        }
        QCOMPARE(boxTexts(run), QStringList());
        auto typed = sprinklerSheet(waterSpray ? 13 : 7);
        typeSegments(*typed, kLine);
        if (!head.toBool()) typed->setText(2, Col::NoOutflow, QStringLiteral("无出流"));
        runSprinklerCalculation(faceOf(waterSpray), *typed);
        for (int r = 1; r <= 3; ++r) QCOMPARE(results(*sheet, r), results(*typed, r));
        QCOMPARE(sheet->number(2, Col::Discharge) > 0, head.toBool());
    }
};

QTEST_GUILESS_MAIN(TestSprinklerInputTable)
#include "test_sprinkler_input_table.moc"
