#include "ui/base/panel_widgets.h"

#include "core/hydraulics/supply_pipe_table.h"
#include "ui/base/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>
#include <algorithm>
#include <utility>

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

constexpr int kMarginX = 6;
constexpr int kMarginY = 3;
constexpr int kSpacingX = 6;
constexpr int kSpacingY = 2;
// The label column holds this many ideographs; the button column is as wide as a button
// of four.
constexpr int kLabelIdeographs = 8;
constexpr int kButtonIdeographs = 4;
const QChar kIdeograph(0x6C34);

// A probe in the context's font.
template <typename W>
int probeHeight(const QWidget *context) {
    W probe;
    probe.setFont(context->font());
    return probe.sizeHint().height();
}

}  // namespace

QFrame *makePanel(const QString &objectName, QGridLayout **grid) {
    auto *panel = new QFrame;
    panel->setObjectName(objectName);
    panel->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QGridLayout(panel);
    layout->setContentsMargins(kMarginX, kMarginY, kMarginX, kMarginY);
    layout->setHorizontalSpacing(kSpacingX);
    layout->setVerticalSpacing(kSpacingY);
    *grid = layout;
    return panel;
}

PanelGrid::PanelGrid(const QString &objectName) : m_panel(makePanel(objectName, &m_grid)) {}

void PanelGrid::put(QWidget *widget, int row, int column, int span) {
    m_grid->addWidget(widget, row, column, 1, span);
    m_lastColumn = std::max(m_lastColumn, column + span - 1);
}

void PanelGrid::buttons(QPushButton *calculate, QPushButton *partner) {
    m_calculate << calculate;
    if (partner) m_partner << partner;
}

void PanelGrid::finish() {
    const int stretchColumn = m_lastColumn + 1;
    const int buttonColumn = m_lastColumn + 2;
    int width = buttonWidth(m_panel);
    for (const auto *list : {&m_calculate, &m_partner})
        for (QPushButton *b : *list) width = std::max(width, b->sizeHint().width());
    const int height = rowHeight(m_panel);
    // Rows keep their pitch whether they hold controls or not: the gap between rows is part
    // of each row rather than the grid's spacing, which an empty row would drop.
    m_grid->setVerticalSpacing(0);
    for (QPushButton *b : std::as_const(m_calculate)) {
        b->setFixedSize(width, height);
        m_grid->addWidget(b, 0, buttonColumn);
    }
    for (QPushButton *b : std::as_const(m_partner)) {
        b->setFixedSize(width, height);
        m_grid->addWidget(b, 1, buttonColumn);
    }
    m_grid->setColumnStretch(stretchColumn, 1);
    m_grid->setColumnMinimumWidth(0, labelColumnWidth(m_panel));

    for (int row = 0; row < kRows; ++row) m_grid->setRowMinimumHeight(row, height + kSpacingY);
    m_grid->setRowStretch(kRows, 1);

    for (int i = 0; i < m_grid->count(); ++i) {
        QWidget *w = m_grid->itemAt(i)->widget();
        if (!w) continue;
        // A control hidden on this face keeps its place for the other face.
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
        // No control is taller than a row; each stands in the middle of its row.
        if (!qobject_cast<QPushButton *>(w) && w->maximumHeight() > height) w->setMaximumHeight(height);
    }
}

void PanelGrid::reserveTexts(QLabel *label, std::initializer_list<QString> texts) {
    const QString shown = label->text();
    int width = label->minimumWidth();
    for (const QString &text : texts) {
        label->setText(text);
        width = std::max(width, label->sizeHint().width());
    }
    label->setText(shown);
    label->setMinimumWidth(width);
}

int PanelGrid::rowHeight(const QWidget *context) {
    return std::max(
        {probeHeight<QLineEdit>(context), probeHeight<QComboBox>(context), probeHeight<QPushButton>(context)});
}

int PanelGrid::labelColumnWidth(const QWidget *context) {
    return context->fontMetrics().horizontalAdvance(QString(kLabelIdeographs, kIdeograph));
}

int PanelGrid::buttonWidth(const QWidget *context) {
    QPushButton probe(QString(kButtonIdeographs, kIdeograph));
    probe.setFont(context->font());
    return probe.sizeHint().width();
}

int PanelGrid::areaHeight(const QWidget *context) {
    QFrame probe;
    probe.setFrameShape(QFrame::StyledPanel);
    return 2 * probe.frameWidth() + 2 * kMarginY + kRows * (rowHeight(context) + kSpacingY);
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
