#include "ui/reports/data_exporter.h"

#include "core/modules/module_catalog.h"
#include "core/reports/text_export.h"
#include "core/reports/workbook_content.h"
#include "core/sheets/calc_message.h"
#include "platform/atomic_file.h"
#include "ui/base/calc_messages_ui.h"
#include "ui/base/main_context.h"
#include "ui/base/modal.h"
#include "ui/base/program_info.h"
#include "ui/reports/export_place.h"
#include "ui/reports/panel_reader.h"
#include "ui/reports/workbook_file.h"

#include <QDesktopServices>
#include <QUrl>
#include <QWidget>

namespace quorvel {

namespace {

const QString kErrorTitle = QStringLiteral("错误");
const QString kWorkbookTitle = QStringLiteral("保存Excel表格");
const QString kWorkbookFilter = QStringLiteral("Excel 工作簿 (*.xlsx)");
const QString kWorkbookSuffix = QStringLiteral("xlsx");
const QString kTextTitle = QStringLiteral("导出文本");
const QString kTextFilter = QStringLiteral("文本文件 (*.txt)");
const QString kTextSuffix = QStringLiteral("txt");

}  // namespace

void DataExporter::run(const QString &tool, const QString &moduleKey, int sheet) {
    if (tool == QLatin1String("toexcel"))
        exportWorkbook(moduleKey, sheet);
    else if (tool == QLatin1String("toword"))
        exportText(moduleKey);
}

void DataExporter::exportWorkbook(const QString &moduleKey, int sheet) {
    QWidget *window = m_shell.window();
    const ModuleSpec *spec = moduleByKey(moduleKey);
    if (!spec || sheet < 0) {
        modal().message(window, QStringLiteral("当前节点没有计算表，请先选择一个计算模块。"), kErrorTitle);
        return;
    }
    const ExportTarget target =
        askWhereToSave(window, kWorkbookTitle, defaultExportPath(documentFolder(window), moduleKey, kWorkbookSuffix),
                       kWorkbookFilter, kWorkbookSuffix);
    const QString &path = target.path;
    if (path.isEmpty()) return;

    QString error;
    QString cut;
    {
        WaitCursor wait;
        const StatedPanel stated = statedSummary(m_shell, moduleKey);
        const WorkbookContent content =
            buildWorkbook(QString::fromUtf8(spec->treeText), stated.summary.lines, m_shell.sheet(sheet), moduleKey,
                          QDate::currentDate(), stated.note);
        error = saveWorkbook(content, path, target.readOnly);
        cut = workbookCutMessage(content.cutCells);
    }
    if (!error.isEmpty()) {
        modal().message(window, QStringLiteral("无法保存Excel表格“%1”：%2").arg(quotedPath(path), error), kErrorTitle);
        return;
    }
    if (!cut.isEmpty()) modal().message(window, cut, QStringLiteral("提示"));
    // Without a spreadsheet program the workbook simply stays where it was saved.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void DataExporter::exportText(const QString &moduleKey) {
    QWidget *window = m_shell.window();
    const std::optional<int> sheet = textExportSheet(moduleKey);
    if (!sheet) {
        modal().message(window, QStringLiteral("只有给水、排水和热水模块的计算表可以导出为文本。"), kProgramTitle);
        return;
    }
    const ExportTarget target = askWhereToSave(window, kTextTitle, defaultExportPath(QString(), moduleKey, kTextSuffix),
                                               kTextFilter, kTextSuffix);
    const QString &path = target.path;
    if (path.isEmpty()) return;

    QString error;
    {
        WaitCursor wait;
        error = writeFileAtomically(path, textExportBytes(m_shell.sheet(*sheet)), target.readOnly);
    }
    if (!error.isEmpty()) {
        modal().message(window, QStringLiteral("无法导出文本“%1”：%2").arg(quotedPath(path), error), kErrorTitle);
        return;
    }
    // The file holds the sheet alone: a panel changed since its last press is told here.
    QString done = QStringLiteral("导出成功");
    if (const QString note = changedSinceNote(m_shell, moduleKey, u"导出的计算表"); !note.isEmpty())
        done += u'\n' + note;
    modal().message(window, done, kProgramTitle);
}

}  // namespace quorvel
