#pragma once

// The sprinkler and water-spray panel Frame14's named controls.
// A control array is an std::array indexed as the program indexes it; indexes the
// program does not use stay nullptr. Each control's object name is its program name
// with "(i)" written "_i".

#include "ui/base/panel_context.h"

#include <array>
#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quorvel {

struct FireControls {
    explicit FireControls(std::array<QComboBox *, 10> &combo3) : Combo3(combo3) {}
    // The Combo3 array's one handler, which is the water subsystem's.
    std::function<void(int)> combo3Click;

    QFrame *Frame14 = nullptr;         // sprinkler and water spray
    std::array<QFrame *, 3> Frame1{};  // only (2) is this subsystem's
    std::array<QLabel *, 10> Label2{};
    std::array<QLineEdit *, 7> Textzp{};
    std::array<QPushButton *, 2> Commandzp{};
    // Elements 3 to 9 of the Combo3 array, which the water panel Frame2 shares (see
    // tieCombo3): the array is the water subsystem's.
    std::array<QComboBox *, 10> &Combo3;
};

using FireContext = PanelContext<FireControls>;

}  // namespace quorvel
