#pragma once

// Every named control of the parameter panels, as the handlers address them. A control
// array is an std::array indexed as the program indexes it (combo1(1) is combo1[1]);
// indexes the program does not use stay nullptr. Each control's object name is its
// program name with "(i)" written "_i".

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QWidget;

namespace quorvel {

struct PanelControls {
    // Panels (the frames inside Picture1) and the pickers' parts.
    std::array<QFrame *, 3> Frame1{};  // (0) water probability, (1) hot-water probability, (2) water-spray sub-panel
    QFrame *Frame2 = nullptr;          // water equivalent
    QFrame *Framegygs = nullptr;       // water percentage
    QFrame *Frameps1 = nullptr;        // drainage equivalent
    QFrame *Frameps = nullptr;         // drainage percentage
    QFrame *Frame6 = nullptr;          // hot-water equivalent
    QFrame *Frame7 = nullptr;          // hot-water picker panel, shown by no module
    QFrame *Frame14 = nullptr;         // sprinkler and water spray
    std::array<QFrame *, 3> Frameys{};  // (0) storm and roof, (1) outdoor sewage, (2) looped network

    // Water probability, Frame1(0).
    std::array<QLineEdit *, 4> de{};
    std::array<QComboBox *, 2> combo1{};
    std::array<QPushButton *, 2> Command1{};

    // Water equivalent, Frame2; elements 3 to 9 of Combo3 lie on Frame14.
    std::array<QComboBox *, 10> Combo3{};
    QLineEdit *az = nullptr;
    std::array<QPushButton *, 2> Command2{};

    // Water percentage, Framegygs with ListView1 and the strip Framegygszj.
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

    // Drainage equivalent, Frameps1.
    std::array<QComboBox *, 4> Combops1{};
    std::array<QLineEdit *, 2> Textps{};
    QCheckBox *Checkps = nullptr;
    std::array<QLabel *, 12> Labelps{};
    std::array<QPushButton *, 2> Commandps{};

    // Drainage percentage, Frameps with ListViewps and Framepszj.
    std::array<QComboBox *, 4> Combops{};
    std::array<QFrame *, 2> Frame5{};
    std::array<QRadioButton *, 8> Optionps{};  // (2) .. (7)
    QCheckBox *Check1 = nullptr;
    QPushButton *Command8 = nullptr;
    QTreeWidget *ListViewps = nullptr;
    QFrame *Framepszj = nullptr;

    // Hot-water probability, Frame1(1).
    std::array<QLineEdit *, 9> textrs{};
    std::array<QComboBox *, 2> Combors1{};
    QRadioButton *gwsljs = nullptr;
    QRadioButton *gwrsjs = nullptr;
    std::array<QPushButton *, 2> Commandrs{};

    // Hot-water equivalent, Frame6.
    std::array<QComboBox *, 3> Combors2{};
    std::array<QLineEdit *, 6> rsaz{};
    QRadioButton *rssljs2 = nullptr;
    QRadioButton *rsrsjs2 = nullptr;
    QPushButton *Command4 = nullptr;

    // Hot-water picker, Frame7 with ListViewrs and Frame7zj.
    QComboBox *Combors31 = nullptr;
    QComboBox *Combors32 = nullptr;
    QComboBox *Combors33 = nullptr;
    QFrame *Framers31 = nullptr;
    QFrame *Framers32 = nullptr;
    QTreeWidget *ListViewrs = nullptr;
    QFrame *Frame7zj = nullptr;

    // Sprinkler and water spray, Frame14.
    std::array<QLabel *, 10> Label2{};
    std::array<QLineEdit *, 7> Textzp{};
    std::array<QPushButton *, 2> Commandzp{};

    // Outdoor bars, Frameys(0) to (2).
    std::array<QComboBox *, 2> Comboys1{};
    std::array<QComboBox *, 4> Comboys2{};
    std::array<QComboBox *, 4> Comboys{};
    std::array<QLineEdit *, 29> ys{};
    std::array<QRadioButton *, 2> yl{};
    std::array<QLabel *, 1> Label4{};
    std::array<QLabel *, 28> Labelys{};
    std::array<QPushButton *, 10> Commandys{};

    // In-place check boxes over the pipe-state cells.
    QCheckBox *Check4 = nullptr;
    QCheckBox *Check10 = nullptr;
    QCheckBox *Checkzp = nullptr;
};

}  // namespace quorvel
