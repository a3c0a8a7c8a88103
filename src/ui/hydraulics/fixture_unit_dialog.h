#pragma once

// The fixture-unit dialogs ("setname", and the drainage and hot-water ones) as one class
// over a catalogue: a list of fittings, a grid of the picked ones, presets, and the result
// boxes that a sheet cell takes back. Building the dialog is its load: the grid comes
// back from the settings. The own buttons hide it, so the grid, the boxes and the enabled
// states stay for the next display; the window's close box unloads it (the grid is
// stored) and its owner then builds a new one for the next use.

#include "core/hydraulics/fixture_units.h"
#include "core/sheets/calc_sheet.h"
#include "ui/base/tool_dialog_result.h"
#include "ui/hydraulics/input_box.h"
#include "ui/sheets/tool_grid_dialog.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace quorvel {

// What a fixture-unit dialog hands back, read when the modal call returned.
struct FixtureUnitReturn {
    ToolDialogResult result = ToolDialogResult::None;
    QString units;                  // Text2 "计算当量"
    QString multiplier;             // Text3 "当量倍数"
    QString total;                  // Text4 "总当量数"
    bool returnMultiplier = false;  // Check1 ticked
};

class FixtureUnitDialog : public ToolGridDialog {
    Q_OBJECT

public:
    explicit FixtureUnitDialog(const FixtureUnitCatalog &catalog, QWidget *owner = nullptr);

    const FixtureUnitCatalog &catalog() const { return m_catalog; }

    // Shows the dialog modally and tells how it was closed.
    ToolDialogResult showModal();
    // Shows it modally and collects what it hands back: the result boxes as they stand.
    FixtureUnitReturn showForReturn();

    // The result boxes as they stand.
    QString text2() const;      // 计算当量
    QString text3() const;      // 当量倍数
    QString text4() const;      // 总当量数
    bool check1Ticked() const;  // 同时返回用水户数(当量倍数); a grey box is not ticked

    // The caller's switch of the total return: Text3, Text4, Check1 and Command2. The
    // dialog never changes it itself.
    void setTotalReturnEnabled(bool on);

protected:
    // Rows 1 to 24 of the grid.
    void storeSettings(ToolSettings &settings) override;
    // Esc: "取消".
    void reject() override;

private:
    void buildControls();
    void loadGrid();
    void fillList();
    void syncTicks();
    void onListDoubleClick(QTreeWidgetItem *item);
    void onPreset();
    void onDeleteRow();
    void onClear();
    // The boxes from the grid and the multiplier; cells or a multiplier that cannot be
    // taken are named as `how` decides, and leave the boxes they feed empty.
    void calculate(InputBox::Run how);
    // What the cells and the multiplier that the sums cannot take hold, with their places.
    QString failingInputs() const;
    void gridChanged();
    void updateTotal();
    void finish(ToolDialogResult result);
    const FixtureEntry *entryOf(QTreeWidgetItem *item) const;

    const FixtureUnitCatalog &m_catalog;
    ToolDialogResult m_result = ToolDialogResult::None;

    QComboBox *m_combo1 = nullptr;
    QTreeWidget *m_list = nullptr;
    QPushButton *m_sc1 = nullptr;
    QPushButton *m_sc2 = nullptr;
    QComboBox *m_combo2 = nullptr;
    QPushButton *m_command1 = nullptr;
    QPushButton *m_cancel = nullptr;
    QLineEdit *m_text2 = nullptr;
    QLineEdit *m_text3 = nullptr;
    QLineEdit *m_text4 = nullptr;
    QPushButton *m_okButton1 = nullptr;
    QPushButton *m_command2 = nullptr;
    QCheckBox *m_check1 = nullptr;
    QLabel *m_ljll = nullptr;
    InputBox m_inputBox;
};

// The cells of a sheet row that a fixture-unit result fills.
struct FixtureUnitCells {
    int units;       // the fixture units
    int households;  // the multiplier, when the total is returned with it
};

// Writes a result into a row: "结果返回" puts the units into the units cell; "总当量返回"
// puts the total there and, when asked, the multiplier into the households cell. Texts
// go in as they stand. Returns whether anything was written.
bool writeFixtureUnitReturn(CalcSheet &sheet, int row, FixtureUnitCells cells, const FixtureUnitReturn &ret);

}  // namespace quorvel
