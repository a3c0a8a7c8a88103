#pragma once

// Per-user text settings addressed by application, section and key, kept in INI
// files under the user's configuration folder (~/.config/Quorvel/<application>.ini).
// Sections may contain "\" ("tool\gsjs"); they are stored as nested groups.

#include <QString>
#include <QStringList>

namespace quorvel {

class SettingsStore {
public:
    static QString value(const QString &application, const QString &section, const QString &key,
                         const QString &defaultValue = {});
    static void setValue(const QString &application, const QString &section, const QString &key,
                         const QString &value);
    static void remove(const QString &application, const QString &section, const QString &key);
    // The keys that hold a value in a section.
    static QStringList keys(const QString &application, const QString &section);
    // Writes everything pending to disk (tests read the files back).
    static void sync(const QString &application);
};

}  // namespace quorvel
