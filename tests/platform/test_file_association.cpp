// The ".tvr" association: the open command passes the document as one argument, quoted
// for the desktop entry format whatever the program's path holds, and both files land in
// the user's data folder with the icons of the program and of its documents.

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
        const QList<AssociationIcon> icons{{16, "program16", "document16"}, {48, "program48", "document48"}};
        writeFileAssociation(QStringLiteral("/opt/quorvel/quorvel"), icons);
        const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        QFile mime(data + QStringLiteral("/mime/packages/quorvel-tvr.xml"));
        QVERIFY(mime.open(QIODevice::ReadOnly));
        QVERIFY(mime.readAll().contains("<glob pattern=\"*.tvr\"/>"));
        QFile desktop(data + QStringLiteral("/applications/quorvel.desktop"));
        QVERIFY(desktop.open(QIODevice::ReadOnly));
        const QByteArray text = desktop.readAll();
        QVERIFY(text.contains("Exec=\"/opt/quorvel/quorvel\" %f\n"));
        QVERIFY(text.contains("MimeType=application/x-zotvr-document;"));
        QVERIFY(text.contains("Icon=quorvel\n"));
        QFile mimeAgain(data + QStringLiteral("/mime/packages/quorvel-tvr.xml"));
        QVERIFY(mimeAgain.open(QIODevice::ReadOnly));
        QVERIFY(mimeAgain.readAll().contains("<icon name=\"application-x-zotvr-document\"/>"));
        // The icons by name in the user's hicolor theme, one picture per size.
        for (const AssociationIcon &icon : icons) {
            const QString folder = data + QStringLiteral("/icons/hicolor/%1x%1/").arg(icon.size);
            QFile program(folder + QStringLiteral("apps/quorvel.png"));
            QVERIFY(program.open(QIODevice::ReadOnly));
            QCOMPARE(program.readAll(), icon.program);
            QFile document(folder + QStringLiteral("mimetypes/application-x-zotvr-document.png"));
            QVERIFY(document.open(QIODevice::ReadOnly));
            QCOMPARE(document.readAll(), icon.document);
        }
    }
};

QTEST_GUILESS_MAIN(TestFileAssociation)
#include "test_file_association.moc"
