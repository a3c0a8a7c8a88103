#include "ui/reports/profile_exporter.h"

#include "core/modules/module_catalog.h"
#include "core/reports/profile_drawing.h"
#include "core/sheets/calc_message.h"
#include "ui/base/calc_messages_ui.h"
#include "ui/base/main_context.h"
#include "ui/base/modal.h"
#include "ui/reports/export_place.h"
#include "ui/reports/panel_reader.h"
#include "ui/reports/profile_dxf.h"

#include <QDesktopServices>
#include <QUrl>
#include <QWidget>

namespace quorvel {

namespace {

const QString kSaveTitle = QStringLiteral("保存纵断面图");
const QString kFilter = QStringLiteral("DXF 图形 (*.dxf)");
const QString kSuffix = QStringLiteral("dxf");

}  // namespace

bool ProfileExporter::acceptsModule(const QString &, const QString &moduleKey) const {
    const ModuleSpec *spec = moduleByKey(moduleKey);
    return spec && spec->profileDrawing();
}

void ProfileExporter::run(const QString &, const QString &moduleKey, int sheet) {
    if (!acceptsModule({}, moduleKey) || sheet < 0) return;
    const ModuleSpec &module = *moduleByKey(moduleKey);
    QWidget *window = m_shell.window();
    const ExportTarget target = askWhereToSave(
        window, kSaveTitle, defaultExportPath(documentFolder(window), moduleKey, kSuffix), kFilter, kSuffix);
    const QString &path = target.path;
    if (path.isEmpty()) return;

    QString error;
    std::optional<CalcMessage> leftOut;
    {
        WaitCursor wait;
        // The start ground the sheet's levels were computed from: its last press's.
        const QString startGround = statedValue(m_shell, moduleKey, QString::fromLatin1(module.profile.startGround));
        const ProfileDrawing drawing = drawProfile(m_shell.sheet(sheet), moduleKey, startGround);
        error = profileDxf(drawing).save(path, target.readOnly);
        leftOut = drawing.leftOutMessage();
    }
    if (!error.isEmpty()) {
        modal().message(window, QStringLiteral("无法保存图形“%1”：%2").arg(quotedPath(path), error),
                        QStringLiteral("错误"));
        return;
    }
    // The segments the drawing left out are named before it opens, and a panel changed
    // since the sheet's last press.
    if (leftOut) showCalcMessages(window, {*leftOut});
    if (const QString note = changedSinceNote(m_shell, moduleKey, u"本纵断面图"); !note.isEmpty())
        modal().message(window, note, QStringLiteral("提示"));
    // Without a program for DXF the drawing simply stays where it was saved.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace quorvel
