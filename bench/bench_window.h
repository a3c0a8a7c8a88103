#pragma once

// The window of the benchmarks of huge texts: set up, 1300 by 800 pixels on screen, with
// the probability sheet showing a line of 30 segments that the user typed.

#include "core/sheets/calc_sheet.h"
#include "ui/shell/main_window.h"

#include <QApplication>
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

// Saves the window's document at `path` with the cell `row`, `col` of sheet 0 holding
// `text`, then puts the cell back; false when the save failed.
inline bool saveWith(MainWindow &w, const QString &path, int row, int col, const QString &text) {
    CalcSheet &sheet = w.sheet(0);
    const QString kept = sheet.text(row, col);
    sheet.setText(row, col, text);
    const bool saved = w.saveProject(path);
    sheet.setText(row, col, kept);
    QApplication::processEvents();
    return saved;
}

}  // namespace quorvel::bench
