#include "ui/drainage/drain_hydraulics_dialog.h"

#include "ui/base/calc_messages_ui.h"
#include "ui/base/list_control.h"
#include "ui/base/panel_widgets.h"
#include "ui/base/twips.h"
#include "ui/hydraulics/hydraulics_inputs.h"
#include "ui/hydraulics/velocity_band_controls.h"
#include "ui/sheets/sheet_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace quorvel {

namespace {

// Stored inputs and what a missing key reads as; the roughness follows the material.
constexpr StoredInput kStoredTx[] = {{"tx0", "10"}, {"tx1", "10"}, {"tx2", "0.6"}, {"tx3", "1.8"}, {"tx4", "0.005"}};
constexpr StoredInput kStoredCo[] = {{"co0", "L/s"}, {"co1", "钢筋混凝土管"}};
const StoredInputs kStored{QStringLiteral("tool\\pssl"), kStoredTx, kStoredCo, {"check", "1"}};

// The boxes of this dialog alone.
constexpr int kSlope = 4;
constexpr int kRoughness = 5;

constexpr int kSlopeMaxLength = 8;

// The window as the program sizes it, less its borders and title.
constexpr int kClientWidthTwips = 10425 - 120;
constexpr int kClientHeightTwips = 6330 - 420;

// "1" or a number that is not 0 ticks the box; a text that is no number keeps the default.
bool readTick(const QString &text, bool fallback) {
    bool ok = false;
    const double n = text.trimmed().toDouble(&ok);
    return ok ? n != 0 : fallback;
}

QLabel *label(const char *text, QWidget *parent) { return new QLabel(QString::fromUtf8(text), parent); }

// The slope takes at most 8 typed characters; what the program writes is kept whole.
QLineEdit *box(int index, QWidget *parent) {
    return makeBox(parent, QStringLiteral("Tx_%1").arg(index), QString(), 800, index == kSlope ? kSlopeMaxLength : 0);
}

}  // namespace

DrainHydraulicsDialog::DrainHydraulicsDialog(QWidget *owner)
    : ToolGridDialog(owner, QStringLiteral("pssljs"), QStringLiteral("排水水力计算")) {
    buildControls();
    // The table is computed when the grid is clicked (a run is long for typing): until
    // then a changed flow, length, slope or roughness leaves it empty, never showing the
    // figures of the inputs before. The band boxes only paint it.
    emptyResultOnChange({m_tx[hydraulicsBox::Flow], m_tx[hydraulicsBox::Length], m_tx[kSlope], m_tx[kRoughness]},
                        [this] { emptyDrainHydraulics(grid(), m_band.off()); });
    load();
}

void DrainHydraulicsDialog::buildControls() {
    for (int i = 0; i < static_cast<int>(m_tx.size()); ++i) {
        m_tx[static_cast<std::size_t>(i)] = box(i, this);
        m_tx[static_cast<std::size_t>(i)]->installEventFilter(this);
    }
    m_tx[hydraulicsBox::Flow]->setText(QStringLiteral("10"));
    m_tx[hydraulicsBox::Length]->setText(QStringLiteral("10"));
    m_tx[hydraulicsBox::BandMin]->setText(QStringLiteral("0.6"));
    m_tx[hydraulicsBox::BandMax]->setText(QStringLiteral("5"));
    m_tx[kSlope]->setText(QStringLiteral("0.005"));
    m_tx[kRoughness]->setText(drainHydraulicsRoughness(m_material));

    m_flow = makeFlowControls(this, m_tx[hydraulicsBox::Flow], m_tx[hydraulicsBox::Length]);
    m_co[hydraulicsList::Units] = m_flow.units;
    m_band = makeVelocityBand(this, drainVelocityClasses(), m_tx[hydraulicsBox::BandMin], m_tx[hydraulicsBox::BandMax]);
    m_co[hydraulicsList::Classes] = m_band.list;
    for (int i = 0; i < 2; ++i) onListClick(m_co[static_cast<std::size_t>(i)], [this, i] { onList(i); });

    // Slope and roughness stand between the band frame and the material frame.
    auto *pipeBoxes = new QGridLayout;
    pipeBoxes->addWidget(label("管道坡度(i)", this), 0, 0);
    pipeBoxes->addWidget(m_tx[kSlope], 0, 1);
    m_roughnessLabel = label("粗糙系数(n)", this);
    m_roughnessLabel->setObjectName(QStringLiteral("Label_n"));
    pipeBoxes->addWidget(m_roughnessLabel, 1, 0);
    pipeBoxes->addWidget(m_tx[kRoughness], 1, 1);
    pipeBoxes->setRowStretch(2, 1);

    auto *materialFrame = new QGroupBox(QStringLiteral("管材类型"), this);
    auto *materialBox = new QVBoxLayout(materialFrame);
    for (const DrainHydraulicsMaterialInfo &m : drainHydraulicsMaterials()) {
        const auto index = static_cast<std::size_t>(m.material);
        auto *op = new QRadioButton(QString::fromUtf8(m.caption), materialFrame);
        op->setObjectName(QStringLiteral("Op_%1").arg(index));
        m_op[index] = op;
        materialBox->addWidget(op);
    }
    materialBox->addStretch(1);
    m_op[static_cast<std::size_t>(m_material)]->setChecked(true);
    for (const DrainHydraulicsMaterialInfo &m : drainHydraulicsMaterials()) {
        const DrainHydraulicsMaterial material = m.material;
        connect(m_op[static_cast<std::size_t>(material)], &QRadioButton::toggled, this, [this, material](bool on) {
            if (on) onOption(material);
        });
    }

    m_check1 = makeKeepInputsTick(this);
    m_cm1 = new QPushButton(QStringLiteral("退出"), this);
    m_cm1->setObjectName(QStringLiteral("cm1"));
    m_cm1->setDefault(true);
    connect(m_cm1, &QPushButton::clicked, this, [this] { hide(); });

    setUpDrainHydraulicsGrid(grid());
    // Room for the frame and a vertical scroll bar.
    setGridView(makeToolGrid(
        grid(), this, [this] { run(); }, 24));

    auto *layout = new QGridLayout(this);
    layout->addWidget(m_flow.frame, 0, 0);
    layout->addWidget(m_band.frame, 0, 1);
    layout->addLayout(pipeBoxes, 0, 2);
    layout->addWidget(materialFrame, 0, 3, 2, 1);
    layout->addWidget(fa(), 1, 0, 3, 3, Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(m_check1, 2, 3, Qt::AlignBottom);
    layout->addWidget(m_cm1, 3, 3, Qt::AlignBottom);
    layout->setRowStretch(1, 1);
    const QSize hint = layout->sizeHint();
    setFixedSize(std::max(hint.width(), twipsToPixelsX(this, kClientWidthTwips)),
                 std::max(hint.height(), twipsToPixelsY(this, kClientHeightTwips)));
}

void DrainHydraulicsDialog::load() {
    // The unit runs the table with the design material; the class writes its band and runs
    // it again.
    kStored.load(m_tx, m_co);
    m_check1->setChecked(readTick(kStored.keepValue(), true));
    highlight();
}

DrainHydraulicsRun DrainHydraulicsDialog::runInput() const {
    static_assert(hydraulicsBox::Flow == DrainHydraulicsBox::Flow &&
                  hydraulicsBox::BandMax == DrainHydraulicsBox::BandMax && kSlope == DrainHydraulicsBox::Slope &&
                  kRoughness == DrainHydraulicsBox::Roughness);
    DrainHydraulicsRun in;
    for (std::size_t i = 0; i < m_tx.size(); ++i) in.boxes[i] = m_tx[i]->text();
    in.cubicMetresPerHour = m_flow.cubicMetresPerHour();
    in.bandOff = m_band.off();
    return in;
}

void DrainHydraulicsDialog::applyMaterial() {
    const DrainHydraulicsMaterialInfo &m = drainHydraulicsMaterialOf(m_material);
    fillDrainHydraulicsSizes(grid(), m_material);
    m_tx[kRoughness]->setEnabled(m.roughnessEditable);
    m_roughnessLabel->setEnabled(m.roughnessEditable);
}

void DrainHydraulicsDialog::run() { compute(InputBox::Run::Asked); }

void DrainHydraulicsDialog::runFollowing() { compute(InputBox::Run::Followed); }

namespace {

QString typed(const DrainHydraulicsRun &in) { return failingTexts(in.boxes, kDrainHydraulicsInputs); }

}  // namespace

void DrainHydraulicsDialog::compute(InputBox::Run how) {
    const DrainHydraulicsRun in = runInput();
    std::optional<CalcMessage> refused;
    {
        WaitCursor wait;
        applyMaterial();
        refused = runDrainHydraulics(grid(), in);
    }
    m_inputBox.show(this, refused, how, typed(in));
}

void DrainHydraulicsDialog::highlight() {
    // The band alone is read: that it was taken says nothing of the other boxes.
    const DrainHydraulicsRun in = runInput();
    if (const std::optional<CalcMessage> refused = paintDrainHydraulicsBand(grid(), in))
        m_inputBox.show(this, refused, InputBox::Run::Followed, typed(in));
}

void DrainHydraulicsDialog::onList(int index) {
    if (index == hydraulicsList::Classes) m_band.takeClass();
    runFollowing();
}

void DrainHydraulicsDialog::onOption(DrainHydraulicsMaterial material) {
    m_material = material;
    m_tx[kRoughness]->setText(drainHydraulicsRoughness(material));
    // The table follows at once, so that no result stands beside another pipe's label.
    runFollowing();
}

void DrainHydraulicsDialog::storeSettings(ToolSettings &settings) {
    // Unloading hides the dialog before it stores.
    if (isVisible()) hide();
    kStored.storeWhileKept(settings, m_check1, m_tx, m_co);
}

bool DrainHydraulicsDialog::eventFilter(QObject *watched, QEvent *event) {
    // Leaving a box repaints the band by the velocities that stand; a new flow or slope
    // takes effect at the next run.
    if (leftByUser(event) && std::find(m_tx.begin(), m_tx.end(), watched) != m_tx.end()) highlight();
    return QDialog::eventFilter(watched, event);
}

}  // namespace quorvel
