#pragma once

// The pressure-tank dialog "qygjs": the regulating and total volume of the pressure tank
// of a booster set. It keeps no settings and returns nothing. "关  闭" hides it (inputs
// and results stay for the next display); the close box unloads it, and the next use
// builds a new one with the load values.

#include "ui/base/tool_dialog.h"

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace quorvel {

class PressureTankDialog : public ToolDialog {
    Q_OBJECT

public:
    explicit PressureTankDialog(QWidget *owner = nullptr);

private:
    void calculate();

    std::array<QComboBox *, 4> m_cb{};
    std::array<QLineEdit *, 3> m_tx{};
    std::array<QPushButton *, 2> m_com{};
};

}  // namespace quorvel
