#pragma once

// A module's values of its parameter controls (the parameter map's cells of the module,
// core/document/parameter_map.h) as its panel shows them, and the record a press keeps
// of them with its sheet. Controls are found by object name inside the module's own panel
// (a tool dialog may use the same names), so this works on whatever panels stand there.

#include "core/document/parameter_map.h"
#include "core/sheets/control_values.h"

#include <QMetaObject>
#include <QStringView>
#include <optional>

class QWidget;

namespace quorvel {

class CalcSheet;
class MainContext;

// A control's value as a document keeps it: a box's text, a list's current text, "1" or
// "0" for a check box, "True" or "False" for an option pair; none when `control` is not
// a control of that kind.
std::optional<QString> parameterControlValue(const QWidget *control, ParameterKind kind);

// The module's panel inside the window; nullptr before it is built.
QWidget *modulePanel(const QWidget &window, QStringView moduleKey);

// What the module's panel shows now of every control the module reads or states, in the
// order of putting back; a control its panel lacks (not built yet) is left out.
ControlValues readModuleValues(const QWidget &window, QStringView moduleKey);

// A press of the module on screen (runCalculation), from before its run to after it: the
// values its panel shows as the run starts, which the run reads, become its sheet's record
// (CalcSheet::pressed) once the run has written into the sheet or has raised nothing. A
// press refused before it touched the sheet (it raised a box and changed no cell) leaves
// the record of the press whose results the sheet still holds; one that left the sheet
// without a computed figure (it refused a box and emptied the results) leaves none, since
// nothing on the sheet was computed with any values.
class PressRecorder {
public:
    explicit PressRecorder(MainContext &context);
    ~PressRecorder();
    PressRecorder(const PressRecorder &) = delete;
    PressRecorder &operator=(const PressRecorder &) = delete;

    // The run is over; `raised`: it raised boxes or named failures.
    void finish(bool raised);

private:
    CalcSheet *m_sheet = nullptr;
    ControlValues m_values;
    bool m_changed = false;
    QMetaObject::Connection m_watch;
};

}  // namespace quorvel
