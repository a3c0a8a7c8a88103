#pragma once

// Sizes of sheets that no column table gives. How many sheets there are, and which one
// is the parameter sheet, is counted from the module catalogue (core/modules/module_catalog.h).

namespace quorvel {

inline constexpr int kStandardRows = 151;  // the heading row and 150 data rows
// The parameter sheet's rows and columns: the shape in which every document holds it.
inline constexpr int kParameterSheetSize = 15;

}  // namespace quorvel
