#pragma once

// Down a drainage path neither the design flow nor the pipe size may fall from one row to
// the next. The nominal diameters are the codes' (GB 50015: d110 is DN100, d160 DN150),
// not the program's own order of its labels.

#include "core/sheets/calc_sheet.h"

#include <QString>
#include <QTest>
#include <map>

namespace quorvel::test {

inline int drainNominalMm(const QString &label) {
    static const std::map<QString, int> mm{{"d50", 50},    {"d75", 75},    {"d110", 100},  {"d125", 125},
                                           {"d160", 150},  {"d225", 200},  {"d250", 250},  {"d315", 300},
                                           {"DN50", 50},   {"DN75", 75},   {"DN100", 100}, {"DN125", 125},
                                           {"DN150", 150}, {"DN200", 200}, {"DN250", 250}, {"DN300", 300}};
    return mm.at(label);
}

// Rows 2 to `lastRow`, each against the row above.
inline void verifyNothingNarrows(const CalcSheet &s, int lastRow, int flowCol, int sizeCol) {
    for (int r = 2; r <= lastRow; ++r) {
        QVERIFY2(s.number(r, flowCol) >= s.number(r - 1, flowCol), qPrintable(QString::number(r)));
        QVERIFY2(drainNominalMm(s.text(r, sizeCol)) >= drainNominalMm(s.text(r - 1, sizeCol)),
                 qPrintable(QString::number(r)));
    }
}

}  // namespace quorvel::test
