// "toexcel" and "toword" through the main window. The workbook: asked where to save (the
// module's name in the document's folder, else the documents folder), written whole, opened,
// and read back by openpyxl: title, summary lines, every table cell as the sheet shows it
// (numbers as numbers), borders, the signature row and today's date. The text file: asked
// where to save in the documents folder, its bytes, "导出成功" only once it is complete, a
// module without a sheet for it and a file that cannot be written.

#include "core/modules/module_catalog.h"
#include "core/modules/module_keys.h"
#include "core/reports/text_export.h"
#include "core/reports/workbook_content.h"
#include "core/sheets/calc_sheet.h"
#include "support/file_size_limit.h"
#include "support/main_window_fixture.h"
#include "support/scripted_modal.h"
#include "support/test_files.h"
#include "support/url_catcher.h"
#include "support/xlsx_read_back.h"
#include "ui/base/program_info.h"
#include "ui/reports/panel_reader.h"
#include "ui/shell/command_bars.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cmath>

using namespace quorvel;
using namespace quorvel::test;

namespace {

const QString kWorkbookTitle = QStringLiteral("保存Excel表格");
const QString kTextTitle = QStringLiteral("导出文本");

// Looks at a file when a message box is shown, then lets the scripted answerer answer.
class FileAtMessage final : public Modal {
public:
    explicit FileAtMessage(QString path) : m_path(std::move(path)), m_next(setModal(this)) {}
    ~FileAtMessage() override { setModal(m_next); }
    QList<QByteArray> seen;

    MessageAnswer message(QWidget *parent, const QString &text, const QString &title, MessageButtons buttons,
                          MessageIcon icon) override {
        QFile f(m_path);
        seen << (f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>"));
        return m_next->message(parent, text, title, buttons, icon);
    }
    std::optional<QString> input(QWidget *p, const QString &a, const QString &b, const QString &c) override {
        return m_next->input(p, a, b, c);
    }
    QString openFileName(QWidget *p, const QString &a, const QString &b, const QString &c) override {
        return m_next->openFileName(p, a, b, c);
    }
    QString saveFileName(QWidget *p, const QString &a, const QString &b, const QString &c) override {
        return m_next->saveFileName(p, a, b, c);
    }
    void exec(QDialog &dialog) override { m_next->exec(dialog); }

private:
    QString m_path;
    Modal *m_next;
};

QString str(const QJsonObject &cell, const char *key) { return cell[QLatin1String(key)].toString(); }

// Rows with end nodes 1 to 3 and 6 (a gap of two rows between), numbers, sizes, blanks
// and texts with line breaks; row 8 has no end node and stays out.
void typeRows(CalcSheet &sheet) {
    const QStringList rows{"1|J1|J2|0.52|DN25|12|.5", "2|J2|J3|1.50|De20|-0.25|钢管", "3|J3|J4|  |0|1.2.3|a\nb",
                           "6|J6|J7|0.000|-0|007|60~100", "8||| 1|1.|0.1234567890123456|5(min)"};
    for (const QString &row : rows) {
        const QStringList cells = row.split(u'|');
        const int r = cells[0].toInt();
        for (int k = 1; k < cells.size(); ++k) sheet.setText(r, k, cells[k]);
    }
}

QAction *excelTool(MainWindow &window) {
    return window.commandBars().tool(QStringLiteral("barStandard"), QStringLiteral("toexcel"));
}

}  // namespace

class TestDataExport : public QObject {
    Q_OBJECT

private slots:
    // The workbook of a module read back whole.
    void workbookReadBack_data() {
        QTest::addColumn<QString>("key");
        QTest::newRow("probability water") << "child11";
        QTest::newRow("percentage drainage") << "child22";
        QTest::newRow("hot water equivalent") << "child32";
        QTest::newRow("sprinkler") << "child41";
        QTest::newRow("sewage") << "child61";
        QTest::newRow("roof") << "child81";
    }
    void workbookReadBack() {
        QFETCH(QString, key);
        ScriptedModal modal;
        UrlCatcher catcher;
        QTemporaryDir dir;
        const auto window = makeMainWindow();
        window->selectModule(key);
        const ModuleSpec *spec = moduleByKey(key);
        CalcSheet &sheet = window->sheet(spec->sheet.index);
        typeRows(sheet);
        // A number wider than its column.
        sheet.setText(2, 8, QStringLiteral("12345678.125"));
        const QString path = dir.filePath(QStringLiteral("表.xlsx"));
        modal.fileNames << path;

        const QDate before = QDate::currentDate();
        QVERIFY(excelTool(*window)->isEnabled());
        excelTool(*window)->trigger();
        const QDate after = QDate::currentDate();

        QCOMPARE(modal.shown.size(), 1);
        QCOMPARE(modal.shown[0].kind, QStringLiteral("save"));
        QCOMPARE(modal.shown[0].title, kWorkbookTitle);
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(path)});
        const XlsxReadBack read = readBackXlsx(path);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));

        // Title and summary lines, in 宋体 10 and the default font at 10.
        const QJsonObject a1 = read.cell(1, 1);
        QCOMPARE(str(a1, "value"), QStringLiteral("系统名称：") + QString::fromUtf8(spec->treeText));
        QCOMPARE(str(a1, "font"), QStringLiteral("宋体"));
        QCOMPARE(a1[QLatin1String("size")].toDouble(), 10.0);
        const std::array<QString, 3> lines = readModuleSummary(*window, key).lines;
        QVERIFY(!lines[0].isEmpty());
        for (int k = 0; k < 3; ++k) {
            const QJsonObject line = read.cell(2 + k, 1);
            QCOMPARE(line[QLatin1String("value")].toString(), lines[k]);
            QVERIFY(str(line, "font") != QStringLiteral("宋体"));
            QCOMPARE(line[QLatin1String("size")].toDouble(), 10.0);
        }

        // The table: the heading row and rows 1 to 6, every column, bordered.
        const int e = 7;
        const int n = sheet.cols();
        for (int r = 0; r < e; ++r)
            for (int c = 0; c < n; ++c) {
                const QString text = sheet.text(r, c);
                const QJsonObject cell = read.cell(r + 5, c + 1);
                const QString where = QStringLiteral("%1 at sheet row %2, column %3").arg(text).arg(r).arg(c);
                QVERIFY2(cell[QLatin1String("border")].toArray() == QJsonArray({"thin", "thin", "thin", "thin"}),
                         qPrintable(where));
                QVERIFY2(cell[QLatin1String("size")].toDouble() == 10.0, qPrintable(where));
                const QString type = str(cell, "type");
                // A column the sheet hides is none of the workbook's.
                if (text.isEmpty() || !sheet.colShown(c)) {
                    QVERIFY2(type == QLatin1String("blank"), qPrintable(where));
                } else if (workbookNumber(text)) {
                    QVERIFY2(type == QLatin1String("n"), qPrintable(where));
                    QCOMPARE(shownNumber(cell[QLatin1String("value")].toDouble(), str(cell, "format")), text);
                } else {
                    QVERIFY2(type == QLatin1String("s"), qPrintable(where));
                    QCOMPARE(str(cell, "value"), text);
                }
            }
        // The cells this test typed, as the user sees them.
        QCOMPARE(read.cell(6, 4)[QLatin1String("value")].toDouble(), 0.52);
        QCOMPARE(str(read.cell(6, 5), "value"), QStringLiteral("DN25"));
        QCOMPARE(read.cell(6, 7)[QLatin1String("value")].toDouble(), 0.5);
        QCOMPARE(str(read.cell(7, 7), "value"), QStringLiteral("钢管"));
        QCOMPARE(str(read.cell(8, 4), "value"), QStringLiteral("  "));
        QCOMPARE(str(read.cell(8, 7), "value"), QStringLiteral("a\nb"));
        QCOMPARE(str(read.cell(11, 3), "value"), QStringLiteral("J7"));
        QCOMPARE(str(read.cell(11, 5), "value"), QStringLiteral("-0"));

        QHash<int, QJsonObject> columns;
        for (const QJsonValue &v : read.book[QLatin1String("columns")].toArray()) {
            const QJsonObject c = v.toObject();
            for (int k = c[QLatin1String("min")].toInt(); k <= c[QLatin1String("max")].toInt(); ++k) columns[k] = c;
        }

        // The signature row under the table, in the last four columns a spreadsheet shows
        // (the hot-water modes put their last columns out of sight), and nothing below it.
        const int sign = e + 5;
        QList<int> shownCols;
        for (int c = n; c >= 1 && shownCols.size() < 4; --c)
            if (!columns.value(c)[QLatin1String("hidden")].toBool()) shownCols.prepend(c);
        QCOMPARE(shownCols.size(), 4);
        QCOMPARE(str(read.cell(sign, shownCols[0]), "value"), QStringLiteral("计算编制："));
        QCOMPARE(str(read.cell(sign, shownCols[2]), "value"), QStringLiteral("日期："));
        const QJsonObject date = read.cell(sign, shownCols[3]);
        QCOMPARE(str(date, "type"), QStringLiteral("d"));
        const QDate written = QDate::fromString(str(date, "value"), Qt::ISODate);
        QVERIFY(written == before || written == after);
        for (int c : shownCols) QCOMPARE(read.cell(sign, c)[QLatin1String("size")].toDouble(), 9.0);
        for (int c = 1; c <= n; ++c)
            if (!shownCols.contains(c)) QVERIFY2(read.cell(sign, c).isEmpty(), qPrintable(QString::number(c)));
        QCOMPARE(read.book[QLatin1String("maxRow")].toInt(), sign);
        QCOMPARE(read.book[QLatin1String("maxCol")].toInt(), n);

        // Each column as wide as the sheet's (a spreadsheet's pixels at 96 dots per inch, by
        // ECMA-376's rule for the default font, whose widest digit is 7 pixels), a column out
        // of sight hidden; the headings wrap within them; the workbook names this program.
        for (int c = 0; c < n; ++c) {
            const QJsonObject column = columns.value(c + 1);
            QVERIFY2(!column.isEmpty(), qPrintable(QString::number(c)));
            QCOMPARE(column[QLatin1String("hidden")].toBool(), sheet.colWidth(c) == 0);
            if (sheet.colWidth(c) == 0) continue;
            const double width = column[QLatin1String("width")].toDouble();
            const int pixels = static_cast<int>(std::trunc((256 * width + std::trunc(128.0 / 7)) / 256 * 7));
            // Never narrower than the sheet's, nor than its longest number (a spreadsheet
            // shows "###" for a number wider than its column; width counts digits).
            int longest = 0;
            for (int r = 6; r < sign; ++r)
                if (const QJsonObject cell = read.cell(r, c + 1); str(cell, "type") == u"n")
                    longest = std::max(longest, static_cast<int>(sheet.text(r - 5, c).size()));
            QVERIFY2(width >= longest, qPrintable(QStringLiteral("column %1: %2 < %3").arg(c).arg(width).arg(longest)));
            if (longest * 7 + 5 <= qRound(sheet.colWidth(c) / 15.0))
                QCOMPARE(pixels, qRound(sheet.colWidth(c) / 15.0));
            else
                QVERIFY(pixels > qRound(sheet.colWidth(c) / 15.0));
            QVERIFY2(read.cell(5, c + 1)[QLatin1String("wrap")].toBool(), qPrintable(QString::number(c)));
            QVERIFY(!read.cell(6, c + 1)[QLatin1String("wrap")].toBool());
        }
        QCOMPARE(read.book[QLatin1String("application")].toString(), kProgramTitle);

        // The sheet is only read.
        QCOMPARE(sheet.text(1, 3), QStringLiteral("0.52"));
    }

    // A cell longer than a spreadsheet cell holds is written cut to the limit, and the user
    // is told which one; the rest of the workbook is whole and opened.
    void overlongCellIsCut() {
        ScriptedModal modal;
        UrlCatcher catcher;
        QTemporaryDir dir;
        const auto window = makeMainWindow();
        window->selectModule(kEquivalentModule);
        CalcSheet &sheet = window->sheet(1);
        sheet.setText(1, 1, QStringLiteral("J1"));
        sheet.setText(1, 2, QStringLiteral("J2"));
        sheet.setText(1, 3, QString(40000, u'管'));
        sheet.setText(2, 1, QStringLiteral("J2"));
        sheet.setText(2, 2, QStringLiteral("J3"));
        sheet.setText(2, 3, QStringLiteral("2.5"));
        const QString path = dir.filePath(QStringLiteral("长.xlsx"));
        modal.fileNames << path;

        window->dispatch(QStringLiteral("toexcel"));

        QCOMPARE(modal.messageTexts(),
                 QStringList{QStringLiteral("单元格 D6 的文字超过 32767 个字符，工作簿中只写入了前 32767 个字符。")});
        QCOMPARE(modal.shown.last().title, QStringLiteral("提示"));
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(path)});
        const XlsxReadBack read = readBackXlsx(path);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QCOMPARE(str(read.cell(6, 4), "value"), QString(32767, u'管'));
        QCOMPARE(read.cell(7, 4)[QLatin1String("value")].toDouble(), 2.5);
        QCOMPARE(str(read.cell(7, 3), "value"), QStringLiteral("J3"));
        // The sheet keeps the whole text.
        QCOMPARE(sheet.text(1, 3).size(), 40000);
    }

    // A sheet filled to its last row goes whole, the signature row under row 150.
    void fullSheet() {
        ScriptedModal modal;
        UrlCatcher catcher;
        QTemporaryDir dir;
        const auto window = makeMainWindow();
        window->selectModule(kEquivalentModule);
        CalcSheet &sheet = window->sheet(1);
        for (int r = 1; r <= sheet.lastRow(); ++r) {
            sheet.setText(r, 1, QStringLiteral("J%1").arg(r));
            sheet.setText(r, 2, QStringLiteral("J%1").arg(r + 1));
            sheet.setText(r, 3, QStringLiteral("%1.25").arg(r));
        }
        const QString path = dir.filePath(QStringLiteral("full.xlsx"));
        modal.fileNames << path;
        window->dispatch(QStringLiteral("toexcel"));

        const XlsxReadBack read = readBackXlsx(path);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QCOMPARE(str(read.cell(155, 3), "value"), QStringLiteral("J151"));
        QCOMPARE(read.cell(155, 4)[QLatin1String("value")].toDouble(), 150.25);
        QCOMPARE(read.cell(155, 1)[QLatin1String("value")].toDouble(), 150.0);
        QCOMPARE(str(read.cell(156, sheet.cols() - 1), "value"), QStringLiteral("日期："));
        QCOMPARE(read.book[QLatin1String("maxRow")].toInt(), 156);
    }

    // The default name is the module's in the document's folder, else in the documents folder.
    void defaultPlace() {
        ScriptedModal modal;
        UrlCatcher catcher;
        QTemporaryDir dir;
        const auto window = makeMainWindow();
        window->selectModule(kSewageModule);
        const QString name = QStringLiteral("手动计算→污水计算.xlsx");

        window->dispatch(QStringLiteral("toexcel"));
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QCOMPARE(modal.shown.last().path, QDir(documents).filePath(name));

        window->setDocumentPath(dir.filePath(QStringLiteral("工程/a.tvr")));
        window->dispatch(QStringLiteral("toexcel"));
        QCOMPARE(modal.shown.last().path, dir.filePath(QStringLiteral("工程/") + name));

        // Cancelled: nothing written, nothing opened.
        QCOMPARE(modal.shown.size(), 2);
        QVERIFY(catcher.urls.isEmpty());
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    // A name without extension gets ".xlsx", and an existing file of that name is asked about.
    void replaceQuestion_data() {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<bool>("written");
        QTest::newRow("replace") << MessageAnswer::Yes << true;
        QTest::newRow("keep") << MessageAnswer::No << false;
    }
    void replaceQuestion() {
        QFETCH(MessageAnswer, answer);
        QFETCH(bool, written);
        ScriptedModal modal;
        UrlCatcher catcher;
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("b.xlsx"));
        const QByteArray old("an older workbook");
        QVERIFY(writeFile(target, old));
        const auto window = makeMainWindow();
        window->selectModule(kProbabilityModule);
        modal.fileNames << dir.filePath(QStringLiteral("b"));
        modal.answers << answer;

        window->dispatch(QStringLiteral("toexcel"));

        QCOMPARE(modal.messageTexts(),
                 QStringList{QDir::toNativeSeparators(target) + QStringLiteral(" 已存在。\n要替换它吗?")});
        QCOMPARE(modal.shown.last().title, kWorkbookTitle);
        QCOMPARE(readAll(target).startsWith("PK"), written);
        QCOMPARE(catcher.urls, written ? QList<QUrl>{QUrl::fromLocalFile(target)} : QList<QUrl>{});
    }

    // A workbook that cannot be written is reported, and nothing is opened; the root has no sheet.
    void workbookFailures() {
        ScriptedModal modal;
        UrlCatcher catcher;
        QTemporaryDir dir;
        const auto window = makeMainWindow();
        window->selectModule(kDrainEquivalentModule);
        const QString path = dir.filePath(QStringLiteral("missing/c.xlsx"));
        modal.fileNames << path;
        window->dispatch(QStringLiteral("toexcel"));
        QCOMPARE(modal.messageTexts().size(), 1);
        QVERIFY2(modal.messageTexts()[0].startsWith(
                     QStringLiteral("无法保存Excel表格“%1”：").arg(QDir::toNativeSeparators(path))),
                 qPrintable(modal.messageTexts()[0]));
        QCOMPARE(modal.shown.last().title, QStringLiteral("错误"));
        QVERIFY(catcher.urls.isEmpty());
        QVERIFY(QDir(dir.path()).isEmpty());

        modal.shown.clear();
        window->selectModule(QStringLiteral("a"));
        window->dispatch(QStringLiteral("toexcel"));
        QCOMPARE(modal.shown.size(), 1);
        QCOMPARE(modal.shown[0].kind, QStringLiteral("message"));
        QCOMPARE(modal.shown[0].title, QStringLiteral("错误"));
        QVERIFY(catcher.urls.isEmpty());
    }

    // "toword" is on no band, yet the dispatcher runs it.
    void textToolOnNoBand() {
        const auto window = makeMainWindow();
        QVERIFY(window->toolAvailable(QStringLiteral("toword")));
        QVERIFY(window->commandBars().tools(QStringLiteral("toword")).isEmpty());
    }

    // The text file of each module with a sheet for it: its bytes, and the message only
    // once the file is whole.
    void textFile_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("sheet");
        QTest::newRow("probability water") << "child11" << 0;
        QTest::newRow("percentage drainage") << "child22" << 4;
        QTest::newRow("hot water equivalent") << "child32" << 6;
    }
    void textFile() {
        QFETCH(QString, key);
        QFETCH(int, sheet);
        ScriptedModal modal;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("aA.txt"));
        QVERIFY(writeFile(path, QByteArray(100000, 'x')));  // an older, longer file is replaced
        FileAtMessage snoop(path);
        const auto window = makeMainWindow();
        window->selectModule(key);
        CalcSheet &calc = window->sheet(sheet);
        calc.setText(1, 1, QStringLiteral("1.5"));
        calc.setText(1, 3, QStringLiteral("\r钢管\t5"));
        modal.fileNames << path;

        window->dispatch(QStringLiteral("toword"));

        QCOMPARE(modal.shown.size(), 2);
        QCOMPARE(modal.shown[0].kind, QStringLiteral("save"));
        QCOMPARE(modal.shown[0].title, kTextTitle);
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QCOMPARE(modal.shown[0].path,
                 QDir(documents).filePath(QString::fromUtf8(moduleByKey(key)->treeText) + QStringLiteral(".txt")));
        QCOMPARE(modal.shown[1].text, QStringLiteral("导出成功"));
        QCOMPARE(modal.shown[1].title, kProgramTitle);
        const QByteArray bytes = readAll(path);
        QCOMPARE(snoop.seen, QList<QByteArray>{bytes});
        QCOMPARE(bytes, textExportBytes(calc));
        QVERIFY(bytes.startsWith(QByteArray("1.5\t\t 钢管 5") + QByteArray(calc.cols() - 4, '\t') + "\r\n"));
        QCOMPARE(bytes.count("\r\n"), calc.lastRow());
        QVERIFY(!bytes.contains("\n\r"));
    }

    // A module without a sheet for the text says so and writes nothing.
    void textWithoutSheet_data() {
        QTest::addColumn<QString>("key");
        QTest::newRow("sprinkler") << "child41";
        QTest::newRow("storm") << "child51";
        QTest::newRow("sewage") << "child61";
        QTest::newRow("roof") << "child81";
        QTest::newRow("root") << "a";
    }
    void textWithoutSheet() {
        QFETCH(QString, key);
        ScriptedModal modal;
        QTemporaryDir dir;
        const auto window = makeMainWindow();
        window->selectModule(key);
        modal.fileNames << dir.filePath(QStringLiteral("aA.txt"));
        window->dispatch(QStringLiteral("toword"));
        QCOMPARE(modal.messageTexts(), QStringList{QStringLiteral("只有给水、排水和热水模块的计算表可以导出为文本。")});
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    // A text file that cannot be written is reported with its reason, without "导出成功",
    // and an older file of that name survives whole.
    void textFailures() {
        ScriptedModal modal;
        QTemporaryDir dir;
        const auto window = makeMainWindow();
        window->selectModule(kProbabilityModule);
        CalcSheet &calc = window->sheet(0);
        for (int r = 1; r <= calc.lastRow(); ++r) {
            calc.setText(r, 1, QStringLiteral("节点%1").arg(r));
            calc.setText(r, 3, QStringLiteral("节点%1以下的管段").arg(r));
        }
        QVERIFY(textExportBytes(calc).size() > 4096);

        const QString missing = dir.filePath(QStringLiteral("missing/aA.txt"));
        modal.fileNames << missing;
        window->dispatch(QStringLiteral("toword"));
        QCOMPARE(modal.messageTexts().size(), 1);
        QVERIFY2(modal.messageTexts()[0].startsWith(
                     QStringLiteral("无法导出文本“%1”：文件或文件夹不存在").arg(QDir::toNativeSeparators(missing))),
                 qPrintable(modal.messageTexts()[0]));
        QCOMPARE(modal.shown.last().title, QStringLiteral("错误"));

        // A full disk: the older file stays as it was.
        modal.shown.clear();
        const QString path = dir.filePath(QStringLiteral("aA.txt"));
        const QByteArray old("older text\r\n");
        QVERIFY(writeFile(path, old));
        modal.fileNames << path;
        QVERIFY(underFileSizeLimit(4096, [&] { window->dispatch(QStringLiteral("toword")); }));
        QCOMPARE(modal.messageTexts().size(), 1);
        QVERIFY2(modal.messageTexts()[0].startsWith(
                     QStringLiteral("无法导出文本“%1”：").arg(QDir::toNativeSeparators(path))),
                 qPrintable(modal.messageTexts()[0]));
        QCOMPARE(readAll(path), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("aA.txt")});
    }
};

QTEST_MAIN(TestDataExport)
#include "test_data_export.moc"
