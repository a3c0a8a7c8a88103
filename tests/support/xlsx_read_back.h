#pragma once

// A workbook read back by a reader nobody here wrote: Debian's python3-openpyxl, run with
// /usr/bin/python3 on support/read_xlsx.py, which prints the first worksheet's cells with
// their values, types, number formats, fonts and borders as JSON.

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>

namespace quorvel::test {

struct XlsxReadBack {
    QJsonObject book;
    QHash<QString, QJsonObject> cells;  // by "row,col", counted from 1
    QString error;                      // empty when the reader read the file

    QJsonObject cell(int row, int col) const { return cells.value(QString::number(row) + u',' + QString::number(col)); }
};

inline XlsxReadBack readBackXlsx(const QString &path) {
    const QString script = qEnvironmentVariable("QUORVEL_TEST_DATA") + QStringLiteral("/../support/read_xlsx.py");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {script, path});
    if (!python.waitForFinished(60000))
        return {{}, {}, QStringLiteral("python3 did not finish: ") + python.errorString()};
    const QString stderrText = QString::fromUtf8(python.readAllStandardError());
    if (python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0)
        return {{}, {}, QStringLiteral("the reader failed (is python3-openpyxl installed?): ") + stderrText};
    QJsonParseError parseError{};
    const QJsonDocument json = QJsonDocument::fromJson(python.readAllStandardOutput(), &parseError);
    if (!json.isObject()) return {{}, {}, QStringLiteral("no JSON from the reader: ") + parseError.errorString()};
    XlsxReadBack read{json.object(), {}, {}};
    for (const QJsonValue &v : read.book[QLatin1String("cells")].toArray()) {
        const QJsonObject c = v.toObject();
        read.cells.insert(
            QString::number(c[QLatin1String("row")].toInt()) + u',' + QString::number(c[QLatin1String("col")].toInt()),
            c);
    }
    return read;
}

// The text a number format shows a number with: "0.00" gives two decimals with a leading
// zero, "#.0" one decimal without it, "0" a whole number. Only these formats are known.
inline QString shownNumber(double value, const QString &format) {
    const qsizetype point = format.indexOf(u'.');
    const int decimals = point < 0 ? 0 : static_cast<int>(format.size() - point - 1);
    QString text = QString::number(value, 'f', decimals);
    if (format.startsWith(u'#')) {
        if (text.startsWith(QLatin1String("0."))) text.remove(0, 1);
        if (text.startsWith(QLatin1String("-0."))) text.remove(1, 1);
    }
    return text;
}

}  // namespace quorvel::test
