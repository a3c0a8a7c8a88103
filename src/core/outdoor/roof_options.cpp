#include "core/outdoor/roof_options.h"

#include "core/outdoor/roof_sheet.h"
#include "core/sheets/calc_sheet.h"

namespace quorvel {

void colourRoofSizeColumn(CalcSheet &roof, bool checkSelected) {
    roof.setBackground(1, RoofCol::Size, roof.lastRow(), RoofCol::Size,
                       checkSelected ? WhiteCellColor : ComputedCellColor);
}

}  // namespace quorvel
