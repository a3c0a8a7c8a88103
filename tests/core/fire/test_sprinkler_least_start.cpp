// A line of heads starts at the least pressure, on steps of 0.00001 MPa, at which every
// head of it works at the end pressure or more with the sizes that pressure gives: the
// sheet against a model of the line's rounding written apart (sheet_line_model.h) whose
// start is stepped one step at a time, on lines that climb and change size while they
// are raised.

#include "core/fire/sprinkler_calculation.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"
#include "sheet_line_model.h"
#include "sprinkler_sheet_fixture.h"

#include <QRandomGenerator>
#include <QTest>

using namespace quorvel;
using namespace quorvel::test;
using Col = SprinklerCol;

namespace {

// The rows of a line typed as "start,end,length[,K[,no outflow[,height]]]", K given or
// the panel's.
std::vector<LineRow> lineRows(const QStringList &segments, double panelK) {
    std::vector<LineRow> rows;
    for (const QString &segment : segments) {
        const QStringList c = segment.split(u',');
        auto cell = [&c](int i) { return i < c.size() ? c[i] : QString(); };
        rows.push_back({cell(2).toDouble(), !cell(4).isEmpty() ? 0 : (cell(3).isEmpty() ? panelK : cell(3).toDouble()),
                        cell(5).toDouble()});
    }
    return rows;
}

// The sheet's rows are those of the model walked from the least start.
void sheetAtTheLeastStart(const SprinklerParams &params, const QStringList &segments, const QString &where,
                          double *least = nullptr) {
    auto sheet = sprinklerSheet(params.waterSpray ? 13 : 7);
    typeSegments(*sheet, segments);
    QCOMPARE(runSprinklerCalculation(params, *sheet).messages, CalcMessages{});
    const std::vector<LineRow> rows = lineRows(segments, leadingNumber(params.coefficient));
    const double p0 = leadingNumber(params.endPressure);
    const double vmax = leadingNumber(params.velocityLimit);
    const double start = leastStartByStepping(rows, p0, vmax);
    if (least) *least = start;
    const LineWalkResult model = walkLine(rows, start, vmax);
    for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
        const WalkedRow &w = model.rows[static_cast<std::size_t>(r - 1)];
        const QString at = where + QStringLiteral(" row %1, least start %2").arg(r).arg(start);
        QVERIFY2(sheet->number(r, Col::Discharge) == w.discharge, qPrintable(at));
        QVERIFY2(sheet->number(r, Col::Flow) == w.flow, qPrintable(at));
        QVERIFY2(sheet->text(r, Col::Size) == w.size, qPrintable(at));
        QVERIFY2(sheet->number(r, Col::EndPressure) == w.endPressure, qPrintable(at));
    }
}

}  // namespace

class TestSprinklerLeastStart : public QObject {
    Q_OBJECT

private slots:
    void climbingLines_data() {
        QTest::addColumn<SprinklerParams>("params");
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<double>("least");  // MPa, where it was named; else 0

        // Light hazard at 1.5 m/s: from 0.11257 every head works at 0.10 MPa or more, row 1
        // in DN32 at 1.492 m/s, the riser 4.17 L/s at 0.1082. Raised further, row 1 grows to
        // DN40 and h2 falls below 0.10 again until 0.116 (4.191 L/s at 0.10828).
        QTest::newRow("sizes change while it is raised")
            << sprinkler(QStringLiteral("1.5(m/s)"))
            << QStringList{"h0,h1,2.9,,,-0.6", "h1,h2,3.5,,,-2", "h2,R,3.4", "R,S,5,,无出流"} << 0.11257;
        QTest::newRow("4 m at every head")
            << sprinkler()
            << QStringList{"h1,h2,3,,,-4", "h2,h3,3,,,-4", "h3,h4,3,,,-4", "h4,h5,3,,,-4", "h5,R,10,,无出流,16"} << 0.0;
        QTest::newRow("a head 20 m above")
            << sprinkler() << QStringList{"1,2,3,,,-20", "2,3,3", "3,R,6,,无出流,20"} << 0.0;
        QTest::newRow("eight heads, 1 m each, 2.5 m/s")
            << sprinkler(QStringLiteral("2.5(m/s)"))
            << QStringList{"1,2,3,,,-1", "2,3,3,,,-1", "3,4,3,,,-1", "4,5,3,,,-1",
                           "5,6,3,,,-1", "6,7,3,,,-1", "7,8,3,,,-1", "8,R,3"}
            << 0.0;
        QTest::newRow("falling, then climbing, K 115")
            << sprinkler(QStringLiteral("2.0(m/s)"))
            << QStringList{"1,2,3,115,,2", "2,3,3,115,,-3", "3,4,2.5,115,,-3", "4,R,4,115"} << 0.0;
        QTest::newRow("water spray, 3 m at every nozzle")
            << waterSpray(QStringLiteral("1.5(m/s)"))
            << QStringList{"1,2,2,,,-3", "2,3,2,,,-3", "3,4,2,,,-3", "4,R,6,,无出流,9"} << 0.0;
    }

    void climbingLines() {
        QFETCH(SprinklerParams, params);
        QFETCH(QStringList, segments);
        QFETCH(double, least);
        double found = 0;
        sheetAtTheLeastStart(params, segments, QString::fromLatin1(QTest::currentDataTag()), &found);
        if (QTest::currentTestFailed()) return;
        if (least > 0) QCOMPARE(found, least);
    }

    // Lines of two to seven heads climbing and falling at random, at 1.5 to 5 m/s.
    void randomLines() {
        QRandomGenerator random(75);
        const QString limits[] = {QStringLiteral("1.5(m/s)"), QStringLiteral("2.5(m/s)"), QStringLiteral("5.0(m/s)")};
        for (int line = 0; line < 40; ++line) {
            QStringList segments;
            const int heads = 2 + static_cast<int>(random.bounded(6));
            for (int k = 1; k <= heads; ++k)
                segments << QStringLiteral("h%1,h%2,%3,%4,,%5")
                                .arg(k)
                                .arg(k + 1)
                                .arg(2 + random.bounded(30) / 10.0)
                                .arg(random.bounded(4) == 0 ? QStringLiteral("115") : QString())
                                .arg((static_cast<int>(random.bounded(31)) - 20) / 10.0);
            sheetAtTheLeastStart(sprinkler(limits[line % 3]), segments,
                                 QStringLiteral("line %1: %2").arg(line).arg(segments.join(u' ')));
            if (QTest::currentTestFailed()) return;
        }
    }
};

QTEST_GUILESS_MAIN(TestSprinklerLeastStart)
#include "test_sprinkler_least_start.moc"
