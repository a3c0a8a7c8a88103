// Project files end to end: a saved document opens whole; a path that holds no readable
// document gives an error and no document at all; a save that cannot be completed keeps
// the old file; a heading and a row number of millions of characters open, show and
// save again as they were; and every input of the fuzzing corpus ends in a clean error
// or a valid document.

#include "core/document/document_map.h"
#include "core/document/parameter_map.h"
#include "core/document/project_document.h"
#include "core/modules/module_catalog.h"
#include "core/modules/module_keys.h"
#include "core/sheets/calc_sheet.h"
#include "platform/archive.h"
#include "support/main_window_fixture.h"
#include "support/new_sheet.h"
#include "support/scripted_modal.h"
#include "support/test_files.h"
#include "ui/sheets/project_file.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace quorvel;
using namespace quorvel::test;

namespace {

ProjectDocument fullDocument() {
    ProjectDocument doc;
    for (int k = 0; k < kSheetCount; ++k) {
        CalcSheet sheet(k);
        test::setUpAsNew(sheet);
        for (int r = 1; r < sheet.rows(); ++r)
            for (int c = 1; c < sheet.cols(); ++c) sheet.setText(r, c, QStringLiteral("%1.%2").arg(r).arg(c + k));
        sheet.setBold(2, 2, 4, 3, true);
        sheet.setRowHidden(7, true);
        doc.sheets[static_cast<std::size_t>(k)] = sheet.data();
    }
    return doc;
}

// Every sheet at 3,000 rows of varied numbers: a file of some megabytes, which is read
// while it is inflated rather than after.
ProjectDocument longDocument() {
    ProjectDocument doc;
    unsigned state = 20261214;
    for (int k = 0; k < kSheetCount; ++k) {
        CalcSheet sheet(k);
        test::setUpAsNew(sheet);
        if (k != kParameterSheet) {
            sheet.setRows(3001);
            CalcSheet::Batch batch(sheet);
            for (int r = 1; r < sheet.rows(); ++r)
                for (int c = 1; c < sheet.cols(); ++c) {
                    state = state * 1664525u + 1013904223u;
                    sheet.setText(r, c, QString::number(state % 100000) + u'.' + QString::number(state >> 28));
                }
        }
        doc.sheets[static_cast<std::size_t>(k)] = sheet.data();
    }
    return doc;
}

std::vector<ArchiveMember> archiveMembers(const ProjectDocument &doc) {
    std::vector<ArchiveMember> out;
    for (DocumentMember &m : documentMembers(doc, QStringLiteral("a.tvr"))) out.push_back({m.name, m.bytes});
    return out;
}

// The bytes of a literal that holds NULs, without its closing NUL.
template <std::size_t N>
QByteArray bytesOf(const char (&literal)[N]) {
    return QByteArray(literal, static_cast<qsizetype>(N - 1));
}

// The full document with one change, by name.
ProjectDocument documentWith(const QString &change) {
    ProjectDocument doc = fullDocument();
    const auto sheetOf = [&doc](int k, int rows) {
        CalcSheet sheet(k);
        sheet.setData(doc.sheets[static_cast<std::size_t>(k)]);
        if (rows > 0) sheet.setRows(rows);
        return std::make_unique<SheetData>(sheet.data());
    };
    const auto setCell = [&doc](int k, qsizetype bytes) {
        doc.sheets[static_cast<std::size_t>(k)].cells[std::size_t(1 * 16 + 1)].text = QString(bytes, u'x');
    };
    constexpr qsizetype MB = 1024 * 1024;
    if (change == QLatin1String("9999 data rows")) doc.sheets[11] = *sheetOf(11, kMaxDataRows + 1);
    if (change == QLatin1String("10000 data rows")) doc.sheets[11] = *sheetOf(11, kMaxDataRows + 2);
    if (change == QLatin1String("a cell of 7.9 MB")) setCell(0, 79 * MB / 10);
    if (change == QLatin1String("a cell of 9 MB")) setCell(0, 9 * MB);
    if (change == QLatin1String("30 MB in four sheets"))
        for (int k : {0, 1, 2, 5}) setCell(k, 75 * MB / 10);
    if (change == QLatin1String("35 MB in five sheets"))
        for (int k : {0, 1, 2, 5, 6}) setCell(k, 7 * MB);
    return doc;
}

// Member k's JSON with one key replaced.
QByteArray withKey(const ArchiveMember &m, const QString &key, const QJsonValue &value) {
    QJsonObject o = QJsonDocument::fromJson(m.bytes).object();
    o.insert(key, value);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

}  // namespace

class TestProjectFile : public QObject {
    Q_OBJECT

private slots:
    void savedDocumentOpensWhole() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("给水 工程.tvr"));
        const ProjectDocument doc = fullDocument();
        QCOMPARE(saveProjectFile(path, doc), QString());
        // Saving again to the same path leaves one member a sheet, not two.
        QCOMPARE(saveProjectFile(path, doc), QString());
        const ArchiveReadResult archive = readArchiveFile(path);
        QVERIFY(archive.members);
        QCOMPARE(archive.members->size(), std::size_t(kSheetCount));
        QCOMPARE(archive.members->front().name, QStringLiteral("给水 工程.tvr%1").arg(kSheetCount - 1));
        QCOMPARE(archive.members->back().name, QStringLiteral("给水 工程.tvr0"));

        const DocumentReadResult loaded = loadProjectFile(path);
        QVERIFY2(loaded.document, qPrintable(loaded.error));
        QVERIFY(*loaded.document == doc);
        // A renamed copy opens too: member names are checked against each other only.
        QVERIFY(QFile::copy(path, dir.filePath(QStringLiteral("copy.tvr"))));
        QVERIFY(loadProjectFile(dir.filePath(QStringLiteral("copy.tvr"))).document);
    }

    void unreadablePathsGiveNoDocument_data() {
        QTest::addColumn<QByteArray>("bytes");  // empty with "missing": no file at all
        const std::vector<ArchiveMember> good = archiveMembers(fullDocument());
        const QByteArray goodBytes = *archiveBytes(good);

        QTest::newRow("missing file") << QByteArray();
        QTest::newRow("empty file") << QByteArray("");
        QTest::newRow("another kind of file") << bytesOf("\x89PNG\r\n\x1a\n\0\0\0\rIHDR");
        QTest::newRow("a spreadsheet") << bytesOf("PK\x03\x04\x14\0\0\0\x08\0[Content_Types].xml");
        QTest::newRow("truncated container") << goodBytes.left(goodBytes.size() * 2 / 3);

        auto notJson = good;
        notJson[4].bytes = "{\"format\":\"quorvel-sheet\",";
        QTest::newRow("member not valid JSON") << *archiveBytes(notJson);

        auto wrongShape = good;
        wrongShape[12].bytes = withKey(wrongShape[12], QStringLiteral("cols"), 16);  // sheet 3 has 15
        QTest::newRow("sheet of the wrong shape") << *archiveBytes(wrongShape);

        auto absurd = good;
        absurd.back().bytes = withKey(absurd.back(), QStringLiteral("rows"), 2000000000);
        QTest::newRow("absurd row count") << *archiveBytes(absurd);

        auto fifteen = good;  // one fewer than the first documents held
        fifteen.erase(fifteen.begin(), fifteen.begin() + (kSheetCount - kFirstDocumentMembers + 1));
        QTest::newRow("fifteen members") << *archiveBytes(fifteen);

        auto newer = good;
        for (ArchiveMember &m : newer) m.bytes = withKey(m, QStringLiteral("version"), 2);
        QTest::newRow("written by a newer program") << *archiveBytes(newer);
    }
    void unreadablePathsGiveNoDocument() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.tvr"));
        if (QByteArray(QTest::currentDataTag()) != "missing file") QVERIFY(writeFile(path, bytes));
        const DocumentReadResult r = loadProjectFile(path);
        QVERIFY(!r.document);
        QVERIFY(!r.error.isEmpty());
    }

    // A save refused before anything is written: the old file stays byte for byte.
    void failedSaveKeepsTheOldFile_data() {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<bool>("brokenDocument");
        QTest::newRow("document its reader would refuse") << "a.tvr" << true;
        QTest::newRow("folder that does not exist") << "missing/a.tvr" << false;
    }
    void failedSaveKeepsTheOldFile() {
        QFETCH(QString, relative);
        QFETCH(bool, brokenDocument);
        QTemporaryDir dir;
        const QString old = dir.filePath(QStringLiteral("a.tvr"));
        QCOMPARE(saveProjectFile(old, fullDocument()), QString());
        const QByteArray before = readAll(old);

        ProjectDocument doc = fullDocument();
        if (brokenDocument) doc.sheets[kParameterSheet] = SheetData{};  // never set up
        QVERIFY(!saveProjectFile(dir.filePath(relative), doc).isEmpty());
        QCOMPARE(readAll(old), before);
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("a.tvr")});
    }

    // A save that was cut off (the program killed) left its temporary file beside the
    // document: the next save of that document removes its own, and nothing else.
    void saveRemovesItsLeftovers_data() {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");  // "file", "folder" or "link"
        QTest::addColumn<bool>("removed");
        const QString doc = QStringLiteral("给水 工程.tvr");
        QTest::newRow("its leftover") << doc << ".~0123abcd-给水 工程.tvr"
                                      << "file" << true;
        QTest::newRow("another leftover of it") << doc << ".~ffffffff-给水 工程.tvr"
                                                << "file" << true;
        QTest::newRow("another document's") << doc << ".~0123abcd-排水 工程.tvr"
                                            << "file" << false;
        QTest::newRow("a longer name") << doc << ".~0123abcd-给水 工程.tvr.bak"
                                       << "file" << false;
        QTest::newRow("before a name alike") << doc << "x.~0123abcd-给水 工程.tvr"
                                             << "file" << false;
        QTest::newRow("not hidden") << doc << "~0123abcd-给水 工程.tvr"
                                    << "file" << false;
        QTest::newRow("capital digits") << doc << ".~0123ABCD-给水 工程.tvr"
                                        << "file" << false;
        QTest::newRow("seven digits") << doc << ".~0123abc-给水 工程.tvr"
                                      << "file" << false;
        QTest::newRow("a letter past f") << doc << ".~0123abcg-给水 工程.tvr"
                                         << "file" << false;
        QTest::newRow("a folder of that name") << doc << ".~0123abcd-给水 工程.tvr"
                                               << "folder" << false;
        QTest::newRow("a link of that name") << doc << ".~0123abcd-给水 工程.tvr"
                                             << "link" << false;
        // A temporary keeps the last 40 characters of a longer name.
        const QString longName =
            QStringLiteral("第一标段 综合楼及地下车库 生活给水 热水 消防给水 生活排水 雨水 管道水力计算书 第三版.tvr");
        QVERIFY(longName.size() > 40);
        QTest::newRow("the end of a long name") << longName << ".~0123abcd-" + longName.right(40) << "file" << true;
        QTest::newRow("a long name whole") << longName << ".~0123abcd-" + longName << "file" << false;
    }
    void saveRemovesItsLeftovers() {
        QFETCH(QString, document);
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(bool, removed);
        QTemporaryDir dir;
        const QString path = dir.filePath(document);
        QCOMPARE(saveProjectFile(path, fullDocument()), QString());
        const QString there = dir.filePath(name);
        const QByteArray part("PK\x03\x04 part of a document");
        QStringList files{document, name};
        if (kind == QLatin1String("file")) {
            QVERIFY(writeFile(there, part));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir(dir.path()).mkdir(name));
        } else {
            QVERIFY(writeFile(dir.filePath(QStringLiteral("linked")), part));
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("linked")), there));
            files << QStringLiteral("linked");
        }
        QCOMPARE(saveProjectFile(path, fullDocument()), QString());
        if (removed) files.removeOne(name);
        files.sort();
        QStringList left = filesIn(dir.path());
        left.sort();
        QCOMPARE(left, files);
        if (!removed && kind != QLatin1String("folder")) QCOMPARE(readAll(there), part);
    }

    // What the writer writes the reader reads, up to the bounds of a project document;
    // beyond them the save is refused with its reason before anything is written.
    void savesOnlyWhatOpens_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("refusal");  // empty: saved and opened whole
        QTest::newRow("9999 data rows") << "9999 data rows"
                                        << "";
        QTest::newRow("a cell of 7.9 MB") << "a cell of 7.9 MB"
                                          << "";
        QTest::newRow("30 MB in four sheets") << "30 MB in four sheets"
                                              << "";
        QTest::newRow("10000 data rows") << "10000 data rows"
                                         << "第 11 张表有 10000 行数据，工程文档每张表最多 9999 行";
        QTest::newRow("a cell of 9 MB") << "a cell of 9 MB"
                                        << "文件太大：第 0 张表的内容有 9.0 MB，工程文档每张表最多 8.0 MB";
        QTest::newRow("35 MB in five sheets") << "35 MB in five sheets"
                                              << "文件太大：内容共 35.3 MB，最多 32.0 MB";
    }
    void savesOnlyWhatOpens() {
        QFETCH(QString, change);
        QFETCH(QString, refusal);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.tvr"));
        QCOMPARE(saveProjectFile(path, fullDocument()), QString());
        const QByteArray before = readAll(path);
        const ProjectDocument doc = documentWith(change);
        QCOMPARE(saveProjectFile(path, doc), refusal);
        if (refusal.isEmpty()) {
            const DocumentReadResult loaded = loadProjectFile(path);
            QVERIFY2(loaded.document, qPrintable(loaded.error));
            // A heading or row number of millions of characters is held in part: what
            // is read is what is written, member for member.
            const auto written = documentMembers(doc, path);
            const auto readBack = documentMembers(*loaded.document, path);
            QCOMPARE(readBack.size(), written.size());
            for (std::size_t i = 0; i < written.size(); ++i) QVERIFY(readBack[i].bytes == written[i].bytes);
        } else {
            QCOMPARE(readAll(path), before);
            QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("a.tvr")});
        }
    }

    // A long document opens whole, and one member that is no sheet, wherever it comes,
    // leaves no document and names that member.
    void longDocumentOpensWholeOrNotAtAll_data() {
        QTest::addColumn<int>("damaged");  // listing index of the damaged member, -1 for none
        QTest::addColumn<QString>("error");
        QTest::newRow("whole") << -1 << QString();
        const QString damaged = QStringLiteral("成员“a.tvr%1”：不是本程序的表格数据");
        QTest::newRow("first member damaged") << 0 << damaged.arg(kSheetCount - 1);
        QTest::newRow("a middle member damaged") << 8 << damaged.arg(kSheetCount - 1 - 8);
        QTest::newRow("last member damaged") << kSheetCount - 1 << damaged.arg(0);
    }
    void longDocumentOpensWholeOrNotAtAll() {
        QFETCH(int, damaged);
        QFETCH(QString, error);
        static const ProjectDocument doc = longDocument();
        std::vector<ArchiveMember> members = archiveMembers(doc);
        if (damaged >= 0) members[static_cast<std::size_t>(damaged)].bytes = R"({"format":"other"})";
        const std::optional<QByteArray> bytes = archiveBytes(members);
        QVERIFY(bytes);
        QVERIFY(bytes->size() > 2 * 1024 * 1024);
        const DocumentReadResult read = readProjectBytes(*bytes);
        QCOMPARE(read.error, error);
        QCOMPARE(read.document.has_value(), error.isEmpty());
        if (read.document) QVERIFY(*read.document == doc);
    }

    // A document saved by an earlier build is written again byte for byte: the writer's
    // layout, which earlier builds read by their quick reader, has not moved. seed-3
    // holds a calculation's defaults on sheet 5.
    void storedDocumentIsWrittenAgainAsItWas_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("seed-0") << QStringLiteral("seed-0.tvr");
        QTest::newRow("seed-3, defaults of a run") << QStringLiteral("seed-3.tvr");
    }

    void storedDocumentIsWrittenAgainAsItWas() {
        QFETCH(QString, file);
        const QString path = qEnvironmentVariable("QUORVEL_TEST_DATA") + QStringLiteral("/document_corpus/") + file;
        const ArchiveReadResult stored = readArchiveFile(path);
        QVERIFY2(stored.members, qPrintable(stored.error));
        const DocumentReadResult read = loadProjectFile(path);
        QVERIFY2(read.document, qPrintable(read.error));
        const std::vector<DocumentMember> again = documentMembers(*read.document, file);
        QCOMPARE(again.size(), stored.members->size());
        for (std::size_t i = 0; i < again.size(); ++i) {
            QCOMPARE(again[i].name, (*stored.members)[i].name);
            QCOMPARE(again[i].bytes, (*stored.members)[i].bytes);
        }
    }

    // A document that the window of an earlier build saved opens in this window without
    // a word, whatever sheets were added since: saving it again writes the members of the
    // sheets it holds as they were, after the member of any sheet added since. Only the
    // parameter sheet gains the cells of the controls kept since, with their defaults.
    void storedDocumentOpensInTheWindow() {
        const QString stored = qEnvironmentVariable("QUORVEL_TEST_DATA") + QStringLiteral("/documents/window.tvr");
        const ArchiveReadResult before = readArchiveFile(stored);
        QVERIFY2(before.members, qPrintable(before.error));
        ScriptedModal modal;
        const auto window = test::makeMainWindow();
        QVERIFY(window->openProject(stored));
        QTemporaryDir dir;
        QVERIFY(window->saveProject(dir.filePath(QStringLiteral("window.tvr"))));
        QCOMPARE(modal.messageTexts(), QStringList());
        const ArchiveReadResult again = readArchiveFile(dir.filePath(QStringLiteral("window.tvr")));
        QVERIFY2(again.members, qPrintable(again.error));
        QCOMPARE(again.members->size(), std::size_t(kSheetCount));
        const std::size_t added = again.members->size() - before.members->size();
        const QString parameterMember = QStringLiteral("window.tvr%1").arg(memberNumber(kParameterSheet));
        for (std::size_t i = 0; i < before.members->size(); ++i) {
            QCOMPARE((*again.members)[added + i].name, (*before.members)[i].name);
            if ((*before.members)[i].name != parameterMember)
                QCOMPARE((*again.members)[added + i].bytes, (*before.members)[i].bytes);
        }
        const DocumentReadResult was = loadProjectFile(stored);
        const DocumentReadResult is = loadProjectFile(dir.filePath(QStringLiteral("window.tvr")));
        QVERIFY(was.document && is.document);
        SheetData expected = was.document->sheets[kParameterSheet];
        for (const ParameterCell &cell : parameterCells()) {
            QString &text = expected.cells[static_cast<std::size_t>(cell.row * expected.cols + cell.col)].text;
            if (cell.whenEmpty && text.isEmpty()) text = QString::fromUtf8(cell.whenEmpty);
        }
        QVERIFY(is.document->sheets[kParameterSheet] == expected);
        QVERIFY(!(was.document->sheets[kParameterSheet] == expected));  // the document lacked them
    }

    // A heading and a row number of millions of characters, each as much as a member holds
    // within its limit of 8 MB: the window opens the document and shows both sheets, and
    // saves every member again as it was.
    void hugeHeadingAndRowNumberComeBackAsTheyWere() {
        QString words;
        while (words.size() < 7'300'000) words += QStringLiteral("supply pipe segment length (L/s) 管段 ");
        QString digits(7'300'000, u'0');
        for (qsizetype i = 0; i < digits.size(); ++i) digits[i] = QChar(u'0' + static_cast<char16_t>((i * 7 + 3) % 10));
        ScriptedModal modal;
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("huge.tvr"));
        {
            const auto window = test::makeMainWindow();
            window->sheet(0).setText(0, 3, words);
            window->sheet(1).setText(2, 0, digits);
            QVERIFY(window->saveProject(first));
        }
        const auto window = test::makeMainWindow();
        window->resize(1300, 800);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(window->openProject(first));
        // Both show their beginnings; the sheets hold the rest as the members have it.
        QVERIFY(words.startsWith(window->sheet(0).text(0, 3)));
        QVERIFY(digits.startsWith(window->sheet(1).text(2, 0)));
        QVERIFY(window->sheet(0).data().heldText(0, 3));
        QVERIFY(window->sheet(1).data().heldText(2, 0));
        (void)window->grab();
        window->selectModule(kEquivalentModule);
        (void)window->grab();
        const QString again = dir.filePath(QStringLiteral("again.tvr"));
        QVERIFY(window->saveProject(again));
        QCOMPARE(modal.messageTexts(), QStringList());
        const ArchiveReadResult before = readArchiveFile(first);
        const ArchiveReadResult after = readArchiveFile(again);
        QVERIFY2(before.members && after.members, qPrintable(before.error + after.error));
        QCOMPARE(after.members->size(), before.members->size());
        for (std::size_t i = 0; i < before.members->size(); ++i)
            QVERIFY((*after.members)[i].bytes == (*before.members)[i].bytes);
    }

    // Inputs the fuzzer found interesting, kept so that an ordinary run replays them.
    void corpusEndsCleanly_data() {
        QTest::addColumn<QString>("path");
        const QString corpus = qEnvironmentVariable("QUORVEL_TEST_DATA") + QStringLiteral("/document_corpus");
        QDirIterator it(corpus, QDir::Files);
        int n = 0;
        while (it.hasNext()) {
            const QString path = it.next();
            QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
            ++n;
        }
        if (n == 0) QTest::newRow("corpus missing") << QString();
    }
    void corpusEndsCleanly() {
        QFETCH(QString, path);
        QVERIFY2(!path.isEmpty(), "tests/data/document_corpus holds no input");
        const DocumentReadResult r = readProjectBytes(readAll(path));
        QVERIFY(r.document.has_value() != !r.error.isEmpty());
        if (r.document) QVERIFY(documentProblem(*r.document).isEmpty());
    }
};

QTEST_MAIN(TestProjectFile)
#include "test_project_file.moc"
