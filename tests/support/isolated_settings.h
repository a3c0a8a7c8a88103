#pragma once

// Test-mode settings in a home of their own, so that test programs running side by side
// never share a settings file, and no test touches the user's real settings, association
// files or documents. Create it before anything reads a setting.

#include <QStandardPaths>
#include <QTemporaryDir>

namespace quorvel::test {

class IsolatedSettings {
public:
    IsolatedSettings() {
        qputenv("HOME", m_home.path().toUtf8());
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DATA_HOME");
        QStandardPaths::setTestModeEnabled(true);
    }
    QString home() const { return m_home.path(); }

private:
    QTemporaryDir m_home;
};

// One isolated home for the whole test program.
inline const IsolatedSettings &isolateSettings() {
    static const IsolatedSettings settings;
    return settings;
}

// Made before main(): Qt fixes the settings folder at the first settings access, which a
// test's init() may make before any window is built.
inline const IsolatedSettings &kIsolatedFromTheStart = isolateSettings();

}  // namespace quorvel::test
