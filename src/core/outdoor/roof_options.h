#pragma once

// The roof module's options: "系统校核" (yl(0)) checks the sizes the user enters in
// column 7 of the roof sheet, which then shows white as an input column;
// "系统计算" (yl(1)) sizes the pipes itself and greys the column as computed.

namespace quorvel {

class CalcSheet;

// Colours column 7 of sheet 14 from row 1 to the last row; texts stay.
void colourRoofSizeColumn(CalcSheet &sheet14, bool checkSelected);

inline constexpr int kRoofSizeColumn = 7;  // 管径DN(De)

}  // namespace quorvel
