#pragma once

// A set-up sprinkler sheet, the panels it is computed with, and a compact way to type
// segments into it.

#include "core/fire/sprinkler_calculation.h"
#include "core/fire/sprinkler_sheet.h"
#include "core/modules/module_catalog.h"
#include "core/modules/sheet_setup.h"
#include "core/sheets/calc_sheet.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <memory>

namespace quorvel::test {

inline std::unique_ptr<CalcSheet> sprinklerSheet(int index = 7) {
    auto sheet = std::make_unique<CalcSheet>(index);
    setUpSheet(*sheet, {});
    return sheet;
}

// The sprinkler face at 中危险级 (K 80) with the given limit and end pressure.
inline SprinklerParams sprinkler(const QString &velocityLimit = QStringLiteral("5.0(m/s)"),
                                 const QString &endPressure = QStringLiteral("0.10(MPa)")) {
    SprinklerParams p;
    p.velocityLimit = velocityLimit;
    p.endPressure = endPressure;
    return p;
}

// The water-spray face at its start-up purpose: K 32, 0.35 MPa.
inline SprinklerParams waterSpray(const QString &velocityLimit = QStringLiteral("5.0(m/s)")) {
    SprinklerParams p;
    p.waterSpray = true;
    p.velocityLimit = velocityLimit;
    p.endPressure = QStringLiteral("0.35(MPa)");
    p.coefficient = QStringLiteral("32");
    return p;
}

// The texts of a press's boxes, in order.
inline QStringList boxTexts(const RunResult &run) {
    QStringList out;
    for (const CalcMessage &m : run.messages) out << m.text;
    return out;
}

// One segment per text: "start,end,length[,K[,no outflow[,height]]]", from row 1 down; an
// empty text leaves its row alone.
inline void typeSegments(CalcSheet &sheet, const QStringList &rows) {
    for (qsizetype k = 0; k < rows.size(); ++k) {
        if (rows[k].isEmpty()) continue;
        const QStringList cells = rows[k].split(u',');
        for (qsizetype i = 0; i < cells.size(); ++i)
            sheet.setText(static_cast<int>(k) + 1, SprinklerCol::Start + static_cast<int>(i), cells[i]);
    }
}

// The texts of columns first..last of a row, for one-line comparisons.
inline QStringList rowTexts(const CalcSheet &sheet, int row, int first, int last) {
    QStringList out;
    for (int c = first; c <= last; ++c) out << sheet.text(row, c);
    return out;
}

// The computed columns 7 to 17 of a row.
inline QStringList results(const CalcSheet &sheet, int row) {
    return rowTexts(sheet, row, SprinklerCol::EquivalentLength, SprinklerCol::EndPressure);
}

}  // namespace quorvel::test

// A panel as a column of a data-driven test.
Q_DECLARE_METATYPE(quorvel::SprinklerParams)
