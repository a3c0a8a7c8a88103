#pragma once

// Sewage sheets of several lines and the profiles they draw, shared by the drawing's
// test and the drawing read back from its DXF file: the segments as "start,end,length"
// (the sheet that is computed also takes "population,ground" after them, else 1000
// people on a ground of 19.8), the manholes of each profile joined by "|", their
// stations, and the box that names the segments left out (empty when every segment is
// drawn).

#include <QStringList>
#include <QTest>

namespace quorvel::test {

inline void addSewageLineColumns() {
    QTest::addColumn<QStringList>("segments");  // "start,end,length"
    QTest::addColumn<QStringList>("manholes");  // per profile, joined by "|"
    QTest::addColumn<QStringList>("stations");
    QTest::addColumn<QString>("leftOut");
}

// A branch that meets the trunk at node 3, listed before the rest of the trunk and last;
// a branch without a length among the rows, which is left out while the rest is drawn
// (with a head ground of 20 m and 1.0 m of cover, the trunk's D200 arrives at node 2 at
// 18.6 and the D300 leaves it at 18.5, 1.3 m below its ground).
inline void addSewageBranchRows() {
    QTest::newRow("branch listed before the rest of the trunk")
        << QStringList{"1,2,50", "2,3,45", "6,3,40", "3,4,55", "4,5,60"} << QStringList{"1|2|3", "6|3|4|5"}
        << QStringList{"0+0|0+50|0+95", "0+0|0+40|0+95|0+155"} << QString();
    QTest::newRow("branch listed last") << QStringList{"1,2,50", "2,3,45", "3,4,55", "4,5,60", "6,3,40"}
                                        << QStringList{"1|2|3|4|5", "6|3"}
                                        << QStringList{"0+0|0+50|0+95|0+150|0+210", "0+0|0+40"} << QString();
    QTest::newRow("branch without a length")
        << QStringList{"1,2,50,3000,19.8", "6,3,,4000,19.6", "2,3,45,2600,19.6", "3,4,55,2000,19.4",
                       "11,12,60,1000,19.5"}
        << QStringList{"1|2|3|4", "11|12"} << QStringList{"0+0|0+50|0+95|0+150", "0+0|0+60"}
        << QStringLiteral("第2行没有管长，未画入纵断面图。");
}

}  // namespace quorvel::test
