#pragma once

// Small helpers of the water dialog tests: finding controls by their object names and
// starting every test from empty test-mode settings.

#include "platform/settings_store.h"
#include "support/isolated_settings.h"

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

using quorvel::test::IsolatedSettings;

inline void clearSettings(const QString &section) {
    const QString app = QStringLiteral("zotvr");
    for (const QString &key : SettingsStore::keys(app, section)) SettingsStore::remove(app, section, key);
}

}  // namespace quorvel::testing
