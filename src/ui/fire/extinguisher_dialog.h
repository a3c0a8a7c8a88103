#pragma once

// The extinguisher sizing dialog "mhqjs": fire class, hazard level, correction factor,
// building and floor area give the rating the area requires; the models of the chosen
// agent show how many extinguishers give it, those whose rating suffices marked. It
// returns nothing. It has no button that closes it: its close box unloads it, storing
// the inputs in "tool\mhqjs" while "保存当前数据退出" is ticked (the tick always), and
// the next use builds a new one.

#include "core/fire/extinguisher.h"
#include "core/sheets/calc_sheet.h"

#include <QDialog>
#include <array>
#include <memory>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace quorvel {

class SheetView;
class ToolGridEvents;

class ExtinguisherDialog : public QDialog {
    Q_OBJECT

public:
    explicit ExtinguisherDialog(QWidget *owner = nullptr);
    ~ExtinguisherDialog() override;

    // Shows the dialog modally; returns when it was closed.
    void showModal();

    // Stores the inputs (while ticked) and marks the dialog unloaded; its owner deletes it.
    void unload();
    bool isUnloaded() const { return m_unloaded; }

    const CalcSheet &grid() const { return m_grid; }
    // What the options select now.
    ExtinguisherInput input() const;
    Agent agent() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    // Esc closes nothing: the dialog has no cancel button.
    void reject() override {}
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

    CalcSheet m_grid;
    std::unique_ptr<ToolGridEvents> m_gridEvents;
    bool m_unloaded = false;
    bool m_loading = false;
    // The area text already reported as no area, so that one typing is told once.
    QString m_reportedArea;

    std::array<QRadioButton *, 10> m_op1{};
    std::array<QRadioButton *, 8> m_op{};
    QLineEdit *m_tx = nullptr;
    QCheckBox *m_check1 = nullptr;
    SheetView *m_fa = nullptr;
};

}  // namespace quorvel
