#pragma once

// Shared steps of the report tests: printing the current module's report to a PDF file
// through the print dialog, as a user choosing "print to file" does, and reading the PDF
// back with poppler's pdftotext, a reader nobody here wrote.

#include "support/scripted_modal.h"
#include "ui/shell/main_window.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

namespace quorvel::test {

// Answers the print dialog: print to this PDF file.
inline void answerPrintToPdf(ScriptedModal &modal, const QString &path) {
    modal.onDialog = [path](QDialog &dialog) {
        auto *print = qobject_cast<QPrintDialog *>(&dialog);
        QVERIFY(print);
        print->printer()->setOutputFormat(QPrinter::PdfFormat);
        print->printer()->setOutputFileName(path);
        print->printer()->setPrintRange(QPrinter::AllPages);
        print->done(QDialog::Accepted);
    };
}

// The text of each page, in the order the PDF draws it ("-raw"), so the lines of one
// cell stay together.
inline QStringList pdfPages(const QString &path) {
    const QString reader = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (reader.isEmpty()) {
        qWarning("pdftotext (Debian's poppler-utils) is needed to read the reports back");
        return {};
    }
    QProcess p;
    p.start(reader,
            {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// A word of a PDF page as poppler's pdftotext places it ("-bbox"), in points.
struct PdfWord {
    QString text;
    double height = 0;  // of its box, which follows the size the word is set in
};

// The words of every page, in the order the PDF draws them.
inline QList<PdfWord> pdfWords(const QString &path) {
    const QString reader = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (reader.isEmpty()) return {};
    QProcess p;
    p.start(reader,
            {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"[^\"]*\" yMin=\"([^\"]*)\" xMax=\"[^\"]*\" yMax=\"([^\"]*)\">([^<]*)</word>"));
    QList<PdfWord> words;
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words.push_back({m.captured(3), m.captured(2).toDouble() - m.captured(1).toDouble()});
    }
    return words;
}

// A text without any blank or line break: the PDF's reader breaks and spaces lines its
// own way.
inline QString squeezed(const QString &text) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return QString(text).remove(blanks);
}

}  // namespace quorvel::test
