#include "ui/water/water_hydraulics_dialog.h"

#include "ui/base/list_control.h"
#include "ui/base/twips.h"
#include "ui/hydraulics/hydraulics_inputs.h"
#include "ui/hydraulics/velocity_band_controls.h"
#include "ui/sheets/sheet_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace quorvel {

namespace {

// Stored inputs and what a missing key reads as.
constexpr StoredInput kStoredTx[] = {{"tx0", "10"}, {"tx1", "10"}, {"tx2", "0.6"}, {"tx3", "1.8"}};
constexpr StoredInput kStoredCo[] = {{"co0", "L/s"}, {"co1", "给水管"}};
constexpr StoredInput kStoredFormula{"op0", "True"};
const StoredInputs kStored{QStringLiteral("tool\\gssl"), kStoredTx, kStoredCo, {"check", "1"}};

// The formula options.
constexpr int kShevelev = 0;
constexpr int kHazenWilliams = 1;

constexpr const char *kFormulaCaptions[] = {"舍维列夫公式", "海登-威廉公式"};

// The window as the program sizes it, less its borders and title.
constexpr int kClientWidthTwips = 10815 - 120;
constexpr int kClientHeightTwips = 8565 - 420;

QLineEdit *box(const QString &name, QWidget *parent) {
    auto *b = new QLineEdit(parent);
    b->setObjectName(name);
    b->setFixedWidth(twipsToPixelsX(b, 800));
    return b;
}

}  // namespace

WaterHydraulicsDialog::WaterHydraulicsDialog(QWidget *owner)
    : ToolGridDialog(owner, QStringLiteral("gssljs"), QStringLiteral("给水水力计算")) {
    buildControls();
    // While a flow or length is typed the table of the one before is gone; leaving the
    // box computes the new one.
    emptyResultOnChange({m_tx[hydraulicsBox::Flow], m_tx[hydraulicsBox::Length]},
                        [this] { emptyWaterHydraulics(grid(), m_band.off()); });
    load();
}

void WaterHydraulicsDialog::buildControls() {
    for (int i = 0; i < static_cast<int>(m_tx.size()); ++i) {
        m_tx[static_cast<std::size_t>(i)] = box(QStringLiteral("Tx_%1").arg(i), this);
        m_tx[static_cast<std::size_t>(i)]->installEventFilter(this);
    }
    m_flow = makeFlowControls(this, m_tx[hydraulicsBox::Flow], m_tx[hydraulicsBox::Length]);
    m_co[hydraulicsList::Units] = m_flow.units;
    m_band = makeVelocityBand(this, waterVelocityClasses(), m_tx[hydraulicsBox::BandMin], m_tx[hydraulicsBox::BandMax]);
    m_co[hydraulicsList::Classes] = m_band.list;
    for (int i = 0; i < 2; ++i) onListClick(m_co[static_cast<std::size_t>(i)], [this, i] { onList(i); });

    auto *formulaFrame = new QGroupBox(QStringLiteral("计算公式"), this);
    auto *formulaBox = new QVBoxLayout(formulaFrame);
    for (int i = 0; i < 2; ++i) {
        auto *op = new QRadioButton(QString::fromUtf8(kFormulaCaptions[i]), formulaFrame);
        m_op[static_cast<std::size_t>(i)] = op;
        formulaBox->addWidget(op);
    }

    auto *materialFrame = new QGroupBox(QStringLiteral("管材类型"), this);
    auto *materialBox = new QVBoxLayout(materialFrame);
    for (const HydraulicsMaterialInfo &m : hydraulicsMaterials()) {
        auto *op = new QRadioButton(QString::fromUtf8(m.caption), materialFrame);
        m_op[static_cast<std::size_t>(m.material)] = op;
        materialBox->addWidget(op);
    }
    materialBox->addStretch(1);
    m_op[kShevelev]->setChecked(true);
    m_op[static_cast<std::size_t>(HydraulicsMaterial::Steel)]->setChecked(true);
    for (int i = 0; i < static_cast<int>(m_op.size()); ++i) {
        QRadioButton *op = m_op[static_cast<std::size_t>(i)];
        op->setObjectName(QStringLiteral("Op_%1").arg(i));
        // Choosing an option, by the user or by code, runs the handler.
        connect(op, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) onOption(i);
        });
    }

    m_check1 = makeKeepInputsTick(this);

    setUpHydraulicsGrid(grid());
    // Room for the frame and a vertical scroll bar.
    // A click on the grid is the user asking for the table.
    setGridView(makeToolGrid(
        grid(), this, [this] { run(InputBox::Run::Asked); }, 24));

    auto *layout = new QGridLayout(this);
    layout->addWidget(m_flow.frame, 0, 0);
    layout->addWidget(m_band.frame, 0, 1);
    layout->addWidget(formulaFrame, 0, 2);
    layout->addWidget(materialFrame, 0, 3, 2, 1);
    layout->addWidget(fa(), 1, 0, 2, 3, Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(m_check1, 2, 3, Qt::AlignBottom);
    layout->setRowStretch(1, 1);
    const QSize hint = layout->sizeHint();
    setFixedSize(std::max(hint.width(), twipsToPixelsX(this, kClientWidthTwips)),
                 std::max(hint.height(), twipsToPixelsY(this, kClientHeightTwips)));
}

void WaterHydraulicsDialog::load() {
    kStored.load(m_tx, m_co);
    const bool shevelev = ToolSettings::readTruth(kStored.value(kStoredFormula), true);
    m_check1->setChecked(ToolSettings::readTruth(kStored.keepValue(), true));
    if (shevelev)
        m_op[kShevelev]->setChecked(true);
    else
        m_op[kHazenWilliams]->setChecked(true);
    onOption(static_cast<int>(HydraulicsMaterial::Steel));
}

WaterHydraulicsRun WaterHydraulicsDialog::runInput() const {
    static_assert(hydraulicsBox::Flow == WaterHydraulicsBox::Flow &&
                  hydraulicsBox::BandMax == WaterHydraulicsBox::BandMax);
    WaterHydraulicsRun in;
    for (std::size_t i = 0; i < m_tx.size(); ++i) in.boxes[i] = m_tx[i]->text();
    in.cubicMetresPerHour = m_flow.cubicMetresPerHour();
    in.formula = m_op[kShevelev]->isChecked() ? LossFormula::Shevelev : LossFormula::HazenWilliams;
    in.waveFactor = m_k;
    in.hazenC = m_c;
    in.bandOff = m_band.off();
    return in;
}

void WaterHydraulicsDialog::run(InputBox::Run how) {
    const WaterHydraulicsRun in = runInput();
    const std::optional<CalcMessage> refused = runWaterHydraulics(grid(), in);
    // Which inputs fail is read only when something was refused.
    m_inputBox.show(this, refused, how, refused ? failingTexts(in.boxes, kWaterHydraulicsInputs) : QString());
}

void WaterHydraulicsDialog::onBoxLeft() { run(InputBox::Run::Followed); }

void WaterHydraulicsDialog::onList(int index) {
    if (index == hydraulicsList::Classes) m_band.takeClass();
    run(InputBox::Run::Followed);
}

void WaterHydraulicsDialog::onOption(int) {
    // Whichever option was clicked, the table is the chosen material's.
    for (const HydraulicsMaterialInfo &m : hydraulicsMaterials()) {
        if (!m_op[static_cast<std::size_t>(m.material)]->isChecked()) continue;
        m_material = m.material;
        m_k = m.waveFactor;
        m_c = m.hazenC;
        fillHydraulicsTable(grid(), m.material);
        break;
    }
    run(InputBox::Run::Followed);
}

void WaterHydraulicsDialog::storeSettings(ToolSettings &settings) {
    if (m_check1->isChecked())
        kStored.store(settings, kStoredFormula, ToolSettings::truthText(m_op[kShevelev]->isChecked()));
    kStored.storeWhileKept(settings, m_check1, m_tx, m_co);
}

bool WaterHydraulicsDialog::eventFilter(QObject *watched, QEvent *event) {
    if (leftByUser(event) && std::find(m_tx.begin(), m_tx.end(), watched) != m_tx.end()) onBoxLeft();
    return QDialog::eventFilter(watched, event);
}

}  // namespace quorvel
