#include "ui/outdoor/outdoor_subsystem.h"

#include "core/modules/module_catalog.h"
#include "core/modules/module_keys.h"
#include "core/modules/sheet_setup.h"
#include "core/outdoor/loop_sheet.h"
#include "core/outdoor/outdoor_boxes.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"
#include "ui/outdoor/outdoor_panels.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace quorvel {

void OutdoorSubsystem::build(PanelSite &site) {
    buildOutdoorPanels(m_context);
    auto &c = m_context.controls();
    for (QFrame *panel : c.Frameys) site.addPanel(panel);
    site.setNodeCountSource([&c] { return leadingNumber(c.ys[ys::NodeCount]->text()); });
}

void OutdoorSubsystem::moduleShown(const QString &key) {
    auto &c = m_context.controls();
    m_shown = key;
    if (key == kManualStormModule || key == kAutomaticStormModule || key == kRoofModule)
        setStormRoofLayout(m_context, key);
    // The roof's own boxes stand in the panel now: its design intensity is theirs, also
    // where a document kept one written from boxes that hold no such values.
    if (key == kRoofModule) recomputeIntensity(m_context);
    // The looped network's panel has no calculate or clear buttons of its own.
    if (key == kLoopModule)
        for (int i : {Commandys::ManualCalculate, Commandys::ManualClear, Commandys::AutomaticCalculate,
                      Commandys::AutomaticClear})
            c.Commandys[static_cast<std::size_t>(i)]->setVisible(false);
}

void OutdoorSubsystem::documentOpened() {
    if (m_shown == kRoofModule) recomputeIntensity(m_context);
}

void OutdoorSubsystem::readSheetSetup(SheetSetupInputs &inputs) const {
    const auto &c = m_context.controls();
    // The whole number nearest to a count box's leading number: the boxes are kept at
    // whole numbers of at least 1 when the user leaves them, and the set-up keeps a count
    // typed but not yet confirmed within the sheet's rows.
    const auto count = [](const QLineEdit *box) {
        const double n = std::nearbyint(leadingNumber(box->text()));
        return static_cast<int>(std::clamp(n, 0.0, static_cast<double>(kMaxDataRows)));
    };
    inputs.dataRows[kLoopNodeSheet] = count(c.ys[ys::NodeCount]);
    inputs.dataRows[kLoopPipeSheet] = count(c.ys[ys::SegmentCount]);
}

}  // namespace quorvel
