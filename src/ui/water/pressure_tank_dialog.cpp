#include "ui/water/pressure_tank_dialog.h"

#include "core/water/pressure_tank.h"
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
#include <algorithm>

namespace quorvel {

namespace {

constexpr int kFlowMaxLength = 15;
// The window as the program sizes it, less its borders and title.
constexpr int kClientWidthTwips = 6090 - 120;
constexpr int kClientHeightTwips = 1980 - 420;

QStringList texts(std::span<const char *const> items) {
    QStringList out;
    for (const char *i : items) out << QString::fromUtf8(i);
    return out;
}

}  // namespace

PressureTankDialog::PressureTankDialog(QWidget *owner)
    : ToolDialog(owner, QStringLiteral("qygjs"), QStringLiteral("气压水罐计算")) {
    QStringList types;
    for (const PressureTankType &t : pressureTankTypes()) types << QString::fromUtf8(t.name);
    auto *frame = new QGroupBox(this);
    m_cb[0] = makeList(frame, QStringLiteral("Cb_0"), texts(pressureTankSafetyFactors()));
    m_cb[1] = makeList(frame, QStringLiteral("Cb_1"), types);
    m_cb[2] = makeList(frame, QStringLiteral("Cb_2"), texts(pressureTankPressureRatios()));
    m_cb[3] = makeList(frame, QStringLiteral("Cb_3"), texts(pressureTankStarts()));
    for (int i = 0; i < 3; ++i) {
        m_tx[static_cast<std::size_t>(i)] = new QLineEdit(frame);
        m_tx[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("Tx_%1").arg(i));
    }
    m_tx[0]->setMaxLength(kFlowMaxLength);
    m_tx[0]->setText(QString::fromUtf8(kDefaultTankFlow));
    m_com[0] = new QPushButton(QStringLiteral("计  算"), frame);
    m_com[1] = new QPushButton(QStringLiteral("关  闭"), frame);
    for (int i = 0; i < 2; ++i) m_com[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("Com_%1").arg(i));
    m_com[0]->setDefault(true);
    connect(m_com[0], &QPushButton::clicked, this, [this] { calculate(); });
    connect(m_com[1], &QPushButton::clicked, this, [this] { hide(); });

    auto label = [frame](const char *text) { return new QLabel(QString::fromUtf8(text), frame); };
    auto *grid = new QGridLayout(frame);
    grid->addWidget(label("气压罐类型"), 0, 0);
    grid->addWidget(m_cb[1], 0, 1);
    grid->addWidget(label("气压罐安全系数 a1"), 0, 2);
    grid->addWidget(m_cb[0], 0, 3);
    grid->addWidget(label("最小与最大压力比a2"), 1, 0);
    grid->addWidget(m_cb[2], 1, 1);
    grid->addWidget(label("最大小时用水量m3/h"), 1, 2);
    grid->addWidget(m_tx[0], 1, 3);
    grid->addWidget(label("1小时内启动次数"), 2, 0);
    grid->addWidget(m_cb[3], 2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_com[0]);
    buttons->addWidget(m_com[1]);
    grid->addLayout(buttons, 2, 2, 1, 2);
    grid->addWidget(label("气压罐的调节容积为"), 3, 0);
    grid->addWidget(m_tx[1], 3, 1);
    grid->addWidget(label("气压罐的总容积为："), 3, 2);
    grid->addWidget(m_tx[2], 3, 3);
    auto *outer = new QHBoxLayout(this);
    outer->addWidget(frame);

    // The volumes stand only beside the inputs they were computed from.
    emptyResultOnChange({m_cb[0], m_cb[1], m_cb[2], m_cb[3], m_tx[0]}, [this] {
        m_tx[1]->clear();
        m_tx[2]->clear();
    });

    setListText(m_cb[1], QString::fromUtf8(kDefaultTankType));
    setListText(m_cb[0], QString::fromUtf8(kDefaultSafetyFactor));
    setListText(m_cb[2], QString::fromUtf8(kDefaultPressureRatio));
    setListText(m_cb[3], QString::fromUtf8(kDefaultStarts));

    const QSize hint = sizeHint();
    setFixedSize(std::max(hint.width(), twipsToPixelsX(this, kClientWidthTwips)),
                 std::max(hint.height(), twipsToPixelsY(this, kClientHeightTwips)));
}

void PressureTankDialog::calculate() {
    const PressureTankVolumes v =
        computePressureTank({m_cb[1]->currentText(), m_cb[0]->currentText(), m_cb[2]->currentText(), m_tx[0]->text(),
                             m_cb[3]->currentText()});
    m_tx[1]->setText(v.regulating);
    m_tx[2]->setText(v.total);
    if (v.refused) {
        modal().message(this, v.refused->text, v.refused->title);
        m_tx[0]->setFocus();
    }
}

}  // namespace quorvel
