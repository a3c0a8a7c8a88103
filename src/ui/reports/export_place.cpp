#include "ui/reports/export_place.h"

#include "core/modules/module_catalog.h"
#include "core/sheets/calc_message.h"
#include "ui/base/modal.h"
#include "ui/base/read_only_question.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWidget>

namespace quorvel {

QString documentFolder(const QWidget *window) {
    const QString path = window ? window->windowFilePath() : QString();
    return path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
}

QString defaultExportPath(const QString &folder, const QString &moduleKey, const QString &suffix) {
    const ModuleSpec *spec = moduleByKey(moduleKey);
    const QString name = QString::fromUtf8(spec ? spec->treeText : "") + u'.' + suffix;
    const QString place =
        folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : folder;
    return QDir(place).filePath(name);
}

ExportTarget askWhereToSave(QWidget *window, const QString &title, const QString &initialPath, const QString &filter,
                            const QString &suffix) {
    QString path = modal().saveFileName(window, title, initialPath, filter);
    if (path.isEmpty()) return {};
    if (QFileInfo(path).suffix().isEmpty()) {
        path += u'.' + suffix;
        if (QFileInfo::exists(path) &&
            modal().message(window, QStringLiteral("%1 已存在。\n要替换它吗?").arg(quotedPath(path)), title,
                            MessageButtons::YesNo, MessageIcon::Exclamation) != MessageAnswer::Yes)
            return {};
    }
    const std::optional<ReadOnlyFile> readOnly = askToReplaceReadOnly(window, path, u"文件");
    if (!readOnly) return {};
    return {path, *readOnly};
}

}  // namespace quorvel
