#include "platform/file_association.h"

#include "platform/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace quorvel {

namespace {

// Whether the file was written: one that holds the text already is left alone. A write
// puts a whole new file in place, so one that fails leaves the old file as it was.
bool writeText(const QString &path, const QByteArray &text) {
    if (QFile f(path); f.open(QIODevice::ReadOnly) && f.readAll() == text) return false;  // unchanged
    QDir().mkpath(QFileInfo(path).absolutePath());
    return writeFileAtomically(path, text).isEmpty();
}

void refresh(const char *tool, const QString &folder) {
    const QString exe = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    if (!exe.isEmpty()) QProcess::startDetached(exe, {folder});
}

}  // namespace

QString desktopExecLine(const QString &programPath) {
    // Inside double quotes the desktop entry format escapes ", `, $ and \ with a backslash,
    // and a backslash in a string value is itself written twice.
    QString quoted;
    for (const QChar ch : programPath) {
        if (ch == u'"' || ch == u'`' || ch == u'$' || ch == u'\\') quoted += u'\\';
        quoted += ch;
        if (ch == u'%') quoted += u'%';  // a literal percent sign is not a field code
    }
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    return u'"' + quoted + QStringLiteral("\" %f");
}

void writeFileAssociation(const QString &programPath, const QList<AssociationIcon> &icons) {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty()) return;

    const QByteArray mime =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
        "  <mime-type type=\"application/x-zotvr-document\">\n"
        "    <comment>zotvr Document</comment>\n"
        "    <glob pattern=\"*.tvr\"/>\n"
        "    <icon name=\"application-x-zotvr-document\"/>\n"
        "  </mime-type>\n"
        "</mime-info>\n";
    const QByteArray desktop =
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=Quorvel\n"
        "Comment=zotvr Document\n"
        "Exec=" +
        desktopExecLine(programPath).toUtf8() +
        "\n"
        "Icon=quorvel\n"
        "MimeType=application/x-zotvr-document;\n"
        "Terminal=false\n"
        "Categories=Engineering;Science;\n";

    const QString mimeFolder = data + QStringLiteral("/mime");
    const QString appFolder = data + QStringLiteral("/applications");
    if (writeText(mimeFolder + QStringLiteral("/packages/quorvel-tvr.xml"), mime))
        refresh("update-mime-database", mimeFolder);
    if (writeText(appFolder + QStringLiteral("/quorvel.desktop"), desktop))
        refresh("update-desktop-database", appFolder);

    // The desktop finds both icons by name in the hicolor theme, which every theme inherits.
    for (const AssociationIcon &icon : icons) {
        const QString folder = data + QStringLiteral("/icons/hicolor/%1x%1").arg(icon.size);
        if (!icon.program.isEmpty()) writeText(folder + QStringLiteral("/apps/quorvel.png"), icon.program);
        if (!icon.document.isEmpty())
            writeText(folder + QStringLiteral("/mimetypes/application-x-zotvr-document.png"), icon.document);
    }
}

}  // namespace quorvel
