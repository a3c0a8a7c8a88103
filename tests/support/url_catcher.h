#pragma once

// Receives the addresses the program asks the desktop to open, for the schemes it is
// made for, so that no test starts a real program.

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace quorvel::test {

class UrlCatcher : public QObject {
    Q_OBJECT

public:
    explicit UrlCatcher(const QStringList &schemes = {QStringLiteral("file")});
    ~UrlCatcher() override;
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url);

private:
    QStringList m_schemes;
};

}  // namespace quorvel::test
