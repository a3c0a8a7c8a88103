#include "ui/hydraulics/velocity_band_controls.h"

#include "ui/base/list_control.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

namespace quorvel {

VelocityBandControls makeVelocityBand(QWidget *dialog, std::span<const VelocityClass> classes, QLineEdit *min,
                                      QLineEdit *max) {
    VelocityBandControls band{classes, nullptr, min, max, nullptr};
    QStringList names;
    for (const VelocityClass &c : classes) names << QString::fromUtf8(c.name);
    band.list = makeList(dialog, QStringLiteral("Co_1"), names);

    band.frame = new QGroupBox(QStringLiteral("速度显亮范围(m/s)"), dialog);
    auto *grid = new QGridLayout(band.frame);
    grid->addWidget(new QLabel(QStringLiteral("分类"), band.frame), 0, 0);
    grid->addWidget(band.list, 0, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("最小"), band.frame), 1, 0);
    grid->addWidget(min, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("最大"), band.frame), 1, 2);
    grid->addWidget(max, 1, 3);
    return band;
}

void VelocityBandControls::takeClass() const {
    const VelocityClass *c = velocityClassOf(classes, list->currentText());
    if (c && c->min) {
        min->setText(QString::fromUtf8(c->min));
        max->setText(QString::fromUtf8(c->max));
    }
}

bool VelocityBandControls::off() const { return list->currentText() == QString::fromUtf8(kNoVelocityClass); }

}  // namespace quorvel
