#pragma once

// Small helpers of the water dialog tests: finding controls by their object names,
// starting every test from empty test-mode settings, and counting what a close box writes.

#include "support/settings_file_writes.h"
#include "platform/settings_store.h"
#include "support/isolated_settings.h"
#include "support/scripted_modal.h"
#include "ui/base/tool_dialogs.h"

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

// The writes of the settings file when the dialog of `form` is shown and closed with its
// close box; -1 when it was not shown or not dropped afterwards.
inline int closeBoxWrites(ToolDialogs &tools, const QString &form) {
    ScriptedModal modal;
    modal.onDialog = [](QDialog &d) { d.close(); };
    test::SettingsFileWrites writes(QStringLiteral("zotvr"));
    if (!tools.show(form) || tools.dialog(form)) return -1;
    return writes.count();
}

}  // namespace quorvel::testing
