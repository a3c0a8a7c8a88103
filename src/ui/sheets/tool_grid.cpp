#include "ui/sheets/tool_grid.h"

#include "core/sheets/calc_sheet.h"
#include "ui/base/twips.h"
#include "ui/sheets/sheet_view.h"

namespace quorvel {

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
    return grid;
}

}  // namespace quorvel
