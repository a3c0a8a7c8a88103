#include "ui/percentage/percentage_panels.h"

#include "core/percentage/percent_fixture_table.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"
#include "core/sheets/sheet_catalog.h"
#include "core/sheets/undo_snapshot.h"
#include "ui/sheets/sheet_view.h"
#include "ui/base/list_columns.h"
#include "ui/base/twips.h"
#include "ui/base/list_control.h"
#include "ui/base/main_context.h"
#include "ui/base/modal.h"
#include "ui/percentage/percentage_controls.h"
#include "ui/base/clear_all.h"
#include "ui/base/panel_widgets.h"
#include "core/hotwater/hot_supply_pipe_table.h"
#include "core/water/supply_pipe_table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace quorvel {

namespace {


QTreeWidget *makeFixtureList(const QString &name, const QString &toolTip) {
    auto *list = new QTreeWidget;
    list->setObjectName(name);
    list->setRootIsDecorated(false);
    list->setAllColumnsShowFocus(true);
    list->setToolTip(toolTip);
    list->header()->setStretchLastSection(false);
    return list;
}

// Fills a fixture list with a category's catalogue; every item carries a tick box.
void fillFixtureList(QTreeWidget *list, PercentKind kind, std::optional<PercentCategory> category) {
    list->clear();
    list->setColumnCount(0);
    if (!category) return;
    const PercentCatalog catalog = percentCatalog(kind, *category);
    QStringList headers;
    for (const PercentColumn &col : catalog.columns) headers << QString::fromUtf8(col.header);
    list->setHeaderLabels(headers);
    for (int i = 0; i < static_cast<int>(catalog.columns.size()); ++i)
        list->header()->resizeSection(i, twipsToPixelsX(list, catalog.columns[static_cast<std::size_t>(i)].width));
    for (const PercentRow &row : catalog.rows) {
        auto *item = new QTreeWidgetItem(list);
        for (int i = 0; i < static_cast<int>(row.cells.size()) && row.cells[static_cast<std::size_t>(i)]; ++i)
            item->setText(i, QString::fromUtf8(row.cells[static_cast<std::size_t>(i)]));
        item->setCheckState(0, Qt::Unchecked);
    }
    fitListColumns(list);
}

void untick(QTreeWidget *list, const QString &name) {
    if (name.isEmpty()) return;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(0) == name) list->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
}

QFrame *makeStrip(const QString &name, PercentageControls &c, std::array<int, 5> indexes,
                  std::array<const char *, 5> captions) {
    auto *strip = new QFrame;
    strip->setObjectName(name);
    for (int i = 0; i < 5; ++i) {
        const int index = indexes[static_cast<std::size_t>(i)];
        auto *b = makeButton(strip, arrayName("gygszjsc1", index), QString::fromUtf8(captions[static_cast<std::size_t>(i)]));
        c.gygszjsc1[static_cast<std::size_t>(index)] = b;
    }
    return strip;
}

// The buttons sit at fixed places in their strip: "选定->", "<-删除", "清空->", and
// "<-隐藏" / "<-显示" at one place, of which one is visible.
void placeStripButtons(QFrame *strip, QPushButton *pick, QPushButton *remove, QPushButton *clear, QPushButton *hide,
                       QPushButton *show) {
    auto at = [strip](QPushButton *b, int top) {
        b->setGeometry(twipsToPixelsX(strip, 60), twipsToPixelsY(strip, top), twipsToPixelsX(strip, 700),
                       twipsToPixelsY(strip, 315));
    };
    at(pick, 360);
    at(remove, 885);
    at(clear, 1395);
    at(hide, 1935);
    at(show, 1935);
    show->hide();
}

struct Picker {
    QTreeWidget *list;
    int sheet;
    QString module;
    PercentKind kind;
};

Picker waterPicker(PercentageControls &c) { return {c.ListView1, 2, QStringLiteral("child13"), PercentKind::Water}; }
Picker drainagePicker(PercentageControls &c) { return {c.ListViewps, 4, QStringLiteral("child22"), PercentKind::Drainage}; }

// Copies the list's current fixture into the sheet: counts it up where a row names it,
// else fills the first row without a fixture.
void pick(PercentageContext &context, const Picker &p) {
    auto &c = context.controls();
    const bool water = p.kind == PercentKind::Water;
    if (water) {
        c.Commandgygs->setDefault(true);
        setWaterCategoryLock(context, true);
    } else {
        c.Command8->setDefault(true);
        setDrainageCategoryLock(context, true);
    }
    QTreeWidgetItem *item = p.list->currentItem();
    if (!item) return;
    item->setCheckState(0, Qt::Checked);

    CalcSheet &sheet = context.sheet(p.sheet);
    const QString name = item->text(0);
    const int last = sheet.lastRow();
    for (int r = 1; r <= last; ++r) {
        if (sheet.text(r, 3) == name) {
            sheet.setText(r, 5, NumberText(sheet.number(r, 5) + 1));
            return;
        }
    }
    const auto category = percentCategory(
        p.kind, water ? c.Combogygs1->currentText() : c.Combops[0]->currentText());
    if (!category) return;
    int percent = 1;
    int flow = 5;
    switch (*category) {
    case PercentCategory::Industrial:
        if (water)
            percent = c.Option[1]->isChecked() ? 1 : c.Option[2]->isChecked() ? 2 : c.Option[3]->isChecked() ? 3 : 4;
        else
            percent = c.Optionps[2]->isChecked() ? 1 : c.Optionps[3]->isChecked() ? 2 : c.Optionps[4]->isChecked() ? 3 : 4;
        flow = 5;
        break;
    case PercentCategory::Kitchen:
        percent = 1;
        flow = 2;
        break;
    case PercentCategory::Laboratory:
        percent = (water ? c.Option[5] : c.Optionps[6])->isChecked() ? 1 : 2;
        flow = 3;
        break;
    }
    for (int r = 1; r <= last; ++r) {
        if (!sheet.text(r, 3).isEmpty()) continue;
        CalcSheet::Batch batch(sheet);
        sheet.setText(r, 3, name);
        sheet.setText(r, 4, item->text(percent));
        sheet.setText(r, 5, QStringLiteral("1"));
        sheet.setText(r, 6, item->text(flow));
        return;
    }
}

// "<-删除": takes the fixture out of the current row and carries the running design
// flow of the row above, so that the next calculation continues past the emptied row.
void removeRow(PercentageContext &context, const Picker &p) {
    SheetView *view = context.sheetView(p.sheet);
    CalcSheet &sheet = context.sheet(p.sheet);
    const int r = view->row();
    if (r < 1 || sheet.text(r, view->col()).isEmpty()) return;
    untick(p.list, sheet.text(r, 3));
    const bool water = p.kind == PercentKind::Water;
    const int carried = water ? 8 : 9;
    CalcSheet::Batch batch(sheet);
    for (int col = 3; col <= 14; ++col) {
        if (col == carried)
            sheet.setText(r, col, r > 1 ? sheet.text(r - 1, col) : QString());
        else
            sheet.setText(r, col, QString());
    }
}

void clearAll(PercentageContext &context, const Picker &p) {
    if (!confirmClearAll(context)) return;
    CalcSheet &sheet = context.sheet(p.sheet);
    const bool water = p.kind == PercentKind::Water;
    const auto columns = sheetColumns(p.sheet);
    context.undoStore().keep(p.module, UndoSnapshot::take(sheet, undoColumns(columns)));
    const ColumnRange range = clearRange(columns);
    if (water)
        setWaterCategoryLock(context, false);
    else
        setDrainageCategoryLock(context, false);
    CalcSheet::Batch batch(sheet);
    for (int r = 1; r <= sheet.lastRow(); ++r) {
        untick(p.list, sheet.text(r, 3));
        for (int col = range.first; col <= range.last; ++col) sheet.setText(r, col, QString());
    }
}

void setCollapsed(PercentageContext &context, QPushButton *hide, QPushButton *show, QTreeWidget *list, bool collapsed) {
    show->setVisible(collapsed);
    hide->setVisible(!collapsed);
    list->setVisible(!collapsed);
    context.relayoutSheets();
}

}  // namespace

void buildPercentagePanels(PercentageContext &context) {
    auto &c = context.controls();

    // Water.
    QGridLayout *g = nullptr;
    QFrame *p = makePanel(QStringLiteral("Framegygs"), &g);
    c.Framegygs = p;
    c.Combogygs1 = makeList(p, QStringLiteral("Combogygs1"), utf8Items(kWaterPercentCategories));
    c.combogygs2 = makeList(p, QStringLiteral("combogygs2"), {QString::fromUtf8(kSupplyVelocityItem)});
    c.Combogygs3 = makeList(p, QStringLiteral("Combogygs3"), supplyMaterialItems());
    c.Commandgygs = makeButton(p, QStringLiteral("Commandgygs"), QStringLiteral("计算"));
    c.Frame3 = new QFrame(p);
    c.Frame3->setObjectName(QStringLiteral("Frame3"));
    auto *f3 = new QHBoxLayout(c.Frame3);
    f3->setContentsMargins(0, 0, 0, 0);
    const char *industrial[] = {"工业企业生活间", "公共浴室", "剧院化装间", "体育场馆运动员休息室"};
    for (int i = 1; i <= 4; ++i) {
        c.Option[static_cast<std::size_t>(i)] =
            makeOption(c.Frame3, QStringLiteral("Option%1").arg(i), QString::fromUtf8(industrial[i - 1]), i == 1);
        f3->addWidget(c.Option[static_cast<std::size_t>(i)]);
    }
    c.Frame4 = new QFrame(p);
    c.Frame4->setObjectName(QStringLiteral("Frame4"));
    auto *f4 = new QHBoxLayout(c.Frame4);
    f4->setContentsMargins(0, 0, 0, 0);
    c.Option[5] = makeOption(c.Frame4, QStringLiteral("Option5"), QStringLiteral("科学研究实验室"), true);
    c.Option[6] = makeOption(c.Frame4, QStringLiteral("Option6"), QStringLiteral("生产实验室"), false);
    f4->addWidget(c.Option[5]);
    f4->addWidget(c.Option[6]);
    f4->addStretch();
    g->addWidget(makeLabel(p, QStringLiteral("建筑名称"), QStringLiteral("Label3_0")), 0, 0);
    g->addWidget(c.Combogygs1, 0, 1, 1, 3);
    g->addWidget(c.Frame3, 1, 1, 1, 3);
    g->addWidget(c.Frame4, 1, 1, 1, 3);
    g->addWidget(makeLabel(p, QStringLiteral("控制流速"), QStringLiteral("Label3_1")), 2, 0);
    g->addWidget(c.combogygs2, 2, 1);
    g->addWidget(makeLabel(p, QStringLiteral("管材类型"), QStringLiteral("Label3_2")), 2, 2);
    g->addWidget(c.Combogygs3, 2, 3);
    g->addWidget(c.Commandgygs, 2, 4);
    g->setColumnStretch(5, 1);

    c.ListView1 = makeFixtureList(QStringLiteral("ListView1"), QStringLiteral("双击可添加要计算的给水配件"));
    c.Framegygszj = makeStrip(QStringLiteral("Framegygszj"), c, {0, 1, 2, 3, 4},
                              {"<-删除", "清空->", "选定->", "<-隐藏", "<-显示"});
    placeStripButtons(c.Framegygszj, c.gygszjsc1[2], c.gygszjsc1[0], c.gygszjsc1[1], c.gygszjsc1[3], c.gygszjsc1[4]);

    // Drainage.
    p = makePanel(QStringLiteral("Frameps"), &g);
    c.Frameps = p;
    c.Combops[0] = makeList(p, QStringLiteral("Combops_0"), utf8Items(kDrainagePercentCategories));
    c.Combops[1] = makeList(p, QStringLiteral("Combops_1"),
                            {QStringLiteral("无通气管"), QStringLiteral("仅设伸顶通气管"),
                             QStringLiteral("有专用通气立管或主通气立管")});
    c.Combops[2] = makeList(p, QStringLiteral("Combops_2"),
                            {QStringLiteral("排水铸铁管"), QStringLiteral("排水混凝土管、钢筋混凝土管"),
                             QStringLiteral("排水钢管"), QStringLiteral("排水塑料管")});
    c.Combops[3] = makeList(p, QStringLiteral("Combops_3"),
                            {QStringLiteral("≤2米"), QStringLiteral("3米"), QStringLiteral("4米"), QStringLiteral("5米"),
                             QStringLiteral("6米"), QStringLiteral("7米"), QStringLiteral("≥8米")});
    c.Labelps[6] = makeLabel(p, QStringLiteral("建筑名称"), QStringLiteral("Labelps_6"));
    c.Labelps[8] = makeLabel(p, QStringLiteral("通气类型"), QStringLiteral("Labelps_8"));
    c.Labelps[9] = makeLabel(p, QStringLiteral("管材类型"), QStringLiteral("Labelps_9"));
    c.Labelps[11] = makeLabel(p, QStringLiteral("立管工作高度"), QStringLiteral("Labelps_11"));
    c.Labelps[11]->setEnabled(false);
    c.Check1 = makeCheck(p, QStringLiteral("Check1"), QStringLiteral("排出管放大一号"), true);
    c.Command8 = makeButton(p, QStringLiteral("Command8"), QStringLiteral("计算"));
    for (int k = 0; k < 2; ++k) {
        c.Frame5[static_cast<std::size_t>(k)] = new QFrame(p);
        c.Frame5[static_cast<std::size_t>(k)]->setObjectName(arrayName("Frame5", k));
        auto *row = new QHBoxLayout(c.Frame5[static_cast<std::size_t>(k)]);
        row->setContentsMargins(0, 0, 0, 0);
        const std::vector<const char *> captions =
            k == 0 ? std::vector<const char *>{"工业企业生活间", "公共浴室", "剧院化装间", "体育场馆运动员休息室"}
                   : std::vector<const char *>{"科学研究实验室", "生产实验室"};
        const int first = k == 0 ? 2 : 6;
        for (std::size_t j = 0; j < captions.size(); ++j) {
            const int index = first + static_cast<int>(j);
            c.Optionps[static_cast<std::size_t>(index)] = makeOption(
                c.Frame5[static_cast<std::size_t>(k)], arrayName("Optionps", index), QString::fromUtf8(captions[j]), j == 0);
            row->addWidget(c.Optionps[static_cast<std::size_t>(index)]);
        }
        row->addStretch();
    }
    g->addWidget(c.Labelps[6], 0, 0);
    g->addWidget(c.Combops[0], 0, 1, 1, 3);
    g->addWidget(c.Frame5[0], 1, 1, 1, 3);
    g->addWidget(c.Frame5[1], 1, 1, 1, 3);
    g->addWidget(c.Labelps[8], 2, 0);
    g->addWidget(c.Combops[1], 2, 1);
    g->addWidget(c.Labelps[9], 2, 2);
    g->addWidget(c.Combops[2], 2, 3);
    g->addWidget(c.Labelps[11], 0, 4);
    g->addWidget(c.Combops[3], 0, 5);
    g->addWidget(c.Check1, 1, 4, 1, 2);
    g->addWidget(c.Command8, 2, 5);
    g->setColumnStretch(6, 1);

    c.ListViewps = makeFixtureList(QStringLiteral("ListViewps"), QStringLiteral("双击可以添加排水设备"));
    c.Framepszj = makeStrip(QStringLiteral("Framepszj"), c, {5, 6, 7, 8, 9},
                            {"<-显示", "<-隐藏", "选定->", "清空->", "<-删除"});
    placeStripButtons(c.Framepszj, c.gygszjsc1[7], c.gygszjsc1[9], c.gygszjsc1[8], c.gygszjsc1[6], c.gygszjsc1[5]);

    // Hot water: a picker that no module shows.
    p = makePanel(QStringLiteral("Frame7"), &g);
    c.Frame7 = p;
    c.Combors31 = makeList(p, QStringLiteral("Combors31"), utf8Items(kWaterPercentCategories));
    c.Combors32 = makeList(p, QStringLiteral("Combors32"), {QString::fromUtf8(kHotVelocityItem)});
    c.Combors33 = makeList(p, QStringLiteral("Combors33"), supplyMaterialItems());
    c.Framers31 = new QFrame(p);
    c.Framers31->setObjectName(QStringLiteral("Framers31"));
    c.Framers32 = new QFrame(p);
    c.Framers32->setObjectName(QStringLiteral("Framers32"));
    g->addWidget(c.Combors31, 0, 0);
    g->addWidget(c.Combors32, 1, 0);
    g->addWidget(c.Combors33, 2, 0);
    g->addWidget(c.Framers31, 0, 1, 3, 1);
    g->addWidget(c.Framers32, 0, 1, 3, 1);
    c.ListViewrs = makeFixtureList(QStringLiteral("ListViewrs"), QString());
    c.Frame7zj = makeStrip(QStringLiteral("Frame7zj"), c, {10, 11, 12, 13, 14},
                           {"<-删除", "清空->", "选定->", "<-显示", "<-隐藏"});
    placeStripButtons(c.Frame7zj, c.gygszjsc1[12], c.gygszjsc1[10], c.gygszjsc1[11], c.gygszjsc1[14], c.gygszjsc1[13]);

    onListClick(c.Combogygs1, [&context] { combogygs1Click(context); });
    for (int i = 0; i < 4; ++i) onListClick(c.Combops[static_cast<std::size_t>(i)], [&context, i] { combopsClick(context, i); });
    onListClick(c.Combors31, [&context] { combors31Click(context); });
    for (int i = 0; i < 10; ++i)
        QObject::connect(c.gygszjsc1[static_cast<std::size_t>(i)], &QPushButton::clicked, c.Framegygszj,
                         [&context, i] { pickerButtonClick(context, i); });
    QObject::connect(c.ListView1, &QTreeWidget::itemDoubleClicked, c.ListView1,
                     [&context] { pick(context, waterPicker(context.controls())); });
    QObject::connect(c.ListViewps, &QTreeWidget::itemDoubleClicked, c.ListViewps,
                     [&context] { pick(context, drainagePicker(context.controls())); });
}

void combogygs1Click(PercentageContext &context) {
    auto &c = context.controls();
    const auto category = percentCategory(PercentKind::Water, c.Combogygs1->currentText());
    c.Frame3->setVisible(category == PercentCategory::Industrial);
    c.Frame4->setVisible(category == PercentCategory::Laboratory);
    fillFixtureList(c.ListView1, PercentKind::Water, category);
}

void combopsClick(PercentageContext &context, int index) {
    auto &c = context.controls();
    const QString text = c.Combops[static_cast<std::size_t>(index)]->currentText();
    if (text == c.Combops[0]->currentText()) {
        const auto category = percentCategory(PercentKind::Drainage, text);
        c.Frame5[0]->setVisible(category == PercentCategory::Industrial);
        c.Frame5[1]->setVisible(category == PercentCategory::Laboratory);
        fillFixtureList(c.ListViewps, PercentKind::Drainage, category);
    } else if (text == c.Combops[1]->currentText()) {
        const bool unvented = text == QStringLiteral("无通气管");
        c.Combops[3]->setEnabled(unvented);
        c.Labelps[11]->setEnabled(unvented);
    }
}

void combors31Click(PercentageContext &context) {
    auto &c = context.controls();
    const auto category = percentCategory(PercentKind::Water, c.Combors31->currentText());
    if (category != PercentCategory::Industrial) return;
    c.Framers31->show();
    c.Framers32->hide();
    fillFixtureList(c.ListViewrs, PercentKind::Water, category);
}

void pickerButtonClick(PercentageContext &context, int index) {
    auto &c = context.controls();
    switch (index) {
    case 0: removeRow(context, waterPicker(c)); break;
    case 1: clearAll(context, waterPicker(c)); break;
    case 2: pick(context, waterPicker(c)); break;
    case 3: setCollapsed(context, c.gygszjsc1[3], c.gygszjsc1[4], c.ListView1, true); break;
    case 4: setCollapsed(context, c.gygszjsc1[3], c.gygszjsc1[4], c.ListView1, false); break;
    case 5: setCollapsed(context, c.gygszjsc1[6], c.gygszjsc1[5], c.ListViewps, false); break;
    case 6: setCollapsed(context, c.gygszjsc1[6], c.gygszjsc1[5], c.ListViewps, true); break;
    case 7: pick(context, drainagePicker(c)); break;
    case 8: clearAll(context, drainagePicker(c)); break;
    case 9: removeRow(context, drainagePicker(c)); break;
    default: break;
    }
}

void setWaterCategoryLock(PercentageContext &context, bool locked) {
    auto &c = context.controls();
    c.Combogygs1->setEnabled(!locked);
    c.Frame3->setEnabled(!locked);
}

void setDrainageCategoryLock(PercentageContext &context, bool locked) {
    auto &c = context.controls();
    c.Combops[0]->setEnabled(!locked);
    c.Frame5[0]->setEnabled(!locked);
    c.Frame5[1]->setEnabled(!locked);
    for (int i = 2; i <= 7; ++i) c.Optionps[static_cast<std::size_t>(i)]->setEnabled(!locked);
}

}  // namespace quorvel
