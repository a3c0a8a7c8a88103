#include "ui/fire/extinguisher_dialog.h"

#include "ui/base/long_text.h"
#include "ui/base/twips.h"
#include "ui/sheets/sheet_model.h"
#include "ui/sheets/sheet_view.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace quorvel {

namespace {

const QString kSection = QStringLiteral("tool\\mhqjs");
constexpr const char *kDefaultArea = "1000";

// The window as the program sizes it, less its borders and title.
constexpr int kClientWidthTwips = 8010 - 120;
constexpr int kClientHeightTwips = 5955 - 420;

// Option indices of the two arrays.
constexpr int kClassA = 0, kClassB = 1, kClassC = 2;
constexpr int kLight = 3, kMedium = 4, kSevere = 5;
constexpr int kFirstCorrection = 6;
constexpr int kUnderground = 6, kAboveGround = 7;
constexpr int kAgentCount = 6;

struct OptionSpec {
    int index;
    const char *caption;
    const char *toolTip;  // nullptr: none
};

// Each frame lists its options from the top down.
constexpr OptionSpec kClassOptions[] = {
    {kClassA, "A类", "指含碳固体可燃物，如木材、棉、毛、麻、纸张等燃烧的火灾"},
    {kClassB, "B类", "指甲、乙、丙类液体，如汽油、煤油、柴油、甲醇、乙醚、丙酮等燃烧的火灾"},
    {kClassC, "C类", "指可燃气体，如煤气、天然气、甲烷、丙烷、乙炔、氢气等燃烧的火灾"},
};
constexpr OptionSpec kLevelOptions[] = {
    {kSevere, "严重危险级", nullptr},
    {kMedium, "中危险级", nullptr},
    {kLight, "轻危险级", nullptr},
};
constexpr OptionSpec kCorrectionOptions[] = {
    {6, "无消火栓和灭火系统", "无消火栓和灭火系统K=1.0"},
    {7, "设有消火栓", "设有消火栓K=0.7"},
    {8, "设有灭火系统", "设有灭火系统K=0.5"},
    {9, "设有消火栓和灭火系统或..",
     " 设有消火栓和灭火系统或为可燃物露天堆垛，甲、乙、丙类液体贮罐，可燃气体贮罐 K=0.3"},
};
constexpr const char *kWithdrawn = "此产品以作报废";
constexpr OptionSpec kAgentOptions[] = {
    {3, "泡沫(化学泡沫)", nullptr},  {2, "干粉(碳酸氢钠)", nullptr},  {4, "干粉(磷酸铵盐)", nullptr},
    {5, "卤代烷(1211)", kWithdrawn}, {1, "卤代烷(1301)", kWithdrawn}, {0, "二氧化碳(CO2)", nullptr},
};
constexpr OptionSpec kBuildingOptions[] = {
    {kAboveGround, "地上建筑", nullptr},
    {kUnderground, "地下建筑", nullptr},
};

QString stored(const QString &key, const QString &fallback) { return ToolSettings::value(kSection, key, fallback); }

// Keys "op10" to "op19" for Op1(0) to Op1(9), "op0" to "op7" for Op(0) to Op(7).
QString classKey(int i) { return QStringLiteral("op1") + QString::number(i); }
QString agentKey(int i) { return QStringLiteral("op") + QString::number(i); }

template <std::size_t N, std::size_t M>
QGroupBox *optionFrame(QWidget *parent, int frame, const char *caption, const OptionSpec (&specs)[M],
                       std::array<QRadioButton *, N> &options, const char *arrayName) {
    auto *box = new QGroupBox(QString::fromUtf8(caption), parent);
    box->setObjectName(QStringLiteral("Frame1_%1").arg(frame));
    auto *layout = new QVBoxLayout(box);
    for (const OptionSpec &s : specs) {
        auto *op = new QRadioButton(QString::fromUtf8(s.caption), box);
        op->setObjectName(QString::fromLatin1(arrayName) + u'_' + QString::number(s.index));
        if (s.toolTip) op->setToolTip(QString::fromUtf8(s.toolTip));
        options[static_cast<std::size_t>(s.index)] = op;
        layout->addWidget(op);
    }
    layout->addStretch(1);
    return box;
}

}  // namespace

ExtinguisherDialog::ExtinguisherDialog(QWidget *owner)
    : ToolGridDialog(owner, QStringLiteral("mhqjs"), QStringLiteral("灭火器配置计算")) {
    buildControls();
    // The options compute the table at once; while an area is typed the counts of the one
    // before are gone, and leaving the box computes the new ones.
    emptyResultOnChange({m_tx}, [this] { emptyExtinguisherResults(grid()); });
    load();
}

void ExtinguisherDialog::buildControls() {
    QGroupBox *classFrame = optionFrame(this, 0, "火灾类别", kClassOptions, m_op1, "Op1");
    QGroupBox *levelFrame = optionFrame(this, 1, "火灾危险等级", kLevelOptions, m_op1, "Op1");
    QGroupBox *correctionFrame = optionFrame(this, 2, "修正系数", kCorrectionOptions, m_op1, "Op1");
    QGroupBox *agentFrame = optionFrame(this, 3, "灭火器类型", kAgentOptions, m_op, "Op");
    QGroupBox *buildingFrame = optionFrame(this, 4, "建筑物参数", kBuildingOptions, m_op, "Op");
    // The halon agents stay selectable; red marks them as withdrawn products.
    for (const Agent a : {Agent::Halon1211, Agent::Halon1301})
        m_op[static_cast<std::size_t>(a)]->setStyleSheet(QStringLiteral("QRadioButton { color: rgb(255, 0, 0); }"));

    m_tx = new QLineEdit(buildingFrame);
    m_tx->setObjectName(QStringLiteral("tx"));
    m_tx->setText(QString::fromLatin1(kDefaultArea));
    m_tx->setFixedWidth(twipsToPixelsX(m_tx, 900));
    m_tx->installEventFilter(this);
    auto *areaRow = new QHBoxLayout;
    areaRow->addWidget(new QLabel(QStringLiteral("建筑面积"), buildingFrame));
    areaRow->addWidget(m_tx);
    areaRow->addWidget(new QLabel(QStringLiteral("m2"), buildingFrame));
    areaRow->addStretch(1);
    static_cast<QVBoxLayout *>(buildingFrame->layout())->insertLayout(2, areaRow);

    m_check1 = new QCheckBox(QStringLiteral("保存当前数据退出"), this);
    m_check1->setObjectName(QStringLiteral("Check1"));
    m_check1->setChecked(true);

    m_op1[kClassA]->setChecked(true);
    m_op1[kMedium]->setChecked(true);
    m_op1[kFirstCorrection + static_cast<int>(Correction::Hydrants)]->setChecked(true);
    m_op[static_cast<std::size_t>(Agent::AmmoniumPhosphate)]->setChecked(true);
    m_op[kAboveGround]->setChecked(true);
    m_op[static_cast<std::size_t>(Agent::SodiumBicarbonate)]->setEnabled(false);
    m_op[static_cast<std::size_t>(Agent::CarbonDioxide)]->setEnabled(false);
    // Choosing an option, by the user or by code, runs its array's handler.
    for (QRadioButton *op : m_op1)
        connect(op, &QRadioButton::toggled, this, [this](bool on) {
            if (on && !m_loading) onClassOption();
        });
    for (QRadioButton *op : m_op)
        connect(op, &QRadioButton::toggled, this, [this](bool on) {
            if (on && !m_loading) onAgentOption();
        });

    setUpExtinguisherGrid(grid());
    // Room for the frame.
    setGridView(makeToolGrid(grid(), this, {}, 6));

    auto *layout = new QGridLayout(this);
    layout->addWidget(classFrame, 0, 0);
    layout->addWidget(levelFrame, 0, 1);
    layout->addWidget(correctionFrame, 0, 2);
    layout->addWidget(fa(), 1, 0, 2, 3, Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(agentFrame, 0, 3, 2, 1);
    layout->addWidget(buildingFrame, 2, 3);
    layout->addWidget(m_check1, 3, 3);
    layout->setRowStretch(1, 1);
    const QSize hint = layout->sizeHint();
    setFixedSize(std::max(hint.width(), twipsToPixelsX(this, kClientWidthTwips)),
                 std::max(hint.height(), twipsToPixelsY(this, kClientHeightTwips)));
}

void ExtinguisherDialog::load() {
    m_loading = true;
    m_tx->setText(stored(QStringLiteral("tx"), QString::fromLatin1(kDefaultArea)));
    // A key that is missing keeps the option as it is; only the options stored as chosen
    // are chosen, in the order the keys are read.
    const auto restore = [](QRadioButton *op, const QString &key) {
        if (ToolSettings::readTruth(stored(key, ToolSettings::truthText(op->isChecked())), op->isChecked()))
            op->setChecked(true);
    };
    for (int i = 0; i < static_cast<int>(m_op.size()); ++i) {
        restore(m_op1[static_cast<std::size_t>(i)], classKey(i));
        restore(m_op[static_cast<std::size_t>(i)], agentKey(i));
    }
    for (int i = static_cast<int>(m_op.size()); i < static_cast<int>(m_op1.size()); ++i)
        restore(m_op1[static_cast<std::size_t>(i)], classKey(i));
    m_check1->setChecked(ToolSettings::readTruth(stored(QStringLiteral("check"), QStringLiteral("1")), true));
    m_loading = false;
    onClassOption();
}

Agent ExtinguisherDialog::agent() const {
    for (int i = 0; i < kAgentCount; ++i)
        if (m_op[static_cast<std::size_t>(i)]->isChecked()) return static_cast<Agent>(i);
    return Agent::AmmoniumPhosphate;
}

ExtinguisherInput ExtinguisherDialog::input() const {
    ExtinguisherInput in;
    in.fireClass = m_op1[kClassA]->isChecked()   ? FireClass::A
                   : m_op1[kClassB]->isChecked() ? FireClass::B
                                                 : FireClass::C;
    in.level = m_op1[kSevere]->isChecked()  ? HazardLevel::Severe
               : m_op1[kLight]->isChecked() ? HazardLevel::Light
                                            : HazardLevel::Medium;
    for (int i = 0; i < 4; ++i)
        if (m_op1[static_cast<std::size_t>(kFirstCorrection + i)]->isChecked())
            in.correction = static_cast<Correction>(i);
    in.building = m_op[kUnderground]->isChecked() ? Building::Underground : Building::AboveGround;
    in.area = m_tx->text();
    return in;
}

void ExtinguisherDialog::onClassOption() {
    // Carbon dioxide and sodium bicarbonate put out no class A fire.
    const bool classA = m_op1[kClassA]->isChecked();
    QRadioButton *co2 = m_op[static_cast<std::size_t>(Agent::CarbonDioxide)];
    QRadioButton *bicarbonate = m_op[static_cast<std::size_t>(Agent::SodiumBicarbonate)];
    co2->setEnabled(!classA);
    bicarbonate->setEnabled(!classA);
    if (classA && (co2->isChecked() || bicarbonate->isChecked())) {
        m_loading = true;  // one table build below
        m_op[static_cast<std::size_t>(Agent::AmmoniumPhosphate)]->setChecked(true);
        m_loading = false;
    }
    grid().setText(0, ExtinguisherCol::Rating, ratingHeading(input().fireClass));
    buildTable();
}

void ExtinguisherDialog::onAgentOption() { buildTable(); }

void ExtinguisherDialog::buildTable() {
    const ExtinguisherInput in = input();
    const Agent a = agent();
    fillExtinguisherTable(grid(), a, in.fireClass, in.level);
    // The required rating is the same in every row: one cell over the agent's rows.
    fa()->clearSpans();
    const int rows = static_cast<int>(extinguisherModels(a).size());
    const QModelIndex top = fa()->sheetModel()->indexOfCell(1, ExtinguisherCol::Required);
    if (rows > 1) fa()->setSpan(top.row(), top.column(), rows, 1);
    compute();
}

void ExtinguisherDialog::compute() {
    const CalcMessages messages = computeExtinguisherTable(grid(), input());
    m_inputBox.show(this, messages.empty() ? std::nullopt : std::optional(messages.front()), InputBox::Run::Followed,
                    m_tx->text());
}

void ExtinguisherDialog::storeSettings(ToolSettings &settings) {
    const auto put = [&settings](const QString &key, const QString &value) { settings.put(kSection, key, value); };
    if (m_check1->isChecked()) {
        put(QStringLiteral("tx"), m_tx->text());
        for (int i = 0; i < static_cast<int>(m_op1.size()); ++i)
            put(classKey(i), ToolSettings::truthText(m_op1[static_cast<std::size_t>(i)]->isChecked()));
        for (int i = 0; i < static_cast<int>(m_op.size()); ++i)
            put(agentKey(i), ToolSettings::truthText(m_op[static_cast<std::size_t>(i)]->isChecked()));
    }
    put(QStringLiteral("check"), m_check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

bool ExtinguisherDialog::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_tx) {
        // Typing alone computes nothing; leaving the box does.
        if (leftByUser(event)) compute();
        // The box holds whatever was typed or pasted: its tooltip is bounded as a cell's is.
        if (event->type() == QEvent::ToolTip || event->type() == QEvent::Enter)
            m_tx->setToolTip(toolTipPart(m_tx->text(), m_tx->screen()->availableGeometry()));
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace quorvel
