#pragma once

// The hot-water panels' named controls: the probability panel Frame1(1) and the
// equivalent panel Frame6.
// A control array is an std::array indexed as the program indexes it; indexes the
// program does not use stay nullptr. Each control's object name is its program name
// with "(i)" written "_i".

#include "ui/base/panel_context.h"

#include <array>

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quorvel {

struct HotWaterControls {
    std::array<QFrame *, 3> Frame1{};  // only (1) is this subsystem's
    QFrame *Frame6 = nullptr;          // hot-water equivalent
    std::array<QLineEdit *, 9> textrs{};
    std::array<QComboBox *, 2> Combors1{};
    QRadioButton *gwsljs = nullptr;
    QRadioButton *gwrsjs = nullptr;
    std::array<QPushButton *, 2> Commandrs{};
    std::array<QComboBox *, 3> Combors2{};
    std::array<QLineEdit *, 6> rsaz{};
    QRadioButton *rssljs2 = nullptr;
    QRadioButton *rsrsjs2 = nullptr;
    QPushButton *Command4 = nullptr;
};

using HotWaterContext = PanelContext<HotWaterControls>;

}  // namespace quorvel
