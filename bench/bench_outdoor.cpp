// The outdoor sewage and roof rainwater calculations on full sheets: 150 segments with
// varied lengths, populations, concentrated flows and ground levels (in "流量计算" also
// typed diameters and slopes), a sewage network grown to 1,000 and to the program's 9,999
// rows with a branch at every tenth node of its main line and a split near its head
// (everything below it lies below a split), and 147 roof segments in all four pipe
// states with the three summary rows under them. Each run empties its computed columns
// first, so every cell is written afresh; the filling of every sewage segment is solved.
// Every case of 150 rows has the budget of one frame; the networks' is below.

#include "bench_util.h"
#include "core/modules/module_catalog.h"
#include "core/modules/sheet_setup.h"
#include "core/outdoor/roof_rainwater.h"
#include "core/outdoor/roof_sheet.h"
#include "core/outdoor/sewage_sewer.h"
#include "core/outdoor/sewage_sheet.h"
#include "core/sheets/calc_sheet.h"
#include "platform/memory_policy.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QTextStream>
#include <vector>

namespace {

using namespace quorvel;

constexpr double kFrameMs = 16;

// Deterministic variety: the same sheet on every run of the benchmark.
class Sequence {
public:
    double next(double low, double high) {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        const double unit = static_cast<double>(m_state >> 11) / static_cast<double>(1ULL << 53);
        return low + unit * (high - low);
    }

private:
    unsigned long long m_state = 20240611;
};

QString text(double x, int decimals) { return QString::number(x, 'f', decimals); }

// One line of 150 segments; every tenth segment joins a node already reached, every
// seventh brings a concentrated flow.
void typeSewageLine(CalcSheet &sheet, bool withPipes) {
    using Col = SewageCol;
    Sequence seq;
    double ground = 80;
    for (int r = 1; r <= 150; ++r) {
        const double length = seq.next(25, 60);
        ground -= length * seq.next(0.0005, 0.003);
        sheet.setText(r, Col::Start, QString::number(r % 10 == 0 ? r + 500 : r));
        sheet.setText(r, Col::End, QString::number(r + 1));
        sheet.setText(r, Col::Length, text(length, 1));
        sheet.setText(r, Col::Population, QString::number(static_cast<int>(seq.next(50, 900))));
        sheet.setText(r, Col::Concentrated, r % 7 == 0 ? text(seq.next(0.5, 8), 2) : QString());
        sheet.setText(r, Col::Ground, text(ground, 2));
        if (withPipes) {
            sheet.setText(r, Col::Diameter, QString::number(300 + 100 * (r / 20)));
            sheet.setText(r, Col::Slope, text(seq.next(0.001, 0.003), 4));
        }
    }
}

// A main line with a side branch of three segments joining at every tenth of its nodes,
// each branch listed below the main segments around it: 13 rows to a block, main
// segments to fill the sheet; its second node also has a pipe leaving it sideways, a
// split above the whole rest of the line. Small populations and a concentrated flow at
// every fiftieth row keep the flows within the ladder down to the last segment.
void typeSewageNetwork(CalcSheet &sheet, int rows) {
    using Col = SewageCol;
    Sequence seq;
    sheet.setRows(rows + 1);
    int r = 1;
    int node = 1;
    double ground = 80;
    const auto segment = [&](const QString &start, const QString &end) {
        const double length = seq.next(25, 60);
        sheet.setText(r, Col::Start, start);
        sheet.setText(r, Col::End, end);
        sheet.setText(r, Col::Length, text(length, 1));
        sheet.setText(r, Col::Population, QString::number(static_cast<int>(seq.next(5, 40))));
        sheet.setText(r, Col::Concentrated, r % 50 == 0 ? text(seq.next(0.2, 1), 2) : QString());
        sheet.setText(r, Col::Ground, text(ground - seq.next(0, 0.5), 2));
        ++r;
    };
    const auto main = [&] {
        ground -= 0.05;
        segment(QString::number(node), QString::number(node + 1));
        ++node;
    };
    main();
    segment(QStringLiteral("2"), QStringLiteral("S2"));
    while (r + 12 <= rows) {
        const int joint = node + 5;
        for (int k = 0; k < 10; ++k) main();
        for (int k = 3; k >= 1; --k)
            segment(QStringLiteral("B%1.%2").arg(joint).arg(k),
                    k == 1 ? QString::number(joint) : QStringLiteral("B%1.%2").arg(joint).arg(k - 1));
    }
    while (r <= rows) main();
}

// 147 segments: drains on risers into suspended pipes, every fiftieth a downpipe with
// its discharge pipe; the three summary rows fill the sheet.
void typeRoofSystem(CalcSheet &sheet) {
    using Col = RoofCol;
    Sequence seq;
    for (int r = 1; r <= 147; ++r) {
        const int state = r % 50 == 48 ? 2 : r % 50 == 49 ? 3 : r % 3 == 0 ? 0 : 1;
        sheet.setText(r, Col::Start, QString::number(r));
        sheet.setText(r, Col::End, QString::number(r + 1));
        sheet.setText(r, Col::Length, text(seq.next(1, 12), 1));
        sheet.setText(r, Col::State, QString::number(state));
        sheet.setText(r, Col::DrainFlow, state == 0 ? text(seq.next(6, 12), 1) : QString());
    }
}

}  // namespace

int main(int argc, char *argv[]) {
    quorvel::keepFreedMemory();  // as the program does
    QCoreApplication app(argc, argv);
    bool ok = true;
    const SewageQuestion never = [](const CalcMessage &) { return true; };

    SewageParams design;
    design.headGround = QStringLiteral("80.00");
    CalcSheet designSheet(10);
    setUpSheet(designSheet, {});
    typeSewageLine(designSheet, false);
    const double designMs = bench::medianMs([&] {
        const RunResult result = runSewage(design, designSheet, never);
        if (result.rowsComputed != 150 || !result.failures.empty()) ok = false;
    });
    ok &= !designSheet.isEmpty(150, SewageCol::Cover);
    ok &= bench::report("outdoor sewage, 坡度计算, 150 segments", designMs, kFrameMs);

    SewageParams check = design;
    check.mode = QStringLiteral("流量计算");
    CalcSheet checkSheet(10);
    setUpSheet(checkSheet, {});
    typeSewageLine(checkSheet, true);
    const double checkMs = bench::medianMs([&] {
        const RunResult result = runSewage(check, checkSheet, never);
        if (result.rowsComputed != 150 || !result.failures.empty()) ok = false;
    });
    ok &= !checkSheet.isEmpty(150, SewageCol::Capacity);
    ok &= bench::report("outdoor sewage, 流量计算, 150 segments", checkMs, kFrameMs);

    // The networks of 1,000 and 9,999 segments: each run against the floor of merely
    // writing its 17 result texts per row by the simplest route (QString::number into
    // each cell, in one change of the sheet), measured alternately so that both meet the
    // same load. One frame is out of reach at the larger size: the floor alone takes
    // longer. The run grows with the rows, and stays within twice the floor, as the water
    // sheets' long case; ten times the rows take about ten times as long.
    const std::vector<int> networkComputed = computedColumns(kSewageColumns);
    QTextStream out(stdout);
    double smallMs = 0;
    for (const int rows : {1000, kMaxDataRows}) {
        CalcSheet networkSheet(10);
        setUpSheet(networkSheet, {});
        typeSewageNetwork(networkSheet, rows);
        runSewage(design, networkSheet, never);
        std::vector<double> values;
        for (int r = 1; r <= rows; ++r)
            for (int c : networkComputed) values.push_back(networkSheet.number(r, c));
        std::vector<double> ratios;
        std::vector<double> runs;
        double floorMs = 0;
        for (int round = 0; round < 5; ++round) {
            floorMs = bench::medianMs(
                [&] {
                    CalcSheet::Batch batch(networkSheet);
                    for (int r = 1; r <= rows; ++r)
                        for (int c : networkComputed) networkSheet.setText(r, c, QString());
                    std::size_t i = 0;
                    for (int r = 1; r <= rows; ++r)
                        for (int c : networkComputed) networkSheet.setText(r, c, QString::number(values[i++]));
                },
                5);
            const double networkMs = bench::medianMs(
                [&] {
                    const RunResult result = runSewage(design, networkSheet, never);
                    if (result.rowsComputed != rows || !result.failures.empty()) ok = false;
                },
                5);
            runs.push_back(networkMs);
            ratios.push_back(networkMs / floorMs);
        }
        const double networkMs = bench::median(runs);
        ok &= !networkSheet.isEmpty(rows, SewageCol::Cover);
        out << "outdoor sewage, 坡度计算, " << QLocale(QLocale::English).toString(rows)
            << " segments with branches and a split: " << QString::number(networkMs, 'f', 3) << " ms ("
            << QString::number(networkMs / kFrameMs, 'f', 2) << " frames); text floor "
            << QString::number(floorMs, 'f', 3) << " ms" << Qt::endl;
        ok &= bench::reportRatio(ratios, 2.0);
        if (rows == kMaxDataRows)
            out << "  growth from 1,000 segments: x" << QString::number(networkMs / smallMs, 'f', 1)
                << " for x10 the rows" << Qt::endl;
        smallMs = networkMs;
    }

    // The summary stands under the last segment, its captions after the rows it sums.
    const QString summaryCaption = QString::fromUtf8(kRoofSummaryCaptions[0]);
    for (const char *material : {"高密度聚乙烯(HDPE)管", "不锈钢(SS)管"}) {
        RoofParams roof;
        roof.material = QString::fromUtf8(material);
        CalcSheet roofSheet(14);
        setUpSheet(roofSheet, {});
        typeRoofSystem(roofSheet);
        const double roofMs = bench::medianMs([&] {
            const RunResult result = runRoofRainwater(roof, roofSheet);
            if (result.rowsComputed != 147 || !roofSheet.text(148, RoofCol::UnitLoss).endsWith(summaryCaption) ||
                !result.failures.empty())
                ok = false;
        });
        ok &= !roofSheet.isEmpty(150, RoofCol::TotalLoss);
        ok &= bench::report(
            qPrintable(QStringLiteral("roof siphonic rainwater, %1, 147 segments and the summary").arg(roof.material)),
            roofMs, kFrameMs);
    }
    return ok ? 0 : 1;
}
