#pragma once

// A main window set up as at start, with the settings and data folders of a test, so no
// test touches the user's real settings, association files or documents. Its panels
// are all built, as after a document was saved or opened, so that tests reach every
// control; makeStartWindow() leaves them to be built on first need, as at start.

#include "platform/settings_store.h"
#include "support/isolated_settings.h"
#include "ui/base/program_info.h"
#include "ui/shell/main_window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <memory>

namespace quorvel::test {

inline std::unique_ptr<MainWindow> makeStartWindow() {
    isolateSettings();
    auto window = std::make_unique<MainWindow>();
    window->setUp();
    return window;
}

// An empty recent-file list in the test's own settings (isolated from the start).
inline void clearRecentFiles() {
    const QString section = QStringLiteral("Recent Files");
    for (const QString &key : SettingsStore::keys(kSettingsApp, section))
        SettingsStore::remove(kSettingsApp, section, key);
}

inline std::unique_ptr<MainWindow> makeMainWindow() {
    auto window = makeStartWindow();
    window->buildAllPanels();
    return window;
}

// A control of the window by its object name.
template <typename T = QWidget>
T *control(const QWidget &window, const QString &name) {
    return window.findChild<T *>(name);
}

// What the document keeps of a panel control: a box's text, a list's current text, "1"
// or "0" for a check box or an option.
inline QString controlValue(const QWidget &window, const char *name) {
    const QString n = QString::fromLatin1(name);
    if (auto *box = control<QLineEdit>(window, n)) return box->text();
    if (auto *list = control<QComboBox>(window, n)) return list->currentText();
    if (auto *check = control<QAbstractButton>(window, n))
        return check->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    return QStringLiteral("<missing>");
}

// Shown as far as the window is concerned (the window itself need not be on screen).
inline bool shown(const QWidget &window, const QString &name) {
    const QWidget *w = window.findChild<QWidget *>(name);
    return w && w->isVisibleTo(&window);
}

}  // namespace quorvel::test
