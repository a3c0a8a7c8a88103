#include "ui/drainage/septic_tank_dialog.h"

#include "core/drainage/drain_messages.h"
#include "ui/base/list_control.h"
#include "ui/base/modal.h"
#include "ui/base/panel_widgets.h"
#include "ui/base/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace quorvel {

namespace {

// The window as the program sizes it, less its borders and title.
constexpr int kClientWidthTwips = 7770 - 120;
constexpr int kClientHeightTwips = 4425 - 420;
constexpr int kRightThirdTwips = 3015;
constexpr int kQuotaMaxLength = 3;
constexpr int kPersonsMaxLength = 10;

constexpr const char *kFormula[] = {
    "V=α×N×q×t/（24×1000）+α×N×a×t1×（1-b）×K×m×10-3/（1-c）  其中",
    "V―化粪池有效容积，m3",
    "N―设计总人数；",
    "α―使用卫生器具人数占总人数的百分比；",
    "q―每人每日排水量，L/人*d；",
    "a―每人每日污泥量，L/人*d；",
    "t―污水在化粪池内停留时间，h；",
    "t1―污泥清掏周期，天；",
    "b―新鲜污泥含水率，取95％；",
    "c―化粪池内发酵浓缩后污泥含水率，取90％；",
    "K―污泥发酵后体积缩减系数，取0.8；",
    "m―清掏污泥后遗留的熟污泥量容积系数，取1.2。",
};

QRadioButton *option(QWidget *parent, const char *name, const char *caption, bool selected) {
    return makeOption(parent, QString::fromLatin1(name), QString::fromUtf8(caption), selected);
}

}  // namespace

SepticTankDialog::SepticTankDialog(QWidget *owner)
    : ToolDialog(owner, QStringLiteral("hfcjs"), QStringLiteral("化粪池计算选型")) {
    buildControls();
    // A tank stands only beside the inputs it was chosen for: any of them changed, it goes.
    emptyResultOnChange(
        {m_combo1, m_text1, m_text2, m_text3, m_option1, m_option2, m_option12, m_option3, m_option4, m_option5,
         m_option7, m_option10, m_option6, m_option11, m_option8, m_option9, m_check1, m_check2, m_check3},
        [this] { emptyResult(); });

    setListText(m_combo1, QString::fromUtf8(kDefaultBuildingType));
    m_text2->selectAll();
}

void SepticTankDialog::buildControls() {
    auto *frame = new QGroupBox(QStringLiteral("化粪池计算"), this);
    frame->setObjectName(QStringLiteral("Frame1"));

    QStringList types;
    for (const BuildingShare &b : buildingShares()) types << QString::fromUtf8(b.name);
    m_combo1 = makeList(frame, QStringLiteral("combo1"), types);
    onListClick(m_combo1, [this] { onBuildingType(); });
    m_text1 = makeBox(frame, QStringLiteral("Text1"), QStringLiteral("200"), 800, kQuotaMaxLength);
    m_text2 = makeBox(frame, QStringLiteral("Text2"), QStringLiteral("150"), 900, kPersonsMaxLength);
    m_text3 = makeBox(frame, QStringLiteral("Text3"), QString(), 900);
    connect(m_text2, &QLineEdit::textChanged, this, [this] {
        applyShare();
        m_text2->setToolTip(m_text2->text());
    });
    for (QLineEdit *box : {m_text1, m_text2}) box->installEventFilter(this);

    auto *retention = new QGroupBox(QStringLiteral("水力停留时间"), frame);
    m_option1 = option(retention, "Option1", "12小时", true);
    m_option2 = option(retention, "Option2", "24小时", false);
    m_option12 = option(retention, "Option12", "36小时", false);
    auto *cleaning = new QGroupBox(QStringLiteral("清掏周期"), frame);
    m_option3 = option(cleaning, "Option3", "90天", false);
    m_option4 = option(cleaning, "Option4", "180天", true);
    m_option5 = option(cleaning, "Option5", "360天", false);
    auto *structure = new QGroupBox(QStringLiteral("结构"), frame);
    m_option7 = option(structure, "Option7", "砖砌", true);
    m_option10 = option(structure, "Option10", "高孔位", false);
    m_option6 = option(structure, "Option6", "混凝土", false);
    m_option11 = option(structure, "Option11", "低孔位", false);
    m_option10->hide();
    m_option11->hide();
    connect(m_option6, &QRadioButton::toggled, this, [this](bool on) { onConcrete(on); });
    connect(m_option7, &QRadioButton::toggled, this, [this](bool on) { onBrick(on); });
    auto *discharge = new QGroupBox(QStringLiteral("排放方式"), frame);
    m_option8 = option(discharge, "Option8", "污废合流", true);
    m_option9 = option(discharge, "Option9", "粪便单排", false);

    for (QGroupBox *g : {retention, cleaning, discharge}) {
        auto *column = new QVBoxLayout(g);
        for (QObject *child : g->children())
            if (auto *op = qobject_cast<QRadioButton *>(child)) column->addWidget(op);
    }
    // "低孔位" stands where "混凝土" stands; one of the two shows.
    auto *structureGrid = new QGridLayout(structure);
    structureGrid->addWidget(m_option7, 0, 0);
    structureGrid->addWidget(m_option10, 1, 0);
    structureGrid->addWidget(m_option6, 2, 0);
    structureGrid->addWidget(m_option11, 2, 0);

    m_check1 = makeCheck(frame, QStringLiteral("Check1"), QStringLiteral("有覆土"), true);
    m_check2 = makeCheck(frame, QStringLiteral("Check2"), QStringLiteral("可过汽车"), true);
    m_check3 = makeCheck(frame, QStringLiteral("Check3"), QStringLiteral("有地下水"), true);
    m_command1 = makeButton(frame, QStringLiteral("Command1"), QStringLiteral("计算--->"));
    m_command2 = makeButton(frame, QStringLiteral("Command2"), QStringLiteral("返回--->"));
    m_command1->setDefault(true);
    connect(m_command1, &QPushButton::clicked, this, [this] { calculate(); });
    connect(m_command2, &QPushButton::clicked, this, [this] { showFormula(); });
    m_label6 = makeLabel(frame, QStringLiteral("化粪池容积为："), QStringLiteral("Label6"));
    m_label7 = makeLabel(frame, QString(), QStringLiteral("Label7"));
    m_label7->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_label6->hide();
    m_label7->hide();

    QStringList formula;
    for (const char *line : kFormula) formula << QString::fromUtf8(line);
    m_label8 = new QLabel(formula.join(u'\n'), frame);
    m_label8->setObjectName(QStringLiteral("Label8"));
    m_label8->setWordWrap(true);
    m_label8->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_text4 = new QPlainTextEdit(frame);
    m_text4->setObjectName(QStringLiteral("Text4"));
    m_text4->setReadOnly(true);
    m_text4->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text4->hide();
    const int rightWidth = twipsToPixelsX(this, kRightThirdTwips);
    m_label8->setFixedWidth(rightWidth);
    m_text4->setFixedWidth(rightWidth);

    // The inputs in the left two thirds, the formula or the result in the right third.
    auto *inputs = new QGridLayout;
    inputs->addWidget(makeLabel(frame, QStringLiteral("建筑类型"), QStringLiteral("Label1")), 0, 0);
    inputs->addWidget(m_combo1, 0, 1, 1, 3);
    inputs->addWidget(makeLabel(frame, QStringLiteral("污水定额"), QStringLiteral("Label2")), 1, 0);
    auto *quota = new QHBoxLayout;
    quota->addWidget(m_text1);
    quota->addWidget(new QLabel(QStringLiteral("L/d"), frame));
    quota->addStretch(1);
    inputs->addLayout(quota, 1, 1, 1, 3);
    inputs->addWidget(makeLabel(frame, QStringLiteral("设计总人数"), QStringLiteral("Label4")), 2, 0);
    inputs->addWidget(m_text2, 2, 1);
    inputs->addWidget(makeLabel(frame, QStringLiteral("实际使用人数"), QStringLiteral("Label5")), 2, 2);
    inputs->addWidget(m_text3, 2, 3);
    auto *options = new QHBoxLayout;
    options->addWidget(retention);
    options->addWidget(cleaning);
    options->addWidget(structure);
    inputs->addLayout(options, 3, 0, 1, 4);
    auto *lower = new QHBoxLayout;
    lower->addWidget(discharge);
    auto *checks = new QVBoxLayout;
    for (QCheckBox *c : {m_check1, m_check2, m_check3}) checks->addWidget(c);
    lower->addLayout(checks);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_command1);
    auto *volume = new QHBoxLayout;
    volume->addWidget(m_label6);
    volume->addWidget(m_label7);
    volume->addStretch(1);
    buttons->addLayout(volume);
    buttons->addWidget(m_command2);
    lower->addLayout(buttons);
    inputs->addLayout(lower, 4, 0, 1, 4);
    inputs->setRowStretch(5, 1);

    auto *frameLayout = new QGridLayout(frame);
    frameLayout->addLayout(inputs, 0, 0);
    frameLayout->addWidget(m_label8, 0, 1);
    frameLayout->addWidget(m_text4, 0, 1);
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(frame);
    const QSize hint = outer->sizeHint();
    setFixedSize(std::max(hint.width(), twipsToPixelsX(this, kClientWidthTwips)),
                 std::max(hint.height(), twipsToPixelsY(this, kClientHeightTwips)));
}

void SepticTankDialog::onBuildingType() {
    if (personsUnreal(m_text2->text())) {
        refuse(CalcMessage::of(DrainMessage::PersonsNotReal), m_text2);
        m_text2->clear();  // its change puts the share of the new type into the persons
        return;
    }
    applyShare();
}

void SepticTankDialog::applyShare() {
    if (const BuildingShare *type = buildingShareOf(m_combo1->currentText()))
        m_text3->setText(septicTankUsers(*type, m_text2->text()));
}

void SepticTankDialog::onConcrete(bool on) {
    if (!on) return;
    m_option6->hide();
    m_option10->show();
    m_option11->show();
    m_option10->setChecked(true);
}

void SepticTankDialog::onBrick(bool on) {
    if (!on) return;
    m_option6->show();
    m_option10->hide();
    m_option11->hide();
}

SepticTankInput SepticTankDialog::input() const {
    SepticTankInput in;
    in.designTotal = m_text2->text();
    in.users = m_text3->text();
    in.quota = m_text1->text();
    in.discharge = m_option9->isChecked() ? Discharge::SoilOnly : Discharge::Combined;
    in.retentionHours = m_option1->isChecked() ? 12 : m_option2->isChecked() ? 24 : 36;
    in.cleaningDays = m_option3->isChecked() ? 90 : m_option4->isChecked() ? 180 : 360;
    // Every state but "砖砌" is concrete, with the high inlet only when it is selected.
    in.options.structure = m_option7->isChecked()    ? TankStructure::Brick
                           : m_option10->isChecked() ? TankStructure::ConcreteHighInlet
                                                     : TankStructure::ConcreteLowInlet;
    in.options.earthCover = m_check1->isChecked();
    in.options.vehicles = m_check2->isChecked();
    in.options.groundwater = m_check3->isChecked();
    return in;
}

void SepticTankDialog::calculate() {
    const SepticTankOutcome out = computeSepticTank(input());
    if (out.kind == SepticTankOutcome::Kind::Message) {
        refuse(*out.message, out.focus == SepticTankField::Quota   ? m_text1
                             : out.focus == SepticTankField::Users ? m_text3
                                                                   : m_text2);
        return;
    }
    m_label6->show();
    m_label7->setText(out.volume);
    m_label7->show();
    QString text = out.text;
    m_text4->setPlainText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    m_text4->show();
    m_label8->hide();
}

void SepticTankDialog::refuse(const CalcMessage &message, QLineEdit *box) {
    // No tank stands beside inputs that gave none.
    emptyResult();
    modal().message(this, message.text, message.title);
    box->setFocus();
}

void SepticTankDialog::emptyResult() {
    m_label6->hide();
    m_label7->clear();
    m_label7->hide();
    m_text4->clear();
    showFormula();
}

void SepticTankDialog::showFormula() {
    m_text4->hide();
    m_label8->show();
}

bool SepticTankDialog::eventFilter(QObject *watched, QEvent *event) {
    // Enter in the quota or the persons moves on to "计算--->" instead of pressing it.
    if (event->type() == QEvent::KeyPress && (watched == m_text1 || watched == m_text2)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_command1->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace quorvel
