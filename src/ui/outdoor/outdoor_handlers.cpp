// The handlers of the outdoor bars: province and city, sewage standard and mode, pipe
// materials, the parameter boxes and the roof options. The lists of one array share
// one handler, which finds the branch to run by comparing texts in the program's order.

#include "core/outdoor/loop_sheet.h"
#include "core/outdoor/network_counts.h"
#include "core/outdoor/outdoor_boxes.h"
#include "core/outdoor/peak_factor.h"
#include "core/outdoor/pipe_material_table.h"
#include "core/outdoor/roof_options.h"
#include "core/outdoor/roof_sheet.h"
#include "core/outdoor/sewage_mode.h"
#include "core/outdoor/sewage_quota_table.h"
#include "core/outdoor/sewage_sheet.h"
#include "core/outdoor/storm_city_table.h"
#include "core/outdoor/storm_inputs.h"
#include "core/sheets/calc_sheet.h"
#include "ui/base/box_check.h"
#include "ui/base/clear_all.h"
#include "ui/base/list_control.h"
#include "ui/base/main_context.h"
#include "ui/base/modal.h"
#include "ui/outdoor/outdoor_controls.h"
#include "ui/outdoor/outdoor_panels.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace quorvel {

namespace {

template <std::size_t N>
std::optional<int> branch(const std::array<QComboBox *, N> &lists, int clicked, std::span<const int> order) {
    std::array<QString, N> texts;
    for (std::size_t i = 0; i < N; ++i) texts[i] = lists[i] ? lists[i]->currentText() : QString();
    return listBranch(texts, clicked, order);
}

void writeStormParameters(OutdoorControls &c, const StormParameters &p) {
    c.ys[ys::A]->setText(p.a);
    c.ys[ys::B]->setText(p.b);
    c.ys[ys::C]->setText(p.c);
    c.ys[ys::N]->setText(p.n);
}

// Whether the status bar asks for the local formula's parameters, kept on the storm bar.
const char *const kStormNoteShown = "stormNoteShown";

void showStormNote(OutdoorContext &context, bool shown) {
    context.statusNote(shown ? stormParametersMissingNote() : QString());
    context.controls().Frameys[Frameys::StormRoof]->setProperty(kStormNoteShown, shown);
}

// The note asking for A, b, C and n goes once the four boxes hold numbers.
void dropStormNoteWhenEntered(OutdoorContext &context) {
    auto &c = context.controls();
    if (!c.Frameys[Frameys::StormRoof]->property(kStormNoteShown).toBool()) return;
    if (stormParametersEntered(c.ys[ys::A]->text(), c.ys[ys::B]->text(), c.ys[ys::C]->text(), c.ys[ys::N]->text()))
        showStormNote(context, false);
}

void clearStormParameters(OutdoorContext &context) {
    auto &c = context.controls();
    for (int i : {ys::A, ys::B, ys::C, ys::N}) c.ys[static_cast<std::size_t>(i)]->clear();
    showStormNote(context, true);
}

}  // namespace

StormFormulaTexts roofFormulaTexts(const OutdoorControls &c) {
    return {
        c.ys[ys::A]->text(), c.ys[ys::C]->text(), c.ys[ys::RoofReturnPeriod]->text(), c.ys[ys::RoofDuration]->text(),
        c.ys[ys::B]->text(), c.ys[ys::N]->text()};
}

void recomputeIntensity(OutdoorContext &context) {
    auto &c = context.controls();
    const QString text = roofDesignIntensityText(roofFormulaTexts(c));
    c.ys[ys::RoofDesignIntensity]->setText(text);
    c.ys[ys::RoofDesignIntensity]->setToolTip(text);
}

namespace {

void checkAverageFlowBox(OutdoorContext &context) {
    auto &c = context.controls();
    const AverageFlowCheck check = checkAverageFlow(c.ys[ys::AverageFlow]->text());
    if (check.message && !context.restoring())
        modal().message(context.window(), check.message->text, check.message->title);
    if (check.averageFlow) c.ys[ys::AverageFlow]->setText(*check.averageFlow);
    c.ys[ys::PeakFactor]->setText(check.peakFactor);
}

// Leaving a box and pressing Enter in it run the same step; Enter also goes on to the
// box's own handling.
class BoxLeaveFilter : public QObject {
public:
    BoxLeaveFilter(OutdoorContext &context, int index, QObject *parent)
        : QObject(parent), m_context(context), m_index(index) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::FocusOut) ysLeave(m_context, m_index);
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) ysLeave(m_context, m_index);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    OutdoorContext &m_context;
    int m_index;
};

}  // namespace

void connectOutdoorHandlers(OutdoorContext &context) {
    auto &c = context.controls();
    for (int i = 0; i < Comboys1::Count; ++i)
        onListClick(c.Comboys1[static_cast<std::size_t>(i)], [&context, i] { comboys1Click(context, i); });
    for (int i = 0; i < Comboys2::Count; ++i)
        onListClick(c.Comboys2[static_cast<std::size_t>(i)], [&context, i] { comboys2Click(context, i); });
    for (int i = 0; i < Comboys::Count; ++i)
        onListClick(c.Comboys[static_cast<std::size_t>(i)], [&context, i] { comboysClick(context, i); });
    for (int i = 0; i < ys::Count; ++i) {
        QLineEdit *box = c.ys[static_cast<std::size_t>(i)];
        box->installEventFilter(new BoxLeaveFilter(context, i, box));
        QObject::connect(box, &QLineEdit::textChanged, box, [&context, i] { ysChange(context, i); });
    }
    // Parameters loaded with a document end the note as typed ones do.
    for (int i : {ys::A, ys::B, ys::C, ys::N})
        setBoxCheck(c.ys[static_cast<std::size_t>(i)], [&context] { dropStormNoteWhenEntered(context); });
    // A loaded average flow is checked as a typed one; a flow that passes keeps the peak
    // factor loaded beside it.
    setBoxCheck(c.ys[ys::AverageFlow], [&context] {
        if (checkAverageFlow(context.controls().ys[ys::AverageFlow]->text()).message) checkAverageFlowBox(context);
    });
    // Typing a flow shows its peak factor at once; the check itself waits until the box
    // is left, so that typing "0.5" is not interrupted at its "0".
    QObject::connect(c.ys[ys::AverageFlow], &QLineEdit::textEdited, c.ys[ys::AverageFlow],
                     [&context](const QString &t) {
                         if (const auto kz = totalPeakFactorText(t))
                             context.controls().ys[ys::PeakFactor]->setText(*kz);
                     });
    for (QRadioButton *option : c.yl)
        QObject::connect(option, &QRadioButton::toggled, option, [&context](bool on) {
            if (on) ylClick(context);
        });
    c.Comboys2[Comboys2::SewageMode]->setProperty("appliedMode", QString());

    connectOutdoorButtons(context);
}

void comboys1Click(OutdoorContext &context, int index) {
    auto &c = context.controls();
    const auto which = branch(c.Comboys1, index, kComboys1Branches);
    if (which == Comboys1::Province) {
        const auto choice = stormProvinceChoice(c.Comboys1[Comboys1::Province]->currentText());
        if (!choice) return;
        QComboBox *cities = c.Comboys2[Comboys2::City];
        cities->clear();
        cities->addItems(choice->cities);
        if (!choice->cities.isEmpty()) setListText(cities, choice->cities.first());
        if (choice->own) {
            writeStormParameters(c, *choice->own);
            showStormNote(context, false);
        }
        if (choice->missingParameters) clearStormParameters(context);
        recomputeIntensity(context);
    } else if (which == Comboys1::SewageStandard) {
        if (const auto quota = sewageQuotaText(c.Comboys1[Comboys1::SewageStandard]->currentText())) {
            c.ys[ys::AverageFlow]->setText(*quota);
            c.ys[ys::PeakFactor]->setText(checkAverageFlow(*quota).peakFactor);
        }
    }
}

void comboys2Click(OutdoorContext &context, int index) {
    auto &c = context.controls();
    const auto which = branch(c.Comboys2, index, kComboys2Branches);
    if (which == Comboys2::NetworkFormula) {
        c.ys[ys::NetworkCoefficient]->setText(networkCoefficientForFormula(
            c.Comboys2[Comboys2::NetworkFormula]->currentText(), c.Comboys[Comboys::Network]->currentText()));
    } else if (which == Comboys2::City) {
        const StormCityChoice choice = stormCityChoice(c.Comboys2[Comboys2::City]->currentText());
        if (choice.action == StormBoxesAction::Write) {
            writeStormParameters(c, choice.parameters);
            showStormNote(context, false);
        } else if (choice.action == StormBoxesAction::Clear) {
            clearStormParameters(context);
        }
        recomputeIntensity(context);
    } else if (which == Comboys2::SewageMode) {
        QComboBox *modes = c.Comboys2[Comboys2::SewageMode];
        const auto mode = sewageModeOf(modes->currentText());
        if (!mode) return;
        CalcSheet &sheet = context.sheet(kSewageSheet);
        if (context.restoring()) {
            applySewageMode(sheet, *mode, SewageSizeCells::Keep);
        } else if (sewageModeSwitchNeedsConfirmation(sheet, *mode) &&
                   modal().message(context.window(), sewageModeSwitchQuestion(), QStringLiteral("提示"),
                                   MessageButtons::OkCancel) != MessageAnswer::Ok) {
            // Cancel keeps the mode that was in force and the cells.
            const QSignalBlocker block(modes);
            modes->setCurrentText(modes->property("appliedMode").toString());
            return;
        } else {
            applySewageMode(sheet, *mode, SewageSizeCells::Clear);
        }
        modes->setProperty("appliedMode", modes->currentText());
    }
}

void comboysClick(OutdoorContext &context, int index) {
    auto &c = context.controls();
    const auto which = branch(c.Comboys, index, kComboysBranches);
    if (which == Comboys::Network) {
        if (const auto k = networkCoefficientForMaterial(c.Comboys[Comboys::Network]->currentText(),
                                                         c.Comboys2[Comboys2::NetworkFormula]->currentText()))
            c.ys[ys::NetworkCoefficient]->setText(*k);
    } else if (which == Comboys::Storm) {
        if (const auto n = stormRoughnessText(c.Comboys[Comboys::Storm]->currentText()))
            c.ys[ys::Roughness]->setText(*n);
    } else if (which == Comboys::Roof) {
        c.ys[ys::RoofHazenWilliams]->setText(roofHazenWilliamsText(c.Comboys[Comboys::Roof]->currentText()));
    }
}

void ysChange(OutdoorContext &context, int index) {
    switch (index) {
        case ys::A:
        case ys::B:
        case ys::C:
        case ys::N:
        case ys::RoofReturnPeriod:
        case ys::RoofDuration:
            if (!context.restoring()) recomputeIntensity(context);
            dropStormNoteWhenEntered(context);
            break;
        default:
            break;
    }
}

void ysLeave(OutdoorContext &context, int index) {
    auto &c = context.controls();
    recomputeIntensity(context);
    QLineEdit *box = c.ys[static_cast<std::size_t>(index)];
    if (index == ys::NodeCount || index == ys::SegmentCount) {
        const NetworkCount count = networkCount(box->text());
        box->setText(count.text);
        resizeNetworkSheet(context.sheet(index == ys::NodeCount ? kLoopNodeSheet : kLoopPipeSheet), count.count);
    }
    if (index == ys::AverageFlow && box->isModified()) {
        box->setModified(false);
        checkAverageFlowBox(context);
    }
}

void ylClick(OutdoorContext &context) {
    colourRoofSizeColumn(context.sheet(kRoofSheet), context.controls().yl[yl::Check]->isChecked());
}

}  // namespace quorvel
