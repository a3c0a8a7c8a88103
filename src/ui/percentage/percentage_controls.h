#pragma once

// The percentage-method panels' named controls: the water panel Framegygs, the
// drainage panel Frameps, the hot-water picker panel Frame7, and the three fixture
// pickers with their strips of move buttons.
// A control array is an std::array indexed as the program indexes it, by the names
// below; indexes the program does not use stay nullptr. Each control's object name is
// its program name with "(i)" written "_i".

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

// The building options of the industrial and laboratory categories, in the same order
// on both panels: Option1 to Option6 on the water panel, Optionps(2) to Optionps(7) on
// the drainage panel.
namespace Option {
inline constexpr int WorkshopAmenities = 1;  // 工业企业生活间
inline constexpr int PublicBath = 2;         // 公共浴室
inline constexpr int TheatreDressing = 3;    // 剧院化装间
inline constexpr int AthletesLounge = 4;     // 体育场馆运动员休息室
inline constexpr int ResearchLab = 5;        // 科学研究实验室
inline constexpr int ProductionLab = 6;      // 生产实验室
}  // namespace Option

namespace Optionps {
inline constexpr int WorkshopAmenities = 2;
inline constexpr int PublicBath = 3;
inline constexpr int TheatreDressing = 4;
inline constexpr int AthletesLounge = 5;
inline constexpr int ResearchLab = 6;
inline constexpr int ProductionLab = 7;
}  // namespace Optionps

namespace Combops {
inline constexpr int Building = 0;  // 建筑名称, which fills the fixture list
inline constexpr int Vent = 1;      // 通气类型
inline constexpr int Material = 2;  // 管材类型
inline constexpr int Height = 3;    // 立管工作高度, for stacks without a vent
}  // namespace Combops

// Frame5(0) holds the industrial options, Frame5(1) the laboratory ones.
namespace Frame5 {
inline constexpr int Industrial = 0;
inline constexpr int Laboratory = 1;
}  // namespace Frame5

// One array with the equivalent panel Frameps1, which has the labels up to 5.
namespace Labelps {
inline constexpr int PercentBuilding = 6;
inline constexpr int PercentVent = 8;
inline constexpr int PercentMaterial = 9;
inline constexpr int PercentHeight = 11;
}  // namespace Labelps

// The move buttons of the three pickers' strips.
namespace gygszjsc1 {
inline constexpr int WaterRemove = 0;  // <-删除
inline constexpr int WaterClear = 1;   // 清空->
inline constexpr int WaterPick = 2;    // 选定->
inline constexpr int WaterHide = 3;    // <-隐藏
inline constexpr int WaterShow = 4;    // <-显示
inline constexpr int DrainShow = 5;
inline constexpr int DrainHide = 6;
inline constexpr int DrainPick = 7;
inline constexpr int DrainClear = 8;
inline constexpr int DrainRemove = 9;
inline constexpr int HotRemove = 10;
inline constexpr int HotClear = 11;
inline constexpr int HotPick = 12;
inline constexpr int HotShow = 13;
inline constexpr int HotHide = 14;
}  // namespace gygszjsc1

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
