#pragma once

// How many sheets a document holds, and which of them have a grid on screen.

namespace quorvel {

inline constexpr int kSheetCount = 16;
// Sheets 0 to 14 belong to the modules and have a grid on screen; sheet 15 belongs to no
// module: it holds the panels' parameters in a document.
inline constexpr int kModuleSheetCount = 15;
inline constexpr int kParameterSheet = kModuleSheetCount;
inline constexpr int kStandardRows = 151;  // the heading row and 150 data rows

}  // namespace quorvel
