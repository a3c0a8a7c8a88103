#include "ui/reports/profile_exporter.h"

#include "core/reports/profile_drawing.h"
#include "core/sheets/sheet_catalog.h"
#include "ui/base/calc_messages_ui.h"
#include "ui/base/main_context.h"
#include "ui/base/modal.h"
#include "ui/base/program_info.h"
#include "ui/reports/profile_dxf.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

namespace quorvel {

namespace {

const QString kSaveTitle = QStringLiteral("保存纵断面图");
const QString kFilter = QStringLiteral("DXF 图形 (*.dxf)");

// The start ground-level box of the module's panel.
QString startGroundText(QWidget *window, const QString &moduleKey) {
    const QString box = moduleKey == QLatin1String("child61") ? QStringLiteral("ys_13") : QStringLiteral("ys_22");
    const auto *edit = window ? window->findChild<QLineEdit *>(box) : nullptr;
    return edit ? edit->text() : QString();
}

// The folder of the open document, which the caption names; empty while it has no file.
QString documentFolder(const QWidget *window) {
    if (!window) return {};
    const QString caption = window->windowTitle();
    const QString empty = documentCaption(QString());
    const QString prefix = empty.left(empty.size() - 1);
    if (!caption.startsWith(prefix) || !caption.endsWith(u']') || caption.size() <= empty.size()) return {};
    return QFileInfo(caption.mid(prefix.size(), caption.size() - empty.size())).absolutePath();
}

// The drawing's default place: the module's name in the document's folder, else in the
// user's documents folder.
QString defaultPath(const QWidget *window, const QString &moduleKey) {
    const ModuleSpec *spec = moduleByKey(moduleKey);
    const QString name = QString::fromUtf8(spec ? spec->treeText : "") + QStringLiteral(".dxf");
    QString folder = documentFolder(window);
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(folder).filePath(name);
}

// Where to save: the save dialog asks before replacing the file it returns; a name
// completed here with the extension is asked about here. Empty when the user cancels.
QString askWhereToSave(QWidget *window, const QString &moduleKey) {
    QString path = modal().saveFileName(window, kSaveTitle, defaultPath(window, moduleKey), kFilter);
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
    path += QStringLiteral(".dxf");
    if (QFileInfo::exists(path) &&
        modal().message(window, QStringLiteral("%1 已存在。\n要替换它吗?").arg(QDir::toNativeSeparators(path)),
                        kSaveTitle, MessageButtons::YesNo, MessageIcon::Exclamation) != MessageAnswer::Yes)
        return {};
    return path;
}

}  // namespace

bool ProfileExporter::acceptsModule(const QString &, const QString &moduleKey) const {
    const ModuleSpec *spec = moduleByKey(moduleKey);
    return spec && spec->profileDrawing;
}

void ProfileExporter::run(const QString &, const QString &moduleKey, int sheet) {
    if (!acceptsModule({}, moduleKey) || sheet < 0) return;
    QWidget *window = m_shell.window();
    const QString path = askWhereToSave(window, moduleKey);
    if (path.isEmpty()) return;

    QString error;
    {
        WaitCursor wait;
        const ProfileDrawing drawing = drawProfile(m_shell.sheet(sheet), moduleKey, startGroundText(window, moduleKey));
        error = profileDxf(drawing).save(path);
    }
    if (!error.isEmpty()) {
        modal().message(window, QStringLiteral("无法保存图形“%1”：%2").arg(QDir::toNativeSeparators(path), error),
                        QStringLiteral("错误"));
        return;
    }
    // Without a program for DXF the drawing simply stays where it was saved.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace quorvel
