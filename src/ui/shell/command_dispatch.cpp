// The command dispatcher of the menus and the toolbar: one switch on the tool's name.
// The current sheet comes from the selected module; the root and the group nodes have
// none, and the commands that need one then do nothing.

#include "core/sheets/sheet_catalog.h"
#include "ui/sheets/sheet_behaviour.h"
#include "ui/shell/about_box.h"
#include "ui/shell/command_bars.h"
#include "ui/shell/main_window.h"
#include "ui/base/modal.h"
#include "ui/shell/program_info.h"
#include "ui/water/water_tool_dialogs.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>

namespace quorvel {

namespace {

// Tools whose commands other parts of the program have not brought yet. They stay in
// their menus and on the toolbar, disabled, rather than doing nothing when chosen.
const QStringList kPendingTools{
    QStringLiteral("miprsetup"),
    QStringLiteral("miprint"),    QStringLiteral("miprintp"),    QStringLiteral("toexcel"),
    QStringLiteral("todwg"),      QStringLiteral("miPSJS"),      QStringLiteral("miPSDLJS"),
    QStringLiteral("miRSDLJS"),   QStringLiteral("mimhqjs"),     QStringLiteral("miHFCJS"),
    QStringLiteral("mijzlljs"),
};

}  // namespace

bool MainWindow::toolAvailable(const QString &tool) { return !kPendingTools.contains(tool); }

void MainWindow::dispatch(const QString &tool) {
    if (!toolAvailable(tool)) return;
    const std::optional<int> sheet = CurrentSheet(moduleKey());
    SheetBehaviour &edit = *m_behaviour;

    if (m_waterTools->runTool(tool)) return;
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
        edit.undo(moduleKey());
    } else if (tool == QLatin1String("miECut")) {
        edit.cut(sheet);
    } else if (tool == QLatin1String("miECopy")) {
        edit.copy(sheet);
    } else if (tool == QLatin1String("miEPaste")) {
        edit.paste(sheet);
    } else if (tool == QLatin1String("miESelectAll")) {
        edit.selectAll(sheet);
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
    }
    // "miERedo", "miEFind" and any other name do nothing.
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
