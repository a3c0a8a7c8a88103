#pragma once

// A main window on the (offscreen) screen, active, with its sheets laid out, and the
// mouse and keyboard moves that the sheet tests make on it.

#include "support/main_window_fixture.h"
#include "ui/sheets/sheet_behaviour.h"
#include "ui/sheets/sheet_model.h"
#include "ui/sheets/sheet_view.h"

#include <QTest>

namespace quorvel::test {

inline std::unique_ptr<MainWindow> shownMainWindow() {
    auto window = makeMainWindow();
    window->resize(1300, 800);
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get())) qWarning("main window not active");
    return window;
}

// The centre of a data cell in the view's viewport.
inline QPoint cellPoint(SheetView &view, int row, int col) {
    return view.visualRect(view.sheetModel()->indexOfCell(row, col)).center();
}

inline void clickCell(SheetView &view, int row, int col) {
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cellPoint(view, row, col));
}

inline void dragCells(SheetView &view, int row1, int col1, int row2, int col2) {
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, cellPoint(view, row1, col1));
    QTest::mouseMove(view.viewport(), cellPoint(view, row2, col2));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, cellPoint(view, row2, col2));
}

}  // namespace quorvel::test
