#pragma once

// The current module's data as files for other programs: "toexcel" saves the workbook
// (title, summary lines, the sheet as a bordered table, the signature row) and opens it
// with the desktop's spreadsheet program; "toword", which no band offers, saves the
// water-supply, drainage and hot-water sheets as tab-separated text.

#include "ui/base/exporter.h"

namespace quorvel {

class MainContext;

class DataExporter final : public Exporter {
public:
    explicit DataExporter(MainContext &shell) : m_shell(shell) {}

    QStringList tools() const override { return {QStringLiteral("toexcel"), QStringLiteral("toword")}; }
    void run(const QString &tool, const QString &moduleKey, int sheet) override;

    // The workbook and the text file; each asks where to save and reports what failed.
    void exportWorkbook(const QString &moduleKey, int sheet);
    void exportText(const QString &moduleKey);

private:
    MainContext &m_shell;
};

}  // namespace quorvel
