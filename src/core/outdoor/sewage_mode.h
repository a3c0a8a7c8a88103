#pragma once

// The sewage calculation mode: "坡度计算" lets the calculation choose size, slope and
// filling (columns 12 to 14 of sheet 10) and hides the capacity column 16;
// "流量计算" takes them from the user, shows column 16 and starts from empty columns.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace quorvel {

class CalcSheet;

enum class SewageMode { Slope, Flow };

inline constexpr int kSewageSizeFirstColumn = 12;  // 管径(mm)
inline constexpr int kSewageSizeLastColumn = 14;   // 充满度(h/D)
inline constexpr int kSewageCapacityColumn = 16;   // 设计管道流量(L/s)
inline constexpr int kSewageCapacityWidth = 990;   // twips, when shown

// Items of the mode list, in list order: "坡度计算", "流量计算".
QStringList sewageModeItems();
std::optional<SewageMode> sewageModeOf(QStringView item);

// Switching to "流量计算" would empty size, slope or filling cells that hold text:
// ask first (sewageModeSwitchQuestion(), title "提示", OK and Cancel).
bool sewageModeSwitchNeedsConfirmation(const CalcSheet &sheet10, SewageMode mode);
QString sewageModeSwitchQuestion();

// Whether the size, slope and filling columns are emptied for "流量计算": not when a
// document is put back, which brings its own.
enum class SewageSizeCells { Clear, Keep };

// "坡度计算": column 16 gets width 0; no cell changes. "流量计算": column 16 gets its
// width back and, with SewageSizeCells::Clear, columns 12 to 14 of every data row are emptied.
void applySewageMode(CalcSheet &sheet10, SewageMode mode, SewageSizeCells cells);

}  // namespace quorvel
