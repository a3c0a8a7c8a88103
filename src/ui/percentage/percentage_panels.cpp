#include "ui/percentage/percentage_panels.h"

#include "core/hydraulics/hot_supply_pipe_table.h"
#include "core/hydraulics/stack_capacity_table.h"
#include "core/hydraulics/supply_pipe_table.h"
#include "core/percentage/drain_percentage_method.h"
#include "core/percentage/percent_fixture_table.h"
#include "core/percentage/water_percentage_method.h"
#include "ui/base/calc_messages_ui.h"
#include "ui/base/list_control.h"
#include "ui/base/panel_widgets.h"
#include "ui/base/twips.h"
#include "ui/percentage/percentage_pickers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace quorvel {

namespace {

// Return anywhere in a percentage module presses the window's default button, which a
// pick makes the module's "计算" (the sheet presses it on Return by itself). Children of
// a frame pass on the Return they do not use, so a frame's filter sees theirs too.
class ReturnPressesDefault : public QObject {
public:
    ReturnPressesDefault(PercentageContext &context, QObject *parent) : QObject(parent), m_context(context) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        return m_context.pressDefaultButton();
    }

private:
    PercentageContext &m_context;
};

QTreeWidget *makeFixtureList(const QString &name, const QString &toolTip) {
    auto *list = new QTreeWidget;
    list->setObjectName(name);
    list->setRootIsDecorated(false);
    list->setAllColumnsShowFocus(true);
    list->setToolTip(toolTip);
    list->header()->setStretchLastSection(false);
    return list;
}

QFrame *makeStrip(const QString &name, PercentageControls &c, std::array<int, 5> indexes,
                  std::array<const char *, 5> captions) {
    auto *strip = new QFrame;
    strip->setObjectName(name);
    for (std::size_t i = 0; i < 5; ++i) {
        const int index = indexes[i];
        c.gygszjsc1[static_cast<std::size_t>(index)] =
            makeButton(strip, arrayName("gygszjsc1", index), QString::fromUtf8(captions[i]));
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

// The two "计算" buttons.
void runWaterPercent(PercentageContext &context) {
    WaterPercentParams params;
    params.material = context.controls().Combogygs3->currentText();
    runCalculation(context, [&] { return runWaterPercentMethod(params, context.sheet(kPercentWaterSheet)); });
}

void runDrainPercent(PercentageContext &context) {
    const auto &c = context.controls();
    DrainPercentParams params;
    params.ventType = c.Combops[Combops::Vent]->currentText();
    params.material = c.Combops[Combops::Material]->currentText();
    params.stackHeight = c.Combops[Combops::Height]->currentText();
    params.enlargedOutlet = c.Check1->isChecked();
    runCalculation(
        context, [&] { return runDrainPercentMethod(params, context.sheet(kPercentDrainSheet)); },
        QStringLiteral("提示"));
}

}  // namespace

void buildPercentagePanels(PercentageContext &context) {
    auto &c = context.controls();

    // Water.
    PanelGrid water(QStringLiteral("Framegygs"));
    QFrame *p = water.panel();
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
    for (int i = Option::WorkshopAmenities; i <= Option::AthletesLounge; ++i) {
        c.Option[static_cast<std::size_t>(i)] =
            makeOption(c.Frame3, QStringLiteral("Option%1").arg(i),
                       QString::fromUtf8(industrial[i - Option::WorkshopAmenities]), i == Option::WorkshopAmenities);
        f3->addWidget(c.Option[static_cast<std::size_t>(i)]);
    }
    c.Frame4 = new QFrame(p);
    c.Frame4->setObjectName(QStringLiteral("Frame4"));
    auto *f4 = new QHBoxLayout(c.Frame4);
    f4->setContentsMargins(0, 0, 0, 0);
    c.Option[Option::ResearchLab] =
        makeOption(c.Frame4, QStringLiteral("Option5"), QStringLiteral("科学研究实验室"), true);
    c.Option[Option::ProductionLab] =
        makeOption(c.Frame4, QStringLiteral("Option6"), QStringLiteral("生产实验室"), false);
    f4->addWidget(c.Option[Option::ResearchLab]);
    f4->addWidget(c.Option[Option::ProductionLab]);
    f4->addStretch();
    water.put(makeLabel(p, QStringLiteral("建筑名称"), QStringLiteral("Label3_0")), 0, 0);
    water.put(c.Combogygs1, 0, 1, 3);
    water.put(c.Frame3, 1, 1, 3);
    water.put(c.Frame4, 1, 1, 3);
    water.put(makeLabel(p, QStringLiteral("控制流速"), QStringLiteral("Label3_1")), 2, 0);
    water.put(c.combogygs2, 2, 1);
    water.put(makeLabel(p, QStringLiteral("管材类型"), QStringLiteral("Label3_2")), 2, 2);
    water.put(c.Combogygs3, 2, 3);
    water.buttons(c.Commandgygs);
    water.finish();

    c.ListView1 = makeFixtureList(QStringLiteral("ListView1"), QStringLiteral("双击可添加要计算的给水配件"));
    c.Framegygszj = makeStrip(QStringLiteral("Framegygszj"), c,
                              {gygszjsc1::WaterRemove, gygszjsc1::WaterClear, gygszjsc1::WaterPick,
                               gygszjsc1::WaterHide, gygszjsc1::WaterShow},
                              {"<-删除", "清空->", "选定->", "<-隐藏", "<-显示"});
    placeStripButtons(c.Framegygszj, c.gygszjsc1[gygszjsc1::WaterPick], c.gygszjsc1[gygszjsc1::WaterRemove],
                      c.gygszjsc1[gygszjsc1::WaterClear], c.gygszjsc1[gygszjsc1::WaterHide],
                      c.gygszjsc1[gygszjsc1::WaterShow]);

    // Drainage.
    PanelGrid drainage(QStringLiteral("Frameps"));
    p = drainage.panel();
    c.Frameps = p;
    c.Combops[Combops::Building] = makeList(p, QStringLiteral("Combops_0"), utf8Items(kDrainagePercentCategories));
    c.Combops[Combops::Vent] = makeList(p, QStringLiteral("Combops_1"), utf8Items(kVentTypeItems));
    c.Combops[Combops::Material] = makeList(p, QStringLiteral("Combops_2"), utf8Items(kDrainMaterialItems));
    c.Combops[Combops::Height] = makeList(p, QStringLiteral("Combops_3"), utf8Items(kStackHeightItems));
    c.Labelps[Labelps::PercentBuilding] = makeLabel(p, QStringLiteral("建筑名称"), QStringLiteral("Labelps_6"));
    c.Labelps[Labelps::PercentVent] = makeLabel(p, QStringLiteral("通气类型"), QStringLiteral("Labelps_8"));
    c.Labelps[Labelps::PercentMaterial] = makeLabel(p, QStringLiteral("管材类型"), QStringLiteral("Labelps_9"));
    c.Labelps[Labelps::PercentHeight] = makeLabel(p, QStringLiteral("立管工作高度"), QStringLiteral("Labelps_11"));
    c.Labelps[Labelps::PercentHeight]->setEnabled(false);
    c.Check1 = makeCheck(p, QStringLiteral("Check1"), QStringLiteral("排出管放大一号"), true);
    c.Command8 = makeButton(p, QStringLiteral("Command8"), QStringLiteral("计算"));
    for (int k = 0; k < static_cast<int>(c.Frame5.size()); ++k) {
        c.Frame5[static_cast<std::size_t>(k)] = new QFrame(p);
        c.Frame5[static_cast<std::size_t>(k)]->setObjectName(arrayName("Frame5", k));
        auto *row = new QHBoxLayout(c.Frame5[static_cast<std::size_t>(k)]);
        row->setContentsMargins(0, 0, 0, 0);
        const std::vector<const char *> captions =
            k == Frame5::Industrial
                ? std::vector<const char *>{"工业企业生活间", "公共浴室", "剧院化装间", "体育场馆运动员休息室"}
                : std::vector<const char *>{"科学研究实验室", "生产实验室"};
        const int first = k == Frame5::Industrial ? Optionps::WorkshopAmenities : Optionps::ResearchLab;
        for (std::size_t j = 0; j < captions.size(); ++j) {
            const int index = first + static_cast<int>(j);
            c.Optionps[static_cast<std::size_t>(index)] =
                makeOption(c.Frame5[static_cast<std::size_t>(k)], arrayName("Optionps", index),
                           QString::fromUtf8(captions[j]), j == 0);
            row->addWidget(c.Optionps[static_cast<std::size_t>(index)]);
        }
        row->addStretch();
    }
    drainage.put(c.Labelps[Labelps::PercentBuilding], 0, 0);
    drainage.put(c.Combops[Combops::Building], 0, 1, 3);
    drainage.put(c.Frame5[Frame5::Industrial], 1, 1, 3);
    drainage.put(c.Frame5[Frame5::Laboratory], 1, 1, 3);
    drainage.put(c.Labelps[Labelps::PercentVent], 2, 0);
    drainage.put(c.Combops[Combops::Vent], 2, 1);
    drainage.put(c.Labelps[Labelps::PercentMaterial], 2, 2);
    drainage.put(c.Combops[Combops::Material], 2, 3);
    drainage.put(c.Labelps[Labelps::PercentHeight], 0, 4);
    drainage.put(c.Combops[Combops::Height], 0, 5);
    drainage.put(c.Check1, 1, 4, 2);
    drainage.buttons(c.Command8);
    drainage.finish();

    c.ListViewps = makeFixtureList(QStringLiteral("ListViewps"), QStringLiteral("双击可以添加排水设备"));
    c.Framepszj = makeStrip(QStringLiteral("Framepszj"), c,
                            {gygszjsc1::DrainShow, gygszjsc1::DrainHide, gygszjsc1::DrainPick, gygszjsc1::DrainClear,
                             gygszjsc1::DrainRemove},
                            {"<-显示", "<-隐藏", "选定->", "清空->", "<-删除"});
    placeStripButtons(c.Framepszj, c.gygszjsc1[gygszjsc1::DrainPick], c.gygszjsc1[gygszjsc1::DrainRemove],
                      c.gygszjsc1[gygszjsc1::DrainClear], c.gygszjsc1[gygszjsc1::DrainHide],
                      c.gygszjsc1[gygszjsc1::DrainShow]);

    // Hot water: a picker that no module shows.
    PanelGrid hot(QStringLiteral("Frame7"));
    p = hot.panel();
    c.Frame7 = p;
    c.Combors31 = makeList(p, QStringLiteral("Combors31"), utf8Items(kWaterPercentCategories));
    c.Combors32 = makeList(p, QStringLiteral("Combors32"), {QString::fromUtf8(kHotVelocityItem)});
    c.Combors33 = makeList(p, QStringLiteral("Combors33"), supplyMaterialItems());
    c.Framers31 = new QFrame(p);
    c.Framers31->setObjectName(QStringLiteral("Framers31"));
    c.Framers32 = new QFrame(p);
    c.Framers32->setObjectName(QStringLiteral("Framers32"));
    hot.put(c.Combors31, 0, 0);
    hot.put(c.Combors32, 1, 0);
    hot.put(c.Combors33, 2, 0);
    hot.put(c.Framers31, 0, 1);
    hot.put(c.Framers32, 0, 1);
    hot.finish();
    c.ListViewrs = makeFixtureList(QStringLiteral("ListViewrs"), QString());
    c.Frame7zj = makeStrip(
        QStringLiteral("Frame7zj"), c,
        {gygszjsc1::HotRemove, gygszjsc1::HotClear, gygszjsc1::HotPick, gygszjsc1::HotShow, gygszjsc1::HotHide},
        {"<-删除", "清空->", "选定->", "<-显示", "<-隐藏"});
    placeStripButtons(c.Frame7zj, c.gygszjsc1[gygszjsc1::HotPick], c.gygszjsc1[gygszjsc1::HotRemove],
                      c.gygszjsc1[gygszjsc1::HotClear], c.gygszjsc1[gygszjsc1::HotHide],
                      c.gygszjsc1[gygszjsc1::HotShow]);

    onListClick(c.Combogygs1, [&context] { combogygs1Click(context); });
    for (int i = 0; i < static_cast<int>(c.Combops.size()); ++i)
        onListClick(c.Combops[static_cast<std::size_t>(i)], [&context, i] { combopsClick(context, i); });
    onListClick(c.Combors31, [&context] { combors31Click(context); });
    // The hot-water strip's buttons do nothing.
    for (int i = gygszjsc1::WaterRemove; i <= gygszjsc1::DrainRemove; ++i)
        QObject::connect(c.gygszjsc1[static_cast<std::size_t>(i)], &QPushButton::clicked, c.Framegygszj,
                         [&context, i] { pickerButtonClick(context, i); });
    QObject::connect(c.ListView1, &QTreeWidget::itemDoubleClicked, c.ListView1,
                     [&context] { pickFixture(context, PercentKind::Water); });
    QObject::connect(c.ListViewps, &QTreeWidget::itemDoubleClicked, c.ListViewps,
                     [&context] { pickFixture(context, PercentKind::Drainage); });
    QObject::connect(c.Commandgygs, &QPushButton::clicked, c.Framegygs, [&context] { runWaterPercent(context); });
    QObject::connect(c.Command8, &QPushButton::clicked, c.Frameps, [&context] { runDrainPercent(context); });

    auto *returnKey = new ReturnPressesDefault(context, c.Framegygs);
    for (QWidget *w : {static_cast<QWidget *>(c.Framegygs), static_cast<QWidget *>(c.Framegygszj),
                       static_cast<QWidget *>(c.ListView1), static_cast<QWidget *>(c.Frameps),
                       static_cast<QWidget *>(c.Framepszj), static_cast<QWidget *>(c.ListViewps)})
        w->installEventFilter(returnKey);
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
    if (index == Combops::Building) {
        const auto category = percentCategory(PercentKind::Drainage, text);
        c.Frame5[Frame5::Industrial]->setVisible(category == PercentCategory::Industrial);
        c.Frame5[Frame5::Laboratory]->setVisible(category == PercentCategory::Laboratory);
        fillFixtureList(c.ListViewps, PercentKind::Drainage, category);
    } else if (index == Combops::Vent) {
        // The working height counts only for stacks without a vent.
        const bool unvented = ventTypeFromText(text) == VentType::None;
        c.Combops[Combops::Height]->setEnabled(unvented);
        c.Labelps[Labelps::PercentHeight]->setEnabled(unvented);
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

}  // namespace quorvel
