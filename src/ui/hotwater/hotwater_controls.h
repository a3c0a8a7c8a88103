#pragma once

// The hot-water panels' named controls: the probability panel Frame1(1) and the
// equivalent panel Frame6.
// A control array is an std::array indexed as the program indexes it; indexes the
// program does not use stay nullptr. Each control's object name is its program name
// with "(i)" written "_i".

#include "ui/base/panel_context.h"

#include <array>
#include <cstddef>

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quorvel {

// The elements of the arrays by role.
namespace Frame1 {
inline constexpr std::size_t HotProbability = 1;
}  // namespace Frame1
// The probability panel's boxes: the cold panel's four, then the heat-loss boxes.
namespace textrs {
inline constexpr std::size_t Quota = 0;                // 用水定额 q0
inline constexpr std::size_t PeakFactor = 1;           // 变化系数Kh
inline constexpr std::size_t Hours = 2;                // 用水小时数T
inline constexpr std::size_t PersonsPerHousehold = 3;  // 默认每户用水人数
inline constexpr std::size_t MaxTemp = 4;              // 最高水温
inline constexpr std::size_t MinTemp = 5;              // 最低水温
inline constexpr std::size_t AmbientTemp = 6;          // 环境温度
inline constexpr std::size_t Insulation = 7;           // 保温系数
inline constexpr std::size_t Thickness = 8;            // 保温层厚度, m
inline constexpr std::size_t Count = 9;
}  // namespace textrs
namespace Combors1 {
inline constexpr std::size_t Velocity = 0;  // 控制流速
inline constexpr std::size_t Material = 1;  // 管材类型
}  // namespace Combors1
namespace Commandrs {
inline constexpr std::size_t Calculate = 0;  // 计算
inline constexpr std::size_t ClearAll = 1;   // 全部删除
}  // namespace Commandrs
namespace Combors2 {
inline constexpr std::size_t BuildingType = 0;  // 建筑名称, which sets α
inline constexpr std::size_t Velocity = 1;      // 控制流速
inline constexpr std::size_t Material = 2;      // 管材类型
}  // namespace Combors2
// The equivalent panel's boxes: α, then the heat-loss boxes in the probability panel's order.
namespace rsaz {
inline constexpr std::size_t Alpha = 0;        // α  值
inline constexpr std::size_t MaxTemp = 1;      // 最高水温
inline constexpr std::size_t MinTemp = 2;      // 最低水温
inline constexpr std::size_t AmbientTemp = 3;  // 环境温度
inline constexpr std::size_t Insulation = 4;   // 保温系数
inline constexpr std::size_t Thickness = 5;    // 保温厚度, m
inline constexpr std::size_t Count = 6;
}  // namespace rsaz

struct HotWaterControls {
    std::array<QFrame *, 3> Frame1{};  // only (1) is this subsystem's
    QFrame *Frame6 = nullptr;          // hot-water equivalent
    std::array<QLineEdit *, textrs::Count> textrs{};
    std::array<QComboBox *, 2> Combors1{};
    QRadioButton *gwsljs = nullptr;
    QRadioButton *gwrsjs = nullptr;
    std::array<QPushButton *, 2> Commandrs{};
    std::array<QComboBox *, 3> Combors2{};
    std::array<QLineEdit *, rsaz::Count> rsaz{};
    QRadioButton *rssljs2 = nullptr;
    QRadioButton *rsrsjs2 = nullptr;
    QPushButton *Command4 = nullptr;
};

using HotWaterContext = PanelContext<HotWaterControls>;

}  // namespace quorvel
