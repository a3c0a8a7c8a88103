// The settings files on a nearly full disk: a write that the disk takes only in part
// leaves the old file byte for byte, with nothing beside it, and the status bar says
// that the settings could not be stored and why, for every write that fails. The
// command that wrote goes on (the document opens, the dialog unloads, the window closes).

#include "platform/settings_store.h"
#include "support/file_size_limit.h"
#include "support/main_window_fixture.h"
#include "support/scripted_modal.h"
#include "support/test_files.h"
#include "ui/base/program_info.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace quorvel;
using namespace quorvel::test;

namespace {

const QString kRecentSection = QStringLiteral("Recent Files");
const QString kIncomplete = QStringLiteral("写入的设置不完整，可能是磁盘空间不足");

// A saved document in `dir`, by name.
QString savedDocument(MainWindow &window, const QTemporaryDir &dir, const QString &name) {
    const QString path = dir.filePath(name);
    return window.saveProject(path) ? path : QString();
}

// The tool dialog's inputs, stored as its close box stores them.
void unloadToolDialog(MainWindow &window) {
    window.showToolDialog(QStringLiteral("gssljs"));
    window.unloadToolDialog(QStringLiteral("gssljs"));
}

}  // namespace

class TestSettingsWrites : public QObject {
    Q_OBJECT

private slots:
    // zotvr.ini as the issue found it: four recent documents and the inputs of the tool
    // dialogs; Quorvel.ini with the window placement. Each write needs a little more room
    // than the old file, and the disk has only the old file's.
    void shortWriteKeepsTheOldFile_data() {
        QTest::addColumn<QString>("write");
        QTest::addColumn<QString>("file");
        QTest::newRow("a fifth recent document") << "recent"
                                                 << "zotvr.ini";
        QTest::newRow("a tool dialog's inputs") << "tool"
                                                << "zotvr.ini";
        QTest::newRow("the window placement at closing") << "placement"
                                                         << "Quorvel.ini";
    }
    void shortWriteKeepsTheOldFile() {
        QFETCH(QString, write);
        QFETCH(QString, file);
        ScriptedModal modal;
        QTemporaryDir docs;
        const auto window = makeMainWindow();
        window->show();
        window->resize(900, 700);
        QStringList recent;
        // The fifth is named at more length than the one it pushes off the list.
        recent << savedDocument(*window, docs, QStringLiteral("第1号楼 给水排水总图.tvr"));
        for (int i = 2; i <= 5; ++i) recent << savedDocument(*window, docs, QStringLiteral("第%1号楼.tvr").arg(i));
        QVERIFY(!recent.contains(QString()));
        QList<SettingsStore::Entry> old;
        for (int k = 1; k <= 4; ++k) old.append({kRecentSection, QStringLiteral("RecentFile%1").arg(k), recent[k]});
        // Other values beside them, some kilobytes, as a file in use holds; the water
        // hydraulics dialog's own inputs are not stored yet.
        for (int i = 0; i < 100; ++i)
            old.append({QStringLiteral("kept"), QStringLiteral("v%1").arg(i), QStringLiteral("1")});
        QVERIFY(SettingsStore::remove(kSettingsApp, QStringLiteral("tool"), QStringLiteral("gssl")).isEmpty());
        QCOMPARE(SettingsStore::setValues(kSettingsApp, old), QString());
        // A placement shorter than any the window stores, beside the same other values.
        old.append({QStringLiteral("frmMain"), QStringLiteral("Width"), QStringLiteral("1")});
        QCOMPARE(SettingsStore::setValues(kProgramTitle, old.mid(4)), QString());
        const QString path =
            SettingsStore::filePath(write == QLatin1String("placement") ? kProgramTitle : kSettingsApp);
        QCOMPARE(QFileInfo(path).fileName(), file);
        const QString folder = QFileInfo(path).absolutePath();
        const QByteArray before = readAll(path);
        const QStringList names = filesIn(folder);
        window->statusNote(QString());

        QVERIFY(asOnAFullDisk(static_cast<rlim_t>(before.size()), [&] {
            if (write == QLatin1String("recent")) {
                modal.fileNames << recent[0];
                window->openDocument();
            } else if (write == QLatin1String("tool")) {
                unloadToolDialog(*window);
            } else {
                QVERIFY(window->close());
            }
        }));
        QCOMPARE(readAll(path), before);
        QCOMPARE(filesIn(folder), names);
        QCOMPARE(window->statusNoteText(), QStringLiteral("无法保存设置文件“%1”：%2").arg(file, kIncomplete));
        QVERIFY(modal.messageTexts().isEmpty());
        if (write == QLatin1String("recent")) QCOMPARE(window->currentPath(), recent[0]);  // opened all the same

        // With room the same write puts the whole new file in place.
        if (write == QLatin1String("recent")) {
            modal.fileNames << recent[0];
            window->openDocument();
            QCOMPARE(SettingsStore::value(kSettingsApp, kRecentSection, QStringLiteral("RecentFile1")), recent[0]);
            QCOMPARE(SettingsStore::value(kSettingsApp, kRecentSection, QStringLiteral("RecentFile4")), recent[3]);
        } else if (write == QLatin1String("tool")) {
            unloadToolDialog(*window);
            QVERIFY(readAll(path).size() > before.size());
        } else {
            window->show();
            QVERIFY(window->close());
            QVERIFY(readAll(path).size() > before.size());
        }
        QCOMPARE(SettingsStore::value(kSettingsApp, QStringLiteral("kept"), QStringLiteral("v99")),
                 QStringLiteral("1"));
        QCOMPARE(filesIn(folder), names);
    }

    // Every failing write is said, once each, however the window got there: a document
    // opened between two failures (its recent list failing too, or written), a note of
    // another command over it, a command withdrawing its own note. A write that succeeds
    // says nothing.
    void everyFailureIsSaid_data() {
        QTest::addColumn<bool>("openFails");
        QTest::newRow("the open's own write fails") << true;
        QTest::newRow("the open's own write succeeds") << false;
    }
    void everyFailureIsSaid() {
        QFETCH(bool, openFails);
        ScriptedModal modal;
        QTemporaryDir docs;
        const auto window = makeMainWindow();
        const QString other = savedDocument(*window, docs, QStringLiteral("另一个.tvr"));
        QVERIFY(!other.isEmpty());
        const QString note = QStringLiteral("无法保存设置文件“zotvr.ini”：文件太大");
        const QString elsewhere = QStringLiteral("其他命令的提示");
        const auto failing = [&](const std::function<void()> &write) { QVERIFY(asOnAFullDisk(1, write)); };
        const auto tool = [&] { unloadToolDialog(*window); };

        window->statusNote(elsewhere);
        failing(tool);
        QCOMPARE(window->statusNoteText(), note);
        // Another command withdrawing its own note leaves this one standing.
        window->statusNote(QString());
        QCOMPARE(window->statusNoteText(), note);

        window->statusNote(elsewhere);
        modal.fileNames << other;
        if (openFails)
            failing([&] { window->openDocument(); });
        else
            window->openDocument();
        QCOMPARE(window->currentPath(), other);
        QCOMPARE(window->statusNoteText() == note, openFails);
        window->statusNote(elsewhere);
        failing(tool);
        QCOMPARE(window->statusNoteText(), note);

        window->statusNote(elsewhere);
        tool();
        QCOMPARE(window->statusNoteText(), elsewhere);
        failing(tool);
        QCOMPARE(window->statusNoteText(), note);
    }
};

QTEST_MAIN(TestSettingsWrites)
#include "test_settings_writes.moc"
