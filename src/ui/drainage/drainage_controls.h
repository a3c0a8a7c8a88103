#pragma once

// The drainage equivalent panel Frameps1's named controls.
// A control array is an std::array indexed as the program indexes it; indexes the
// program does not use stay nullptr. Each control's object name is its program name
// with "(i)" written "_i".

#include "ui/base/panel_context.h"

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quorvel {

struct DrainageControls {
    QFrame *Frameps1 = nullptr;        // drainage equivalent
    std::array<QComboBox *, 4> Combops1{};
    std::array<QLineEdit *, 2> Textps{};
    QCheckBox *Checkps = nullptr;
    std::array<QLabel *, 12> Labelps{};
    std::array<QPushButton *, 2> Commandps{};
};

using DrainageContext = PanelContext<DrainageControls>;

}  // namespace quorvel
