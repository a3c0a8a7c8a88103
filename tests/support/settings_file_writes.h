#pragma once

// Counts the writes of one application's settings file as the system sees them: every
// write puts a whole new file in place under the file's name (made under it, or renamed
// to it), while reading the file opens it where it stands.
//     SettingsFileWrites writes(QStringLiteral("zotvr"));
//     ... close the dialog ...
//     QCOMPARE(writes.count(), 1);

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QtGlobal>

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace quorvel::test {

class SettingsFileWrites {
public:
    explicit SettingsFileWrites(const QString &application) {
        const QFileInfo file(
            QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quorvel"), application).fileName());
        m_name = QFile::encodeName(file.fileName());
        QDir().mkpath(file.absolutePath());
        m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_fd < 0 ||
            inotify_add_watch(m_fd, QFile::encodeName(file.absolutePath()).constData(), IN_CREATE | IN_MOVED_TO) < 0)
            qFatal("cannot watch the settings folder: %s", std::strerror(errno));
    }
    ~SettingsFileWrites() { ::close(m_fd); }
    SettingsFileWrites(const SettingsFileWrites &) = delete;
    SettingsFileWrites &operator=(const SettingsFileWrites &) = delete;

    // The writes since the last call (or since this was made).
    int count() {
        int writes = 0;
        alignas(inotify_event) std::array<char, 16384> buffer{};
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer.data(), buffer.size());
            if (n <= 0) break;
            for (ssize_t at = 0; at < n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer.data() + at);
                if (event->len > 0 && m_name == QByteArray(event->name)) ++writes;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return writes;
    }

private:
    QByteArray m_name;
    int m_fd = -1;
};

}  // namespace quorvel::test
