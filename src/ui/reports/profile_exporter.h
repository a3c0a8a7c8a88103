#pragma once

// "todwg": the longitudinal profile of the storm and sewage lines as a DXF drawing. It
// asks where to save the drawing, writes it, names in one box the sewage segments it left
// out, then opens it with the desktop's program for DXF when one is installed.

#include "ui/base/exporter.h"

namespace quorvel {

class MainContext;

class ProfileExporter final : public Exporter {
public:
    explicit ProfileExporter(MainContext &shell) : m_shell(shell) {}

    QStringList tools() const override { return {QStringLiteral("todwg")}; }
    // The modules whose sheet holds a sewer line: the catalogue's own list.
    bool acceptsModule(const QString &tool, const QString &moduleKey) const override;
    void run(const QString &tool, const QString &moduleKey, int sheet) override;

private:
    MainContext &m_shell;
};

}  // namespace quorvel
