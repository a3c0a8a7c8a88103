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
#include <utility>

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
// to the millisecond, are the same. `file` is dated a millisecond after `previous` unless
// it is later already; dated after itself, it is read afresh.
void dateAfter(const QString &file, const QString &previous) {
    struct stat was {};
    struct stat now {};
    const QByteArray name = QFile::encodeName(file);
    if (::stat(QFile::encodeName(previous).constData(), &was) != 0 || ::stat(name.constData(), &now) != 0) return;
    if (file != previous && modifiedMs(now) > modifiedMs(was)) return;
    const qint64 next = modifiedMs(was) + 1;
    const timespec times[2] = {{0, UTIME_OMIT}, {next / 1000, (next % 1000) * 1'000'000}};
    ::utimensat(AT_FDCWD, name.constData(), times, 0);
}

// Every value of a settings file with its key ("tool/gsjs/grid10"), with no group begun,
// in the order QSettings keeps its keys.
using Values = QList<std::pair<QString, QVariant>>;
Values contents(const QSettings &settings) {
    const QStringList keys = settings.allKeys();
    Values all;
    all.reserve(keys.size());
    for (const QString &key : keys) all.append({key, settings.value(key)});
    return all;
}

// A settings file is UTF-8, which has no half of a character: QSettings would write a
// lone surrogate as U+FFFD, or drop it at the end of a text. It is stored as U+FFFD, as
// it reads back, so that the check of what was written finds the text as meant.
QString wholeCharacters(QString text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

// QSettings writes its file through QSaveFile, which puts the file in place although a
// write fell short (a full disk) or stopped at the file-size limit, and reports nothing.
// So QSettings makes the change in a copy of the file beside it, the copy is read back
// and must hold every value meant, and only then does it replace the file, once on disk
// (AtomicFileTarget, which also notices the limit).
QString change(const QString &application, const std::function<void(QSettings &)> &edit) {
    const QString path = SettingsStore::filePath(application);
    QDir().mkpath(QFileInfo(path).absolutePath());
    // What a write of this file left when the program was killed in its middle: a whole
    // copy of the settings and its lock, which no later write would take.
    removeLeftoverTemporaries(path);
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
    Values meant;
    {
        QSettings copy(target.temporaryPath(), QSettings::IniFormat);
        edit(copy);
        // QSettings tells only that the write failed; the error number its failing call
        // left says why.
        errno = 0;
        copy.sync();
        const int syncErrno = errno;
        // A line of the old file that QSettings cannot read (FormatError) it passes over,
        // in the reading of the program too, and writes the rest.
        if (copy.status() == QSettings::AccessError) return writeFailure(syncErrno);
        meant = contents(copy);
    }
    // Read from disk, not from what QSettings kept of its own write.
    dateAfter(target.temporaryPath(), target.temporaryPath());
    if (contents(QSettings(target.temporaryPath(), QSettings::IniFormat)) != meant)
        return target.incompleteReason(QStringLiteral("写入的设置不完整，可能是磁盘空间不足"));
    dateAfter(target.temporaryPath(), path);
    return target.commit();
}

// Every write, with its outcome told.
QString written(const QString &application, const QString &error) {
    emit SettingsStore::writes().written(SettingsStore::filePath(application), error);
    return error;
}

}  // namespace

SettingsWrites &SettingsStore::writes() {
    static SettingsWrites writes;
    return writes;
}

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
    return written(application, change(application, [&entries](QSettings &settings) {
                       for (const Entry &e : entries) {
                           if (!e.section.isEmpty()) settings.beginGroup(group(e.section));
                           settings.setValue(e.key, wholeCharacters(e.value));
                           if (!e.section.isEmpty()) settings.endGroup();
                       }
                   }));
}

QString SettingsStore::remove(const QString &application, const QString &section, const QString &key) {
    return written(application, change(application, [&](QSettings &settings) {
                       if (!section.isEmpty()) settings.beginGroup(group(section));
                       settings.remove(key);
                       if (!section.isEmpty()) settings.endGroup();
                   }));
}

QStringList SettingsStore::keys(const QString &application, const QString &section) {
    Section s(application, section);
    return s.settings.childKeys();
}

}  // namespace quorvel
