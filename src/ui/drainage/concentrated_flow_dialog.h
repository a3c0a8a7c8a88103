#pragma once

// The concentrated-flow dialog "jzll": the design sewage flow an industrial plant
// discharges at one point of an outdoor sewer, Q2 (domestic sewage and showers) plus Q3
// (industrial wastewater), offered as a text with "(L/s)" behind the number. Its own
// buttons hide it, so inputs and results stay for the next use; its close box unloads it,
// storing the inputs, and the next use builds a new one from the stored inputs.

#include "core/drainage/concentrated_flow.h"
#include "ui/base/tool_dialog.h"

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace quorvel {

// How the dialog was left.
enum class ConcentratedFlowReturn {
    None,    // closed by its close box (the dialog unloaded), or still shown
    Result,  // "结果返回": take the result box
    Cancel,  // "取消"
};

class ConcentratedFlowDialog : public ToolDialog {
    Q_OBJECT

public:
    explicit ConcentratedFlowDialog(QWidget *owner = nullptr);

    // Shows the dialog modally and tells how it was left.
    ConcentratedFlowReturn showModal();

    // The result box "集中流量为" as it stands.
    QString result() const;
    // The boxes "ybrs" as they stand.
    FlowBoxTexts boxTexts() const;

protected:
    // The boxes, the result and the industry.
    void storeSettings(ToolSettings &settings) override;

private:
    void buildControls();
    void load();
    void onIndustry();
    void checkHours();
    // "计算": false when inputs were refused (all named in one box, the focus on the
    // first, the results emptied).
    bool calculate();
    void finish(ConcentratedFlowReturn result);

    ConcentratedFlowReturn m_result = ConcentratedFlowReturn::None;

    std::array<QLineEdit *, FlowBox::Count> m_ybrs{};
    QComboBox *m_combo1 = nullptr;
    std::array<QPushButton *, 3> m_command1{};
    QLineEdit *m_jzll = nullptr;
};

}  // namespace quorvel
