#include "ui/base/panel_widgets.h"

#include "core/water/supply_pipe_table.h"
#include "ui/base/twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>

namespace quorvel {

namespace {

// Limits what the user can type without limiting what the program writes: a box
// limited to 3 typed characters still shows the "1.50" its handler puts there.
class TypedLengthValidator : public QValidator {
public:
    TypedLengthValidator(int maxLength, QObject *parent) : QValidator(parent), m_max(maxLength) {}
    State validate(QString &input, int &) const override { return input.size() <= m_max ? Acceptable : Invalid; }

private:
    int m_max;
};

}  // namespace

QFrame *makePanel(const QString &objectName, QGridLayout **grid) {
    auto *panel = new QFrame;
    panel->setObjectName(objectName);
    panel->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QGridLayout(panel);
    layout->setContentsMargins(6, 3, 6, 3);
    layout->setHorizontalSpacing(6);
    layout->setVerticalSpacing(2);
    *grid = layout;
    return panel;
}

QLabel *makeLabel(QWidget *parent, const QString &caption, const QString &objectName) {
    auto *label = new QLabel(caption, parent);
    if (!objectName.isEmpty()) label->setObjectName(objectName);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLineEdit *makeBox(QWidget *parent, const QString &objectName, const QString &text, int widthTwips, int maxLength) {
    auto *box = new QLineEdit(text, parent);
    box->setObjectName(objectName);
    if (widthTwips > 0) box->setFixedWidth(twipsToPixelsX(box, widthTwips));
    if (maxLength > 0) box->setValidator(new TypedLengthValidator(maxLength, box));
    return box;
}

QPushButton *makeButton(QWidget *parent, const QString &objectName, const QString &caption) {
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    return button;
}

QCheckBox *makeCheck(QWidget *parent, const QString &objectName, const QString &caption, bool ticked) {
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(objectName);
    box->setChecked(ticked);
    return box;
}

QRadioButton *makeOption(QWidget *parent, const QString &objectName, const QString &caption, bool selected) {
    auto *option = new QRadioButton(caption, parent);
    option->setObjectName(objectName);
    option->setChecked(selected);
    return option;
}

QStringList utf8Items(std::span<const char *const> texts) {
    QStringList out;
    for (const char *t : texts) out << QString::fromUtf8(t);
    return out;
}

QStringList supplyMaterialItems() {
    QStringList out;
    for (const auto &m : kSupplyPipeMaterials) out << QString::fromUtf8(m.text);
    return out;
}

}  // namespace quorvel
