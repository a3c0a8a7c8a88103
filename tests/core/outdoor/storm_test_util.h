#pragma once

// Sheets 8 and 9 for the storm tests: segments typed as one text each, rows read back
// as lists, the computed columns of both sheets and results an earlier run left.

#include "core/modules/module_catalog.h"
#include "core/modules/sheet_setup.h"
#include "core/outdoor/storm_messages.h"
#include "core/outdoor/storm_sewer.h"
#include "core/sheets/calc_sheet.h"

#include <QList>
#include <QStringList>
#include <memory>

namespace quorvel::test {

inline std::unique_ptr<CalcSheet> stormSheet(int index) {
    auto sheet = std::make_unique<CalcSheet>(index);
    setUpSheet(*sheet, {});
    return sheet;
}

// One segment per text, columns 1 to 4, 6, 11, 12 and 18:
// "start,end,length,area,runoff,diameter,slope,ground" (the automatic sheet ignores the
// diameter and slope given).
inline void typeStormSegments(CalcSheet &sheet, const QStringList &rows) {
    using Col = StormCol;
    constexpr int cols[] = {Col::Start,  Col::End,      Col::Length, Col::Area,
                            Col::Runoff, Col::Diameter, Col::Slope,  Col::Ground};
    for (qsizetype k = 0; k < rows.size(); ++k) {
        const QStringList cells = rows[k].split(u',');
        for (int i = 0; i < 8; ++i) sheet.setText(static_cast<int>(k) + 1, cols[i], cells.value(i));
    }
}

// The computed columns of the two sheets.
inline const QList<int> kManualComputed{5, 7, 8, 9, 10, 13, 14, 15, 16, 17, 19, 20};
inline const QList<int> kAutomaticComputed{5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20};

inline void fillOldResults(CalcSheet &sheet, const QList<int> &computed, int rows) {
    for (int r = 1; r <= rows; ++r)
        for (int c : computed) sheet.setText(r, c, QStringLiteral("9.99"));
}

// The run's boxes but the one in which the manual check names the pipes that fail after
// every "计算" (a pipe that does not carry its flow, or stands above the ground).
inline CalcMessages withoutPipeNotes(const CalcMessages &messages) {
    CalcMessages out;
    for (const CalcMessage &m : messages)
        if (m.id != &StormMessage::CapacityBelowFlow && m.id != &StormMessage::CoverBelowZero) out.push_back(m);
    return out;
}

inline bool computedEmpty(const CalcSheet &sheet, const QList<int> &computed, int row) {
    for (int c : computed)
        if (!sheet.isEmpty(row, c)) return false;
    return true;
}

}  // namespace quorvel::test
