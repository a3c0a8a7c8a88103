#pragma once

// The septic-tank dialog "hfcjs": the effective volume of a septic tank by the formula it
// shows, the standard tank for that volume with its model code, drawing set and outer
// dimensions, or design guidance above 100 m3. It keeps no settings and returns nothing;
// no button of its own closes it. Its close box unloads it, and the next use builds a
// new one with the defaults.

#include "core/drainage/septic_tank.h"
#include "ui/base/tool_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace quorvel {

class SepticTankDialog : public ToolDialog {
    Q_OBJECT

public:
    explicit SepticTankDialog(QWidget *owner = nullptr);

    // What "计算--->" reads.
    SepticTankInput input() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void onBuildingType();
    void applyShare();
    void onConcrete(bool on);
    void onBrick(bool on);
    void calculate();
    // A message naming `box`, which takes the focus; the earlier result goes.
    void refuse(const CalcMessage &message, QLineEdit *box);
    // No volume and no tank, the formula shown again.
    void emptyResult();
    void showFormula();

    QComboBox *m_combo1 = nullptr;
    QLineEdit *m_text1 = nullptr;        // 污水定额
    QLineEdit *m_text2 = nullptr;        // 设计总人数
    QLineEdit *m_text3 = nullptr;        // 实际使用人数
    QRadioButton *m_option1 = nullptr;   // 12小时
    QRadioButton *m_option2 = nullptr;   // 24小时
    QRadioButton *m_option12 = nullptr;  // 36小时
    QRadioButton *m_option3 = nullptr;   // 90天
    QRadioButton *m_option4 = nullptr;   // 180天
    QRadioButton *m_option5 = nullptr;   // 360天
    QRadioButton *m_option7 = nullptr;   // 砖砌
    QRadioButton *m_option10 = nullptr;  // 高孔位
    QRadioButton *m_option6 = nullptr;   // 混凝土
    QRadioButton *m_option11 = nullptr;  // 低孔位
    QRadioButton *m_option8 = nullptr;   // 污废合流
    QRadioButton *m_option9 = nullptr;   // 粪便单排
    QCheckBox *m_check1 = nullptr;       // 有覆土
    QCheckBox *m_check2 = nullptr;       // 可过汽车
    QCheckBox *m_check3 = nullptr;       // 有地下水
    QPushButton *m_command1 = nullptr;   // 计算--->
    QPushButton *m_command2 = nullptr;   // 返回--->
    QLabel *m_label6 = nullptr;
    QLabel *m_label7 = nullptr;
    QLabel *m_label8 = nullptr;         // the formula
    QPlainTextEdit *m_text4 = nullptr;  // the result
};

}  // namespace quorvel
