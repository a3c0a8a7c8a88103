#include "ui/hydraulics/fixture_unit_tool.h"

#include "ui/base/tool_dialogs.h"

namespace quorvel {

FixtureUnitReturn showFixtureUnits(ToolDialogs &tools, QAnyStringView form) {
    return tools.run<FixtureUnitDialog>(form, [](FixtureUnitDialog &d) { return d.showForReturn(); });
}

FixtureUnitReturn showFixtureUnits(ToolDialogs &tools, QAnyStringView form, bool totalReturn) {
    tools.load<FixtureUnitDialog>(form).setTotalReturnEnabled(totalReturn);
    return showFixtureUnits(tools, form);
}

ToolDialogResult fixtureUnitsForCell(ToolDialogs &tools, QAnyStringView form, CalcSheet &sheet, int row,
                                     FixtureUnitCells cells, bool totalReturn) {
    const FixtureUnitReturn ret = showFixtureUnits(tools, form, totalReturn);
    if (totalReturn || ret.result == ToolDialogResult::Result) writeFixtureUnitReturn(sheet, row, cells, ret);
    return ret.result;
}

}  // namespace quorvel
