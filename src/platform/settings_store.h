#pragma once

// Per-user text settings addressed by application, section and key, kept in INI
// files under the user's configuration folder (~/.config/Quorvel/<application>.ini).
// Sections may contain "\" ("tool\gsjs"); they are stored as nested groups.

#include <QList>
#include <QString>
#include <QStringList>

namespace quorvel {

class SettingsStore {
public:
    static QString value(const QString &application, const QString &section, const QString &key,
                         const QString &defaultValue = {});
    static void setValue(const QString &application, const QString &section, const QString &key, const QString &value);
    // Several values, stored as setValue stores each, in one write of the file: each
    // setValue writes the whole file again. Nothing is written for none.
    struct Entry {
        QString section;
        QString key;
        QString value;
    };
    static void setValues(const QString &application, const QList<Entry> &entries);
    static void remove(const QString &application, const QString &section, const QString &key);
    // The keys that hold a value in a section.
    static QStringList keys(const QString &application, const QString &section);
    // Writes everything pending to disk (tests read the files back).
    static void sync(const QString &application);
};

}  // namespace quorvel
