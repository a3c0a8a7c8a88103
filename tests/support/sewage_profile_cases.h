#pragma once

// Sewage sheets of several lines and the profiles they draw, shared by the drawing's
// test and the drawing read back from its DXF file: the segments as "start,end,length",
// the manholes of each profile joined by "|", and their stations.

#include <QStringList>
#include <QTest>

namespace quorvel::test {

inline void addSewageLineColumns() {
    QTest::addColumn<QStringList>("segments");  // "start,end,length"
    QTest::addColumn<QStringList>("manholes");  // per profile, joined by "|"
    QTest::addColumn<QStringList>("stations");
}

// A branch that meets the trunk at node 3, listed before the rest of the trunk and last.
inline void addSewageBranchRows() {
    QTest::newRow("branch listed before the rest of the trunk")
        << QStringList{"1,2,50", "2,3,45", "6,3,40", "3,4,55", "4,5,60"} << QStringList{"1|2|3", "6|3|4|5"}
        << QStringList{"0+0|0+50|0+95", "0+0|0+40|0+95|0+155"};
    QTest::newRow("branch listed last") << QStringList{"1,2,50", "2,3,45", "3,4,55", "4,5,60", "6,3,40"}
                                        << QStringList{"1|2|3|4|5", "6|3"}
                                        << QStringList{"0+0|0+50|0+95|0+150|0+210", "0+0|0+40"};
}

}  // namespace quorvel::test
