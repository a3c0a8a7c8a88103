#include "ui/percentage/percentage_pickers.h"

#include "core/modules/module_catalog.h"
#include "core/percentage/fixture_picking.h"
#include "core/percentage/percent_messages.h"
#include "core/sheets/calc_sheet.h"
#include "ui/base/calc_messages_ui.h"
#include "ui/base/clear_all.h"
#include "ui/base/list_columns.h"
#include "ui/base/twips.h"
#include "ui/sheets/sheet_view.h"

#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace quorvel {

namespace {

struct Picker {
    PercentKind kind;
    QTreeWidget *list;
    int sheet;
    QLatin1String module;
};

Picker pickerOf(PercentageControls &c, PercentKind kind) {
    if (kind == PercentKind::Water) return {kind, c.ListView1, kPercentWaterSheet, kPercentWaterModule};
    return {kind, c.ListViewps, kPercentDrainSheet, kPercentDrainModule};
}

void setCategoryLock(PercentageContext &context, PercentKind kind, bool locked) {
    if (kind == PercentKind::Water)
        setWaterCategoryLock(context, locked);
    else
        setDrainageCategoryLock(context, locked);
}

// The first selected option of a frame, counted from 0; the last when none is.
template <std::size_t N>
int selectedOption(const std::array<QRadioButton *, N> &options, int first, int last) {
    for (int i = first; i < last; ++i)
        if (options[static_cast<std::size_t>(i)]->isChecked()) return i - first;
    return last - first;
}

BuildingOptions buildingOptions(const PercentageControls &c, PercentKind kind) {
    if (kind == PercentKind::Water)
        return {selectedOption(c.Option, Option::WorkshopAmenities, Option::AthletesLounge),
                selectedOption(c.Option, Option::ResearchLab, Option::ProductionLab)};
    return {selectedOption(c.Optionps, Optionps::WorkshopAmenities, Optionps::AthletesLounge),
            selectedOption(c.Optionps, Optionps::ResearchLab, Optionps::ProductionLab)};
}

QString categoryText(const PercentageControls &c, PercentKind kind) {
    return (kind == PercentKind::Water ? c.Combogygs1 : c.Combops[Combops::Building])->currentText();
}

void untick(QTreeWidget *list, const QString &name) {
    if (name.isEmpty()) return;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(0) == name) list->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
}

// "<-删除": nothing happens while the current cell is empty.
void removeRow(PercentageContext &context, const Picker &p) {
    SheetView *view = context.sheetView(p.sheet);
    CalcSheet &sheet = context.sheet(p.sheet);
    const int r = view->row();
    if (r < 1 || sheet.isEmpty(r, view->col())) return;
    untick(p.list, removeFixture(sheet, p.kind, r));
}

// "清空->": after the question, the inputs go into the module's undo snapshot, the
// category is free again and every fixture leaves the sheet and its tick.
void clearAll(PercentageContext &context, const Picker &p) {
    if (!confirmClearAll(context)) return;
    clearKeepingUndo(context, p.module, p.sheet, [&] {
        setCategoryLock(context, p.kind, false);
        for (const QString &name : clearFixtures(context.sheet(p.sheet), p.kind)) untick(p.list, name);
    });
}

void setCollapsed(PercentageContext &context, QPushButton *hide, QPushButton *show, QTreeWidget *list, bool collapsed) {
    show->setVisible(collapsed);
    hide->setVisible(!collapsed);
    list->setVisible(!collapsed);
    context.relayoutSheets();
}

}  // namespace

void fillFixtureList(QTreeWidget *list, PercentKind kind, std::optional<PercentCategory> category) {
    list->clear();
    list->setColumnCount(0);
    if (!category) return;
    const PercentCatalog catalog = percentCatalog(kind, *category);
    QStringList headers;
    for (const PercentColumn &col : catalog.columns) headers << QString::fromUtf8(col.header);
    list->setHeaderLabels(headers);
    for (std::size_t i = 0; i < catalog.columns.size(); ++i)
        list->header()->resizeSection(static_cast<int>(i), twipsToPixelsX(list, catalog.columns[i].width));
    for (const PercentRow &row : catalog.rows) {
        auto *item = new QTreeWidgetItem(list);
        for (std::size_t i = 0; i < row.cells.size() && row.cells[i]; ++i)
            item->setText(static_cast<int>(i), QString::fromUtf8(row.cells[i]));
        item->setCheckState(0, Qt::Unchecked);
    }
    fitListColumns(list);
    // Other columns may want another width beside the sheet.
    list->updateGeometry();
}

void pickFixture(PercentageContext &context, PercentKind kind) {
    auto &c = context.controls();
    const Picker p = pickerOf(c, kind);
    QTreeWidgetItem *item = p.list->currentItem();
    if (!item) return;  // nothing chosen in the list: nothing to pick
    const std::optional<PercentCategory> category = percentCategory(kind, categoryText(c, kind));
    if (!category) return;
    const PickedSubItems sub = pickedSubItems(*category, buildingOptions(c, kind));
    const QString name = item->text(0);
    const PickResult result =
        quorvel::pickFixture(context.sheet(p.sheet), {name, item->text(sub.percent), item->text(sub.flow)});
    if (result.kind == PickResult::Kind::SheetFull) {
        showCalcMessages(context.window(), {CalcMessage::of(PercentMessage::SheetFull, name)});
        return;
    }
    context.setDefaultButton(kind == PercentKind::Water ? c.Commandgygs : c.Command8);
    setCategoryLock(context, kind, true);
    item->setCheckState(0, Qt::Checked);
}

void showPickedColumnsWhole(PercentageContext &context, PercentKind kind) {
    const Picker p = pickerOf(context.controls(), kind);
    SheetView *view = context.sheetView(p.sheet);
    if (!view) return;
    std::vector<int> cols = computedColumns(sheetColumns(p.sheet));
    cols.insert(cols.end(), kPickedColumns.begin(), kPickedColumns.end());
    view->setWholeTextColumns(cols);
}

void pickerButtonClick(PercentageContext &context, int index) {
    auto &c = context.controls();
    const Picker water = pickerOf(c, PercentKind::Water);
    const Picker drainage = pickerOf(c, PercentKind::Drainage);
    switch (index) {
        case gygszjsc1::WaterRemove:
            removeRow(context, water);
            break;
        case gygszjsc1::WaterClear:
            clearAll(context, water);
            break;
        case gygszjsc1::WaterPick:
            pickFixture(context, PercentKind::Water);
            break;
        case gygszjsc1::WaterHide:
            setCollapsed(context, c.gygszjsc1[gygszjsc1::WaterHide], c.gygszjsc1[gygszjsc1::WaterShow], c.ListView1,
                         true);
            break;
        case gygszjsc1::WaterShow:
            setCollapsed(context, c.gygszjsc1[gygszjsc1::WaterHide], c.gygszjsc1[gygszjsc1::WaterShow], c.ListView1,
                         false);
            break;
        case gygszjsc1::DrainShow:
            setCollapsed(context, c.gygszjsc1[gygszjsc1::DrainHide], c.gygszjsc1[gygszjsc1::DrainShow], c.ListViewps,
                         false);
            break;
        case gygszjsc1::DrainHide:
            setCollapsed(context, c.gygszjsc1[gygszjsc1::DrainHide], c.gygszjsc1[gygszjsc1::DrainShow], c.ListViewps,
                         true);
            break;
        case gygszjsc1::DrainPick:
            pickFixture(context, PercentKind::Drainage);
            break;
        case gygszjsc1::DrainClear:
            clearAll(context, drainage);
            break;
        case gygszjsc1::DrainRemove:
            removeRow(context, drainage);
            break;
        default:
            break;
    }
}

void setWaterCategoryLock(PercentageContext &context, bool locked) {
    auto &c = context.controls();
    c.Combogygs1->setEnabled(!locked);
    c.Frame3->setEnabled(!locked);
}

void setDrainageCategoryLock(PercentageContext &context, bool locked) {
    auto &c = context.controls();
    c.Combops[Combops::Building]->setEnabled(!locked);
    c.Frame5[Frame5::Industrial]->setEnabled(!locked);
    c.Frame5[Frame5::Laboratory]->setEnabled(!locked);
    for (int i = Optionps::WorkshopAmenities; i <= Optionps::ProductionLab; ++i)
        c.Optionps[static_cast<std::size_t>(i)]->setEnabled(!locked);
}

}  // namespace quorvel
