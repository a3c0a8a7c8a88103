#pragma once

// The drain pipe-hydraulics dialog "pssljs": for one flow, one pipe length, one slope and
// one Manning roughness, every standard size of one drain-pipe material with the
// part-full velocity and filling at which it carries the flow, the fall over the length
// and the full-bore velocity and flow; rows whose velocity lies in the band are
// highlighted. Boxes that the table cannot take leave it empty and are named in one box;
// a changed input leaves it empty until the next run.
// It returns nothing. It is built at its first use (its owner can build it
// hidden ahead of that); "退出" hides it with everything kept, and its close box unloads
// it, storing the inputs while "保存当前数据退出" is ticked (the tick always); the next
// use builds a new one.

#include "core/drainage/drain_hydraulics.h"
#include "core/drainage/drain_hydraulics_tables.h"
#include "core/sheets/calc_sheet.h"
#include "ui/hydraulics/hydraulics_inputs.h"
#include "ui/hydraulics/input_box.h"
#include "ui/hydraulics/velocity_band_controls.h"
#include "ui/sheets/tool_grid_dialog.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quorvel {

class DrainHydraulicsDialog : public ToolGridDialog {
    Q_OBJECT

public:
    explicit DrainHydraulicsDialog(QWidget *owner = nullptr);

    // The run that a click on the grid starts: the table for the boxes as they stand,
    // then the highlight; boxes it cannot take are named.
    void run();

    DrainHydraulicsMaterial material() const { return m_material; }

protected:
    // The inputs while "保存当前数据退出" is ticked, the tick always.
    void storeSettings(ToolSettings &settings) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void load();
    void onList(int index);
    void onOption(DrainHydraulicsMaterial material);
    void applyMaterial();
    // The run after a choice: what it cannot take is named once.
    void runFollowing();
    void compute(InputBox::Run how);
    void highlight();
    DrainHydraulicsRun runInput() const;

    DrainHydraulicsMaterial m_material = DrainHydraulicsMaterial::Concrete;

    std::array<QLineEdit *, 6> m_tx{};
    std::array<QComboBox *, 2> m_co{};  // the flow's units, the band's class list
    FlowControls m_flow;
    VelocityBandControls m_band;
    std::array<QRadioButton *, 6> m_op{};  // 2 to 5: the materials
    QLabel *m_roughnessLabel = nullptr;
    QCheckBox *m_check1 = nullptr;
    QPushButton *m_cm1 = nullptr;
    InputBox m_inputBox;
};

}  // namespace quorvel
