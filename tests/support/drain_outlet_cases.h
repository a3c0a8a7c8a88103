#pragma once

// The outlet of a stack on both drainage sheets: a stack whose table holds only with its
// outlet enlarged by one size (plastic with a vent, "排出管放大一号" ticked: GB 50015-2003
// table 4.4.11) has its outlet, the first drain below it, laid on the horizontal ladder's
// next size above it; unticked, or where the box chooses no table (cast iron, no vent), the
// drain below is at least the stack as before. One stack of a design flow, then the drain
// at 0.026 carrying it (plastic n 0.009: d110 carries 6.02 L/s half full, d160 23.83;
// cast iron n 0.013: DN100 4.16).

#include "core/sheets/calc_sheet.h"
#include "core/sheets/run_result.h"

#include <QString>
#include <QStringList>
#include <QTest>

namespace quorvel::test {

inline void addDrainOutletCases() {
    const QString plastic = QStringLiteral("排水塑料管");
    const QString stackVent = QStringLiteral("仅设伸顶通气管");
    const QString dedicated = QStringLiteral("有专用通气立管或主通气立管");
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("vent");
    QTest::addColumn<bool>("enlarged");
    QTest::addColumn<QString>("flow");
    QTest::addColumn<QString>("stack");
    QTest::addColumn<QString>("outlet");
    // d110 up to 5.4 L/s with the outlet enlarged, d125 up to 7.0 without.
    QTest::newRow("stack vent, ticked, 4.85") << plastic << stackVent << true << "4.85"
                                              << "d110"
                                              << "d160";
    QTest::newRow("stack vent, unticked, 4.85") << plastic << stackVent << false << "4.85"
                                                << "d125"
                                                << "d160";
    // d160 up to 28 enlarged, d125 up to 14 not; above 28 the open d225.
    QTest::newRow("dedicated vent, ticked, 12") << plastic << dedicated << true << "12"
                                                << "d160"
                                                << "d225";
    QTest::newRow("dedicated vent, unticked, 12") << plastic << dedicated << false << "12"
                                                  << "d125"
                                                  << "d160";
    QTest::newRow("dedicated vent, ticked, 30") << plastic << dedicated << true << "30"
                                                << "d225"
                                                << "d250";
    QTest::newRow("cast iron, ticked, 4.85") << QStringLiteral("排水铸铁管") << stackVent << true << "4.85"
                                             << "DN125"
                                             << "DN150";
    QTest::newRow("no vent, ticked, 3.0") << plastic << QStringLiteral("无通气管") << true << "3.0"
                                          << "d110"
                                          << "d110";
}

// A row of the table, for the test function that runs it.
struct DrainOutletCase {
    QString material;
    QString vent;
    bool enlarged;
    QString flow;
    QString stack;
    QString outlet;
};

inline DrainOutletCase fetchDrainOutletCase() {
    QFETCH(QString, material);
    QFETCH(QString, vent);
    QFETCH(bool, enlarged);
    QFETCH(QString, flow);
    QFETCH(QString, stack);
    QFETCH(QString, outlet);
    return {material, vent, enlarged, flow, stack, outlet};
}

// The run of the stack in row 1 and its outlet in row 2: no message, the outlet carries the
// stack's flow, and the two sizes are the case's.
inline void verifyDrainOutlet(const DrainOutletCase &c, const CalcSheet &s, const RunResult &result, int flowCol,
                              int sizeCol) {
    QCOMPARE(result.messages, CalcMessages{});
    QVERIFY(result.failures.empty());
    QCOMPARE(s.number(2, flowCol), c.flow.toDouble());
    QCOMPARE((QStringList{s.text(1, sizeCol), s.text(2, sizeCol)}), (QStringList{c.stack, c.outlet}));
}

}  // namespace quorvel::test
