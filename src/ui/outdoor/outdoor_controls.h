#pragma once

// The outdoor panels' named controls: storm and roof Frameys(0), outdoor sewage
// Frameys(1), the looped network Frameys(2).
// A control array is an std::array indexed as the program indexes it, by the names
// below and those of the boxes and lists (core/outdoor/outdoor_boxes.h); indexes the
// program does not use stay nullptr. Each control's object name is its program name
// with "(i)" written "_i".

#include "core/outdoor/outdoor_boxes.h"
#include "ui/base/panel_context.h"

#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quorvel {

namespace Frameys {
inline constexpr int StormRoof = 0;
inline constexpr int Sewage = 1;
inline constexpr int Network = 2;
inline constexpr int Count = 3;
}  // namespace Frameys

// The roof options.
namespace yl {
inline constexpr int Check = 0;   // "系统校核"
inline constexpr int Design = 1;  // "系统计算"
inline constexpr int Count = 2;
}  // namespace yl

namespace Label4 {
inline constexpr int Roughness = 0;  // "粗糙系数", the roof's "海曾系数"
inline constexpr int Count = 1;
}  // namespace Label4

// The captions; the storm and roof face's three that change with the module are named
// by their storm caption.
namespace Labelys {
inline constexpr int Province = 0;
inline constexpr int A = 1;
inline constexpr int C = 2;
inline constexpr int City = 3;
inline constexpr int B = 4;
inline constexpr int Material = 5;
inline constexpr int ReturnPeriod = 6;
inline constexpr int SurfaceTime = 7;
inline constexpr int PipeTimeFactor = 8;  // the roof's runoff coefficient
inline constexpr int DefaultRunoff = 9;   // the roof's drain flow
inline constexpr int HeadCover = 10;      // the roof's design intensity
inline constexpr int N = 11;
inline constexpr int FirstSlope = 12;
inline constexpr int SewageStandard = 13;
inline constexpr int AverageFlow = 14;
inline constexpr int PeakFactor = 15;
inline constexpr int SewageMode = 16;
inline constexpr int SewageHeadGround = 17;
inline constexpr int SewageMaterial = 18;
inline constexpr int SewageHeadCover = 19;
inline constexpr int HeadGround = 27;
inline constexpr int Count = 28;
}  // namespace Labelys

namespace Commandys {
inline constexpr int ManualCalculate = 0;
inline constexpr int ManualClear = 1;
inline constexpr int AutomaticCalculate = 2;
inline constexpr int AutomaticClear = 3;
inline constexpr int SewageCalculate = 4;
inline constexpr int NetworkCalculate = 5;
inline constexpr int SewageClear = 6;
inline constexpr int NetworkClear = 7;
inline constexpr int RoofClear = 8;
inline constexpr int RoofCalculate = 9;
inline constexpr int Count = 10;
}  // namespace Commandys

struct OutdoorControls {
    std::array<QFrame *, quorvel::Frameys::Count> Frameys{};
    std::array<QComboBox *, quorvel::Comboys1::Count> Comboys1{};
    std::array<QComboBox *, quorvel::Comboys2::Count> Comboys2{};
    std::array<QComboBox *, quorvel::Comboys::Count> Comboys{};
    std::array<QLineEdit *, quorvel::ys::Count> ys{};
    std::array<QRadioButton *, quorvel::yl::Count> yl{};
    std::array<QLabel *, quorvel::Label4::Count> Label4{};
    std::array<QLabel *, quorvel::Labelys::Count> Labelys{};
    std::array<QPushButton *, quorvel::Commandys::Count> Commandys{};
};

using OutdoorContext = PanelContext<OutdoorControls>;

}  // namespace quorvel
