// File and folder names whose bytes are not UTF-8 (GBK names copied from Windows
// archives) reach the program with U+FFFD in place of those bytes. Every command that
// reads or writes a file by such a name says so in Chinese and writes nothing: neither
// the file under another name nor a success message.

#include "core/sheets/calc_sheet.h"
#include "platform/atomic_file.h"
#include "platform/settings_store.h"
#include "support/main_window_fixture.h"
#include "support/scripted_modal.h"
#include "ui/reports/report_test_util.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// "测试" in GBK: no UTF-8 sequence.
const QByteArray kGbk = QByteArrayLiteral("\xb2\xe2\xca\xd4");

// Every entry under `folder` by its bytes, with the bytes of each file.
std::map<std::string, std::string> rawTree(const QString &folder) {
    std::map<std::string, std::string> tree;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(QFile::encodeName(folder).toStdString())) {
        std::string bytes;
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        tree[entry.path().native()] = bytes;
    }
    return tree;
}

// A folder of its own that is removed with everything in it: Qt's own removal passes
// over the names it cannot read.
class RawFolder {
public:
    RawFolder() { m_dir.setAutoRemove(false); }
    ~RawFolder() { std::filesystem::remove_all(QFile::encodeName(m_dir.path()).toStdString()); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

}  // namespace

class TestForeignFileNames : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { isolateSettings(); }

    // The names as the file dialog, the command line or the recent-file list hand them on.
    void whatCanServeAsAName_data() {
        QTest::addColumn<QString>("name");  // under the test folder
        QTest::addColumn<bool>("create");   // created under exactly that name first
        QTest::addColumn<bool>("usable");
        QTest::newRow("chinese") << QStringLiteral("工程.tvr") << false << true;
        QTest::newRow("foreign bytes") << QFile::decodeName(kGbk + ".tvr") << false << false;
        QTest::newRow("foreign folder") << QFile::decodeName(kGbk) + QStringLiteral("/a.tvr") << false << false;
        QTest::newRow("really spelt with U+FFFD") << QStringLiteral("\uFFFD.tvr") << true << true;
        QTest::newRow("unpaired surrogate") << QString(QChar(0xDC80)) + QStringLiteral(".tvr") << false << false;
    }

    void whatCanServeAsAName() {
        QFETCH(QString, name);
        QFETCH(bool, create);
        QFETCH(bool, usable);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        if (create) std::ofstream(QFile::encodeName(path).toStdString()) << 'x';
        QCOMPARE(fileNameProblem(path).isEmpty(), usable);
    }

    void everyCommandRefusesTheName_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("name");  // under the test folder, as raw bytes
        QTest::addColumn<QString>("message");
        const QString gbk = QString::fromLatin1(kGbk);
        QTest::newRow("open") << "open"
                              << "child11" << gbk + ".tvr"
                              << "无法打开文档";
        QTest::newRow("recent file") << "recent"
                                     << "child11" << gbk + ".tvr"
                                     << "无法打开文档";
        QTest::newRow("command line") << "command line"
                                      << "child11" << gbk + ".tvr"
                                      << "无法打开文档";
        QTest::newRow("save as over it") << "miFSaveAs"
                                         << "child11" << gbk + ".tvr"
                                         << "无法保存文档";
        QTest::newRow("save as new") << "miFSaveAs"
                                     << "child11" << gbk + "2.tvr"
                                     << "无法保存文档";
        QTest::newRow("save into the folder") << "miFSave"
                                              << "child11" << gbk + "/a.tvr"
                                              << "无法保存文档";
        QTest::newRow("text export") << "toword"
                                     << "child11" << gbk + ".txt"
                                     << "无法导出文本";
        QTest::newRow("workbook") << "toexcel"
                                  << "child11" << gbk + ".xlsx"
                                  << "无法保存Excel表格";
        QTest::newRow("profile") << "todwg"
                                 << "child51" << gbk + "/a.dxf"
                                 << "无法保存图形";
        QTest::newRow("pdf") << "miprint"
                             << "child11" << gbk + ".pdf"
                             << "打印失败";
    }

    void everyCommandRefusesTheName() {
        QFETCH(QString, command);
        QFETCH(QString, module);
        QFETCH(QString, name);
        QFETCH(QString, message);
        const RawFolder dir;
        const QByteArray folder = QFile::encodeName(dir.path());
        // A document under the foreign name, and a folder of that name.
        const auto window = makeMainWindow();
        window->sheet(0).setText(1, 1, QStringLiteral("1"));
        QVERIFY(window->saveProject(dir.filePath(QStringLiteral("doc.tvr"))));
        QCOMPARE(::rename((folder + "/doc.tvr").constData(), (folder + '/' + kGbk + ".tvr").constData()), 0);
        QVERIFY(std::filesystem::create_directory((folder + '/' + kGbk).toStdString()));
        const auto before = rawTree(dir.path());

        const QString caption = window->windowTitle();
        window->selectModule(module);
        const QString path = QFile::decodeName(folder + '/' + name.toLatin1());
        QVERIFY(path.contains(QChar::ReplacementCharacter));
        ScriptedModal modal;
        modal.fileNames << path;
        if (command == QLatin1String("open")) {
            window->openDocument();
        } else if (command == QLatin1String("recent")) {
            SettingsStore::setValue(QStringLiteral("zotvr"), QStringLiteral("Recent Files"),
                                    QStringLiteral("RecentFile1"), path);
            window->openRecentFile(1);
        } else if (command == QLatin1String("command line")) {
            window->openFromCommandLine(path);
        } else if (command == QLatin1String("miFSave")) {
            window->setDocumentPath(QString());  // Save asks where
            window->dispatch(command);
        } else {
            if (command == QLatin1String("miprint")) answerPrintToPdf(modal, path);
            window->dispatch(command);
        }

        const QStringList texts = modal.messageTexts();
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts.first().startsWith(message), qPrintable(texts.first()));
        QVERIFY2(texts.first().contains(QStringLiteral("无法识别的字符")), qPrintable(texts.first()));
        QCOMPARE(modal.shown.last().title, QStringLiteral("错误"));
        QVERIFY(rawTree(dir.path()) == before);
        if (command != QLatin1String("miFSave")) QCOMPARE(window->windowTitle(), caption);
        SettingsStore::remove(QStringLiteral("zotvr"), QStringLiteral("Recent Files"), QStringLiteral("RecentFile1"));
    }
};

QTEST_MAIN(TestForeignFileNames)
#include "test_foreign_file_names.moc"
