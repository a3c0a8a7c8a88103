#include "ui/drainage/concentrated_flow_dialog.h"

#include "ui/base/list_control.h"
#include "ui/base/modal.h"
#include "ui/base/twips.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace quorvel {

namespace {

const QString kSection = QStringLiteral("tool\\jzll");
const QString kResultKey = QStringLiteral("jzll");
const QString kIndustryKey = QStringLiteral("co");

// The window as the program sizes it, less its borders and title.
constexpr int kClientWidthTwips = 7020 - 120;
constexpr int kClientHeightTwips = 4905 - 420;
constexpr int kBoxWidthTwips = 1300;

// The left frame top to bottom, and the right frame's boxes below the industry.
constexpr int kLeftBoxes[] = {
    FlowBox::WorkersA1,  FlowBox::WorkersA2,   FlowBox::QuotaB1,      FlowBox::QuotaB2,       FlowBox::HourlyK1,
    FlowBox::HourlyK2,   FlowBox::ShowersC1,   FlowBox::ShowersC2,    FlowBox::ShowerQuotaD1, FlowBox::ShowerQuotaD2,
    FlowBox::ShiftHours, FlowBox::ShowerHours, FlowBox::DomesticFlow,
};
constexpr int kRightBoxes[] = {FlowBox::UnitWastewater, FlowBox::DailyOutput, FlowBox::ProductionHours,
                               FlowBox::VariationKz, FlowBox::IndustrialFlow};
// Boxes on the button face, and on the menu colour.
constexpr int kFaceBoxes[] = {FlowBox::QuotaB1,      FlowBox::QuotaB2,       FlowBox::HourlyK1,
                              FlowBox::HourlyK2,     FlowBox::ShowerQuotaD1, FlowBox::ShowerQuotaD2,
                              FlowBox::DomesticFlow, FlowBox::IndustrialFlow};

// The two flows the dialog computes into boxes of its own.
constexpr int kResultBoxes[] = {FlowBox::DomesticFlow, FlowBox::IndustrialFlow};
bool isResultBox(int box) {
    return std::find(std::begin(kResultBoxes), std::end(kResultBoxes), box) != std::end(kResultBoxes);
}

QString boxKey(int box) { return QStringLiteral("tx%1").arg(box); }

void tint(QLineEdit *box, QPalette::ColorRole role) {
    QPalette p = box->palette();
    p.setColor(QPalette::Base, p.color(role));
    box->setPalette(p);
}

}  // namespace

ConcentratedFlowDialog::ConcentratedFlowDialog(QWidget *owner)
    : ToolDialog(owner, QStringLiteral("jzll"), QStringLiteral("排水集中流量计算")) {
    buildControls();
    load();
}

void ConcentratedFlowDialog::buildControls() {
    const std::span<const FlowBoxSpec, FlowBox::Count> specs = flowBoxSpecs();
    for (int i = 0; i < FlowBox::Count; ++i) {
        auto *box = new QLineEdit(QString::fromUtf8(specs[static_cast<std::size_t>(i)].designText), this);
        box->setObjectName(QStringLiteral("ybrs_%1").arg(i));
        box->setFixedWidth(twipsToPixelsX(box, kBoxWidthTwips));
        m_ybrs[static_cast<std::size_t>(i)] = box;
    }
    for (int i : kResultBoxes) m_ybrs[static_cast<std::size_t>(i)]->setReadOnly(true);
    for (int i : kFaceBoxes) tint(m_ybrs[static_cast<std::size_t>(i)], QPalette::Button);
    tint(m_ybrs[FlowBox::ShowerHours], QPalette::Window);

    QStringList names;
    for (const Industry &i : industries()) names << QString::fromUtf8(i.name);
    m_combo1 = makeList(this, QStringLiteral("combo1"), names);
    onListClick(m_combo1, [this] { onIndustry(); });

    const char *captions[] = {"计算", "结果返回", "取消"};
    for (int i = 0; i < 3; ++i) {
        auto *b = new QPushButton(QString::fromUtf8(captions[i]), this);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        m_command1[static_cast<std::size_t>(i)] = b;
    }
    m_command1[0]->setDefault(true);
    connect(m_command1[0], &QPushButton::clicked, this, [this] { calculate(); });
    connect(m_command1[1], &QPushButton::clicked, this, [this] { finish(ConcentratedFlowReturn::Result); });
    connect(m_command1[2], &QPushButton::clicked, this, [this] { finish(ConcentratedFlowReturn::Cancel); });
    m_jzll = new QLineEdit(this);
    m_jzll->setObjectName(QStringLiteral("jzll"));
    tint(m_jzll, QPalette::Window);

    auto addRow = [&specs](QGridLayout *grid, int row, QLineEdit *box, int index, QWidget *parent) {
        grid->addWidget(new QLabel(QString::fromUtf8(specs[static_cast<std::size_t>(index)].label), parent), row, 0);
        grid->addWidget(box, row, 1);
    };

    auto *left = new QGroupBox(QStringLiteral("工企业污水设计流量Q2"), this);
    auto *leftGrid = new QGridLayout(left);
    leftGrid->setVerticalSpacing(2);
    int row = 0;
    for (int i : kLeftBoxes) addRow(leftGrid, row++, m_ybrs[static_cast<std::size_t>(i)], i, left);
    leftGrid->addWidget(new QLabel(QStringLiteral("L/s"), left), row - 1, 2);

    auto *right = new QGroupBox(QStringLiteral("工业废水设计流量Q3"), this);
    auto *rightGrid = new QGridLayout(right);
    rightGrid->setVerticalSpacing(2);
    rightGrid->addWidget(new QLabel(QStringLiteral("工  业  种  类"), right), 0, 0);
    rightGrid->addWidget(m_combo1, 0, 1);
    row = 1;
    for (int i : kRightBoxes) addRow(rightGrid, row++, m_ybrs[static_cast<std::size_t>(i)], i, right);
    rightGrid->addWidget(new QLabel(QStringLiteral("L/s"), right), row - 1, 2);

    auto *buttons = new QGroupBox(this);
    auto *buttonGrid = new QGridLayout(buttons);
    for (int i = 0; i < 3; ++i) buttonGrid->addWidget(m_command1[static_cast<std::size_t>(i)], 0, i);
    buttonGrid->addWidget(new QLabel(QStringLiteral("集中流量为"), buttons), 1, 0);
    buttonGrid->addWidget(m_jzll, 1, 1, 1, 2);

    auto *rightColumn = new QVBoxLayout;
    rightColumn->addWidget(right);
    rightColumn->addWidget(buttons);
    rightColumn->addStretch(1);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(left, 0, Qt::AlignTop);
    layout->addLayout(rightColumn);
    const QSize hint = layout->sizeHint();
    setFixedSize(std::max(hint.width(), twipsToPixelsX(this, kClientWidthTwips)),
                 std::max(hint.height(), twipsToPixelsY(this, kClientHeightTwips)));

    // The divisors are checked whenever any box changes, from now on.
    for (QLineEdit *box : m_ybrs) connect(box, &QLineEdit::textChanged, this, [this] { checkHours(); });
    // The flows stand only beside the inputs they were computed from; the industry counts
    // through the Kz it writes.
    QList<QWidget *> inputs;
    for (int i = 0; i < FlowBox::Count; ++i)
        if (!isResultBox(i)) inputs << m_ybrs[static_cast<std::size_t>(i)];
    emptyResultOnChange(inputs, [this] {
        for (int i : kResultBoxes) m_ybrs[static_cast<std::size_t>(i)]->clear();
        m_jzll->clear();
    });
}

void ConcentratedFlowDialog::load() {
    // The inputs before the flows stored with them, which were computed from them.
    const auto loadBox = [](QLineEdit *box, const QString &key) {
        box->setText(ToolSettings::value(kSection, key, box->text()));
    };
    for (int i = 0; i < FlowBox::Count; ++i)
        if (!isResultBox(i)) loadBox(m_ybrs[static_cast<std::size_t>(i)], boxKey(i));
    for (int i : kResultBoxes) loadBox(m_ybrs[static_cast<std::size_t>(i)], boxKey(i));
    loadBox(m_jzll, kResultKey);
    // The industry writes its Kz, whatever was stored for the box. A stored name that the
    // list lacks reads as the default.
    const QString industry = ToolSettings::value(kSection, kIndustryKey, QString::fromUtf8(kDefaultIndustry));
    if (!setListText(m_combo1, industry)) setListText(m_combo1, QString::fromUtf8(kDefaultIndustry));
}

void ConcentratedFlowDialog::onIndustry() {
    if (const Industry *i = industryOf(m_combo1->currentText()))
        m_ybrs[FlowBox::VariationKz]->setText(QString::fromUtf8(i->kz));
}

void ConcentratedFlowDialog::checkHours() {
    for (const HourCheck &check : hourChecks()) {
        QLineEdit *box = m_ybrs[static_cast<std::size_t>(check.box)];
        if (!hoursNotAboveZero(box->text())) continue;
        modal().message(this, QString::fromUtf8(check.message->text), QString::fromUtf8(check.message->title));
        // Putting the default back runs the check again for the other boxes.
        box->setText(QString::fromUtf8(check.defaultText));
    }
}

FlowBoxTexts ConcentratedFlowDialog::boxTexts() const {
    FlowBoxTexts texts;
    for (std::size_t i = 0; i < m_ybrs.size(); ++i) texts[i] = m_ybrs[i]->text();
    return texts;
}

bool ConcentratedFlowDialog::calculate() {
    const ConcentratedFlowTexts flows = computeConcentratedFlow(boxTexts());
    m_ybrs[FlowBox::DomesticFlow]->setText(flows.domestic);
    m_ybrs[FlowBox::IndustrialFlow]->setText(flows.industrial);
    m_jzll->setText(flows.total);
    if (!flows.refused) return true;
    modal().message(this, flows.refused->message.text, flows.refused->message.title);
    m_ybrs[static_cast<std::size_t>(flows.refused->box)]->setFocus();
    return false;
}

void ConcentratedFlowDialog::finish(ConcentratedFlowReturn result) {
    // What goes back is the flow of the inputs as they stand, not one left from before an
    // edit; inputs that give none keep the dialog open.
    if (result == ConcentratedFlowReturn::Result && !calculate()) return;
    m_result = result;
    hide();
}

ConcentratedFlowReturn ConcentratedFlowDialog::showModal() {
    m_result = ConcentratedFlowReturn::None;
    return showUntilHidden() ? m_result : ConcentratedFlowReturn::None;
}

QString ConcentratedFlowDialog::result() const { return m_jzll->text(); }

void ConcentratedFlowDialog::storeSettings(ToolSettings &settings) {
    for (int i = 0; i < FlowBox::Count; ++i)
        settings.put(kSection, boxKey(i), m_ybrs[static_cast<std::size_t>(i)]->text());
    settings.put(kSection, kResultKey, m_jzll->text());
    settings.put(kSection, kIndustryKey, m_combo1->currentText());
}

}  // namespace quorvel
