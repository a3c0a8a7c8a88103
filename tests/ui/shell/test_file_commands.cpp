// The document commands through the main window: a full round trip into a fresh window,
// the save prompt's three answers, failed saves and unreadable files changing nothing,
// the recent-file menu, and the document-modified flag.

#include "core/document/parameter_map.h"
#include "core/document/project_document.h"
#include "core/sheets/calc_sheet.h"
#include "platform/settings_store.h"
#include "support/main_window_fixture.h"
#include "support/scripted_modal.h"
#include "support/settings_file_writes.h"
#include "ui/base/list_control.h"
#include "ui/base/modal.h"
#include "ui/base/program_info.h"
#include "ui/sheets/project_file.h"
#include "ui/shell/command_bars.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvel;
using namespace quorvel::test;

Q_DECLARE_METATYPE(quorvel::MessageAnswer)

namespace {

QStringList recentFiles() {
    QStringList out;
    for (int k = 1; k <= 4; ++k)
        out << SettingsStore::value(kSettingsApp, QStringLiteral("Recent Files"),
                                    QStringLiteral("RecentFile%1").arg(k));
    return out;
}

}  // namespace

class TestFileCommands : public QObject {
    Q_OBJECT

private slots:
    void init() { clearRecentFiles(); }

    void roundTripIntoAFreshWindow() {
        ScriptedModal modal;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("工程.tvr"));
        const auto a = makeMainWindow();

        // Cells and formatting in several sheets.
        a->sheet(0).setText(1, 1, QStringLiteral("1"));
        a->sheet(0).setText(1, 3, QStringLiteral("4"));
        a->sheet(3).setText(2, 5, QStringLiteral("横管"));
        a->sheet(8).setRowHidden(20, true);
        a->sheet(14).setText(3, 4, QStringLiteral("2"));
        // "流量计算" with sizes the user typed in columns 12 to 14.
        setListText(control<QComboBox>(*a, QStringLiteral("Comboys2_1")), QStringLiteral("流量计算"));
        a->sheet(10).setText(1, 12, QStringLiteral("300"));
        a->sheet(10).setText(1, 13, QStringLiteral("0.003"));
        // A hazard preset changed afterwards: the typed values must come back, not the preset's.
        setListText(control<QComboBox>(*a, QStringLiteral("Combo3_5")), QStringLiteral("轻危险级"));
        control<QLineEdit>(*a, QStringLiteral("Textzp_1"))->setText(QStringLiteral("115"));
        setListText(control<QComboBox>(*a, QStringLiteral("Combo3_6")), QStringLiteral("300(m2)"));
        // The roof coefficient typed after the roof material.
        setListText(control<QComboBox>(*a, QStringLiteral("Comboys_3")), QStringLiteral("不锈钢(SS)管"));
        control<QLineEdit>(*a, QStringLiteral("ys_23"))->setText(QStringLiteral("125"));
        // Another city, a typed A, and the roof options on "系统校核".
        setListText(control<QComboBox>(*a, QStringLiteral("Comboys1_0")), QStringLiteral("北京"));
        control<QLineEdit>(*a, QStringLiteral("ys_0"))->setText(QStringLiteral("2100"));
        control<QRadioButton>(*a, QStringLiteral("yl_0"))->setChecked(true);
        control<QLineEdit>(*a, QStringLiteral("de_0"))->setText(QStringLiteral("200"));
        control<QCheckBox>(*a, QStringLiteral("Checkps"))->setChecked(false);
        setListText(control<QComboBox>(*a, QStringLiteral("Combo3_1")), QStringLiteral("学校"));
        control<QLineEdit>(*a, QStringLiteral("az"))->setText(QStringLiteral("1.9"));

        QVERIFY(a->saveProject(path));
        QCOMPARE(a->windowTitle(), documentCaption(path));
        QCOMPARE(a->currentPath(), path);

        const auto b = makeMainWindow();
        QVERIFY(b->openProject(path));
        QVERIFY(modal.shown.isEmpty());
        for (int i = 0; i < kModuleSheetCount; ++i)
            QVERIFY2(a->sheet(i).data() == b->sheet(i).data(), qPrintable(QString::number(i)));
        for (const ParameterCell &cell : parameterCells())
            QCOMPARE(controlValue(*b, cell.control), controlValue(*a, cell.control));
        QCOMPARE(b->sheet(10).text(1, 12), QStringLiteral("300"));
        QCOMPARE(b->sheet(10).colWidth(16), 990);
        QVERIFY(control<QRadioButton>(*b, QStringLiteral("yl_0"))->isChecked());
        QCOMPARE(b->windowTitle(), documentCaption(path));
        QVERIFY(!b->isModified());  // opening does not set the flag
    }

    // The water-spray estimate's 保护面积 and 工作压力 travel in the document, and the
    // next "计算" reckons with them: qn = 32 × √(10 × 0.4) = 64 L/min, N = 150 × 20 / 64 =
    // 46.875, to two decimals (half to even) 46.88. A document written before they were
    // kept opens with their defaults, whatever the boxes held, and without a word.
    void sprayEstimateBoxesAreKept() {
        ScriptedModal modal;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("水喷雾.tvr"));
        {
            const auto a = makeMainWindow();
            control<QLineEdit>(*a, QStringLiteral("Textzp_4"))->setText(QStringLiteral("150"));
            control<QLineEdit>(*a, QStringLiteral("Textzp_5"))->setText(QStringLiteral("0.4(MPa)"));
            QVERIFY(a->saveProject(path));
        }
        const auto b = makeMainWindow();
        auto *area = control<QLineEdit>(*b, QStringLiteral("Textzp_4"));
        auto *pressure = control<QLineEdit>(*b, QStringLiteral("Textzp_5"));
        area->setText(QStringLiteral("999"));
        pressure->setText(QStringLiteral("0.9(MPa)"));
        QVERIFY(b->openProject(path));
        QCOMPARE(area->text(), QStringLiteral("150"));
        QCOMPARE(pressure->text(), QStringLiteral("0.4(MPa)"));
        b->selectModule(QStringLiteral("child42"));
        control<QPushButton>(*b, QStringLiteral("Commandzp_0"))->click();  // an empty sheet: the estimate all the same
        QCOMPARE(control<QLineEdit>(*b, QStringLiteral("Textzp_6"))->text(), QStringLiteral("46.88(只)"));

        modal.shown.clear();
        QVERIFY(b->openProject(qEnvironmentVariable("QUORVEL_TEST_DATA") + QStringLiteral("/documents/window.tvr")));
        QCOMPARE(modal.messageTexts(), QStringList());
        QCOMPARE(area->text(), QStringLiteral("200"));
        QCOMPARE(pressure->text(), QStringLiteral("0.35(MPa)"));
    }

    // After an opening, the boxes check what was loaded into them, with their own
    // messages and corrections, and one message names the stored values that did not
    // come back (those controls keep what they had).
    void openingChecksWhatItLoaded_data() {
        QTest::addColumn<QStringList>("stored");    // "control=text" written into the parameter sheet
        QTest::addColumn<QStringList>("messages");  // shown after the opening, in order
        QTest::addColumn<QStringList>("after");     // "control=text" afterwards
        // The insulation boxes keep a value they cannot take, for "计算" to name.
        QTest::newRow("insulation coefficient over 1")
            << QStringList{"textrs_7=1.5"} << QStringList{} << QStringList{"textrs_7=1.5"};
        QTest::newRow("insulation thickness in millimetres")
            << QStringList{"textrs_8=25"} << QStringList{} << QStringList{"textrs_8=25"};
        QTest::newRow("average flow 0") << QStringList{"ys_11=0"} << QStringList{"平均日流量不可为0！"}
                                        << QStringList{"ys_11=200(L/s)", "ys_12=1.51"};
        QTest::newRow("values the checks take") << QStringList{"textrs_7=0.5", "ys_11=30", "ys_12=1.9"} << QStringList{}
                                                << QStringList{"textrs_7=0.5", "ys_11=30", "ys_12=1.9"};
        QTest::newRow("a list text that is no item")
            << QStringList{"Combo3_1=住宅"}
            << QStringList{"文档中以下参数的值无法恢复，仍保留打开前的值：\n当量法→给水计算：建筑名称"}
            << QStringList{"Combo3_1=学校"};
        QTest::newRow("two values, one message")
            << QStringList{"Combo3_1=住宅", "Checkps=2"}
            << QStringList{"文档中以下参数的值无法恢复，仍保留打开前的值：\n当量法→给水计算：建筑名称\n"
                           "当量法→排水计算：排出管放大一号"}
            << QStringList{"Combo3_1=学校", "Checkps=1"};
    }
    void openingChecksWhatItLoaded() {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, after);
        ScriptedModal modal;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("checked.tvr"));
        {
            const auto a = makeMainWindow();
            QVERIFY(a->saveProject(path));
        }
        DocumentReadResult read = loadProjectFile(path);
        QVERIFY(read.document);
        SheetData &parameters = read.document->sheets[kParameterSheet];
        for (const QString &pair : stored) {
            const ParameterCell *cell = parameterCellOf(pair.section(u'=', 0, 0));
            QVERIFY(cell);
            parameters.cells[static_cast<std::size_t>(cell->row * parameters.cols + cell->col)].text =
                pair.section(u'=', 1);
        }
        QCOMPARE(saveProjectFile(path, *read.document), QString());

        const auto b = makeMainWindow();
        setListText(control<QComboBox>(*b, QStringLiteral("Combo3_1")), QStringLiteral("学校"));
        QVERIFY(b->openProject(path));
        QCOMPARE(modal.messageTexts(), messages);
        for (const QString &pair : after)
            QCOMPARE(controlValue(*b, pair.section(u'=', 0, 0).toLatin1().constData()), pair.section(u'=', 1));
    }

    void failedSaveChangesNothing() {
        ScriptedModal modal;
        const auto w = makeMainWindow();
        const QString before = w->windowTitle();
        QVERIFY(!w->saveProject(QStringLiteral("/nonexistent/folder/a.tvr")));
        QCOMPARE(modal.shown.size(), 1);
        QCOMPARE(modal.shown.first().title, QStringLiteral("错误"));
        QVERIFY(modal.shown.first().text.contains(QStringLiteral("/nonexistent/folder/a.tvr")));
        QCOMPARE(w->windowTitle(), before);
        QVERIFY(w->currentPath().isEmpty());
    }

    // A read-only document is replaced only when the user says so, and then keeps its
    // permissions; "否" leaves it as it was and saves nothing. As the administrator, who
    // may write any file, as much as as its owner.
    void readOnlyDocumentReplacedOnlyWhenAsked_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<quorvel::MessageAnswer>("answer");
        QTest::newRow("save, yes") << "miFSave" << MessageAnswer::Yes;
        QTest::newRow("save, no") << "miFSave" << MessageAnswer::No;
        QTest::newRow("save as, yes") << "miFSaveAs" << MessageAnswer::Yes;
        QTest::newRow("save as, no") << "miFSaveAs" << MessageAnswer::No;
    }

    void readOnlyDocumentReplacedOnlyWhenAsked() {
        QFETCH(QString, tool);
        QFETCH(quorvel::MessageAnswer, answer);
        ScriptedModal modal;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("只读.tvr"));
        const auto w = makeMainWindow();
        w->sheet(0).setText(1, 1, QStringLiteral("old"));
        QVERIFY(w->saveProject(path));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const auto bytes = [&path] {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray before = bytes();

        w->sheet(0).setText(1, 1, QStringLiteral("new"));
        modal.answers << answer;
        if (tool == QLatin1String("miFSaveAs")) modal.fileNames << path;
        w->dispatch(tool);
        QCOMPARE(modal.messageTexts(), QStringList{QStringLiteral("文档“%1”是只读文件。\n要替换它吗？").arg(path)});
        QCOMPARE(modal.shown.last().buttons, MessageButtons::YesNo);
        QCOMPARE(QFile::permissions(path) & (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                             QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                 QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        const bool replaced = answer == MessageAnswer::Yes;
        if (replaced) {
            const DocumentReadResult read = loadProjectFile(path);
            QVERIFY(read.document);
            QCOMPARE(read.document->sheets[0].cells[static_cast<std::size_t>(read.document->sheets[0].cols + 1)].text,
                     QStringLiteral("new"));
        } else {
            QCOMPARE(bytes(), before);
        }
        QCOMPARE(recentFiles().first(), replaced && tool == QLatin1String("miFSaveAs") ? path : QString());
        QCOMPARE(w->isModified(), !replaced);
    }

    void unreadableFilesChangeNothing_data() {
        QTest::addColumn<QByteArray>("bytes");  // empty: no file at all
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("another kind of file") << QByteArray("plain text, not a document");
        QTest::newRow("truncated container") << QByteArray("PK\x03\x04\x14\x00\x00\x00", 8);
    }

    void unreadableFilesChangeNothing() {
        QFETCH(QByteArray, bytes);
        ScriptedModal modal;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bad.tvr"));
        if (!bytes.isEmpty()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        const auto w = makeMainWindow();
        w->sheet(0).setText(2, 2, QStringLiteral("keep"));
        setListText(control<QComboBox>(*w, QStringLiteral("Combo3_1")), QStringLiteral("学校"));
        modal.fileNames << path;
        w->openDocument();
        QCOMPARE(modal.messageTexts().size(), 1);
        QCOMPARE(w->sheet(0).text(2, 2), QStringLiteral("keep"));
        QCOMPARE(controlValue(*w, "az"), QStringLiteral("1.8"));
        QCOMPARE(w->windowTitle(), untitledCaption());
        QCOMPARE(recentFiles(), QStringList(4, QString()));
    }

    void savePromptAnswers() {
        ScriptedModal modal;
        QTemporaryDir dir;
        const auto w = makeMainWindow();
        w->sheet(0).setText(1, 1, QStringLiteral("5"));
        QVERIFY(w->isModified());

        // Cancel: New does not go on.
        modal.answers << MessageAnswer::Cancel;
        w->newDocument();
        QCOMPARE(modal.messageTexts().last(), QStringLiteral("您是否希望保存此更改?"));
        QCOMPARE(modal.shown.last().title, w->windowTitle());
        QCOMPARE(w->sheet(0).text(1, 1), QStringLiteral("5"));
        QCOMPARE(w->savePromptCancelled(), 1);

        // "是" and a cancelled save dialog counts as Cancel: nothing is lost.
        modal.answers << MessageAnswer::Yes;
        w->newDocument();
        QCOMPARE(modal.shown.last().kind, QStringLiteral("save"));
        QCOMPARE(w->sheet(0).text(1, 1), QStringLiteral("5"));
        QCOMPARE(w->savePromptCancelled(), 1);

        // "是" and a save that fails, likewise.
        modal.answers << MessageAnswer::Yes;
        modal.fileNames << QStringLiteral("/nonexistent/folder/x.tvr");
        w->newDocument();
        QCOMPARE(w->sheet(0).text(1, 1), QStringLiteral("5"));

        // "是" and a path: saved, listed, then the new document.
        const QString path = dir.filePath(QStringLiteral("saved.tvr"));
        modal.answers << MessageAnswer::Yes;
        modal.fileNames << path;
        w->newDocument();
        QVERIFY(QFile::exists(path));
        QCOMPARE(recentFiles().first(), path);
        QCOMPARE(w->sheet(0).text(1, 1), QString());
        QCOMPARE(w->windowTitle(), untitledCaption());
        QCOMPARE(w->savePromptCancelled(), 0);
        QVERIFY(!w->isModified());

        // "否": goes on without saving.
        w->sheet(0).setText(1, 1, QStringLiteral("6"));
        modal.answers << MessageAnswer::No;
        w->newDocument();
        QCOMPARE(w->sheet(0).text(1, 1), QString());

        // Not modified: no prompt at all.
        const qsizetype shown = modal.shown.size();
        w->newDocument();
        QCOMPARE(modal.shown.size(), shown);
    }

    void closingWithTheSavePrompt() {
        ScriptedModal modal;
        const auto w = makeMainWindow();
        w->show();
        w->sheet(1).setText(1, 1, QStringLiteral("1"));
        modal.answers << MessageAnswer::Cancel;
        QVERIFY(!w->close());
        QVERIFY(w->isVisible());
        modal.answers << MessageAnswer::Yes;  // and then no file chosen: stays open
        QVERIFY(!w->close());
        modal.answers << MessageAnswer::No;
        QVERIFY(w->close());
    }

    void saveAndSaveAs() {
        ScriptedModal modal;
        QTemporaryDir dir;
        const auto w = makeMainWindow();
        // Untitled: Save asks for a name; cancelling saves nothing.
        w->saveDocument();
        QCOMPARE(modal.shown.last().kind, QStringLiteral("save"));
        QCOMPARE(w->windowTitle(), untitledCaption());
        // A name typed without an extension gets ".tvr".
        modal.fileNames << dir.filePath(QStringLiteral("one"));
        w->saveDocument();
        const QString one = dir.filePath(QStringLiteral("one.tvr"));
        QVERIFY(QFile::exists(one));
        QCOMPARE(w->currentPath(), one);
        QCOMPARE(recentFiles().first(), QString());  // Save does not list it
        // With a file, Save writes in place without a dialog.
        const qsizetype shown = modal.shown.size();
        w->saveDocument();
        QCOMPARE(modal.shown.size(), shown);
        // Save As lists the document.
        const QString two = dir.filePath(QStringLiteral("two.tvr"));
        modal.fileNames << two;
        w->saveDocumentAs();
        QCOMPARE(w->currentPath(), two);
        QCOMPARE(recentFiles().first(), two);
    }

    // A name typed without ".tvr" that names an existing document: asked before the
    // document is replaced, from Save As and from the save prompt's "是" alike. "否"
    // goes back to the dialog; a name with its extension was the dialog's own question.
    void replacingAskedFor_data() {
        QTest::addColumn<QString>("command");  // "saveAs" or "prompt"
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<MessageAnswer>>("answers");  // to the replace question
        QTest::addColumn<bool>("replaced");
        const QList<MessageAnswer> yes{MessageAnswer::Yes}, no{MessageAnswer::No};
        QTest::newRow("Save As, 是") << "saveAs"
                                     << "b" << yes << true;
        QTest::newRow("Save As, 否 and the dialog cancelled") << "saveAs"
                                                              << "b" << no << false;
        QTest::newRow("Save As, with the extension") << "saveAs"
                                                     << "b.tvr" << QList<MessageAnswer>{} << true;
        QTest::newRow("save prompt, 是") << "prompt"
                                         << "b" << yes << true;
        QTest::newRow("save prompt, 否 and the dialog cancelled") << "prompt"
                                                                  << "b" << no << false;
    }
    void replacingAskedFor() {
        QFETCH(QString, command);
        QFETCH(QString, typed);
        QFETCH(QList<MessageAnswer>, answers);
        QFETCH(bool, replaced);
        ScriptedModal modal;
        QTemporaryDir dir;
        const QString b = dir.filePath(QStringLiteral("b.tvr"));
        {
            QFile f(b);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("another document");
        }
        const auto w = makeMainWindow();
        w->sheet(0).setText(1, 1, QStringLiteral("5"));
        if (command == QLatin1String("prompt")) modal.answers << MessageAnswer::Yes;
        modal.answers << answers;
        modal.fileNames << dir.filePath(typed);
        if (command == QLatin1String("prompt"))
            w->newDocument();
        else
            w->saveDocumentAs();

        QStringList questions = modal.messageTexts();
        questions.removeAll(QStringLiteral("您是否希望保存此更改?"));
        QCOMPARE(questions,
                 answers.isEmpty() ? QStringList{} : QStringList{QStringLiteral("“b.tvr”已存在。\n要替换它吗？")});
        QFile f(b);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll() != "another document", replaced);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("b.tvr")});
        // After "否" the dialog came again, with the name completed.
        if (!replaced) QCOMPARE(modal.shown.last().kind, QStringLiteral("save"));
    }

    // The program's own save dialog completes "b" to "b.tvr" before its replace question.
    void saveDialogCompletesTheExtension() {
        QTemporaryDir dir;
        QFile existing(dir.filePath(QStringLiteral("b.tvr")));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        const std::unique_ptr<QFileDialog> dialog = makeSaveDialog(
            nullptr, QStringLiteral("另存为"), dir.filePath(QStringLiteral("b")), QStringLiteral("Tvr Files (*.tvr)"));
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        QCOMPARE(dialog->defaultSuffix(), QStringLiteral("tvr"));
        QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        dialog->selectFile(dir.filePath(QStringLiteral("b")));
        QCOMPARE(dialog->selectedFiles(), QStringList{dir.filePath(QStringLiteral("b.tvr"))});
    }

    // A successful save or opening leaves nothing unsaved: closing asks nothing. A failed
    // save leaves the flag set.
    void savedOrOpenedIsNotModified_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("modified");
        QTest::newRow("Save") << "save" << false;
        QTest::newRow("Save As") << "saveAs" << false;
        QTest::newRow("Open") << "open" << false;
        QTest::newRow("recent file") << "recent" << false;
        QTest::newRow("save prompt's 是 before Open") << "promptOpen" << false;
        QTest::newRow("failed save") << "failedSave" << true;
    }
    void savedOrOpenedIsNotModified() {
        QFETCH(QString, command);
        QFETCH(bool, modified);
        ScriptedModal modal;
        QTemporaryDir dir;
        const QString saved = dir.filePath(QStringLiteral("saved.tvr"));
        const auto w = makeMainWindow();
        QVERIFY(w->saveProject(saved));
        w->sheet(0).setText(1, 1, QStringLiteral("5"));
        QVERIFY(w->isModified());
        if (command == QLatin1String("save")) {
            w->saveDocument();
        } else if (command == QLatin1String("saveAs")) {
            modal.fileNames << dir.filePath(QStringLiteral("other.tvr"));
            w->saveDocumentAs();
        } else if (command == QLatin1String("open")) {
            modal.answers << MessageAnswer::No;
            modal.fileNames << saved;
            w->openDocument();
        } else if (command == QLatin1String("recent")) {
            modal.fileNames << saved;
            w->saveDocumentAs();  // lists it
            w->sheet(0).setText(1, 1, QStringLiteral("6"));
            modal.answers << MessageAnswer::No;
            w->commandBars().tool(QStringLiteral("mnuRecentFile1"))->trigger();
        } else if (command == QLatin1String("promptOpen")) {
            modal.answers << MessageAnswer::Yes;
            modal.fileNames << dir.filePath(QStringLiteral("prompted.tvr")) << saved;
            w->openDocument();
        } else if (command == QLatin1String("failedSave")) {
            modal.fileNames << QStringLiteral("/nonexistent/folder/x.tvr");
            w->saveDocumentAs();
        }
        QCOMPARE(w->isModified(), modified);
        w->show();
        const qsizetype shown = modal.shown.size();
        modal.answers << MessageAnswer::Cancel;
        QCOMPARE(w->close(), !modified);
        QCOMPARE(modal.shown.size() > shown, modified);
    }

    void recentFileMenu() {
        ScriptedModal modal;
        QTemporaryDir dir;
        const auto w = makeMainWindow();
        CommandBars &bars = w->commandBars();
        QVERIFY(!bars.tool(QStringLiteral("mnuRecentFile1"))->isVisible());
        QStringList paths;
        for (int i = 1; i <= 5; ++i) {
            paths << dir.filePath(QStringLiteral("document-number-%1.tvr").arg(i));
            modal.fileNames << paths.last();
            // The list is stored whole in one write of the settings file.
            SettingsFileWrites writes(kSettingsApp);
            w->saveDocumentAs();
            QCOMPARE(writes.count(), 1);
        }
        QCOMPARE(recentFiles(), (QStringList{paths[4], paths[3], paths[2], paths[1]}));
        for (int k = 1; k <= 4; ++k) {
            QAction *tool = bars.tool(QStringLiteral("mnuRecentFile%1").arg(k));
            QVERIFY(tool->isVisible());
            QCOMPARE(tool->text().size(), 28);  // four entries: 5 + "..." + 20
            QVERIFY(tool->text().endsWith(QStringLiteral("-%1.tvr").arg(6 - k)));
        }
        // Opening the third from the menu opens it and keeps the order.
        w->sheet(0).setText(1, 1, QStringLiteral("changed"));
        modal.answers << MessageAnswer::No;
        bars.tool(QStringLiteral("mnuRecentFile3"))->trigger();
        QCOMPARE(w->currentPath(), paths[2]);
        QCOMPARE(recentFiles(), (QStringList{paths[4], paths[3], paths[2], paths[1]}));
    }

    // An entry opens the document it named when it was clicked, even though the save
    // prompt before the opening puts the document it saves at the top of the list.
    void recentEntryOpensWhatWasClicked() {
        ScriptedModal modal;
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("A.tvr"));
        const QString b = dir.filePath(QStringLiteral("B.tvr"));
        const QString c = dir.filePath(QStringLiteral("C.tvr"));
        {
            const auto w = makeMainWindow();
            for (const QString &path : {b, a}) {
                w->sheet(0).setText(1, 1, QFileInfo(path).baseName());
                modal.fileNames << path;
                w->saveDocumentAs();
            }
        }
        QCOMPARE(recentFiles(), (QStringList{a, b, QString(), QString()}));
        const auto w = makeMainWindow();
        w->sheet(0).setText(1, 1, QStringLiteral("typed"));
        modal.shown.clear();
        modal.answers << MessageAnswer::Yes;  // "您是否希望保存此更改?"
        modal.fileNames << c;
        w->commandBars().tool(QStringLiteral("mnuRecentFile2"))->trigger();
        QCOMPARE(modal.messageTexts(), QStringList{QStringLiteral("您是否希望保存此更改?")});
        QCOMPARE(w->currentPath(), b);
        QCOMPARE(w->sheet(0).text(1, 1), QStringLiteral("B"));
        QCOMPARE(recentFiles(), (QStringList{c, a, b, QString()}));
        const DocumentReadResult saved = loadProjectFile(c);
        QVERIFY2(saved.document, qPrintable(saved.error));
        const SheetData &first = saved.document->sheets[0];
        QCOMPARE(first.cells[static_cast<std::size_t>(first.cols + 1)].text, QStringLiteral("typed"));
    }

    // A document named on the command line relative to the folder the program started
    // in ("m/base.tvr") is listed, captioned and asked about by its absolute path, so the
    // list still opens it when the program starts from another folder.
    void relativeCommandLinePathIsAbsolute() {
        ScriptedModal modal;
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("m")));
        const QString absolute = QDir(dir.path()).absoluteFilePath(QStringLiteral("m/base.tvr"));
        {
            const auto w = makeMainWindow();
            w->sheet(0).setText(1, 1, QStringLiteral("J1"));
            QVERIFY(w->saveProject(absolute));
        }
        const QString started = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        const auto w = makeMainWindow();
        w->openFromCommandLine(QStringLiteral("m/../m/base.tvr"));
        QVERIFY(QDir::setCurrent(started));
        QVERIFY2(modal.messageTexts().isEmpty(), qPrintable(modal.messageTexts().join(u'\n')));
        QCOMPARE(w->windowTitle(), documentCaption(absolute));
        QCOMPARE(recentFiles().first(), absolute);
        QVERIFY(
            w->commandBars().tool(QStringLiteral("mnuRecentFile1"))->text().endsWith(QStringLiteral("/m/base.tvr")));

        // From another folder: the read-only question names the file whole, and the list
        // opens it.
        QVERIFY(QFile::setPermissions(absolute, QFile::ReadOwner | QFile::ReadGroup));
        modal.answers << MessageAnswer::No;
        w->dispatch(QStringLiteral("miFSave"));
        QCOMPARE(modal.messageTexts(), QStringList{QStringLiteral("文档“%1”是只读文件。\n要替换它吗？").arg(absolute)});
        const auto other = makeMainWindow();
        other->dispatch(QStringLiteral("mnuRecentFile1"));
        QCOMPARE(other->currentPath(), absolute);
        QCOMPARE(other->sheet(0).text(1, 1), QStringLiteral("J1"));
    }

    void modifiedFlag() {
        ScriptedModal modal;
        const auto w = makeMainWindow();
        QVERIFY(!w->isModified());
        // A calculation.
        for (const auto &[col, text] : {std::pair{1, "1"}, {2, "2"}, {3, "4"}, {4, "1"}, {14, "5"}})
            w->sheet(0).setText(1, col, QString::fromLatin1(text));
        w->setModified(false);
        control<QPushButton>(*w, QStringLiteral("Command1_0"))->click();
        QVERIFY(w->isModified());
        // A panel value the document keeps.
        w->setModified(false);
        control<QLineEdit>(*w, QStringLiteral("de_1"))->setText(QStringLiteral("2.5"));
        QVERIFY(w->isModified());
        w->setModified(false);
        setListText(control<QComboBox>(*w, QStringLiteral("combo1_0")), QStringLiteral("铜管、不锈钢管"));
        QVERIFY(w->isModified());
        // A row command.
        w->setModified(false);
        w->sheet(0).appendRow();
        QVERIFY(w->isModified());
        // New clears it, and its set-up does not set it again.
        modal.answers << MessageAnswer::No;
        w->newDocument();
        QVERIFY(!w->isModified());
    }
};

QTEST_MAIN(TestFileCommands)
#include "test_file_commands.moc"
