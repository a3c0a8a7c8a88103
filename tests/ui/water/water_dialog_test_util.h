#pragma once

// Small helpers of the water dialog tests: finding controls by their object names and
// starting every test from empty test-mode settings.

#include "platform/settings_store.h"

#include <QObject>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

namespace quorvel::testing {

template <typename T>
T *control(QObject *parent, const char *name) {
    T *w = parent->findChild<T *>(QString::fromUtf8(name));
    if (!w) qFatal("no control %s", name);
    return w;
}

// Test-mode settings in a home of their own, so that test programs running side by side
// never share a settings file. Create it before anything reads a setting.
class IsolatedSettings {
public:
    IsolatedSettings() {
        qputenv("HOME", m_home.path().toUtf8());
        QStandardPaths::setTestModeEnabled(true);
    }

private:
    QTemporaryDir m_home;
};

inline void clearSettings(const QString &section) {
    const QString app = QStringLiteral("zotvr");
    for (const QString &key : SettingsStore::keys(app, section)) SettingsStore::remove(app, section, key);
}

}  // namespace quorvel::testing
