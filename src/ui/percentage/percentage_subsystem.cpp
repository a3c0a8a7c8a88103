#include "ui/percentage/percentage_subsystem.h"

#include "core/sheets/undo_snapshot.h"
#include "ui/percentage/percentage_panels.h"

#include <QFrame>
#include <QPushButton>
#include <QTreeWidget>

namespace quorvel {

namespace {
enum Picker { WaterPicker, DrainagePicker, HotWaterPicker };
}  // namespace

void PercentageSubsystem::build(PanelSite &site) {
    buildPercentagePanels(m_context);
    auto &c = m_context.controls();
    for (QFrame *f : {c.Framegygs, c.Frame7, c.Frameps}) site.addPanel(f, PanelSite::Width::Stretch);
    site.addPicker(WaterPicker, c.ListView1, c.Framegygszj, c.gygszjsc1[4], 2);
    site.addPicker(DrainagePicker, c.ListViewps, c.Framepszj, c.gygszjsc1[5], 4);
    site.addPicker(HotWaterPicker, c.ListViewrs, c.Frame7zj, c.gygszjsc1[13], -1);
    for (QWidget *w : std::initializer_list<QWidget *>{c.ListView1, c.Framegygszj, c.ListViewps, c.Framepszj,
                                                       c.ListViewrs, c.Frame7zj})
        w->hide();
    // Calculations this program does not carry yet: their buttons stay disabled rather
    // than doing nothing when pressed.
    for (QPushButton *pending : {c.Commandgygs, c.Command8}) pending->setEnabled(false);
}

void PercentageSubsystem::moduleShown(const QString &key) {
    auto &c = m_context.controls();
    const bool water = key == QLatin1String("child13");
    const bool drain = key == QLatin1String("child22");
    c.Framegygszj->setVisible(water);
    c.ListView1->setVisible(water && c.gygszjsc1[4]->isHidden());
    c.Framepszj->setVisible(drain);
    c.ListViewps->setVisible(drain);
    c.Frame7zj->setVisible(false);
    c.ListViewrs->setVisible(false);
}

void PercentageSubsystem::undoRestored(const QString &moduleKey, const UndoSnapshot &snapshot) {
    // Fixtures back on a picker's sheet lock its category again, as picking them did.
    const bool water = moduleKey == QLatin1String("child13");
    const bool drainage = moduleKey == QLatin1String("child22");
    if (!water && !drainage) return;
    constexpr int kFixtureNameCol = 3;
    for (std::size_t i = 0; i < snapshot.columns.size() && i < snapshot.texts.size(); ++i) {
        if (snapshot.columns[i] != kFixtureNameCol) continue;
        if (!snapshot.texts[i].isEmpty() && !snapshot.texts[i].first().isEmpty()) {
            if (water)
                setWaterCategoryLock(m_context, true);
            else
                setDrainageCategoryLock(m_context, true);
        }
    }
}

}  // namespace quorvel
