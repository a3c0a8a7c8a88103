#pragma once

// The outdoor panels' named controls: storm and roof Frameys(0), outdoor sewage
// Frameys(1), the looped network Frameys(2).
// A control array is an std::array indexed as the program indexes it; indexes the
// program does not use stay nullptr. Each control's object name is its program name
// with "(i)" written "_i".

#include "ui/base/panel_context.h"

#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quorvel {

struct OutdoorControls {
    std::array<QFrame *, 3> Frameys{};  // (0) storm and roof, (1) outdoor sewage, (2) looped network
    std::array<QComboBox *, 2> Comboys1{};
    std::array<QComboBox *, 4> Comboys2{};
    std::array<QComboBox *, 4> Comboys{};
    std::array<QLineEdit *, 29> ys{};
    std::array<QRadioButton *, 2> yl{};
    std::array<QLabel *, 1> Label4{};
    std::array<QLabel *, 28> Labelys{};
    std::array<QPushButton *, 10> Commandys{};
};

using OutdoorContext = PanelContext<OutdoorControls>;

}  // namespace quorvel
