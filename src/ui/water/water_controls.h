#pragma once

// The water-supply panels' named controls: the probability panel Frame1(0) and the
// equivalent panel Frame2.
// A control array is an std::array indexed as the program indexes it; indexes the
// program does not use stay nullptr. Each control's object name is its program name
// with "(i)" written "_i".

#include "ui/base/panel_context.h"

#include <array>
#include <cstddef>
#include <functional>

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;

namespace quorvel {

// The elements of the arrays by role.
namespace Frame1 {
inline constexpr std::size_t WaterProbability = 0;
}  // namespace Frame1
namespace de {
inline constexpr std::size_t Quota = 0;                // 用水定额 q0
inline constexpr std::size_t PeakFactor = 1;           // 变化系数Kh
inline constexpr std::size_t Hours = 2;                // 用水小时数T
inline constexpr std::size_t PersonsPerHousehold = 3;  // 默认每户用水人数
}  // namespace de
namespace combo1 {
inline constexpr std::size_t Material = 0;  // 管材类型
inline constexpr std::size_t Velocity = 1;  // 控制流速, which opens the pipe-hydraulics dialog
}  // namespace combo1
// The program keeps the lists of Frame2 and of the fire panel Frame14 in one array.
namespace Combo3 {
inline constexpr std::size_t Velocity = 0;      // Frame2 控制流速, which opens the pipe-hydraulics dialog
inline constexpr std::size_t BuildingType = 1;  // Frame2 建筑名称, which sets α
inline constexpr std::size_t Material = 2;      // Frame2 管材类型
// The fire panel's (see tieCombo3).
inline constexpr std::size_t VelocityLimit = 3;     // 控制流速
inline constexpr std::size_t SprinklerDensity = 4;  // 喷水强度
inline constexpr std::size_t HazardClass = 5;       // 危险等级, which sets its presets
inline constexpr std::size_t SprinklerArea = 6;     // 作用面积
inline constexpr std::size_t SprayDuration = 7;     // 持续时间
inline constexpr std::size_t SprayPurpose = 8;      // 防护目的, which sets its presets
inline constexpr std::size_t SprayDensity = 9;      // 设计强度
inline constexpr std::size_t Count = 10;
}  // namespace Combo3
namespace Command1 {
inline constexpr std::size_t Calculate = 0;  // 计算
inline constexpr std::size_t ClearAll = 1;   // 全部删除
}  // namespace Command1
namespace Command2 = Command1;

struct WaterControls {
    // The branches of the Combo3 handler that belong to the fire panel (see tieCombo3).
    std::function<void()> hazardClassClick;
    std::function<void()> sprayPurposeClick;

    std::array<QFrame *, 3> Frame1{};  // only (0) is this subsystem's
    QFrame *Frame2 = nullptr;          // water equivalent
    std::array<QLineEdit *, 4> de{};
    std::array<QComboBox *, 2> combo1{};
    std::array<QPushButton *, 2> Command1{};
    std::array<QComboBox *, Combo3::Count> Combo3{};  // (0) to (2) here; (3) to (9) lie on the fire panel Frame14
    QLineEdit *az = nullptr;
    std::array<QPushButton *, 2> Command2{};
};

using WaterContext = PanelContext<WaterControls>;

}  // namespace quorvel
