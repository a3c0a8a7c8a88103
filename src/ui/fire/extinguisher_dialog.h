#pragma once

// The extinguisher sizing dialog "mhqjs": fire class, hazard level, correction factor,
// building and floor area give the rating the area requires; the models of the chosen
// agent show how many extinguishers give it, those whose rating suffices marked. It
// returns nothing. It has no button that closes it: its close box unloads it, storing
// the inputs in "tool\mhqjs" while "保存当前数据退出" is ticked (the tick always), and
// the next use builds a new one.

#include "core/fire/extinguisher.h"
#include "ui/hydraulics/input_box.h"
#include "ui/sheets/tool_grid_dialog.h"

#include <array>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace quorvel {

class ExtinguisherDialog : public ToolGridDialog {
    Q_OBJECT

public:
    explicit ExtinguisherDialog(QWidget *owner = nullptr);

    // What the options select now.
    ExtinguisherInput input() const;
    Agent agent() const;

protected:
    // The inputs while "保存当前数据退出" is ticked, the tick always.
    void storeSettings(ToolSettings &settings) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void load();
    // Op1(0) to Op1(9): the class decides which agents are offered and the rating heading.
    void onClassOption();
    // Op(0) to Op(7).
    void onAgentOption();
    void buildTable();
    void compute();

    bool m_loading = false;
    // An area that is no area is told once, not at every option chosen after it.
    InputBox m_inputBox;

    std::array<QRadioButton *, 10> m_op1{};
    std::array<QRadioButton *, 8> m_op{};
    QLineEdit *m_tx = nullptr;
    QCheckBox *m_check1 = nullptr;
};

}  // namespace quorvel
