#include "ui/shell/desktop_integration.h"

#include "ui/shell/file_icon.h"
#include "ui/shell/resources.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>

namespace quorvel {

namespace {

constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

QString iconFile(const char *kind, int size) {
    return QStringLiteral(":/icons/app/%1-%2.png").arg(QString::fromLatin1(kind)).arg(size);
}

QByteArray fileBytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

bool installQtTranslation(QCoreApplication &app) {
    auto translator = std::make_unique<QTranslator>(&app);
    if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.release());
    return true;
}

void useDesktopIcons() {
    // Platforms without a desktop theme of their own (offscreen, some Wayland set-ups)
    // give Qt no search path: the XDG data folders' icon folders, as desktops use.
    QStringList paths = QIcon::themeSearchPaths();
    for (const QString &dir : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                                        QStandardPaths::LocateDirectory))
        if (!paths.contains(dir)) paths << dir;
    QIcon::setThemeSearchPaths(paths);
    QIcon::setFallbackThemeName(QStringLiteral("breeze"));
    // A desktop that names no theme leaves Qt with hicolor, which holds no action icons.
    const QString theme = QIcon::themeName();
    if (theme.isEmpty() || theme == QLatin1String("hicolor")) QIcon::setThemeName(QStringLiteral("breeze"));
}

QIcon applicationIcon() {
    ensureResources();
    std::vector<std::pair<QSize, QString>> files;
    for (int size : kIconSizes) files.emplace_back(QSize(size, size), iconFile("quorvel", size));
    return fileIcon(files);
}

QList<AssociationIcon> associationIcons() {
    ensureResources();
    QList<AssociationIcon> pictures;
    for (int size : kIconSizes)
        pictures.push_back({size, fileBytes(iconFile("quorvel", size)), fileBytes(iconFile("document", size))});
    return pictures;
}

}  // namespace quorvel
