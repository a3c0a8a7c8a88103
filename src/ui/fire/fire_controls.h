#pragma once

// The sprinkler and water-spray panel Frame14's named controls.
// A control array is an std::array indexed as the program indexes it; indexes the
// program does not use stay nullptr. Each control's object name is its program name
// with "(i)" written "_i".

#include "ui/base/panel_context.h"

#include <array>
#include <cstddef>
#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quorvel {

// The elements of the arrays by role. Where the two faces show different boxes at one
// place, the sprinkler box comes first.
namespace Frame1 {
inline constexpr std::size_t WaterSpray = 2;  // the water-spray sub-panel
}  // namespace Frame1
namespace Textzp {
inline constexpr std::size_t SprinklerEndPressure = 0;  // 末端压力
inline constexpr std::size_t SprinklerCoefficient = 1;  // 特性系数
inline constexpr std::size_t SprayEndPressure = 2;      // 末端压力
inline constexpr std::size_t SprayCoefficient = 3;      // 特性系数
inline constexpr std::size_t ProtectedArea = 4;         // 保护面积(㎡)
inline constexpr std::size_t WorkingPressure = 5;       // 工作压力(Pi)
inline constexpr std::size_t NozzleCount = 6;           // 喷头计算数量(N), the result
}  // namespace Textzp
namespace Label2 {
inline constexpr std::size_t VelocityLimit = 4;    // 控制流速
inline constexpr std::size_t Density = 5;          // 喷水强度 / 设计强度
inline constexpr std::size_t Coefficient = 6;      // 特性系数
inline constexpr std::size_t HazardOrPurpose = 7;  // 危险等级 / 防护目的
inline constexpr std::size_t EndPressure = 8;      // 末端压力
inline constexpr std::size_t AreaOrDuration = 9;   // 作用面积 / 持续时间
}  // namespace Label2
namespace Commandzp {
inline constexpr std::size_t Calculate = 0;  // 计算
inline constexpr std::size_t ClearAll = 1;   // 清除数据
}  // namespace Commandzp

// The panel's lists. The program keeps them in the water panel's list array Combo3 with
// one handler (see tieCombo3): each member is its element of that array.
struct FireLists {
    QComboBox *&velocityLimit;     // 控制流速
    QComboBox *&sprinklerDensity;  // 喷水强度
    QComboBox *&hazardClass;       // 危险等级, which sets its presets
    QComboBox *&sprinklerArea;     // 作用面积
    QComboBox *&sprayDuration;     // 持续时间
    QComboBox *&sprayPurpose;      // 防护目的, which sets its presets
    QComboBox *&sprayDensity;      // 设计强度
};

struct FireControls {
    explicit FireControls(const FireLists &lists) : lists(lists) {}
    // The Combo3 array's one handler, which is the water subsystem's, given the text of
    // the list that was clicked.
    std::function<void(const QString &)> combo3Click;

    QFrame *Frame14 = nullptr;         // sprinkler and water spray
    std::array<QFrame *, 3> Frame1{};  // only (2) is this subsystem's
    std::array<QLabel *, 10> Label2{};
    std::array<QLineEdit *, 7> Textzp{};
    std::array<QPushButton *, 2> Commandzp{};
    FireLists lists;
};

using FireContext = PanelContext<FireControls>;

}  // namespace quorvel
