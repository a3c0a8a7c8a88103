#pragma once

// Per-user text settings addressed by application, section and key, kept in INI
// files under the user's configuration folder (~/.config/Quorvel/<application>.ini).
// Sections may contain "\" ("tool\gsjs"); they are stored as nested groups.
//
// Every write puts a whole new file in place, as a document is written: a write that
// fails (a full disk, the file-size limit, a folder that may not be written) leaves the
// file as it was, and the caller (and SettingsWrites) is told why and goes on.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace quorvel {

// Tells of every write of a settings file, so that the window can say when settings are
// lost: the file written and an empty text, or the reason it was not.
class SettingsWrites : public QObject {
    Q_OBJECT
signals:
    void written(const QString &file, const QString &error);
};

class SettingsStore {
public:
    static QString value(const QString &application, const QString &section, const QString &key,
                         const QString &defaultValue = {});
    // The writers return an empty text when the file was written, else the reason in
    // words for the user (platform/atomic_file.h).
    static QString setValue(const QString &application, const QString &section, const QString &key,
                            const QString &value);
    // Several values, stored as setValue stores each, in one write of the file: each
    // setValue writes the whole file again. Nothing is written for none.
    struct Entry {
        QString section;
        QString key;
        QString value;
    };
    static QString setValues(const QString &application, const QList<Entry> &entries);
    static QString remove(const QString &application, const QString &section, const QString &key);
    // The keys that hold a value in a section.
    static QStringList keys(const QString &application, const QString &section);
    // The file that holds an application's settings.
    static QString filePath(const QString &application);
    static SettingsWrites &writes();
};

}  // namespace quorvel
