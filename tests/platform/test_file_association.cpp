// The ".tvr" association: the open command passes the document as one argument, quoted
// for the desktop entry format whatever the program's path holds, and both files land in
// the user's data folder.

#include "platform/file_association.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvel;

class TestFileAssociation : public QObject {
    Q_OBJECT

private slots:
    void execLine_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/opt/quorvel/quorvel" << "\"/opt/quorvel/quorvel\" %f";
        QTest::newRow("blank") << "/home/a b/quorvel" << "\"/home/a b/quorvel\" %f";
        QTest::newRow("quote and dollar") << "/x/\"q\"$HOME/quorvel" << "\"/x/\\\\\"q\\\\\"\\\\$HOME/quorvel\" %f";
        QTest::newRow("backslash") << "/x\\y/quorvel" << "\"/x\\\\\\\\y/quorvel\" %f";
        QTest::newRow("percent") << "/x/100%/quorvel" << "\"/x/100%%/quorvel\" %f";
    }

    void execLine() {
        QFETCH(QString, program);
        QFETCH(QString, exec);
        QCOMPARE(desktopExecLine(program), exec);
    }

    void writesBothFiles() {
        QTemporaryDir home;
        qputenv("HOME", home.path().toUtf8());
        qunsetenv("XDG_DATA_HOME");
        QStandardPaths::setTestModeEnabled(true);
        writeFileAssociation(QStringLiteral("/opt/quorvel/quorvel"));
        const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        QFile mime(data + QStringLiteral("/mime/packages/quorvel-tvr.xml"));
        QVERIFY(mime.open(QIODevice::ReadOnly));
        QVERIFY(mime.readAll().contains("<glob pattern=\"*.tvr\"/>"));
        QFile desktop(data + QStringLiteral("/applications/quorvel.desktop"));
        QVERIFY(desktop.open(QIODevice::ReadOnly));
        const QByteArray text = desktop.readAll();
        QVERIFY(text.contains("Exec=\"/opt/quorvel/quorvel\" %f\n"));
        QVERIFY(text.contains("MimeType=application/x-zotvr-document;"));
    }
};

QTEST_GUILESS_MAIN(TestFileAssociation)
#include "test_file_association.moc"
