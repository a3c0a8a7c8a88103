#pragma once

// The water pipe-hydraulics dialog "gssljs": for one flow and one pipe length, every
// standard size of one pipe material with its velocity, unit head loss, head loss and
// largest water hammer; rows whose velocity lies in the band are highlighted. It returns
// nothing. It has no button that closes it: its close box unloads it, storing the inputs
// while "保存当前数据退出" is ticked (the tick always), and the next use builds a new one.

#include "core/sheets/calc_sheet.h"
#include "core/water/water_hydraulics.h"
#include "core/water/water_hydraulics_tables.h"
#include "ui/hydraulics/hydraulics_inputs.h"
#include "ui/hydraulics/velocity_band_controls.h"

#include <QDialog>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace quorvel {

class SheetView;
class ToolGridEvents;

class WaterHydraulicsDialog : public QDialog {
    Q_OBJECT

public:
    explicit WaterHydraulicsDialog(QWidget *owner = nullptr);
    ~WaterHydraulicsDialog() override;

    // Shows the dialog modally; returns when it was closed.
    void showModal();

    // Stores the inputs (while ticked) and marks the dialog unloaded; its owner deletes it.
    void unload();
    bool isUnloaded() const { return m_unloaded; }

    const CalcSheet &grid() const { return m_grid; }
    HydraulicsMaterial material() const { return m_material; }
    std::int16_t waveFactor() const { return m_k; }
    std::int16_t hazenC() const { return m_c; }

protected:
    void closeEvent(QCloseEvent *event) override;
    // Esc closes nothing: the dialog has no cancel button.
    void reject() override {}
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void load();
    void onBoxLeft();
    void onList(int index);
    void onOption(int index);
    void recompute();
    void highlight();
    HydraulicsInput input() const;

    CalcSheet m_grid;
    std::unique_ptr<ToolGridEvents> m_gridEvents;
    HydraulicsMaterial m_material = HydraulicsMaterial::Steel;
    std::int16_t m_k = 1;
    std::int16_t m_c = 100;
    bool m_unloaded = false;

    std::array<QLineEdit *, 4> m_tx{};
    std::array<QComboBox *, 2> m_co{};  // the flow's units, the band's class list
    FlowControls m_flow;
    VelocityBandControls m_band;
    std::array<QRadioButton *, 7> m_op{};
    QCheckBox *m_check1 = nullptr;
    SheetView *m_fa = nullptr;
};

}  // namespace quorvel
