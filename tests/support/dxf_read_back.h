#pragma once

// A DXF drawing read back by a reader nobody here wrote: Debian's python3-ezdxf, run with
// /usr/bin/python3 on support/read_dxf.py, which prints what it found as JSON (audit
// results, text styles, header extents, and every entity of model space in file order).

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>

namespace quorvel::test {

struct DxfReadBack {
    QJsonObject drawing;
    QString error;  // empty when the reader read the file
};

inline DxfReadBack readBackDxf(const QString &path) {
    const QString script = qEnvironmentVariable("QUORVEL_TEST_DATA") + QStringLiteral("/../support/read_dxf.py");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {script, path});
    if (!python.waitForFinished(60000)) return {{}, QStringLiteral("python3 did not finish: ") + python.errorString()};
    const QString stderrText = QString::fromUtf8(python.readAllStandardError());
    if (python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0)
        return {{}, QStringLiteral("the reader failed (is python3-ezdxf installed?): ") + stderrText};
    QJsonParseError parseError{};
    const QJsonDocument json = QJsonDocument::fromJson(python.readAllStandardOutput(), &parseError);
    if (!json.isObject()) return {{}, QStringLiteral("no JSON from the reader: ") + parseError.errorString()};
    return {json.object(), {}};
}

}  // namespace quorvel::test
