#pragma once

// The window of the benchmarks of huge texts: set up, 1300 by 800 pixels on screen, with
// the probability sheet showing a line of 30 segments that the user typed.

#include "core/sheets/calc_sheet.h"
#include "ui/shell/main_window.h"

#include <QString>

namespace quorvel::bench {

inline void showWindowWithALine(MainWindow &w) {
    w.setUp();
    w.resize(1300, 800);
    w.show();
    CalcSheet &sheet = w.sheet(0);
    for (int r = 1; r <= 30; ++r) {
        sheet.setText(r, 1, QString::number(r));
        sheet.setText(r, 2, QString::number(r + 1));
        sheet.setText(r, 3, QStringLiteral("2.5"));
    }
}

}  // namespace quorvel::bench
