// The command dispatcher of the menus and the toolbar: one switch on the tool's name.
// The Edit commands act on the sheet on screen, whatever node the tree has selected. The
// row commands and the outputs take the selected module's sheet; with the root selected
// there is none, and the row commands are not offered then.

#include "core/modules/module_catalog.h"
#include "core/sheets/undo_snapshot.h"
#include "ui/base/exporter.h"
#include "ui/base/modal.h"
#include "ui/base/program_info.h"
#include "ui/sheets/sheet_behaviour.h"
#include "ui/shell/about_box.h"
#include "ui/shell/command_bars.h"
#include "ui/shell/main_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>

namespace quorvel {

namespace {

// The window's own commands: files, editing, rows, bars, help. Everything else is a
// subsystem's tool or an exporter's.
const QStringList kOwnTools{
    QStringLiteral("miFNew"),         QStringLiteral("miFOpen"),        QStringLiteral("miFSave"),
    QStringLiteral("miFSaveAs"),      QStringLiteral("mnuRecentFile1"), QStringLiteral("mnuRecentFile2"),
    QStringLiteral("mnuRecentFile3"), QStringLiteral("mnuRecentFile4"), QStringLiteral("miFExit"),
    QStringLiteral("miEUndo"),        QStringLiteral("miERedo"),        QStringLiteral("miECut"),
    QStringLiteral("miECopy"),        QStringLiteral("miEPaste"),       QStringLiteral("miESelectAll"),
    QStringLiteral("miEFind"),        QStringLiteral("miZdtc"),         QStringLiteral("miSz"),
    QStringLiteral("miGr"),           QStringLiteral("miCr"),           QStringLiteral("miSr"),
    QStringLiteral("msvbar"),         QStringLiteral("miVStatusBar"),   QStringLiteral("miNR"),
    QStringLiteral("miSY"),           QStringLiteral("miSS"),           QStringLiteral("miWeb"),
    QStringLiteral("miHAbout"),
};

}  // namespace

bool MainWindow::toolAvailable(const QString &tool) const {
    if (kOwnTools.contains(tool)) return true;
    for (const auto &subsystem : m_subsystems)
        if (subsystem->tools().contains(tool)) return true;
    for (const auto &exporter : m_exporters)
        if (exporter->tools().contains(tool)) return true;
    return false;
}

void MainWindow::dispatch(const QString &tool) {
    // A command acts on what the user sees: a cell still being typed into, or a box still
    // ticked over its cell, is written into the cell first.
    commitCellEdits();
    const std::optional<int> sheet = currentSheet(moduleKey());
    if (runOwnCommand(tool, sheet, currentSheet(shownModuleKey()))) return;
    for (const auto &subsystem : m_subsystems)
        if (subsystem->tools().contains(tool)) return subsystem->runTool(tool);
    for (const auto &exporter : m_exporters)
        if (exporter->tools().contains(tool) && exporter->acceptsModule(tool, moduleKey()))
            return exporter->run(tool, moduleKey(), sheet.value_or(-1));
}

bool MainWindow::runOwnCommand(const QString &tool, std::optional<int> sheet, std::optional<int> shown) {
    SheetBehaviour &edit = *m_behaviour;
    if (tool == QLatin1String("miFNew")) {
        newDocument();
    } else if (tool == QLatin1String("miFOpen")) {
        openDocument();
    } else if (tool == QLatin1String("miFSave")) {
        saveDocument();
    } else if (tool == QLatin1String("miFSaveAs")) {
        saveDocumentAs();
    } else if (tool.startsWith(QLatin1String("mnuRecentFile")) && tool.size() == 14 && tool[13] >= u'1' &&
               tool[13] <= u'4') {
        openRecentFile(tool[13].digitValue());
    } else if (tool == QLatin1String("miFExit")) {
        close();
    } else if (tool == QLatin1String("miEUndo")) {
        const QString key = shownModuleKey();
        if (const std::optional<UndoSnapshot> snapshot = edit.undo(key)) {
            buildPanelsFor(key);
            forEachBuilt([&](Subsystem &s) { s.undoRestored(key, *snapshot); });
        }
    } else if (tool == QLatin1String("miECut")) {
        edit.cut(shown);
    } else if (tool == QLatin1String("miECopy")) {
        edit.copy(shown);
    } else if (tool == QLatin1String("miEPaste")) {
        edit.paste(shown);
    } else if (tool == QLatin1String("miESelectAll")) {
        edit.selectAll(shown);
    } else if (tool == QLatin1String("miZdtc")) {
        edit.setSheetRows(sheet, 0);
    } else if (tool == QLatin1String("miSz")) {
        edit.setSheetRows(sheet, 1);
    } else if (tool == QLatin1String("miGr")) {
        edit.appendRow(sheet);
    } else if (tool == QLatin1String("miCr")) {
        edit.insertRow(sheet);
    } else if (tool == QLatin1String("miSr")) {
        edit.deleteRow(sheet);
    } else if (tool == QLatin1String("msvbar")) {
        toggleToolBar();
    } else if (tool == QLatin1String("miVStatusBar")) {
        toggleStatusBar();
    } else if (tool == QLatin1String("miNR") || tool == QLatin1String("miSY") || tool == QLatin1String("miSS")) {
        openHelp();
    } else if (tool == QLatin1String("miWeb")) {
        QDesktopServices::openUrl(QUrl(kSupportUrl));
    } else if (tool == QLatin1String("miHAbout")) {
        AboutBox about(this);
        modal().exec(about);
    } else {
        // "miERedo", "miEFind" and any other name of the window's do nothing.
        return kOwnTools.contains(tool);
    }
    return true;
}

void MainWindow::enableUndo() {
    // "撤消" is offered while it would bring back what a clear-all of the module on screen
    // took, over the sheet as the clear left it; "重做" never changes the sheet.
    m_bars->setToolEnabled(QStringLiteral("miEUndo"), m_behaviour->canUndo(shownModuleKey()));
    m_bars->setToolEnabled(QStringLiteral("miERedo"), false);
}

void MainWindow::toggleToolBar() {
    QToolBar *bar = m_bars->toolBar();
    const bool show = bar->isHidden();
    bar->setVisible(show);
    m_bars->setChecked(301, show);
    sizeControls(m_splitterTwips);
}

void MainWindow::toggleStatusBar() {
    QStatusBar *bar = statusBar();
    const bool show = bar->isHidden();
    bar->setVisible(show);
    m_bars->setChecked(302, show);
    sizeControls(m_splitterTwips);
}

void MainWindow::openHelp() {
    // The help page stands beside the program.
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/tivra.html");
    if (!QFileInfo(path).isFile()) {
        modal().message(this, QStringLiteral("程序路径下没有找到帮助文件！"), QStringLiteral("提示"));
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace quorvel
