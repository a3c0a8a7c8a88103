#pragma once

// The drainage equivalent panel Frameps1's named controls.
// A control array is an std::array indexed as the program indexes it, by the names
// below; indexes the program does not use stay nullptr. Each control's object name is
// its program name with "(i)" written "_i".

#include "ui/base/panel_context.h"

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quorvel {

namespace Combops1 {
inline constexpr int Building = 0;  // 建筑名称, which sets alpha
inline constexpr int Vent = 1;      // 通气类型
inline constexpr int Material = 2;  // 管材类型
inline constexpr int Height = 3;    // 立管工作高度, for stacks without a vent
}  // namespace Combops1

namespace Textps {
inline constexpr int Alpha = 0;      // α    值
inline constexpr int Discharge = 1;  // 最大一个卫生器具的排水流量, L/s
}  // namespace Textps

// One array with the percentage panel Frameps, which has the labels from 6 on.
namespace Labelps {
inline constexpr int Height = 0;
inline constexpr int Building = 1;
inline constexpr int Vent = 2;
inline constexpr int Material = 3;
inline constexpr int Alpha = 4;
inline constexpr int Discharge = 5;
}  // namespace Labelps

namespace Commandps {
inline constexpr int Calculate = 0;  // 计算
inline constexpr int ClearAll = 1;   // 全部删除
}  // namespace Commandps

struct DrainageControls {
    QFrame *Frameps1 = nullptr;  // drainage equivalent
    std::array<QComboBox *, 4> Combops1{};
    std::array<QLineEdit *, 2> Textps{};
    QCheckBox *Checkps = nullptr;
    std::array<QLabel *, 12> Labelps{};
    std::array<QPushButton *, 2> Commandps{};
};

using DrainageContext = PanelContext<DrainageControls>;

}  // namespace quorvel
