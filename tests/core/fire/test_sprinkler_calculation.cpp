// The sprinkler and water-spray calculation over a sheet: one-line sheets and networks
// computed by hand, the same cells in every row order and on both sheets, what keeps a
// segment from being computed, the row check, what an earlier run leaves in the sheet,
// and every failure named in the box at the end.

#include "core/fire/fire_messages.h"
#include "core/fire/sprinkler_calculation.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_input.h"
#include "core/sheets/number_text.h"
#include "sprinkler_sheet_fixture.h"

#include <QTest>
#include <algorithm>
#include <numeric>

using namespace quorvel;
using namespace quorvel::test;
using Col = SprinklerCol;

namespace {

// The water-spray face with the sprinkler panel's values: the same network gives the
// same cells on either sheet.
SprinklerParams waterSprayLike(const SprinklerParams &s) {
    SprinklerParams p = s;
    p.waterSpray = true;
    return p;
}

// A cell that the run could not compute: it stays empty and the box names it by its
// column heading and its reason.
struct CellFailure {
    int row = 0;
    int col = 0;
    const MessageSpec *reason = nullptr;
    QString detail;  // the text, row or column the reason names, if any
};
using Failures = std::vector<CellFailure>;

CellFailure failure(int row, int col, const MessageSpec &reason, const QString &detail = {}) {
    return {row, col, &reason, detail};
}

// How the box names a failed cell: "“后压(MPa)”：高差“1.5m”不是数字".
QString namedInBox(const CellFailure &f) {
    QString reason = QString::fromUtf8(f.reason->text);
    if (reason.contains(QLatin1String("%1"))) reason = reason.arg(f.detail);
    return QStringLiteral("“%1”：%2").arg(QString::fromUtf8(kSprinklerColumns[f.col].heading), reason);
}

QString failureBox(const RunResult &run) {
    for (const CalcMessage &m : run.messages)
        if (m.id == &FireMessage::CellsLeftEmpty) return m.text;
    return {};
}

QList<const MessageSpec *> boxIds(const RunResult &run) {
    QList<const MessageSpec *> out;
    for (const CalcMessage &m : run.messages) out << m.id;
    return out;
}

const QString kHeight = QString::fromUtf8(kSprinklerColumns[Col::EndPressure].heading);  // "后压(MPa)"
const QStringList kEmpty(11, QString());

// The row orders a network is typed in: every order of up to four rows; for more, as
// typed, reversed, every other row first, and that reversed. Element k is the segment
// in row k + 1.
QList<QList<int>> rowOrders(int n) {
    QList<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    QList<QList<int>> orders;
    if (n <= 4) {
        do orders << order;
        while (std::next_permutation(order.begin(), order.end()));
        return orders;
    }
    QList<int> alternate;
    for (int start : {0, 1})
        for (int k = start; k < n; k += 2) alternate << k;
    orders << order << QList<int>(order.rbegin(), order.rend()) << alternate
           << QList<int>(alternate.rbegin(), alternate.rend());
    return orders;
}

QString orderText(const QList<int> &order) {
    QStringList out;
    for (int k : order) out << QString::number(k + 1);
    return out.join(u',');
}

}  // namespace

class TestSprinklerCalculation : public QObject {
    Q_OBJECT

private slots:
    // One line of segments, typed in flow order: columns 7 to 17 of every row after "计算",
    // as the engineer reads them. v = 4Q/(π·dj²), i = 0.0000107·v²/dj^1.3 (dj in m), π
    // taken as 3.1415926.
    void oneLineSheets_data() {
        QTest::addColumn<SprinklerParams>("panel");
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<QList<QStringList>>("expected");

        // Two heads on a branch line, K 80 from the panel, end pressure 0.10 MPa, 5 m/s.
        //   row 1: q = 80·√(10·0.10)/60 = 1.33333 -> 1.333, a head
        //          d = √(1.333·0.004/π/5)·1000 = 18.42 mm -> DN25 (dj 26)
        //          v = 1.333·0.004/π/0.026² = 2.5107 -> 2.511
        //          i = 0.0000107·2.511²/0.026^1.3 = 0.0077555 -> 0.007756
        //          fittings 0.60 (DN25 after anything): 0.6 + 3.5 = 4.1 m
        //          loss 4.1·0.007756 = 0.0318; end pressure 0.0318 + 0.10 = 0.1318
        //   row 2: q = 80·√(10·0.1318)/60 = 1.53072 -> 1.531; flow 1.333 + 1.531 = 2.864
        //          d = √(2.864·0.004/π/5)·1000 = 27.006 mm -> DN32 (dj 34.75)
        //          v = 3.0198 -> 3.02; i = 0.0000107·3.02²/0.03475^1.3 = 0.0076941 -> 0.007694
        //          fittings 2.00 (DN32 after DN25): 2 + 3 = 5 m; loss 5·0.007694 = 0.03847
        //          cumulative 0.0318 + 0.03847 = 0.07027; end pressure 0.17027
        // Column 7 holds the number of the table's text.
        QTest::newRow("two heads") << sprinkler() << QStringList{"1,2,3.5", "2,3,3.0"}
                                   << QList<QStringList>{{"0.6", "1.333", "1.333", "", "DN25", "2.511", "0.007756",
                                                          "4.1", "0.0318", "0.0318", "0.1318"},
                                                         {"2", "1.531", "2.864", "", "DN32", "3.02", "0.007694", "5",
                                                          "0.03847", "0.07027", "0.17027"}};

        // A riser in large pipe. K 2000: q = 2000/60 = 33.333, d = 92.13 mm, DN100, computed
        // with its bore of 100 mm (v = 4.244); as a head DN100 has no fittings (0), so the
        // calculation length is the pipe length. Row 2: q = 1000·√1.1154/60 = 17.602,
        // flow 50.935, d = 113.89 mm, DN150, fittings 10.85 after DN100. Row 3:
        // q = 3000·√1.2373/60 = 55.617, flow 106.552, d = 164.72 mm, DN200, which has no
        // entry: it keeps the fittings of the branch it continues, 10.85.
        QTest::newRow("DN100, DN150, DN200")
            << sprinkler() << QStringList{"1,2,3,2000", "2,3,3,1000", "3,4,3,3000"}
            << QList<QStringList>{
                   {"0", "33.333", "33.333", "", "DN100", "4.244", "0.003845", "3", "0.01154", "0.01154", "0.11154"},
                   {"10.85", "17.602", "50.935", "", "DN150", "2.699", "0.00088", "13.85", "0.01219", "0.02373",
                    "0.12373"},
                   {"10.85", "55.617", "106.552", "", "DN200", "3.461", "0.001052", "13.85", "0.01457", "0.0383",
                    "0.1383"}};

        // A main of 110 L/s at 1.5 m/s: d = 305.57 mm, just above DN300, so DN400 with its
        // bore of 400 mm; v = 110·0.004/π/0.4² = 0.8754 -> 0.875; the unit loss
        // 0.0000107·0.875²/0.4^1.3 = 0.00002696 stands in fixed notation, never as 2.7E-05.
        QTest::newRow("DN400, unit loss below 1e-4")
            << sprinkler(QStringLiteral("1.5(m/s)")) << QStringList{"1,2,50,6600"}
            << QList<QStringList>{
                   {"0", "110", "110", "", "DN400", ".875", "0.000027", "50", "0.00135", "0.00135", "0.10135"}};

        // The size is chosen on the bore its velocity is computed with. K 5000 at 10 m/s:
        // q = 5000/60 = 83.333 L/s, d = √(83.333·0.004/π/10)·1000 = 103.01 mm, above DN100's
        // bore of 100 mm (where it would run at 10.61 m/s): DN150, v = 83.333·0.004/π/0.155²
        // = 4.416, i = 0.0000107·4.416²/0.155^1.3 = 0.0023550; a head of DN150 has no
        // fittings: 3·0.002355 = 0.00706, end 0.10706. X→Y: DN150 after DN150 9.2:
        // 14.2·0.002355 = 0.03344, end 0.1405.
        QTest::newRow("DN150 above DN100's bore at 10 m/s")
            << sprinkler(QStringLiteral("10.0(m/s)")) << QStringList{"h,X,3,5000", "X,Y,5,,无出流"}
            << QList<QStringList>{
                   {"0", "83.333", "83.333", "", "DN150", "4.416", "0.002355", "3", "0.00706", "0.00706", "0.10706"},
                   {"9.2", "0", "83.333", "", "DN150", "4.416", "0.002355", "14.2", "0.03344", "0.0405", "0.1405"}};

        // "无出流": the head at node 2 gives nothing, so the flow runs through unchanged.
        QTest::newRow("no outflow") << sprinkler() << QStringList{"1,2,3", "2,3,3,,无出流"}
                                    << QList<QStringList>{{"0.6", "1.333", "1.333", "", "DN25", "2.511", "0.007756",
                                                           "3.6", "0.02792", "0.02792", "0.12792"},
                                                          {"0.6", "0", "1.333", "", "DN25", "2.511", "0.007756", "3.6",
                                                           "0.02792", "0.05584", "0.15584"}};
        // A head without discharge has no flow at all: an empty flow, DN25, velocity and
        // loss 0, and the end pressure of the panel.
        QTest::newRow("no flow") << sprinkler() << QStringList{"7,8,2,,无出流"}
                                 << QList<QStringList>{{"0.6", "0", "", "", "DN25", "0", "0", "2.6", "0", "0", "0.1"}};

        // Full-width digits, point and minus read as the digits they show: 12 m with K 115,
        // then 4 m falling -1.5 m.
        //   row 1: q = 115/60 = 1.91667 -> 1.917; d = 22.09 mm, DN25; v = 3.6107 -> 3.611;
        //          i = 0.0000107·3.611²/0.026^1.3 = 0.016039; 12.6·0.016039 = 0.20209;
        //          end 0.30209
        //   row 2: q = 80·√3.0209/60 = 2.31743 -> 2.317; 4.234 L/s, d = 32.84 mm, DN32;
        //          v = 4.464; i = 0.016811; fittings 2.00: 6·0.016811 = 0.10087;
        //          end 0.30209 + 0.10087 - 0.015 = 0.38796
        QTest::newRow("full-width digits")
            << sprinkler() << QStringList{"1,2,１２,１１５", "2,3,４,,,－１．５"}
            << QList<QStringList>{
                   {"0.6", "1.917", "1.917", "", "DN25", "3.611", "0.016039", "12.6", "0.20209", "0.20209", "0.30209"},
                   {"2", "2.317", "4.234", "", "DN32", "4.464", "0.016811", "6", "0.10087", "0.30296", "0.38796"}};

        // Water spray at 0.35 MPa with K 32: q = 32·√3.5/60 = 0.99778 -> .998; 5 m of pipe,
        // 1.5 m higher: d = √(.998·0.004/π/5)·1000 = 15.94 mm, DN25; v = 1.88; i = 0.0000107·
        // 1.88²/0.026^1.3 = 0.0043473 -> 0.004347; 5.6·0.004347 = 0.02434; end pressure
        // 0.02434 + 0.35 + 1.5/100 = 0.38934.
        QTest::newRow("water spray") << waterSpray() << QStringList{"1,2,5,,,1.5"}
                                     << QList<QStringList>{{"0.6", ".998", ".998", "", "DN25", "1.88", "0.004347",
                                                            "5.6", "0.02434", "0.02434", "0.38934"}};
    }

    void oneLineSheets() {
        QFETCH(SprinklerParams, panel);
        QFETCH(QStringList, segments);
        QFETCH(QList<QStringList>, expected);
        auto sheet = sprinklerSheet(panel.waterSpray ? 13 : 7);
        typeSegments(*sheet, segments);
        const RunResult run = runSprinklerCalculation(panel, *sheet);
        QCOMPARE(run.messages, CalcMessages{});
        for (qsizetype k = 0; k < expected.size(); ++k) QCOMPARE(results(*sheet, static_cast<int>(k) + 1), expected[k]);
        // The defaults: K from the panel and a height of 0 where none was typed.
        QCOMPARE(sheet->text(1, Col::Coefficient).isEmpty(), false);
        QVERIFY(!sheet->text(1, Col::Height).isEmpty());
        QCOMPARE(results(*sheet, static_cast<int>(expected.size()) + 1), kEmpty);
    }

    // Networks computed by their node numbers: every segment after the segments ending at
    // its start node. Each is typed in several row orders, on the sprinkler sheet and on
    // the water-spray sheet with the same panel values, and every segment gets the same
    // cells each time (columns 7 to 17, listed by segment as typed). The boxes are those
    // of the order as typed; in the other orders they name other rows, the same kinds.
    // Panel of 中危险级 (K 80, 0.10 MPa) at 5 m/s.
    void networkInAnyRowOrder_data() {
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<QList<QStringList>>("cells");
        QTest::addColumn<QStringList>("boxes");

        const QStringList line1{"0.6",      "1.333", "1.333",   "",        "DN25",   "2.511",
                                "0.007756", "3.6",   "0.02792", "0.02792", "0.12792"};
        const QStringList line2{"2",        "1.508", "2.841",   "",        "DN32",   "2.996",
                                "0.007572", "5",     "0.03786", "0.06578", "0.16578"};

        // Heads at 1 and 5 meet the head at 2, which discharges into 2→3.
        //   1→2 (3 m) and 5→2 (2 m) start at heads: 1.333 L/s each, DN25, v 2.511, i 0.007756;
        //   1→2 ends at 0.10 + 3.6·0.007756 = 0.12792 MPa, 5→2 at 0.10 + 2.6·0.007756 =
        //   0.12017, so 1→2 sets node 2 and 2→3 continues it.
        //   5→2 is walked again from the least start that reaches 0.12792 at node 2: from
        //   0.10643, 80·√1.0643/60 = 1.37551 -> 1.376, v = 2.592, i = 0.008264, 2.6·0.008264 =
        //   0.02149, end 0.12792 (from 0.10642 it ends at 0.12791).
        //   2→3: q = 80·√1.2792/60 = 1.50803 -> 1.508; 1.333 + 1.376 + 1.508 = 4.217 L/s;
        //   d = √(4.217·0.004/π/5)·1000 = 32.77 mm -> DN32; v = 4.4464 -> 4.446;
        //   i = 0.0000107·4.446²/0.03475^1.3 = 0.016676; fittings 2.00 (DN32 after DN25):
        //   5·0.016676 = 0.08338; 0.02792 + 0.08338 = 0.1113; end 0.2113 MPa.
        const QList<QStringList> worked{
            {"0.6", "1.333", "1.333", "", "DN25", "2.511", "0.007756", "3.6", "0.02792", "0.02792", "0.12792"},
            {"2", "1.508", "4.217", "1.376", "DN32", "4.446", "0.016676", "5", "0.08338", "0.1113", "0.2113"},
            {"0.6", "1.376", "1.376", "", "DN25", "2.592", "0.008264", "2.6", "0.02149", "0.02149", "0.12792"}};
        QTest::newRow("worked example") << QStringList{"1,2,3", "2,3,3", "5,2,2"} << worked << QStringList{};
        // Node 2 typed with a zero-width space, a zero-width joiner, a word joiner, blanks
        // and a full-width digit: still node 2.
        QTest::newRow("node 2 typed with invisible characters")
            << QStringList{"1,2\u200B,3", " \u200D2,3,3", "5,２\u2060,2"} << worked << QStringList{};

        // A side branch 4→5→2 with a side branch 6→5 of its own; 3→R carries everything.
        //   Node 5: 4→5 ends at 0.12792, 6→5 (2.5 m) at 0.10 + 3.1·0.007756 = 0.12404; 6→5
        //   is walked again from 0.10313: 80·√1.0313/60 = 1.35405 -> 1.354, v 2.55, i
        //   0.007998, 3.1·0.007998 = 0.02479, end 0.12792.
        //   5→2 continues 4→5: 1.508 + 1.333 + 1.354 = 4.195 L/s, d = 32.68 mm, DN32 at 4.423
        //   m/s, i = 0.016504, fittings 2 (after DN25): 4·0.016504 = 0.06602; 0.02792 +
        //   0.06602 = 0.09394, end 0.19394.
        //   Node 2: 5→2 at 0.19394 is above 1→2 at 0.12792, so 2→3 continues the side
        //   branch, and 1→2 is walked again from 0.15158: 80·√1.5158/60 = 1.64155 -> 1.642,
        //   v = 3.093, i = 0.011767, 3.6·0.011767 = 0.04236, end 0.19394.
        //   2→3: q = 80·√1.9394/60 = 1.85685 -> 1.857; 4.195 + 1.642 + 1.857 = 7.694 L/s,
        //   d = 44.27 mm, DN50, v = 3.623, i = 0.006557, fittings 3.55 (DN50 after DN32):
        //   6.55·0.006557 = 0.04295; 0.09394 + 0.04295 = 0.13689, end 0.23689.
        //   3→R, no head: 7.694 L/s on, DN50 after DN50 3.10: 8.1·0.006557 = 0.05311, end
        //   0.29.
        QTest::newRow("side branch of a side branch")
            << QStringList{"1,2,3", "2,3,3", "3,R,5,,无出流", "4,5,3", "5,2,2", "6,5,2.5"}
            << QList<QStringList>{{"0.6", "1.642", "1.642", "", "DN25", "3.093", "0.011767", "3.6", "0.04236",
                                   "0.04236", "0.19394"},
                                  {"3.55", "1.857", "7.694", "1.642", "DN50", "3.623", "0.006557", "6.55", "0.04295",
                                   "0.13689", "0.23689"},
                                  {"3.1", "0", "7.694", "", "DN50", "3.623", "0.006557", "8.1", "0.05311", "0.19",
                                   "0.29"},
                                  {"0.6", "1.333", "1.333", "", "DN25", "2.511", "0.007756", "3.6", "0.02792",
                                   "0.02792", "0.12792"},
                                  {"2", "1.508", "4.195", "1.354", "DN32", "4.423", "0.016504", "4", "0.06602",
                                   "0.09394", "0.19394"},
                                  {"0.6", "1.354", "1.354", "", "DN25", "2.55", "0.007998", "3.1", "0.02479", "0.02479",
                                   "0.12792"}}
            << QStringList{};

        // A light-hazard floor: branch lines a1→a2→a3→J1, b1→b2→b3→J2 and c1→c2→J3 of
        // heads (3 m segments; b3→J2 2 m, c2→J3 4 m), a dry cross main J1→J2 (3 m) and
        // J2→J3 (3.6 m), and a dry riser J3→R (12 m, 3 m higher).
        //   Line a: 1.333, then 80·√1.2792/60 = 1.508 (2.841 L/s, DN32), then 80·√1.6578/60 =
        //   1.717 (4.558 L/s, DN32 at 4.806 m/s, i 0.019485, fittings 1.80): J1 at 0.25931,
        //   J1→J2 at 0.35284.
        //   Line b reaches 0.35284 at J2 from 0.16865: 1.732, 1.959 (3.691 L/s, DN32), 2.23:
        //   5.921 L/s, which DN32 cannot carry within 5 m/s (4.74 L/s), so b3→J2 is DN40 at
        //   4.712 m/s, i 0.0156, fittings 2.70: end 0.35299. On DN32, as the scaled flow
        //   5.529 had it, the line would be sized otherwise than it flows.
        //   J2→J3: 4.558 + 5.921 = 10.479 L/s, DN50 at 4.934, i 0.012161, fittings 3.55:
        //   7.15·0.012161 = 0.08695, end 0.43979.
        //   Line c reaches it from 0.25365: 2.124, 2.402, 4.526 L/s in DN32, end 0.4398.
        //   J3→R: 10.479 + 4.526 = 15.005 L/s, d = 61.8 mm, DN65, v = 4.256, i = 0.006509;
        //   fittings 4.20 (after DN50): 16.2·0.006509 = 0.10545; 0.33979 + 0.10545 = 0.44524;
        //   end 0.43979 + 0.10545 + 0.03 = 0.57524 MPa.
        QTest::newRow("light-hazard floor")
            << QStringList{"a1,a2,3", "a2,a3,3", "a3,J1,3",         "b1,b2,3",           "b2,b3,3",          "b3,J2,2",
                           "c1,c2,3", "c2,J3,4", "J1,J2,3,,无出流", "J2,J3,3.6,,无出流", "J3,R,12,,无出流,3"}
            << QList<QStringList>{{"0.6", "1.333", "1.333", "", "DN25", "2.511", "0.007756", "3.6", "0.02792",
                                   "0.02792", "0.12792"},
                                  {"2", "1.508", "2.841", "", "DN32", "2.996", "0.007572", "5", "0.03786", "0.06578",
                                   "0.16578"},
                                  {"1.8", "1.717", "4.558", "", "DN32", "4.806", "0.019485", "4.8", "0.09353",
                                   "0.15931", "0.25931"},
                                  {"0.6", "1.732", "1.732", "", "DN25", "3.262", "0.013088", "3.6", "0.04712",
                                   "0.04712", "0.21577"},
                                  {"2", "1.959", "3.691", "", "DN32", "3.892", "0.012779", "5", "0.0639", "0.11102",
                                   "0.27967"},
                                  {"2.7", "2.23", "5.921", "", "DN40", "4.712", "0.0156", "4.7", "0.07332", "0.18434",
                                   "0.35299"},
                                  {"0.6", "2.124", "2.124", "", "DN25", "4.001", "0.01969", "3.6", "0.07088", "0.07088",
                                   "0.32453"},
                                  {"2", "2.402", "4.526", "", "DN32", "4.772", "0.019211", "6", "0.11527", "0.18615",
                                   "0.4398"},
                                  {"1.8", "0", "4.558", "", "DN32", "4.806", "0.019485", "4.8", "0.09353", "0.25284",
                                   "0.35284"},
                                  {"3.55", "0", "10.479", "5.921", "DN50", "4.934", "0.012161", "7.15", "0.08695",
                                   "0.33979", "0.43979"},
                                  {"4.2", "0", "15.005", "4.526", "DN65", "4.256", "0.006509", "16.2", "0.10545",
                                   "0.44524", "0.57524"}}
            << QStringList{};

        // Heights count along the path: the end pressure is the pressure at the start node
        // plus the row's loss and its height, so the heights of the rows upstream reach the
        // riser's base. Two floors on one riser, each floor a head and a dry pipe to the
        // riser (f1a→Q1 3 m, Q1→R1 4 m; f2a→Q2, Q2→R2 the same), the riser R2→R1 3.5 m with
        // 3.5 m of height and R1→R0 4 m with 4 m.
        //   The upper floor: 1.333 L/s, DN25, 3.6·0.007756 = 0.02792 (0.12792), then
        //   4.6·0.007756 = 0.03568, so Q2 reaches the riser at 0.1636.
        //   R2→R1: 4.1·0.007756 = 0.0318; column 16 0.0954; end 0.1636 + 0.0318 + 0.035 = 0.2304.
        //   R1: R2→R1 at 0.2304 is above Q1→R1, so R1→R0 continues it; the lower floor is
        //   walked again from 0.14083: 80·√1.4083/60 = 1.58226 -> 1.582, v 2.98, i 0.010923,
        //   3.6·0.010923 = 0.03932 (0.18015), 4.6·0.010923 = 0.05025, end 0.2304.
        //   R1→R0: 1.333 + 1.582 = 2.915 L/s, d = 27.25 mm, DN32, v = 3.074, i = 0.007972,
        //   fittings 2.00 (DN32 after DN25): 6·0.007972 = 0.04783; column 16 0.0954 + 0.04783
        //   = 0.14323; end 0.2304 + 0.04783 + 0.04 = 0.31823 (column 16 + 0.10 + 0.04 would
        //   lose the upper riser's 3.5 m: 0.28323).
        QTest::newRow("two floors on one riser")
            << QStringList{"f1a,Q1,3",        "Q1,R1,4,,无出流",       "f2a,Q2,3",
                           "Q2,R2,4,,无出流", "R2,R1,3.5,,无出流,3.5", "R1,R0,4,,无出流,4"}
            << QList<QStringList>{{"0.6", "1.582", "1.582", "", "DN25", "2.98", "0.010923", "3.6", "0.03932", "0.03932",
                                   "0.18015"},
                                  {"0.6", "0", "1.582", "", "DN25", "2.98", "0.010923", "4.6", "0.05025", "0.08957",
                                   "0.2304"},
                                  {"0.6", "1.333", "1.333", "", "DN25", "2.511", "0.007756", "3.6", "0.02792",
                                   "0.02792", "0.12792"},
                                  {"0.6", "0", "1.333", "", "DN25", "2.511", "0.007756", "4.6", "0.03568", "0.0636",
                                   "0.1636"},
                                  {"0.6", "0", "1.333", "", "DN25", "2.511", "0.007756", "4.1", "0.0318", "0.0954",
                                   "0.2304"},
                                  {"2", "0", "2.915", "1.582", "DN32", "3.074", "0.007972", "6", "0.04783", "0.14323",
                                   "0.31823"}}
            << QStringList{};
        // A riser typed as two rows of 1.5 m each after a head: 0.12792, then
        // 0.12792 + 0.02792 + 0.015 = 0.17084, then 0.17084 + 0.02792 + 0.015 = 0.21376.
        QTest::newRow("riser of two rows") << QStringList{"1,2,3", "2,3,3,,无出流,1.5", "3,4,3,,无出流,1.5"}
                                           << QList<QStringList>{line1,
                                                                 {"0.6", "0", "1.333", "", "DN25", "2.511", "0.007756",
                                                                  "3.6", "0.02792", "0.05584", "0.17084"},
                                                                 {"0.6", "0", "1.333", "", "DN25", "2.511", "0.007756",
                                                                  "3.6", "0.02792", "0.08376", "0.21376"}}
                                           << QStringList{};
        // A riser falling 9 m to a horizontal main (15 m) to the alarm valve: the main
        // keeps the riser's height. 3→R: 2.841 L/s on in DN32, fittings 1.80 (DN32 after
        // DN32): 11.8·0.007572 = 0.08935, end 0.16578 + 0.08935 + 0.09 = 0.34513; R→V:
        // 16.8·0.007572 = 0.12721, end 0.34513 + 0.12721 = 0.47234 (not 0.38234).
        QTest::newRow("riser and a horizontal main")
            << QStringList{"1,2,3", "2,3,3", "3,R,10,,无出流,9", "R,V,15,,无出流"}
            << QList<QStringList>{line1,
                                  line2,
                                  {"1.8", "0", "2.841", "", "DN32", "2.996", "0.007572", "11.8", "0.08935", "0.15513",
                                   "0.34513"},
                                  {"1.8", "0", "2.841", "", "DN32", "2.996", "0.007572", "16.8", "0.12721", "0.28234",
                                   "0.47234"}}
            << QStringList{};
        // Two branches reach J at the same pressure (b2→J rises 2.272 m, which takes back
        // its loss of 0.02272 MPa): J→R continues the one of the larger flow, b2→J with 2.841 L/s, and
        // takes a1→J balanced at equal pressures, 1.333. 4.174 L/s, d = 32.60 mm, DN32,
        // v = 4.401, i = 0.01634, fittings 1.80 (DN32 after DN32): 7.8·0.01634 = 0.12745;
        // column 16 0.05064 + 0.12745 = 0.17809; end 0.12792 + 0.12745 = 0.25537.
        QTest::newRow("equal pressures at a junction")
            << QStringList{"a1,J,3", "b1,b2,3", "b2,J,1,,,-2.272", "J,R,6,,无出流"}
            << QList<QStringList>{line1,
                                  line1,
                                  {"2", "1.508", "2.841", "", "DN32", "2.996", "0.007572", "3", "0.02272", "0.05064",
                                   "0.12792"},
                                  {"1.8", "0", "4.174", "1.333", "DN32", "4.401", "0.01634", "7.8", "0.12745",
                                   "0.17809", "0.25537"}}
            << QStringList{};

        // A one-line sheet is the same typed upside down.
        QTest::newRow("one line") << QStringList{"1,2,3.5", "2,3,3.0"}
                                  << QList<QStringList>{{"0.6", "1.333", "1.333", "", "DN25", "2.511", "0.007756",
                                                         "4.1", "0.0318", "0.0318", "0.1318"},
                                                        {"2", "1.531", "2.864", "", "DN32", "3.02", "0.007694", "5",
                                                         "0.03847", "0.07027", "0.17027"}}
                                  << QStringList{};

        // Node 2 leaves twice, to 3 and to 4, which meet again at 5: a loop, which this
        // tree calculation cannot split. Both segments leaving 2 and everything below them
        // stay empty; 1→2 is computed.
        QTest::newRow("split node")
            << QStringList{"1,2,3", "2,3,3", "2,4,3", "3,5,3", "4,5,3", "5,R,3,,无出流"}
            << QList<QStringList>{line1, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}
            << QStringList{
                   "第2、3行的前节点流出的管段不止一根，未计算：本计算只适用于枝状管网，每个节点只"
                   "能流出一根管段，请检查节点编号。\n其下游的第4至6行随之未计算。"};
        // Node numbers that run round in a ring feed each other: nothing of the ring can be
        // computed. The line beside it is computed as on its own.
        QTest::newRow("ring beside a separate line")
            << QStringList{"1,2,3", "2,3,3", "7,8,3", "8,9,3", "9,7,3"}
            << QList<QStringList>{line1, line2, kEmpty, kEmpty, kEmpty}
            << QStringList{"第3至5行的节点编号首尾相接成环，无法分清上下游，未计算，请检查节点编号。"};
        // 5→6 leads nowhere the riser goes (a mistyped end node looks the same): a second
        // outlet, pointed out; every segment is computed.
        QTest::newRow("second outlet") << QStringList{"1,2,3", "2,3,3", "5,6,2"}
                                       << QList<QStringList>{line1,
                                                             line2,
                                                             {"0.6", "1.333", "1.333", "", "DN25", "2.511", "0.007756",
                                                              "2.6", "0.02017", "0.02017", "0.12017"}}
                                       << QStringList{
                                              "第2、3行的后节点都没有管段流出，管网有不止一个出口：只有立管的末端应是管"
                                              "网的出口，请检查节点编号。"};
        // A segment without its length feeds 3→4 with a flow nobody knows: 3→4 and 4→5
        // stay empty. Node 2 is no outlet: the row without a length leaves it.
        QTest::newRow("fed by a row without length")
            << QStringList{"1,2,3", "2,3", "3,4,3", "4,5,3"} << QList<QStringList>{line1, kEmpty, kEmpty, kEmpty}
            << QStringList{"请输入第2行管道长度!",
                           "第3行接在未输入完整的管段之后，未计算。\n其下游的第4行随之未计算。"};
    }

    void networkInAnyRowOrder() {
        QFETCH(QStringList, segments);
        QFETCH(QList<QStringList>, cells);
        QFETCH(QStringList, boxes);
        const int n = static_cast<int>(segments.size());
        QList<const MessageSpec *> kinds;
        for (const QList<int> &order : rowOrders(n)) {
            for (const SprinklerParams &panel : {sprinkler(), waterSprayLike(sprinkler())}) {
                auto sheet = sprinklerSheet(panel.waterSpray ? 13 : 7);
                QStringList rows;
                for (int k : order) rows << segments[k];
                typeSegments(*sheet, rows);
                // A first row without a length refuses the whole sheet.
                if (sheet->isEmpty(1, Col::Length)) continue;
                const RunResult run = runSprinklerCalculation(panel, *sheet);

                QList<QStringList> bySegment(n);
                for (int k = 0; k < n; ++k) bySegment[order[k]] = results(*sheet, k + 1);
                const QString where =
                    QStringLiteral("rows %1 on sheet %2").arg(orderText(order)).arg(panel.waterSpray ? 13 : 7);
                QVERIFY2(bySegment == cells, qPrintable(where));
                if (kinds.isEmpty() && !boxes.isEmpty()) kinds = boxIds(run);
                if (std::is_sorted(order.begin(), order.end()))
                    QCOMPARE(boxTexts(run), boxes);
                else
                    QVERIFY2(boxIds(run) == kinds, qPrintable(where));
            }
        }
    }

    // The row check: which rows are named, in which words, and that nothing typed goes.
    // A row named for its own inputs leaves the segments downstream of it empty, and the
    // box after the check names them.
    void rowCheck_data() {
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QList<int>>("computed");  // rows with results

        QTest::newRow("end node only") << QStringList{"1,2,3", ",5", "6,7,3"}
                                       << QStringList{"请输入第2行前节点编号!", "请输入第2行管道长度!"}
                                       << QList<int>{1, 3};
        const QString fedByRow3 = QStringLiteral("第3行接在未输入完整的管段之后，未计算。");
        QTest::newRow("no length") << QStringList{"1,2,3", "2,3", "3,4,3"}
                                   << QStringList{"请输入第2行管道长度!", fedByRow3} << QList<int>{1};
        QTest::newRow("no start node, length 0")
            << QStringList{"1,2,3", ",3,0"} << QStringList{"请输入第2行前节点编号!", "第2行管道长度应为大于0的数字"}
            << QList<int>{1};
        // A length or a discharging head's K that reads as no number above 0 is named; the
        // segments below it stay empty, never computed with a pipe of no length or a head
        // of no discharge.
        const QStringList lengthOfRow2{"第2行管道长度应为大于0的数字", fedByRow3};
        QTest::newRow("length １２") << QStringList{"1,2,3", "2,3,１２", "3,4,3"} << QStringList{}
                                     << QList<int>{1, 2, 3};
        QTest::newRow("length 0") << QStringList{"1,2,3", "2,3,0", "3,4,3"} << lengthOfRow2 << QList<int>{1};
        QTest::newRow("length -3") << QStringList{"1,2,3", "2,3,-3", "3,4,3"} << lengthOfRow2 << QList<int>{1};
        QTest::newRow("length 十二") << QStringList{"1,2,3", "2,3,十二", "3,4,3"} << lengthOfRow2 << QList<int>{1};
        QTest::newRow("length in words") << QStringList{"1,2,3", "2,3,约3米", "3,4,3"} << lengthOfRow2 << QList<int>{1};
        QTest::newRow("first row of length 0")
            << QStringList{"1,2,0", "2,3,3"}
            << QStringList{"第1行管道长度应为大于0的数字", "第2行接在未输入完整的管段之后，未计算。"} << QList<int>{};
        const QStringList coefficientOfRow2{"第2行喷头流量系数应为大于0的数字", fedByRow3};
        QTest::newRow("K １１５") << QStringList{"1,2,3", "2,3,3,１１５", "3,4,3"} << QStringList{}
                                  << QList<int>{1, 2, 3};
        QTest::newRow("K 0") << QStringList{"1,2,3", "2,3,3,0", "3,4,3"} << coefficientOfRow2 << QList<int>{1};
        QTest::newRow("K -80") << QStringList{"1,2,3", "2,3,3,-80", "3,4,3"} << coefficientOfRow2 << QList<int>{1};
        QTest::newRow("K 八十") << QStringList{"1,2,3", "2,3,3,八十", "3,4,3"} << coefficientOfRow2 << QList<int>{1};
        // A node without outflow discharges nothing: its K is never read.
        QTest::newRow("K 0 without outflow")
            << QStringList{"1,2,3", "2,3,3,0,无出流", "3,4,3"} << QStringList{} << QList<int>{1, 2, 3};
        // A start node with no end node is named and kept, with or without a length; the
        // segment below it starts at a head of its own.
        QTest::newRow("start node only") << QStringList{"1,2,3", "9", "3,4,3"} << QStringList{"请输入第2行后节点编号!"}
                                         << QList<int>{1, 3};
        QTest::newRow("start node and length")
            << QStringList{"1,2,3", "2,,3", "3,4,3"} << QStringList{"请输入第2行后节点编号!"} << QList<int>{1, 3};
        QTest::newRow("length only") << QStringList{"1,2,3", ",,3"} << QStringList{"请输入第2行后节点编号!"}
                                     << QList<int>{1};
        QTest::newRow("length 十二 only")
            << QStringList{"1,2,3", ",,十二"} << QStringList{"请输入第2行后节点编号!"} << QList<int>{1};
        // A node number of blanks or invisible characters is no node number.
        QTest::newRow("blank start node")
            << QStringList{"1,2,3", "   ,5"} << QStringList{"请输入第2行前节点编号!", "请输入第2行管道长度!"}
            << QList<int>{1};
        QTest::newRow("zero-width start node")
            << QStringList{"1,2,3", "\u200B,5"} << QStringList{"请输入第2行前节点编号!", "请输入第2行管道长度!"}
            << QList<int>{1};
        QTest::newRow("blank end node") << QStringList{"1,2,3", "2,   ,3"} << QStringList{"请输入第2行后节点编号!"}
                                        << QList<int>{1};
        QTest::newRow("zero-width end node")
            << QStringList{"1,2,3", "2,\u200B,3"} << QStringList{"请输入第2行后节点编号!"} << QList<int>{1};
        QTest::newRow("blank start node alone") << QStringList{"1,2,3", "   "} << QStringList{} << QList<int>{1};
        // The start node that the sheet chains below a segment is no omission, below the
        // last segment or between two blocks of them.
        QTest::newRow("chained start below the last row")
            << QStringList{"1,2,3", "2,3,3", "3"} << QStringList{} << QList<int>{1, 2};
        QTest::newRow("other start below the last row")
            << QStringList{"1,2,3", "2,3,3", "8"} << QStringList{"请输入第3行后节点编号!"} << QList<int>{1, 2};
        QTest::newRow("chained start between two blocks")
            << QStringList{"a1,a2,3", "a2,J,3", "J,R,3", "R", "b1,b2,3", "b2,J,3"} << QStringList{}
            << QList<int>{1, 2, 3, 5, 6};
        // Rows failing alike share one box, whatever lies between them.
        QTest::newRow("several rows") << QStringList{"1,2,3", ",5", "2,3", "3,4,3", ",7", "8", "4,6"}
                                      << QStringList{"请输入第2、5行前节点编号!", "请输入第2、3、5、7行管道长度!",
                                                     "请输入第6行后节点编号!",
                                                     "第4行接在未输入完整的管段之后，未计算。"}
                                      << QList<int>{1};
    }

    void rowCheck() {
        QFETCH(QStringList, segments);
        QFETCH(QStringList, messages);
        QFETCH(QList<int>, computed);
        auto sheet = sprinklerSheet();
        typeSegments(*sheet, segments);
        const RunResult run = runSprinklerCalculation(sprinkler(), *sheet);
        // A length or K that the run cannot take is named in its one box of inputs.
        const QList<const MessageSpec *> checks{&FireMessage::StartMissing, &FireMessage::LengthMissing,
                                                &FireMessage::EndMissing, &InputMessage::InputsNotTaken,
                                                &FireMessage::FedByIncomplete};
        QStringList shown;
        for (const CalcMessage &m : run.messages) {
            if (!checks.contains(m.id)) continue;
            shown << m.text;
            QCOMPARE(m.title, QStringLiteral("提示"));
        }
        QCOMPARE(shown, messages);
        for (qsizetype k = 0; k < segments.size(); ++k) {
            const int r = static_cast<int>(k) + 1;
            const QStringList typed = segments[k].split(u',');
            for (qsizetype i = 0; i < typed.size(); ++i)
                QCOMPARE(sheet->text(r, Col::Start + static_cast<int>(i)), typed[i]);
            QCOMPARE(!sheet->isEmpty(r, Col::Size), computed.contains(r));
        }
    }

    // A pasted sheet of 9,999 rows without lengths, every third without its start node
    // too: one box per kind, its rows named by their first runs and their count.
    void rowCheckOfALongSheet() {
        auto sheet = sprinklerSheet();
        sheet->setRows(10000);
        typeSegments(*sheet, {"1,2,3"});
        for (int r = 2; r <= 9999; ++r) {
            if (r % 3 != 0) sheet->setText(r, Col::Start, QString::number(r));
            sheet->setText(r, Col::End, QString::number(r + 1));
        }
        const RunResult run = runSprinklerCalculation(sprinkler(), *sheet);
        QCOMPARE(boxTexts(run), (QStringList{"请输入第2至9999行管道长度!",
                                             "请输入第3、6、9、12、15、18、21、24、27、30…等3333行前节点编号!"}));
        QCOMPARE(sheet->text(1, Col::EndPressure), QStringLiteral("0.12792"));
    }

    // A row without input keeps no number of an earlier run, and the segment below it,
    // which nothing feeds, starts at a head.
    void staleResultsAreEmptiedFirst() {
        auto sheet = sprinklerSheet();
        typeSegments(*sheet, {"1,2,3", "", "3,4,3"});
        for (int r = 1; r <= 4; ++r)
            for (int c = Col::EquivalentLength; c <= Col::EndPressure; ++c)
                sheet->setText(r, c, QStringLiteral("9.99"));
        runSprinklerCalculation(sprinkler(), *sheet);
        QCOMPARE(results(*sheet, 2), kEmpty);
        QCOMPARE(results(*sheet, 4), kEmpty);
        QCOMPARE(results(*sheet, 3), (QStringList{"0.6", "1.333", "1.333", "", "DN25", "2.511", "0.007756", "3.6",
                                                  "0.02792", "0.02792", "0.12792"}));
    }

    // Each failing cell stays empty and is named, and so does every cell downstream that
    // needs it; the run goes on. One box at the end names them all.
    void failures_data() {
        QTest::addColumn<SprinklerParams>("panel");
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<Failures>("failures");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QList<QStringList>>("rows");  // columns 7 to 17 of rows 1, 2, ...

        // No size of the ladder carries a head of K 1000 at 0.10 MPa, 1000/60 = 16.667 L/s,
        // at 0.1 m/s: d = √(16.667·0.004/π/0.1)·1000 = 460.7 mm, above DN400's bore of 400 mm.
        const SprinklerParams slow = sprinkler(QStringLiteral("0.1"));
        const QStringList beyond{"", "16.667", "16.667", "", "", "", "", "", "", "", ""};
        const QString beyondLine = QStringLiteral("第1行“管径DN”：管段流量在控制流速下所需管径超过DN400，无法选择管径");
        QTest::newRow("flow beyond DN400 at 0.1 m/s")
            << slow << QStringList{"1,2,50,1000"} << Failures{failure(1, Col::Size, FireMessage::FlowBeyondLadder)}
            << QStringLiteral("以下数据未能算出，已留空：\n") + beyondLine << QList<QStringList>{beyond};
        // The end pressure of that row is unknown, and with it the discharges below.
        QTest::newRow("unknown pressure below")
            << slow << QStringList{"1,2,50,1000", "2,3,3", "3,4,3"}
            << Failures{failure(1, Col::Size, FireMessage::FlowBeyondLadder),
                        failure(2, Col::Discharge, FireMessage::UpstreamUnknown, kHeight),
                        failure(3, Col::Discharge, FireMessage::UpstreamUnknown, kHeight)}
            << QStringLiteral("以下数据未能算出，已留空：\n") + beyondLine +
                   QStringLiteral("\n第2、3行“喷头出流量(L/s)”：上游管段的后压(MPa)未算出")
            << QList<QStringList>{beyond, kEmpty, kEmpty};
        // Two branches meet at node 2, one of whose end pressures is unknown: the node's
        // pressure is unknown, so the side branch cannot be balanced, though the dry
        // segment leaving the node needs no discharge. 5→2 carries 1.333 L/s in DN150 (130 mm
        // at 0.1 m/s), v = 0.071, i = 0.0000107·0.071²/0.155^1.3 = 0.00000061 -> 0.000001,
        // a head of DN150 without fittings: 3·0.000001 -> 0, end 0.1.
        QTest::newRow("unknown pressure at a junction")
            << slow << QStringList{"1,2,50,1000", "5,2,3", "2,3,3,,无出流"}
            << Failures{failure(1, Col::Size, FireMessage::FlowBeyondLadder),
                        failure(3, Col::Inflow, FireMessage::UpstreamUnknown, kHeight)}
            << QStringLiteral("以下数据未能算出，已留空：\n") + beyondLine +
                   QStringLiteral("\n第3行“支管流量q(L/s)”：上游管段的后压(MPa)未算出")
            << QList<QStringList>{beyond,
                                  {"0", "1.333", "1.333", "", "DN150", ".071", "0.000001", "3", "0", "0", "0.1"},
                                  {"", "0", "", "", "", "", "", "", "", "", ""}};
        // No size of the ladder carries 200 L/s at 1.5 m/s: d = √(200·0.004/π/1.5)·1000 =
        // 412.0 mm, above DN400's bore of 400 mm.
        QTest::newRow("flow beyond DN400")
            << sprinkler(QStringLiteral("1.5(m/s)")) << QStringList{"1,2,50,12000"}
            << Failures{failure(1, Col::Size, FireMessage::FlowBeyondLadder)}
            << QStringLiteral(
                   "以下数据未能算出，已留空：\n第1行“管径DN”：管段流量在控制流速下所需管径超过DN400，无法选择管径")
            << QList<QStringList>{{"", "200", "200", "", "", "", "", "", "", "", ""}};
    }

    void failures() {
        QFETCH(SprinklerParams, panel);
        QFETCH(QStringList, segments);
        QFETCH(Failures, failures);
        QFETCH(QString, box);
        QFETCH(QList<QStringList>, rows);
        auto sheet = sprinklerSheet();
        typeSegments(*sheet, segments);
        const RunResult run = runSprinklerCalculation(panel, *sheet);
        QCOMPARE(run.messages.size(), std::size_t{1});
        const QString shown = failureBox(run);
        QCOMPARE(shown, box);
        // Each failed cell is empty in the sheet and named in the box, with its reason.
        for (const CellFailure &f : failures) {
            QVERIFY2(sheet->isEmpty(f.row, f.col),
                     qPrintable(QStringLiteral("row %1, column %2").arg(f.row).arg(f.col)));
            QVERIFY2(shown.contains(namedInBox(f)), qPrintable(namedInBox(f)));
        }
        QCOMPARE(run.messages.back().title, QStringLiteral("Quorvel"));
        for (qsizetype k = 0; k < rows.size(); ++k) QCOMPARE(results(*sheet, static_cast<int>(k) + 1), rows[k]);
    }

    // No length in the first row: nothing is computed, and what an earlier press computed
    // goes, while every typed cell stays; the water-spray estimate is written all the same.
    void emptyFirstRow_data() {
        QTest::addColumn<SprinklerParams>("panel");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QVariant>("nozzleCount");
        // qn = 32·√(10·0.35) = 59.8665 -> 59.867 L/min; N = 200·20/59.867 = 66.815 -> 66.81.
        QTest::newRow("water spray") << waterSpray() << QStringList{"请输入数据再计算!"}
                                     << QVariant(QStringLiteral("66.81(只)"));
        SprinklerParams noPressure = waterSpray();
        noPressure.workingPressure = QString();
        QTest::newRow("water spray, no working pressure")
            << noPressure << QStringList{"请输入数据再计算!", "工作压力应为大于0的数字"} << QVariant(QString());
        // The sprinkler face has no nozzle count; its run leaves the box alone.
        QTest::newRow("sprinklers") << sprinkler() << QStringList{"请输入数据再计算!"} << QVariant();
    }

    void emptyFirstRow() {
        QFETCH(SprinklerParams, panel);
        QFETCH(QStringList, messages);
        QFETCH(QVariant, nozzleCount);
        auto sheet = sprinklerSheet(panel.waterSpray ? 13 : 7);
        typeSegments(*sheet, {"1,2,3", "2,3,3,,无出流,1.5"});
        runSprinklerCalculation(panel.waterSpray ? waterSpray() : sprinkler(), *sheet);
        QVERIFY(!sheet->isEmpty(2, Col::EndPressure));
        sheet->setText(1, Col::Length, QString());
        const RunResult run = runSprinklerCalculation(panel, *sheet);
        QCOMPARE(boxTexts(run), messages);
        QCOMPARE(run.messages.front().id, &FireMessage::InputMissing);
        QCOMPARE(run.panel.resultText.has_value(), nozzleCount.isValid());
        if (run.panel.resultText) QCOMPARE(*run.panel.resultText, nozzleCount.toString());
        QCOMPARE(results(*sheet, 1), kEmpty);
        QCOMPARE(results(*sheet, 2), kEmpty);
        const QString k = panel.coefficient;
        QCOMPARE(rowTexts(*sheet, 1, Col::Start, Col::Height), (QStringList{"1", "2", "", k, "", "0"}));
        QCOMPARE(rowTexts(*sheet, 2, Col::Start, Col::Height), (QStringList{"2", "3", "3", k, "无出流", "1.5"}));
    }

    // However many rows fail, the box after the press has one line per column and reason:
    // 9,999 separate heads of K 1000, each beyond DN400 at 0.1 m/s.
    void oneLinePerReasonOfALongSheet() {
        auto sheet = sprinklerSheet();
        sheet->setRows(10000);
        for (int r = 1; r <= 9999; ++r) {
            sheet->setText(r, Col::Start, QStringLiteral("a%1").arg(r));
            sheet->setText(r, Col::End, QStringLiteral("b%1").arg(r));
            sheet->setText(r, Col::Length, QStringLiteral("3"));
            sheet->setText(r, Col::Coefficient, QStringLiteral("1000"));
        }
        const RunResult run = runSprinklerCalculation(sprinkler(QStringLiteral("0.1")), *sheet);
        QCOMPARE(
            boxTexts(run),
            (QStringList{"以下数据未能算出，已留空：\n第1至9999行“管径DN”：管段流量在控制流速下所需管径超过DN400，无法"
                         "选择管径",
                         "第1至9999行的后节点都没有管段流出，管网有不止一个出口：只有立管的末端应是管网的出口，请"
                         "检查节点编号。"}));
        QCOMPARE(sheet->text(9999, Col::Flow), QStringLiteral("16.667"));
        QCOMPARE(sheet->text(9999, Col::Size), QString());
    }

    // One calculation serves both sheets: they differ only in the hidden coefficient column.
    void bothSheetsShareTheirColumns() {
        QCOMPARE(computedColumns(kSprinklerColumns), computedColumns(kWaterSprayColumns));
        QCOMPARE(computedColumns(kSprinklerColumns), (std::vector<int>{7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
        QCOMPARE(undoColumns(kWaterSprayColumns), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
        for (std::size_t c = 0; c < std::size(kSprinklerColumns); ++c) {
            QCOMPARE(QString::fromUtf8(kWaterSprayColumns[c].heading), QString::fromUtf8(kSprinklerColumns[c].heading));
            QCOMPARE(kWaterSprayColumns[c].hidden, c == Col::Coefficient);
        }
    }
};

QTEST_GUILESS_MAIN(TestSprinklerCalculation)
#include "test_sprinkler_calculation.moc"
