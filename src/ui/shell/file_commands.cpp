// The document commands of the File menu, the save prompt, the recent-file list and
// the document-modified flag.

#include "core/document/parameter_map.h"
#include "core/document/project_document.h"
#include "core/document/recent_files.h"
#include "core/sheets/calc_message.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/undo_snapshot.h"
#include "platform/atomic_file.h"
#include "platform/settings_store.h"
#include "ui/base/calc_messages_ui.h"
#include "ui/base/modal.h"
#include "ui/base/program_info.h"
#include "ui/base/read_only_question.h"
#include "ui/base/subsystem.h"
#include "ui/sheets/parameter_sheet_io.h"
#include "ui/sheets/project_file.h"
#include "ui/sheets/sheet_view.h"
#include "ui/shell/command_bars.h"
#include "ui/shell/main_window.h"
#include "ui/shell/named_widget.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QTreeWidget>

namespace quorvel {

namespace {

const QString kFilter = QStringLiteral("Tvr Files (*.tvr)");
const QString kRecentSection = QStringLiteral("Recent Files");

QString recentKey(int number) { return QStringLiteral("RecentFile%1").arg(number); }

QStringList storedRecentFiles() {
    QStringList list;
    for (int k = 1; k <= kRecentFileCount; ++k) {
        const QString path = SettingsStore::value(kSettingsApp, kRecentSection, recentKey(k));
        if (path.isEmpty()) break;
        list << path;
    }
    return list;
}

}  // namespace

QString MainWindow::currentPath() const { return windowFilePath(); }

void MainWindow::setDocumentPath(const QString &path) {
    // The caption shows the path as boxes quote it, which may differ from the path itself
    // (a direction control left out): the window's file path is the record of it.
    setWindowFilePath(path);
    setWindowTitle(path.isEmpty() ? untitledCaption() : documentCaption(path));
}

void MainWindow::newDocument() {
    exitbox();
    if (m_savePromptCancelled == 1) return;
    for (int i = 0; i < kModuleSheetCount; ++i) {
        if (!m_sheetSetUp[static_cast<std::size_t>(i)]) continue;  // nothing typed there
        CalcSheet &s = sheet(i);
        CalcSheet::Batch batch(s);
        for (int r = 1; r < s.rows(); ++r)
            for (int c = 1; c < s.cols(); ++c) s.setText(r, c, QString());
    }
    setUp();
    setDocumentPath(QString());
    nodeClick();
}

void MainWindow::openDocument() {
    exitbox();
    if (m_savePromptCancelled == 1) return;
    const QString path = modal().openFileName(this, QStringLiteral("打开"), QString(), kFilter);
    if (path.isEmpty()) return;
    if (openProject(path)) updateFileMenu(path);
}

void MainWindow::openFromCommandLine(const QString &path) {
    if (path.isEmpty()) return;
    // A path as typed in a terminal ("m/base.tvr") holds only in the folder the program
    // started from: the caption, the questions and the recent-file list name it whole.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (openProject(absolute)) updateFileMenu(absolute);
}

void MainWindow::saveDocument() {
    const QString path = currentPath().isEmpty() ? getFileName(QString()) : currentPath();
    if (!path.isEmpty()) saveProject(path);
}

void MainWindow::saveDocumentAs() {
    const QString path = getFileName(currentPath());
    if (!path.isEmpty() && saveProject(path)) updateFileMenu(path);
}

void MainWindow::openRecentFile(int number) {
    // The entry names its path when it is clicked: the save prompt may put the document
    // it saves on the list and move every entry down.
    const QString path = SettingsStore::value(kSettingsApp, kRecentSection, recentKey(number));
    exitbox();
    if (m_savePromptCancelled == 1) return;
    if (!path.isEmpty()) openProject(path);
}

QString MainWindow::getFileName(const QString &defaultName) {
    QString initial = defaultName;
    for (;;) {
        QString path = modal().saveFileName(this, QStringLiteral("另存为"), initial, kFilter);
        if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
        // A name typed without an extension gets the document's. The dialog adds it
        // itself and asks before replacing; one that did not has asked about another
        // name, so the question comes here, and "否" goes back to the dialog.
        path += QStringLiteral(".tvr");
        if (!QFileInfo::exists(path)) return path;
        const MessageAnswer answer = modal().message(
            this, QStringLiteral("“%1”已存在。\n要替换它吗？").arg(quotedPath(QFileInfo(path).fileName())),
            QStringLiteral("另存为"), MessageButtons::YesNo, MessageIcon::Exclamation);
        if (answer == MessageAnswer::Yes) return path;
        initial = path;
    }
}

bool MainWindow::saveProject(const QString &path) {
    // A read-only document is replaced only when the user says so (the administrator
    // could replace it without a word); "否" saves nothing.
    const std::optional<ReadOnlyFile> readOnly = askToReplaceReadOnly(this, path, u"文档");
    if (!readOnly) return false;
    QString error;
    {
        WaitCursor wait;
        buildAllPanels();
        // The module on screen keeps what its panel shows; the others kept theirs when
        // another was shown. The parameter sheet takes the panels as they stand, and each
        // module's sheet what of its own differs from that (documentMembers).
        keepOwnValues(m_shownModule);
        storeParameters(*this, sheet(kParameterSheet));
        putOwnValuesIntoSheets();
        std::array<const CalcSheet *, kSheetCount> sheets{};
        for (int i = 0; i < kSheetCount; ++i) sheets[static_cast<std::size_t>(i)] = &sheet(i);
        error = saveProjectFile(path, documentSheets(sheets), *readOnly);
    }
    if (!error.isEmpty()) {
        // The file that was there, the caption and the current path stay as they were.
        modal().message(this, QStringLiteral("无法保存文档“%1”：%2").arg(quotedPath(path), error),
                        QStringLiteral("错误"));
        return false;
    }
    setDocumentPath(path);
    // What is on screen is what the file holds: closing need not ask again.
    m_modified = false;
    return true;
}

bool MainWindow::openProject(const QString &path) {
    DocumentReadResult read;
    {
        WaitCursor wait;
        read = loadProjectFile(path);
    }
    if (!read.document) {
        // Nothing of the open document changes: sheets, panels, caption and list.
        modal().message(this, QStringLiteral("无法打开文档“%1”：%2").arg(quotedPath(path), read.error),
                        QStringLiteral("错误"));
        return false;
    }
    QStringList passedOver;
    {
        WaitCursor wait;
        buildAllPanels();
        m_restoring = true;
        putDocumentIntoSheets(std::move(*read.document), m_sheets);
        m_sheetSetUp.fill(true);  // the document holds every sheet whole
        passedOver = restoreParameters(*this, sheet(kParameterSheet).data(),
                                       std::span<CalcSheet *const>(m_sheets.data(), kModuleSheetCount));
        // A module whose sheet holds no value of a control of its own (a document written
        // before modules kept their own, or one that agreed with the parameter sheet)
        // takes the one the parameter sheet gave; the module on screen shows its own.
        takeOwnValuesFromDocument();
        showOwnValues(m_shownModule);
        m_restoring = false;
    }
    // The columns kept for undo belong to the document that was open before.
    m_undo->clear();
    setDocumentPath(path);
    m_modified = false;
    // Now that the document stands, the boxes check what was loaded into them with their
    // own messages (a corrected box counts as a change), and the user learns which
    // stored values did not come back.
    checkRestoredBoxes(*this);
    // What a panel decides of its own (the columns of a mode, an estimate it shows) follows
    // the boxes as they now stand; that is the document's look, not a change to it.
    m_restoring = true;
    forEachBuilt([](Subsystem &s) { s.documentOpened(); });
    m_restoring = false;
    if (const QString message = passedOverMessage(passedOver); !message.isEmpty())
        modal().message(this, message, QStringLiteral("提示"));
    return true;
}

void MainWindow::exitbox() {
    if (!m_modified) return;
    m_savePromptCancelled = askToSave() ? 0 : 1;
}

bool MainWindow::askToSave() {
    const MessageAnswer answer = modal().message(this, QStringLiteral("您是否希望保存此更改?"), windowTitle(),
                                                 MessageButtons::YesNoCancel, MessageIcon::Exclamation);
    if (answer == MessageAnswer::No) return true;
    if (answer != MessageAnswer::Yes) return false;
    // "是" asks where to save even when the document has a file. A cancelled dialog or a
    // failed save counts as "取消": nothing is lost by going on.
    const QString path = getFileName(currentPath());
    if (path.isEmpty() || !saveProject(path)) return false;
    updateFileMenu(path);
    return true;
}

void MainWindow::getRecentFiles() {
    const QStringList list = storedRecentFiles();
    if (list.isEmpty()) return;
    for (QAction *sep : m_bars->band(QStringLiteral("popFile"))->actions())
        if (sep->objectName() == QLatin1String("MISEP1")) sep->setVisible(true);
    const int n = static_cast<int>(list.size());
    for (int k = 1; k <= n; ++k) {
        const QString name = QStringLiteral("mnuRecentFile%1").arg(k);
        // An "&" in a path is a letter of its name, not the menu's shortcut mark.
        m_bars->setToolCaption(name, recentFileCaption(list[k - 1], n).replace(u'&', QStringLiteral("&&")));
        m_bars->setToolVisible(name, true);
    }
}

void MainWindow::updateFileMenu(const QString &path) {
    const QStringList before = storedRecentFiles();
    const QStringList after = addRecentFile(before, path);
    if (after != before) {
        QList<SettingsStore::Entry> entries;
        for (int k = 1; k <= after.size(); ++k) entries.append({kRecentSection, recentKey(k), after[k - 1]});
        SettingsStore::setValues(kSettingsApp, entries);
    }
    getRecentFiles();
}

void MainWindow::markModified() {
    if (!m_restoring && !m_settingUp) m_modified = true;
}

void MainWindow::watchForChanges() {
    // Every change to a sheet: typing, paste, calculation, clear-all, undo, row commands.
    for (int i = 0; i < kModuleSheetCount; ++i) {
        CalcSheet *s = m_sheets[static_cast<std::size_t>(i)];
        connect(s, &CalcSheet::cellsChanged, this, &MainWindow::markModified);
        connect(s, &CalcSheet::rowsInserted, this, &MainWindow::markModified);
        connect(s, &CalcSheet::rowsRemoved, this, &MainWindow::markModified);
        connect(s, &CalcSheet::rowGeometryChanged, this, &MainWindow::markModified);
        connect(s, &CalcSheet::colGeometryChanged, this, &MainWindow::markModified);
        connect(s, &CalcSheet::reset, this, &MainWindow::markModified);
    }
}

void MainWindow::watchPanels(const QList<QWidget *> &roots) {
    for (const ParameterCell &cell : parameterCells()) {
        QWidget *w = namedWidget(roots, QString::fromLatin1(cell.control));
        if (auto *box = qobject_cast<QLineEdit *>(w))
            connect(box, &QLineEdit::textChanged, this, &MainWindow::markModified);
        else if (auto *list = qobject_cast<QComboBox *>(w))
            connect(list, &QComboBox::currentIndexChanged, this, &MainWindow::markModified);
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            connect(button, &QAbstractButton::toggled, this, &MainWindow::markModified);
    }
}

}  // namespace quorvel
