#include "platform/settings_store.h"

#include <QSettings>

namespace quorvel {

namespace {

QString group(const QString &section) {
    QString g = section;
    return g.replace(u'\\', u'/');
}

// One section of one application's settings file.
struct Section {
    Section(const QString &application, const QString &section)
        : settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quorvel"), application) {
        if (!section.isEmpty()) settings.beginGroup(group(section));
    }
    QSettings settings;
};

}  // namespace

QString SettingsStore::value(const QString &application, const QString &section, const QString &key,
                             const QString &defaultValue) {
    Section s(application, section);
    return s.settings.value(key, defaultValue).toString();
}

void SettingsStore::setValue(const QString &application, const QString &section, const QString &key,
                             const QString &value) {
    Section s(application, section);
    s.settings.setValue(key, value);
}

void SettingsStore::setValues(const QString &application, const QList<Entry> &entries) {
    if (entries.isEmpty()) return;
    Section s(application, {});
    for (const Entry &e : entries) {
        if (!e.section.isEmpty()) s.settings.beginGroup(group(e.section));
        s.settings.setValue(e.key, e.value);
        if (!e.section.isEmpty()) s.settings.endGroup();
    }
}

void SettingsStore::remove(const QString &application, const QString &section, const QString &key) {
    Section s(application, section);
    s.settings.remove(key);
}

QStringList SettingsStore::keys(const QString &application, const QString &section) {
    Section s(application, section);
    return s.settings.childKeys();
}

void SettingsStore::sync(const QString &application) { Section(application, {}).settings.sync(); }

}  // namespace quorvel
