// The workbook writer read back by openpyxl: texts unchanged (blanks, Chinese, line
// breaks), numbers with their formats, a date as a date, styled blanks, fonts, sizes and
// thin borders on all four sides; the file written whole or not at all.

#include "platform/workbook_writer.h"
#include "support/file_size_limit.h"
#include "support/test_files.h"
#include "support/xlsx_read_back.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// The pixels a spreadsheet shows a column of `width` characters in, for the workbook's
// default font (Calibri 11, whose widest digit is 7 pixels): ECMA-376 part 1, 18.3.1.13.
int columnPixels(double width) {
    constexpr int kDigit = 7;
    return static_cast<int>(std::trunc((256 * width + std::trunc(128.0 / kDigit)) / 256 * kDigit));
}

QJsonArray borders(bool on) {
    return on ? QJsonArray{"thin", "thin", "thin", "thin"}
              : QJsonArray{QJsonValue(), QJsonValue(), QJsonValue(), QJsonValue()};
}

}  // namespace

class TestWorkbookWriter : public QObject {
    Q_OBJECT

private slots:
    void cellsReadBack() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("工作簿.xlsx"));
        const XlsxStyle song{QStringLiteral("宋体"), 10, false, {}};
        const XlsxStyle table{{}, 10, true, {}};
        WorkbookWriter writer;
        writer.writeText(1, 1, QStringLiteral("系统名称：概率法→给水计算"), song);
        writer.writeBlank(1, 2, song);
        writer.writeText(5, 1, QStringLiteral("    "), table);
        writer.writeText(5, 2, QStringLiteral("前节点\n编号"), table);
        writer.writeText(5, 3, QStringLiteral(" a & <b> "), table);
        writer.writeNumber(6, 1, 1, {{}, 10, true, QStringLiteral("0")});
        writer.writeNumber(6, 2, 0.52, {{}, 10, true, QStringLiteral("0.00")});
        writer.writeNumber(6, 3, -0.25, {{}, 10, true, QStringLiteral("#.00")});
        writer.writeBlank(6, 4, table);
        writer.writeText(7, 4, QStringLiteral("=1+1"), table);
        writer.writeDate(8, 17, QDate(2026, 12, 14), {{}, 9, false, QStringLiteral("yyyy/m/d")});
        QCOMPARE(writer.save(path), QString());

        const XlsxReadBack read = readBackXlsx(path);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QCOMPARE(read.book[QLatin1String("sheets")].toArray().size(), 1);

        const QJsonObject title = read.cell(1, 1);
        QCOMPARE(title[QLatin1String("value")].toString(), QStringLiteral("系统名称：概率法→给水计算"));
        QCOMPARE(title[QLatin1String("type")].toString(), QStringLiteral("s"));
        QCOMPARE(title[QLatin1String("font")].toString(), QStringLiteral("宋体"));
        QCOMPARE(title[QLatin1String("size")].toDouble(), 10.0);
        QCOMPARE(title[QLatin1String("border")].toArray(), borders(false));
        QCOMPARE(read.cell(1, 2)[QLatin1String("type")].toString(), QStringLiteral("blank"));
        QCOMPARE(read.cell(1, 2)[QLatin1String("font")].toString(), QStringLiteral("宋体"));

        QCOMPARE(read.cell(5, 1)[QLatin1String("value")].toString(), QStringLiteral("    "));
        QCOMPARE(read.cell(5, 2)[QLatin1String("value")].toString(), QStringLiteral("前节点\n编号"));
        QCOMPARE(read.cell(5, 3)[QLatin1String("value")].toString(), QStringLiteral(" a & <b> "));
        QCOMPARE(read.cell(7, 4)[QLatin1String("value")].toString(), QStringLiteral("=1+1"));
        QCOMPARE(read.cell(7, 4)[QLatin1String("type")].toString(), QStringLiteral("s"));
        for (int c = 1; c <= 3; ++c) {
            QCOMPARE(read.cell(5, c)[QLatin1String("border")].toArray(), borders(true));
            QCOMPARE(read.cell(6, c)[QLatin1String("border")].toArray(), borders(true));
            QCOMPARE(read.cell(6, c)[QLatin1String("type")].toString(), QStringLiteral("n"));
        }
        QCOMPARE(read.cell(6, 4)[QLatin1String("border")].toArray(), borders(true));
        QCOMPARE(read.cell(6, 1)[QLatin1String("value")].toDouble(), 1.0);
        QCOMPARE(read.cell(6, 2)[QLatin1String("value")].toDouble(), 0.52);
        QCOMPARE(read.cell(6, 2)[QLatin1String("format")].toString(), QStringLiteral("0.00"));
        QCOMPARE(read.cell(6, 3)[QLatin1String("value")].toDouble(), -0.25);
        QCOMPARE(read.cell(6, 3)[QLatin1String("format")].toString(), QStringLiteral("#.00"));

        const QJsonObject date = read.cell(8, 17);
        QCOMPARE(date[QLatin1String("type")].toString(), QStringLiteral("d"));
        QCOMPARE(date[QLatin1String("value")].toString(), QStringLiteral("2026-12-14"));
        QCOMPARE(date[QLatin1String("format")].toString(), QStringLiteral("yyyy/m/d"));
        QCOMPARE(date[QLatin1String("size")].toDouble(), 9.0);
    }

    // Columns as wide as given in twips (15 to the pixel), 0 hiding the column; a wrapped
    // cell; the application the workbook names.
    void columnsWrapAndApplication() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("宽度.xlsx"));
        WorkbookWriter writer;
        const QList<QPair<int, int>> widths{{1, 500}, {2, 990}, {3, 0}, {4, 1500}, {5, 700}, {7, 1200}};
        for (const auto &[col, twips] : widths) writer.setColumnWidth(col, twips);
        XlsxStyle heading{{}, 10, true, {}, true};
        writer.writeText(5, 2, QStringLiteral("每米管长沿程水头损失I=105Ch-1.85*dj-4.87*qg1.85（kpa/m）"), heading);
        writer.writeText(6, 2, QStringLiteral("0.52"), {{}, 10, true, {}});
        writer.setApplication(QStringLiteral("Quorvel"), QStringLiteral("01.0000"));
        QCOMPARE(writer.save(path), QString());

        const XlsxReadBack read = readBackXlsx(path);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QCOMPARE(read.book[QLatin1String("application")].toString(), QStringLiteral("Quorvel"));
        QCOMPARE(read.book[QLatin1String("appVersion")].toString(), QStringLiteral("01.0000"));
        QHash<int, QJsonObject> columns;
        for (const QJsonValue &v : read.book[QLatin1String("columns")].toArray()) {
            const QJsonObject c = v.toObject();
            for (int k = c[QLatin1String("min")].toInt(); k <= c[QLatin1String("max")].toInt(); ++k) columns[k] = c;
        }
        for (const auto &[col, twips] : widths) {
            QVERIFY2(columns.contains(col), qPrintable(QString::number(col)));
            const QJsonObject c = columns[col];
            QCOMPARE(c[QLatin1String("hidden")].toBool(), twips == 0);
            if (twips == 0) continue;
            QCOMPARE(columnPixels(c[QLatin1String("width")].toDouble()), qRound(twips / 15.0));
        }
        QVERIFY(!columns.contains(6));
        QVERIFY(read.cell(5, 2)[QLatin1String("wrap")].toBool());
        QVERIFY(!read.cell(6, 2)[QLatin1String("wrap")].toBool());
        // Still a workbook as the library made it: its cells read back.
        QCOMPARE(read.cell(6, 2)[QLatin1String("value")].toString(), QStringLiteral("0.52"));
    }

    // The file is written whole or not at all: a full disk keeps the old file, a text too
    // long for a cell fails instead of being cut, and a place that is no folder gets nothing.
    void savesAtomically() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.xlsx"));
        WorkbookWriter writer;
        for (int r = 1; r <= 400; ++r)
            for (int c = 1; c <= 20; ++c) writer.writeText(r, c, QStringLiteral("管内底高程%1-%2").arg(r).arg(c), {});
        QCOMPARE(writer.save(path), QString());
        const QByteArray old = readAll(path);
        QVERIFY(old.startsWith("PK"));

        writer.writeNumber(401, 1, 1, {});
        QString error;
        QVERIFY(underFileSizeLimit(4096, [&] { error = writer.save(path); }));
        QVERIFY(!error.isEmpty());
        QCOMPARE(readAll(path), old);
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("a.xlsx")});

        WorkbookWriter tooLong;
        tooLong.writeText(1, 1, QString(40000, u'x'), {});
        QVERIFY(!tooLong.save(path).isEmpty());
        QCOMPARE(readAll(path), old);

        QVERIFY(!writer.save(dir.filePath(QStringLiteral("missing/b.xlsx"))).isEmpty());
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("a.xlsx")});
    }
};

QTEST_GUILESS_MAIN(TestWorkbookWriter)
#include "test_workbook_writer.moc"
