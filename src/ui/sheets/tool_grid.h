#pragma once

// The read-only grid of a tool dialog ("fa") over the dialog's own sheet: centred cells,
// the tool grids' cosmetics with the recorded selection, a click running the dialog's
// handler, and a size that shows the whole sheet.

#include "ui/sheets/tool_grid_events.h"

#include <functional>
#include <memory>

class QWidget;

namespace quorvel {

class CalcSheet;
class SheetView;

struct ToolGrid {
    SheetView *view = nullptr;
    std::unique_ptr<ToolGridEvents> events;
};

// `onClick` may be empty (a grid that only shows); `framePixels` is the room added for
// the frame and, where the grid may scroll, a scroll bar.
ToolGrid makeToolGrid(CalcSheet &sheet, QWidget *parent, std::function<void()> onClick, int framePixels);

}  // namespace quorvel
