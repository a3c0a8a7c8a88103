#pragma once

// The percentage-method panels' named controls: the water panel Framegygs, the
// drainage panel Frameps, the hot-water picker panel Frame7, and the three fixture
// pickers with their strips of move buttons.
// A control array is an std::array indexed as the program indexes it; indexes the
// program does not use stay nullptr. Each control's object name is its program name
// with "(i)" written "_i".

#include "ui/base/panel_context.h"

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace quorvel {

struct PercentageControls {
    QFrame *Framegygs = nullptr;  // water percentage
    QFrame *Frameps = nullptr;    // drainage percentage
    QFrame *Frame7 = nullptr;     // hot-water picker panel, shown by no module
    QComboBox *Combogygs1 = nullptr;
    QComboBox *combogygs2 = nullptr;
    QComboBox *Combogygs3 = nullptr;
    QFrame *Frame3 = nullptr;
    QFrame *Frame4 = nullptr;
    std::array<QRadioButton *, 7> Option{};  // Option1 .. Option6
    QPushButton *Commandgygs = nullptr;
    QTreeWidget *ListView1 = nullptr;
    QFrame *Framegygszj = nullptr;
    std::array<QPushButton *, 15> gygszjsc1{};  // move buttons of the three pickers
    std::array<QComboBox *, 4> Combops{};
    std::array<QFrame *, 2> Frame5{};
    std::array<QRadioButton *, 8> Optionps{};  // (2) .. (7)
    QCheckBox *Check1 = nullptr;
    QPushButton *Command8 = nullptr;
    QTreeWidget *ListViewps = nullptr;
    QFrame *Framepszj = nullptr;
    std::array<QLabel *, 12> Labelps{};
    QComboBox *Combors31 = nullptr;
    QComboBox *Combors32 = nullptr;
    QComboBox *Combors33 = nullptr;
    QFrame *Framers31 = nullptr;
    QFrame *Framers32 = nullptr;
    QTreeWidget *ListViewrs = nullptr;
    QFrame *Frame7zj = nullptr;
};

using PercentageContext = PanelContext<PercentageControls>;

}  // namespace quorvel
