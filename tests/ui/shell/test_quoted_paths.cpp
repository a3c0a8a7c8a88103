// Paths whose names others chose, shown as boxes quote names: a direction control left out,
// a line break shown as "↵", in the boxes, the caption and the recent-file menu, while the
// document is still written and read under its own path.

#include "core/sheets/calc_message.h"
#include "core/sheets/calc_sheet.h"
#include "platform/settings_store.h"
#include "support/main_window_fixture.h"
#include "support/scripted_modal.h"
#include "ui/base/program_info.h"
#include "ui/shell/command_bars.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// The controls that turn the rest of a line around, and the line breaks.
bool shownWhole(const QString &text) {
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) ||
               (u >= 0x2066 && u <= 0x2069) || u == u'\n' || u == u'\r' || u == 0x2028 || u == 0x2029;
    });
}

// File names and how a box shows them.
void addNameRows() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    // Read right to left after the override: "…/p/档文程工的序程本是不：”rvt.png".
    QTest::newRow("right-to-left override")
        << QStringLiteral("\u202E不是本程序的工程文档gnp.tvr") << QStringLiteral("不是本程序的工程文档gnp.tvr");
    QTest::newRow("an isolate left open") << QStringLiteral("工程\u2067.tvr") << QStringLiteral("工程.tvr");
    QTest::newRow("line breaks") << QStringLiteral("a\nb\r\nc.tvr") << QStringLiteral("a↵b↵c.tvr");
}

}  // namespace

class TestQuotedPaths : public QObject {
    Q_OBJECT

private slots:
    void init() { clearRecentFiles(); }

    // A damaged document's name in the box that says it cannot be opened.
    void damagedDocumentNamedQuoted_data() { addNameRows(); }
    void damagedDocumentNamedQuoted() {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        ScriptedModal modal;
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("p")));
        const QString path = dir.filePath(QStringLiteral("p/") + name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("plain text, not a document");
        file.close();
        const auto w = makeMainWindow();
        modal.fileNames << path;
        w->openDocument();
        const QStringList texts = modal.messageTexts();
        QCOMPARE(texts.size(), 1);
        const QString opening = QStringLiteral("无法打开文档“%1”：").arg(dir.filePath(QStringLiteral("p/") + shown));
        QVERIFY2(texts.first().startsWith(opening), qPrintable(texts.first()));
        QVERIFY2(shownWhole(texts.first()), qPrintable(texts.first()));
    }

    // Saved under such a name: the caption and the recent-file menu show it quoted, while
    // "保存(S)" writes the file of that very name and opening it from the menu opens it.
    void documentKeepsItsOwnPath_data() { addNameRows(); }
    void documentKeepsItsOwnPath() {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        ScriptedModal modal;
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        const auto w = makeMainWindow();
        w->sheet(0).setText(1, 1, QStringLiteral("7"));
        modal.fileNames << path;
        w->saveDocumentAs();
        QVERIFY(modal.messageTexts().isEmpty());
        QCOMPARE(w->currentPath(), path);
        QCOMPARE(w->windowTitle(), QStringLiteral("QuorvelV1.0 - [%1]").arg(dir.filePath(shown)));
        QAction *recent = w->commandBars().tool(QStringLiteral("mnuRecentFile1"));
        QVERIFY(recent->isVisible());
        QVERIFY2(shownWhole(recent->text()), qPrintable(recent->text()));
        QVERIFY2(dir.filePath(shown).endsWith(recent->text().mid(recent->text().indexOf(QStringLiteral("...")) + 3)),
                 qPrintable(recent->text()));

        w->sheet(0).setText(1, 1, QStringLiteral("8"));
        w->saveDocument();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
        w->sheet(0).setText(1, 1, QString());
        w->setModified(false);
        recent->trigger();
        QCOMPARE(w->sheet(0).text(1, 1), QStringLiteral("8"));
        QCOMPARE(w->currentPath(), path);
        QVERIFY(modal.messageTexts().isEmpty());
    }

    // An "&" in a path is part of the name on the menu, not its shortcut mark.
    void ampersandShownInTheMenu() {
        ScriptedModal modal;
        QTemporaryDir dir;
        const auto w = makeMainWindow();
        modal.fileNames << dir.filePath(QStringLiteral("a&b.tvr"));
        w->saveDocumentAs();
        QVERIFY(w->commandBars().tool(QStringLiteral("mnuRecentFile1"))->text().endsWith(QStringLiteral("a&&b.tvr")));
    }
};

QTEST_MAIN(TestQuotedPaths)
#include "test_quoted_paths.moc"
