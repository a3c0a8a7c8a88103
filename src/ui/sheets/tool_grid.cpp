#include "ui/sheets/tool_grid.h"

#include "core/sheets/calc_sheet.h"
#include "ui/base/twips.h"
#include "ui/sheets/sheet_view.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace quorvel {

namespace {

// The widths are the program's, made for a 9-point font. A value that the desktop's font
// draws wider than its column takes what it needs from the room the grid keeps beside its
// columns for the frame and a scroll bar, so that no value is cut ("21667.3…").
void widenToValues(CalcSheet &sheet, SheetView &view) {
    const QFontMetrics metrics(view.font());
    constexpr int kPadding = 8;  // the cell's margins on both sides
    int used = 2 * view.frameWidth() + view.verticalHeader()->width();
    for (int c = 1; c < sheet.cols(); ++c)
        if (!view.isColumnHidden(c - 1)) used += view.columnWidth(c - 1);
    if (view.verticalScrollBar()->isVisible()) used += view.verticalScrollBar()->width();
    int spare = view.width() - used;
    for (int c = 1; c < sheet.cols() && spare > 0; ++c) {
        if (view.isColumnHidden(c - 1)) continue;
        int needed = 0;
        for (int r = 1; r < sheet.rows(); ++r) needed = std::max(needed, metrics.horizontalAdvance(sheet.text(r, c)));
        const int more = std::min(needed + kPadding - view.columnWidth(c - 1), spare);
        if (more <= 0) continue;
        spare -= more;
        const int pixels = view.columnWidth(c - 1) + more;
        sheet.setColWidth(c, static_cast<int>(std::ceil(pixelsToTwips(pixels, view.logicalDpiX()))));
    }
}

}  // namespace

ToolGrid makeToolGrid(CalcSheet &sheet, QWidget *parent, std::function<void()> onClick, int framePixels) {
    ToolGrid grid;
    grid.view = new SheetView(sheet, parent);
    grid.view->setObjectName(QStringLiteral("fa"));
    grid.view->setEditable(false);
    grid.view->setCellAlignment(Qt::AlignCenter);
    ToolGridEvents::Options cosmetics;
    cosmetics.recordSelection = true;
    grid.events = std::make_unique<ToolGridEvents>(cosmetics);
    if (onClick) grid.events->onClick = std::move(onClick);
    grid.view->setEventHandler(grid.events.get());
    int widthTwips = 0;
    for (int c = 0; c < sheet.cols(); ++c) widthTwips += sheet.colWidth(c);
    int heightTwips = 0;
    for (int r = 0; r < sheet.rows(); ++r) heightTwips += sheet.rowHeight(r);
    grid.view->setFixedSize(twipsToPixelsX(grid.view, widthTwips) + framePixels,
                            twipsToPixelsY(grid.view, heightTwips) + framePixels);
    // After each computation, once its texts are all written.
    QPointer<SheetView> view = grid.view;
    auto pending = std::make_shared<bool>(false);
    QObject::connect(&sheet, &CalcSheet::cellsChanged, grid.view, [&sheet, view, pending] {
        if (std::exchange(*pending, true)) return;
        QTimer::singleShot(0, view, [&sheet, view, pending] {
            *pending = false;
            if (view) widenToValues(sheet, *view);
        });
    });
    return grid;
}

}  // namespace quorvel
