#pragma once

// A report or an export over the current module's sheet and its panel's summary: the
// printed report, the workbook, the CAD profile. Exporters register beside the
// subsystems (ui/subsystems.h); the dispatcher runs the one that answers a tool, so a new
// format adds no branch to it.

#include <QString>
#include <QStringList>

namespace quorvel {

class Exporter {
public:
    virtual ~Exporter() = default;

    // The menu and toolbar tools this exporter answers ("miprint", "toexcel", "todwg").
    virtual QStringList tools() const = 0;
    // Whether a tool of this exporter applies to a module; a tool that does not stays
    // disabled while that module is selected.
    virtual bool acceptsModule(const QString & /*tool*/, const QString & /*moduleKey*/) const { return true; }
    // Runs a tool on the module's sheet (the current sheet; none for the root and the groups).
    virtual void run(const QString &tool, const QString &moduleKey, int sheet) = 0;
};

}  // namespace quorvel
