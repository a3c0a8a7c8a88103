#pragma once

// The water-supply panels' named controls: the probability panel Frame1(0) and the
// equivalent panel Frame2.
// A control array is an std::array indexed as the program indexes it; indexes the
// program does not use stay nullptr. Each control's object name is its program name
// with "(i)" written "_i".

#include "ui/base/panel_context.h"

#include <array>
#include <functional>

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;

namespace quorvel {

struct WaterControls {
    // The branches of the Combo3 handler that belong to the fire panel (see tieCombo3).
    std::function<void()> hazardClassClick;
    std::function<void()> sprayPurposeClick;

    std::array<QFrame *, 3> Frame1{};  // only (0) is this subsystem's
    QFrame *Frame2 = nullptr;          // water equivalent
    std::array<QLineEdit *, 4> de{};
    std::array<QComboBox *, 2> combo1{};
    std::array<QPushButton *, 2> Command1{};
    std::array<QComboBox *, 10> Combo3{};  // (0) to (2) here; (3) to (9) lie on the fire panel Frame14
    QLineEdit *az = nullptr;
    std::array<QPushButton *, 2> Command2{};
};

using WaterContext = PanelContext<WaterControls>;

}  // namespace quorvel
