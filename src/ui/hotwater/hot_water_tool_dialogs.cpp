#include "ui/hotwater/hot_water_tool_dialogs.h"

#include "core/hotwater/hot_equivalent_sheet.h"
#include "core/hotwater/hot_fixture_catalog.h"
#include "core/hotwater/hot_probability_sheet.h"
#include "core/sheets/calc_sheet.h"
#include "ui/hydraulics/fixture_unit_dialog.h"

#include <QWidget>

namespace quorvel {

namespace {

const QString kForm = QStringLiteral("rsdljs");
const QString kTool = QStringLiteral("miRSDLJS");

// The equivalent sheet takes the units alone: its households column is computed.
static_assert(int{HotProbabilityCol::Units} == int{HotEquivalentCol::Units});
constexpr FixtureUnitCells kUnitCells{HotProbabilityCol::Units, HotProbabilityCol::Households};

}  // namespace

HotWaterToolDialogs::HotWaterToolDialogs(QWidget *owner) : QObject(owner), m_owner(owner) {
    setObjectName(QStringLiteral("hotWaterToolDialogs"));
}

HotWaterToolDialogs::~HotWaterToolDialogs() { unloadAll(); }

FixtureUnitDialog &HotWaterToolDialogs::load() {
    if (!m_fixtureUnits) m_fixtureUnits = new FixtureUnitDialog(hotWaterFixtureCatalog(), m_owner);
    return *m_fixtureUnits;
}

FixtureUnitReturn HotWaterToolDialogs::run() {
    const FixtureUnitReturn ret = load().showForReturn();
    // Its close box unloaded it: the next use builds it afresh.
    if (m_fixtureUnits && m_fixtureUnits->isUnloaded()) delete m_fixtureUnits.data();
    return ret;
}

FixtureUnitReturn HotWaterToolDialogs::showFixtureUnits() { return run(); }

FixtureUnitReturn HotWaterToolDialogs::showFixtureUnits(bool totalReturn) {
    load().setTotalReturnEnabled(totalReturn);
    return run();
}

bool HotWaterToolDialogs::showTool(const QString &toolName) {
    if (toolName != kTool) return false;
    showFixtureUnits();
    return true;
}

bool HotWaterToolDialogs::show(const QString &form) {
    if (form != kForm) return false;
    showFixtureUnits();
    return true;
}

bool HotWaterToolDialogs::isVisible(const QString &form) const {
    return form == kForm && m_fixtureUnits && m_fixtureUnits->isVisible();
}

bool HotWaterToolDialogs::unload(const QString &form) {
    if (form != kForm) return false;
    if (m_fixtureUnits) {
        m_fixtureUnits->unload();
        delete m_fixtureUnits.data();
    }
    return true;
}

void HotWaterToolDialogs::unloadAll() { unload(kForm); }

bool HotWaterToolDialogs::fillCell(const QString &form, CalcSheet &sheet, int row, int) {
    if (form != kForm) return false;
    if (sheet.index() == kHotProbabilitySheet) {
        writeFixtureUnitReturn(sheet, row, kUnitCells, showFixtureUnits(true));
    } else {
        // The equivalent sheet takes the summed units only: its column 4 is computed.
        FixtureUnitReturn ret = showFixtureUnits(false);
        if (ret.result == ToolDialogResult::Result) writeFixtureUnitReturn(sheet, row, kUnitCells, ret);
    }
    return true;
}

}  // namespace quorvel
