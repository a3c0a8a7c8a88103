#pragma once

// One line of heads as the sheet rounds it, walked from a given start, written apart from
// the calculation so that a test can step the start itself: each head discharges
// K·√(10P)/60 rounded to 3 decimals at the pressure of its node, the flow is the sum down
// the line, the size the smallest bore of the sprinkler ladder at least √(4Q/(π·vmax)),
// the velocity rounded to 3 decimals, the unit loss 0.0000107·v²/dj^1.3 to 6, the
// fittings by the size and the size before (a pair without an entry keeps the fittings
// before), and lengths, losses and pressures to 5.

#include "core/fire/sprinkler_formulas.h"
#include "core/fire/sprinkler_pipe_table.h"
#include "core/sheets/number_text.h"

#include <QString>
#include <cmath>
#include <vector>

namespace quorvel::test {

struct LineRow {
    double length = 0;  // m
    double k = 0;       // 0: no head at its start node
    double height = 0;  // m toward its end node
};

struct WalkedRow {
    double discharge = 0;
    double flow = 0;
    QString size;
    double endPressure = 0;
};

struct LineWalkResult {
    std::vector<WalkedRow> rows;
    double leastHeadPressure = 1e300;  // MPa
};

inline LineWalkResult walkLine(const std::vector<LineRow> &rows, double start, double velocityLimit) {
    LineWalkResult out;
    double pressure = start;
    double flow = 0;
    QString before = QStringLiteral("管径DN");
    double fittings = 0;
    double totalLoss = 0;
    for (const LineRow &row : rows) {
        WalkedRow w;
        if (row.k > 0) {
            out.leastHeadPressure = std::min(out.leastHeadPressure, pressure);
            w.discharge = roundHalfEven(row.k * std::sqrt(10 * pressure) / 60, 3);
        }
        flow = roundHalfEven(flow + w.discharge, 3);
        w.flow = flow;
        const float d = static_cast<float>(std::sqrt(flow * 0.004 / 3.1415926 / velocityLimit) * 1000);
        double bore = 0;
        for (const SprinklerPipeSize &s : kSprinklerPipeTable)
            if (static_cast<double>(d) <= s.bore) {
                w.size = QString::fromLatin1(s.label);
                bore = s.bore;
                break;
            }
        const double v = roundHalfEven(flow * 0.004 / 3.1415926 / std::pow(bore / 1000, 2), 3);
        const double unitLoss = roundHalfEven(0.0000107 * v * v / std::pow(bore / 1000, 1.3), 6);
        if (const char *entry = equivalentLength(w.size, before)) fittings = leadingNumber(QString::fromLatin1(entry));
        const double loss = roundHalfEven(roundHalfEven(fittings + row.length, 5) * unitLoss, 5);
        totalLoss = roundHalfEven(totalLoss + loss, 5);
        w.endPressure = roundHalfEven(pressure + loss + row.height / 100, 5);
        pressure = w.endPressure;
        before = w.size;
        out.rows.push_back(w);
    }
    return out;
}

// The least start, on steps of 0.00001 MPa from the end pressure, at which every head of
// the line works at the end pressure or more, found by trying each step in turn.
inline double leastStartByStepping(const std::vector<LineRow> &rows, double endPressure, double velocityLimit) {
    for (long step = 0;; ++step) {
        const double start = roundHalfEven(endPressure + static_cast<double>(step) * 0.00001, 5);
        if (walkLine(rows, start, velocityLimit).leastHeadPressure >= endPressure - 0.000005) return start;
    }
}

}  // namespace quorvel::test
