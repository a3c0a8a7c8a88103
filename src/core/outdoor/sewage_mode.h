#pragma once

// The sewage calculation mode: "坡度计算" lets the calculation choose size, slope and
// filling (the sewage sheet's columns Diameter to Filling) and hides the capacity
// column; "流量计算" takes them from the user, shows the capacity column and starts from
// empty columns.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace quorvel {

class CalcSheet;

enum class SewageMode { Slope, Flow };

// The capacity column's width while it shows, twips.
inline constexpr int kSewageCapacityWidth = 990;

// Items of the mode list, in list order: "坡度计算", "流量计算".
QStringList sewageModeItems();
std::optional<SewageMode> sewageModeOf(QStringView item);

// Switching to "流量计算" would empty size, slope or filling cells that hold text:
// ask first (sewageModeSwitchQuestion(), title "提示", OK and Cancel).
bool sewageModeSwitchNeedsConfirmation(const CalcSheet &sewage, SewageMode mode);
QString sewageModeSwitchQuestion();

// Whether the size, slope and filling columns are emptied for "流量计算": not when a
// document is put back, which brings its own.
enum class SewageSizeCells { Clear, Keep };

// "坡度计算": the capacity column gets width 0; no cell changes. "流量计算": it gets its
// width back and, with SewageSizeCells::Clear, the size, slope and filling of every data
// row are emptied.
void applySewageMode(CalcSheet &sewage, SewageMode mode, SewageSizeCells cells);

}  // namespace quorvel
