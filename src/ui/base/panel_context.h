#pragma once

// The context a subsystem's panels and handlers work in: the main window's services,
// forwarded, and the subsystem's own named controls. Each subsystem declares its
// controls struct and uses PanelContext<ItsControls>; no subsystem sees another's.

#include "ui/base/main_context.h"

#include <utility>

namespace quorvel {

template <typename Controls>
class PanelContext final : public MainContext {
public:
    template <typename... Args>
    explicit PanelContext(MainContext &shell, Args &&...args)
        : m_shell(shell), m_controls(std::forward<Args>(args)...) {}

    Controls &controls() { return m_controls; }
    const Controls &controls() const { return m_controls; }

    QWidget *window() override { return m_shell.window(); }
    CalcSheet &sheet(int index) override { return m_shell.sheet(index); }
    SheetView *sheetView(int index) override { return m_shell.sheetView(index); }
    QString moduleKey() const override { return m_shell.moduleKey(); }
    QString shownModuleKey() const override { return m_shell.shownModuleKey(); }
    ControlValues moduleValues(const QString &moduleKey) override { return m_shell.moduleValues(moduleKey); }
    void statusNote(const QString &text) override { m_shell.statusNote(text); }
    QString statusNoteText() const override { return m_shell.statusNoteText(); }
    bool restoring() const override { return m_shell.restoring(); }
    UndoStore &undoStore() override { return m_shell.undoStore(); }
    void relayoutSheets() override { m_shell.relayoutSheets(); }
    void showToolDialog(const QString &form) override { m_shell.showToolDialog(form); }
    bool toolDialogVisible(const QString &form) const override { return m_shell.toolDialogVisible(form); }
    void unloadToolDialog(const QString &form) override { m_shell.unloadToolDialog(form); }
    bool sheetDoubleClick(int sheet, int row, int col) override { return m_shell.sheetDoubleClick(sheet, row, col); }
    void sheetClick() override { m_shell.sheetClick(); }
    void commitCellEdits() override { m_shell.commitCellEdits(); }
    void setDefaultButton(QPushButton *button) override { m_shell.setDefaultButton(button); }
    bool pressDefaultButton() override { return m_shell.pressDefaultButton(); }
    void setSheetClickStep(const QString &moduleKey, std::function<RunResult()> step) override {
        m_shell.setSheetClickStep(moduleKey, std::move(step));
    }
    void coverWorkingArea(QWidget *cover, const QString &state) override { m_shell.coverWorkingArea(cover, state); }

private:
    MainContext &m_shell;
    Controls m_controls;
};

}  // namespace quorvel
