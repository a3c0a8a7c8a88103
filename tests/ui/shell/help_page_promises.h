#pragma once

// What the help page's section "如何输入管网" promises, sentence by sentence, tried on the
// sheets it names: each promise is a check that runs the sheet's calculation and says what
// it found otherwise (empty: the promise holds).

#include "core/fire/sprinkler_calculation.h"
#include "core/fire/sprinkler_sheet.h"
#include "core/modules/sheet_setup.h"
#include "core/outdoor/roof_rainwater.h"
#include "core/outdoor/roof_sheet.h"
#include "core/outdoor/sewage_sewer.h"
#include "core/outdoor/sewage_sheet.h"
#include "core/outdoor/storm_sewer.h"
#include "core/outdoor/storm_sheet.h"
#include "core/sheets/sheet_messages.h"
#include "support/summed_sheets.h"

#include <QStringList>
#include <algorithm>
#include <functional>
#include <memory>
#include <span>

namespace quorvel::test {

namespace help {

inline std::unique_ptr<CalcSheet> blankSheet(int index) {
    auto sheet = std::make_unique<CalcSheet>(index);
    setUpSheet(*sheet, {});
    return sheet;
}

// "start,end,floors" rows on a summing sheet; floors 0 leaves the row blank but for its
// nodes; a row "-" stays wholly blank.
inline std::unique_ptr<CalcSheet> summed(const SummedSheet &spec, const QStringList &rows) {
    auto s = blankSheet(spec.index);
    for (qsizetype k = 0; k < rows.size(); ++k) {
        const int r = static_cast<int>(k) + 1;
        if (rows[k] == u"-") continue;
        const QStringList cells = rows[k].split(u',');
        s->setText(r, kStartNodeCol, cells[0]);
        s->setText(r, kEndNodeCol, cells[1]);
        if (cells[2].toInt() > 0) spec.load(*s, r, cells[2].toInt());
    }
    return s;
}

inline double flowAt(const SummedSheet &spec, const CalcSheet &s, int row) { return s.number(row, spec.flow); }

inline bool named(const RunResult &result, const MessageSpec &spec) {
    for (const CalcMessage &m : result.messages)
        if (m.id == &spec) return true;
    return false;
}

inline QString noteOf(const SummedSheet &spec, const QString &what) {
    return QString::fromUtf8(spec.name) + QStringLiteral(": ") + what;
}

// The sums follow the rows, not the node numbers: typed from the service pipe up (J→F1,
// F1→F2, F2→F3), the greatest flow falls on the last row, at the top.
inline QString sumsFollowTheRows(const SummedSheet &spec) {
    const auto s = summed(spec, {"J,F1,1", "F1,F2,1", "F2,F3,1"});
    spec.run(*s);
    if (!(flowAt(spec, *s, 3) > flowAt(spec, *s, 1))) return noteOf(spec, QStringLiteral("row 3 carries no more"));
    return {};
}

// A blank row starts the sums again below it, but for the percentage sheets, which carry
// their flow past it.
inline QString blankRowRestarts(const SummedSheet &spec) {
    const auto s = summed(spec, {"1,2,1", "2,3,1", "-", "5,6,1"});
    spec.run(*s);
    const bool restarted = flowAt(spec, *s, 4) == flowAt(spec, *s, 1);
    if (restarted != spec.blankRowRestartsSums) return noteOf(spec, QStringLiteral("row 4 after the blank row"));
    return {};
}

// A block typed as a tree is named in one box, and none of its rows computed.
inline QString treeNamedNotComputed(const SummedSheet &spec) {
    const auto s = summed(spec, {"A2,A1,1", "A1,J,1", "B1,J,1", "J,M,3"});
    const RunResult result = spec.run(*s);
    if (!named(result, SheetMessage::NotOnePath)) return noteOf(spec, QStringLiteral("no box"));
    for (int r = 1; r <= 4; ++r)
        if (!s->isEmpty(r, spec.size)) return noteOf(spec, QStringLiteral("row %1 computed").arg(r));
    return {};
}

// The five sheets that take rows by their end node: a first row without one is refused
// with "请输入第一行数据！"; a later row without one is not computed and the sums start
// again below it.
inline QString endNodeTakesTheRow(const SummedSheet &spec) {
    if (!spec.blankRowRestartsSums) return {};
    const auto first = summed(spec, {"1,,1", "2,3,1"});
    if (!named(spec.run(*first), SheetMessage::FirstRowMissing)) return noteOf(spec, QStringLiteral("row 1 taken"));
    const auto later = summed(spec, {"1,2,1", "2,,1", "3,4,1"});
    spec.run(*later);
    if (!later->isEmpty(2, spec.size)) return noteOf(spec, QStringLiteral("row 2 computed"));
    if (flowAt(spec, *later, 3) != flowAt(spec, *later, 1)) return noteOf(spec, QStringLiteral("row 3 carries row 1"));
    return {};
}

// The percentage sheets take rows without node numbers as one path.
inline QString noNodesOnePath(const SummedSheet &spec) {
    if (spec.blankRowRestartsSums) return {};
    const auto s = summed(spec, {",,1", ",,1", ",,1"});
    const RunResult result = spec.run(*s);
    if (!result.messages.empty()) return noteOf(spec, result.messages.front().text);
    for (int r = 1; r <= 3; ++r)
        if (s->isEmpty(r, spec.size)) return noteOf(spec, QStringLiteral("row %1 not computed").arg(r));
    if (!(flowAt(spec, *s, 3) > flowAt(spec, *s, 1))) return noteOf(spec, QStringLiteral("no sum down the rows"));
    return {};
}

// Every summing sheet, one check.
inline QString onEverySummedSheet(QString (*check)(const SummedSheet &)) {
    QStringList faults;
    for (const SummedSheet &spec : summedSheets())
        if (const QString fault = check(spec); !fault.isEmpty()) faults << fault;
    return faults.join(u'\n');
}

// The sheets computed by node numbers give each segment the same figures whatever the
// order of the rows.
inline QString rowOrderChangesNothing() {
    struct NetworkSheet {
        int index;
        std::vector<int> cols;
        QStringList rows;
        std::function<RunResult(CalcSheet &)> run;
        std::span<const ColumnSpec> table;
    };
    const NetworkSheet sheets[] = {
        {kSprinklerSheet,
         {SprinklerCol::Start, SprinklerCol::End, SprinklerCol::Length},
         {"1,2,3.5", "2,3,3.0", "3,4,4", "5,3,2.5"},
         [](CalcSheet &s) {
             SprinklerParams p;
             p.velocityLimit = QStringLiteral("5.0(m/s)");
             p.endPressure = QStringLiteral("0.10(MPa)");
             return runSprinklerCalculation(p, s);
         },
         kSprinklerColumns},
        {kSewageSheet,
         {SewageCol::Start, SewageCol::End, SewageCol::Length, SewageCol::Population, SewageCol::Ground},
         {"1,2,40,3000,49.8", "2,3,50,2000,49.6", "5,3,30,1000,49.7", "3,4,60,0,49.5"},
         [](CalcSheet &s) {
             SewageParams p;
             p.mode = QStringLiteral("坡度计算");
             p.headGround = QStringLiteral("50");
             return runSewage(p, s, [](const CalcMessage &) { return true; });
         },
         kSewageColumns},
    };
    for (const NetworkSheet &n : sheets) {
        const auto typed = [&](const QStringList &rows) {
            auto s = blankSheet(n.index);
            for (qsizetype r = 0; r < rows.size(); ++r) {
                const QStringList cells = rows[r].split(u',');
                for (std::size_t c = 0; c < n.cols.size(); ++c)
                    s->setText(static_cast<int>(r) + 1, n.cols[c], cells[static_cast<qsizetype>(c)]);
            }
            n.run(*s);
            return s;
        };
        QStringList reversed = n.rows;
        std::reverse(reversed.begin(), reversed.end());
        const auto inOrder = typed(n.rows);
        const auto backwards = typed(reversed);
        const int last = static_cast<int>(n.rows.size());
        bool computed = false;
        for (int r = 1; r <= last; ++r)
            for (int c : computedColumns(n.table)) {
                computed = computed || !inOrder->isEmpty(r, c);
                if (inOrder->text(r, c) != backwards->text(last + 1 - r, c))
                    return QStringLiteral("sheet %1, segment %2, column %3").arg(n.index).arg(r).arg(c);
            }
        if (!computed) return QStringLiteral("sheet %1 computed nothing").arg(n.index);
    }
    return {};
}

// The one-line sheets name two lines joined at a manhole or node, and compute none of
// their rows; the roof computes the rows from the first with a length to the next blank row.
inline QString oneLineASheet() {
    auto storm = blankSheet(kManualStormSheet);
    const QStringList rows{"1,2,50,1,,600,0.003,19.8", "2,3,50,1,,600,0.003,19.6", "7,3,50,1,,600,0.003,19.6"};
    const int cols[] = {StormCol::Start,  StormCol::End,      StormCol::Length, StormCol::Area,
                        StormCol::Runoff, StormCol::Diameter, StormCol::Slope,  StormCol::Ground};
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QStringList cells = rows[r].split(u',');
        for (int c = 0; c < 8; ++c) storm->setText(static_cast<int>(r) + 1, cols[c], cells[c]);
    }
    StormParams p;
    p.headGround = QStringLiteral("20");
    const RunResult result = runManualStorm(p, *storm);
    if (result.messages.empty() || !result.messages.front().text.contains(QStringLiteral("不在一条管线上")))
        return QStringLiteral("the joined lines are not named");
    if (!storm->isEmpty(3, StormCol::Flow)) return QStringLiteral("row 3 computed");

    auto roof = blankSheet(kRoofSheet);
    const QStringList roofRows{"1,2,3.5,0", "2,3,8,1", "3,4,6,2,12", "-", "5,6,4,0", "6,7,5,3"};
    for (qsizetype r = 0; r < roofRows.size(); ++r) {
        if (roofRows[r] == u"-") continue;
        const QStringList cells = roofRows[r].split(u',');
        const int roofCols[] = {RoofCol::Start, RoofCol::End, RoofCol::Length, RoofCol::State, RoofCol::DrainFlow};
        for (qsizetype c = 0; c < cells.size(); ++c) roof->setText(static_cast<int>(r) + 1, roofCols[c], cells[c]);
    }
    RoofParams rp;
    rp.material = QStringLiteral("高密度聚乙烯(HDPE)管");
    rp.hazenWilliams = QStringLiteral("140");
    const RunResult roofResult = runRoofRainwater(rp, *roof);
    if (roofResult.messages.empty() || !roofResult.messages.front().text.contains(QStringLiteral("第5、6行未计算")))
        return QStringLiteral("the second roof system is not named");
    for (int c : computedColumns(kRoofColumns))
        if (!roof->isEmpty(5, c)) return QStringLiteral("roof row 5 computed");
    return {};
}

// A node number with a direction mark is named with its row.
inline QString markedNodeNamed() {
    const SummedSheet &spec = summedSheets().front();
    const auto s = summed(spec, {"1,2,1", QStringLiteral("2,3\u200F-1,1")});
    if (!named(spec.run(*s), SheetMessage::NodeDirection)) return QStringLiteral("not named");
    return {};
}

}  // namespace help

}  // namespace quorvel::test
