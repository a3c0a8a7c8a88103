#include "ui/hydraulics/hydraulics_inputs.h"

#include "ui/base/list_control.h"
#include "ui/base/tool_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

namespace quorvel {

namespace {

constexpr const char *kFlowUnits[] = {"L/s", "m3/h"};
constexpr const char *kLitresPerSecond = "L/s";

}  // namespace

FlowControls makeFlowControls(QWidget *dialog, QLineEdit *flow, QLineEdit *length) {
    FlowControls controls{flow, nullptr, length, nullptr};
    QStringList units;
    for (const char *u : kFlowUnits) units << QString::fromUtf8(u);
    controls.units = makeList(dialog, QStringLiteral("Co_0"), units);

    controls.frame = new QGroupBox(QStringLiteral("流量、管长"), dialog);
    auto *grid = new QGridLayout(controls.frame);
    grid->addWidget(new QLabel(QStringLiteral("流量(Q)"), controls.frame), 0, 0);
    grid->addWidget(flow, 0, 1);
    grid->addWidget(controls.units, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("管长(L)"), controls.frame), 1, 0);
    grid->addWidget(length, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("(m)"), controls.frame), 1, 2);
    return controls;
}

bool FlowControls::cubicMetresPerHour() const { return units->currentText() != QString::fromUtf8(kLitresPerSecond); }

QCheckBox *makeKeepInputsTick(QWidget *dialog) {
    auto *tick = new QCheckBox(QStringLiteral("保存当前数据退出"), dialog);
    tick->setObjectName(QStringLiteral("Check1"));
    tick->setChecked(true);
    return tick;
}

StoredInputs::StoredInputs(QString section, std::span<const StoredInput> boxKeys, std::span<const StoredInput> listKeys,
                           StoredInput keepKey)
    : m_section(std::move(section)), m_boxKeys(boxKeys), m_listKeys(listKeys), m_keepKey(keepKey) {}

QString StoredInputs::value(const StoredInput &input) const {
    return ToolSettings::value(m_section, QString::fromUtf8(input.key), QString::fromUtf8(input.fallback));
}

void StoredInputs::store(ToolSettings &settings, const StoredInput &input, const QString &value) const {
    settings.put(m_section, QString::fromUtf8(input.key), value);
}

void StoredInputs::load(std::span<QLineEdit *const> boxes, std::span<QComboBox *const> lists) const {
    for (std::size_t i = 0; i < m_boxKeys.size(); ++i) boxes[i]->setText(value(m_boxKeys[i]));
    for (std::size_t i = 0; i < m_listKeys.size(); ++i)
        if (!setListText(lists[i], value(m_listKeys[i])))
            setListText(lists[i], QString::fromUtf8(m_listKeys[i].fallback));
}

void StoredInputs::storeWhileKept(ToolSettings &settings, const QCheckBox *keep, std::span<QLineEdit *const> boxes,
                                  std::span<QComboBox *const> lists) const {
    if (keep->isChecked()) {
        for (std::size_t i = 0; i < m_boxKeys.size(); ++i) store(settings, m_boxKeys[i], boxes[i]->text());
        for (std::size_t i = 0; i < m_listKeys.size(); ++i) store(settings, m_listKeys[i], lists[i]->currentText());
    }
    store(settings, m_keepKey, keep->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace quorvel
