#pragma once

// The pipe-state cells: per pipe row, what kind of segment it is. Four sheets keep a
// flag (any text counts as set) edited through an in-place check box; the roof sheet
// keeps a code 0 to 3 chosen from a drop-down inside the cell.

#include <QStringView>
#include <array>

namespace quorvel {

struct PipeStateSpec {
    const char *moduleKey;
    int sheet;
    int column;
    const char *box;      // object name of the check box
    const char *caption;  // UTF-8; the cell's text when the flag is set
};

// Sprinkler and water spray share one box over their own sheets.
inline constexpr std::array<PipeStateSpec, 4> kPipeStateCells{{
    {"child21", 3, 5, "Check4", "横管"},
    {"child22", 4, 7, "Check10", "横管"},
    {"child41", 7, 5, "Checkzp", "无出流"},
    {"child42", 13, 5, "Checkzp", "无出流"},
}};

// The entry of a module, or nullptr for a module without a flag column.
const PipeStateSpec *pipeStateByModule(QStringView moduleKey);

// The roof sheet's pipe-state column and its coded items; the cell keeps the code,
// which the roof calculation reads as the leading number.
inline constexpr int kRoofSheet = 14;
inline constexpr int kRoofStateColumn = 4;
inline constexpr const char *PipeStateCodeList = "#0;雨水斗立管|#1;悬吊管|#2;总立管|#3;排出管";

}  // namespace quorvel
