#include "ui/percentage/percentage_subsystem.h"

#include "core/modules/module_keys.h"
#include "core/percentage/percent_drain_sheet.h"
#include "core/percentage/percent_water_sheet.h"
#include "core/sheets/undo_snapshot.h"
#include "ui/percentage/percentage_panels.h"
#include "ui/percentage/percentage_pickers.h"

#include <QEvent>
#include <QFrame>
#include <QPushButton>
#include <QTreeWidget>
#include <functional>

namespace quorvel {

namespace {

enum Picker { WaterPicker, DrainagePicker, HotWaterPicker };

// Runs a step whenever the watched widget is hidden, whoever hides it.
class WhenHidden final : public QObject {
public:
    WhenHidden(QObject *watched, std::function<void()> step) : QObject(watched), m_step(std::move(step)) {
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::HideToParent) m_step();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_step;
};

}  // namespace

void PercentageSubsystem::build(PanelSite &site) {
    buildPercentagePanels(m_context);
    auto &c = m_context.controls();
    for (QFrame *f : {c.Framegygs, c.Frame7, c.Frameps}) site.addPanel(f);
    site.addPicker(WaterPicker, c.ListView1, c.Framegygszj, c.gygszjsc1[gygszjsc1::WaterShow], kPercentWaterSheet);
    site.addPicker(DrainagePicker, c.ListViewps, c.Framepszj, c.gygszjsc1[gygszjsc1::DrainShow], kPercentDrainSheet);
    // The hot-water picker stands beside no sheet.
    site.addPicker(HotWaterPicker, c.ListViewrs, c.Frame7zj, c.gygszjsc1[gygszjsc1::HotShow], -1);
    for (QWidget *w : std::initializer_list<QWidget *>{c.ListView1, c.Framegygszj, c.ListViewps, c.Framepszj,
                                                       c.ListViewrs, c.Frame7zj})
        w->hide();

    // A strip shows exactly one of "<-隐藏" and "<-显示". The set-up that "新建(N)" runs
    // again hides the water strip's "<-显示": a collapsed list is then shown again, rather
    // than left without a button that could show or collapse it.
    new WhenHidden(c.gygszjsc1[gygszjsc1::WaterShow], [this] { listShownAgain(PercentKind::Water); });
    new WhenHidden(c.gygszjsc1[gygszjsc1::DrainShow], [this] { listShownAgain(PercentKind::Drainage); });
}

void PercentageSubsystem::listShownAgain(PercentKind kind) {
    auto &c = m_context.controls();
    const bool water = kind == PercentKind::Water;
    (water ? c.gygszjsc1[gygszjsc1::WaterHide] : c.gygszjsc1[gygszjsc1::DrainHide])->show();
    (water ? c.ListView1 : c.ListViewps)
        ->setVisible(m_context.shownModuleKey() == (water ? kPercentWaterModule : kPercentDrainModule));
    m_context.relayoutSheets();
}

void PercentageSubsystem::moduleShown(const QString &key) {
    auto &c = m_context.controls();
    const bool water = key == kPercentWaterModule;
    const bool drain = key == kPercentDrainModule;
    c.Framegygszj->setVisible(water);
    c.ListView1->setVisible(water && c.gygszjsc1[gygszjsc1::WaterShow]->isHidden());
    c.Framepszj->setVisible(drain);
    // A collapsed drainage list keeps its width of 0, which keeps it out of sight.
    c.ListViewps->setVisible(drain);
    c.Frame7zj->setVisible(false);
    c.ListViewrs->setVisible(false);
    if (water || drain) showPickedColumnsWhole(m_context, water ? PercentKind::Water : PercentKind::Drainage);
}

void PercentageSubsystem::undoRestored(const QString &moduleKey, const UndoSnapshot &snapshot) {
    // Fixtures back on a picker's sheet lock its category again, as picking them did.
    const bool water = moduleKey == kPercentWaterModule;
    const bool drainage = moduleKey == kPercentDrainModule;
    if (!water && !drainage) return;
    // Both sheets keep the fixture's name in the same column.
    for (std::size_t i = 0; i < snapshot.columns.size() && i < snapshot.texts.size(); ++i) {
        if (snapshot.columns[i] != PercentWaterCol::Name) continue;
        if (!snapshot.texts[i].isEmpty() && !snapshot.texts[i].first().isEmpty()) {
            if (water)
                setWaterCategoryLock(m_context, true);
            else
                setDrainageCategoryLock(m_context, true);
        }
    }
}

}  // namespace quorvel
