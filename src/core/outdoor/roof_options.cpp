#include "core/outdoor/roof_options.h"

#include "core/sheets/calc_sheet.h"

namespace quorvel {

void colourRoofSizeColumn(CalcSheet &sheet14, bool checkSelected) {
    sheet14.setBackground(1, kRoofSizeColumn, sheet14.lastRow(), kRoofSizeColumn,
                          checkSelected ? WhiteCellColor : ComputedCellColor);
}

}  // namespace quorvel
