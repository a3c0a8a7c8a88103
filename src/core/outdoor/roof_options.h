#pragma once

// The roof module's options: "系统校核" (yl(0)) checks the sizes the user enters in
// the roof sheet's size column, which then shows white as an input column;
// "系统计算" (yl(1)) sizes the pipes itself and greys the column as computed.

namespace quorvel {

class CalcSheet;

// Colours the size column of the roof sheet from row 1 to the last row; texts stay.
void colourRoofSizeColumn(CalcSheet &roof, bool checkSelected);

}  // namespace quorvel
