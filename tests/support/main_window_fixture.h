#pragma once

// A main window set up as at start, with the settings and data folders of a test, so no
// test touches the user's real settings, association files or documents.

#include "support/isolated_settings.h"
#include "ui/shell/main_window.h"

#include <QWidget>
#include <memory>

namespace quorvel::test {

inline std::unique_ptr<MainWindow> makeMainWindow() {
    isolateSettings();
    auto window = std::make_unique<MainWindow>();
    window->setUp();
    return window;
}

// A control of the window by its object name.
template <typename T = QWidget>
T *control(const QWidget &window, const QString &name) {
    return window.findChild<T *>(name);
}

// Shown as far as the window is concerned (the window itself need not be on screen).
inline bool shown(const QWidget &window, const QString &name) {
    const QWidget *w = window.findChild<QWidget *>(name);
    return w && w->isVisibleTo(&window);
}

}  // namespace quorvel::test
