#pragma once

// The water pipe-hydraulics dialog "gssljs": for one flow and one pipe length, every
// standard size of one pipe material with its velocity, unit head loss, head loss and
// largest water hammer; rows whose velocity lies in the band are highlighted. Boxes that
// the table cannot take leave it empty and are named in one box. It returns nothing. It
// has no button that closes it: its close box unloads it, storing the inputs while
// "保存当前数据退出" is ticked (the tick always), and the next use builds a new one.

#include "core/sheets/calc_sheet.h"
#include "core/water/water_hydraulics.h"
#include "core/water/water_hydraulics_tables.h"
#include "ui/hydraulics/hydraulics_inputs.h"
#include "ui/hydraulics/input_box.h"
#include "ui/hydraulics/velocity_band_controls.h"
#include "ui/sheets/tool_grid_dialog.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace quorvel {

class WaterHydraulicsDialog : public ToolGridDialog {
    Q_OBJECT

public:
    explicit WaterHydraulicsDialog(QWidget *owner = nullptr);

    HydraulicsMaterial material() const { return m_material; }
    std::int16_t waveFactor() const { return m_k; }
    std::int16_t hazenC() const { return m_c; }

protected:
    // The inputs while "保存当前数据退出" is ticked, the tick always.
    void storeSettings(ToolSettings &settings) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void load();
    void onBoxLeft();
    void onList(int index);
    void onOption(int index);
    // The table and its band from the boxes as they stand; what it cannot take is named
    // as `how` decides.
    void run(InputBox::Run how);
    WaterHydraulicsRun runInput() const;

    HydraulicsMaterial m_material = HydraulicsMaterial::Steel;
    std::int16_t m_k = 1;
    std::int16_t m_c = 100;

    std::array<QLineEdit *, 4> m_tx{};
    std::array<QComboBox *, 2> m_co{};  // the flow's units, the band's class list
    FlowControls m_flow;
    VelocityBandControls m_band;
    std::array<QRadioButton *, 7> m_op{};
    QCheckBox *m_check1 = nullptr;
    InputBox m_inputBox;
};

}  // namespace quorvel
