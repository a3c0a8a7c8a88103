#include "platform/settings_store.h"

#include "platform/atomic_file.h"
#include "platform/atomic_file_target.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <functional>

namespace quorvel {

namespace {

QString group(const QString &section) {
    QString g = section;
    return g.replace(u'\\', u'/');
}

// One section of one application's settings file, for reading.
struct Section {
    Section(const QString &application, const QString &section)
        : settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quorvel"), application) {
        if (!section.isEmpty()) settings.beginGroup(group(section));
    }
    QSettings settings;
};

qint64 modifiedMs(const struct stat &st) {
    return static_cast<qint64>(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1'000'000;
}

// QSettings takes a file for the one it read last while its size and its time of change,
// to the millisecond, are the same. A new file put in place within the millisecond of the
// old one and as long as it would be taken for it, so the new one is dated after it.
void dateAfter(const QString &file, const QString &previous) {
    struct stat was {};
    struct stat now {};
    const QByteArray name = QFile::encodeName(file);
    if (::stat(QFile::encodeName(previous).constData(), &was) != 0 || ::stat(name.constData(), &now) != 0) return;
    if (modifiedMs(now) > modifiedMs(was)) return;
    const qint64 next = modifiedMs(was) + 1;
    const timespec times[2] = {{0, UTIME_OMIT}, {next / 1000, (next % 1000) * 1'000'000}};
    ::utimensat(AT_FDCWD, name.constData(), times, 0);
}

// QSettings writes its file in place of the old one however short the write fell: under
// the file-size limit it keeps what fitted and reports nothing. So QSettings makes the
// change in a copy of the file beside it, and the copy replaces the file only once it
// is complete and on disk (AtomicFileTarget, which also notices the limit).
QString change(const QString &application, const std::function<void(QSettings &)> &edit) {
    const QString path = SettingsStore::filePath(application);
    QDir().mkpath(QFileInfo(path).absolutePath());
    AtomicFileTarget target(path);
    if (target.temporaryPath().isEmpty()) return target.error();
    QFile old(path);
    if (old.exists()) {
        // A file that cannot be read would be replaced by the change alone.
        if (!old.open(QIODevice::ReadOnly))
            return reasonWithDetail(QStringLiteral("无法读取原有的设置"), old.errorString());
        if (const QString error = target.write(old.readAll()); !error.isEmpty()) return error;
        old.close();
    }
    {
        QSettings copy(target.temporaryPath(), QSettings::IniFormat);
        edit(copy);
        // QSettings tells only that the write failed; the error number its failing call
        // left says why.
        errno = 0;
        copy.sync();
        const int syncErrno = errno;
        if (copy.status() != QSettings::NoError) return writeFailure(syncErrno);
    }
    dateAfter(target.temporaryPath(), path);
    return target.commit();
}

}  // namespace

QString SettingsStore::filePath(const QString &application) {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quorvel"), application).fileName();
}

QString SettingsStore::value(const QString &application, const QString &section, const QString &key,
                             const QString &defaultValue) {
    Section s(application, section);
    return s.settings.value(key, defaultValue).toString();
}

QString SettingsStore::setValue(const QString &application, const QString &section, const QString &key,
                                const QString &value) {
    return setValues(application, {{section, key, value}});
}

QString SettingsStore::setValues(const QString &application, const QList<Entry> &entries) {
    if (entries.isEmpty()) return {};
    return change(application, [&entries](QSettings &settings) {
        for (const Entry &e : entries) {
            if (!e.section.isEmpty()) settings.beginGroup(group(e.section));
            settings.setValue(e.key, e.value);
            if (!e.section.isEmpty()) settings.endGroup();
        }
    });
}

QString SettingsStore::remove(const QString &application, const QString &section, const QString &key) {
    return change(application, [&](QSettings &settings) {
        if (!section.isEmpty()) settings.beginGroup(group(section));
        settings.remove(key);
    });
}

QStringList SettingsStore::keys(const QString &application, const QString &section) {
    Section s(application, section);
    return s.settings.childKeys();
}

}  // namespace quorvel
