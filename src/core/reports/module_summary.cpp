#include "core/reports/module_summary.h"

#include "core/modules/module_catalog.h"
#include "core/outdoor/storm_city_table.h"

#include <algorithm>

namespace quorvel {

namespace {

// The city list's piece states more than its control's text, from the other texts of the
// panel: the storm formula's city is named only while A, b, C and n are its published
// parameters, else the line says the parameters are the user's own.
QString stormCityStated(const PanelTexts &panel) {
    const auto text = [&panel](const char *name) { return panel.texts.value(QLatin1String(name)); };
    return stormFormulaPlace(text("Comboys1_0"), text("Comboys2_0"),
                             {text("ys_0"), text("ys_3"), text("ys_1"), text("ys_9")});
}

// The lines of a module; nullptr for a key without lines.
const SummaryLines *summaryByKey(QStringView key) {
    const ModuleSpec *m = moduleByKey(key);
    return m && m->summaryLines[0] ? &m->summaryLines : nullptr;
}

// Walks a line's pieces: text(literal) for plain text, control(name, otherwise) for a
// control, where `otherwise` is null for a box, list or label and the untick text for a
// check box.
template <typename Text, typename Control>
void walkLine(const char *line, Text text, Control control) {
    const QString pattern = QString::fromUtf8(line);
    qsizetype at = 0;
    while (at < pattern.size()) {
        const qsizetype open = pattern.indexOf(u'{', at);
        if (open < 0) {
            text(QStringView(pattern).mid(at));
            break;
        }
        if (open > at) text(QStringView(pattern).mid(at, open - at));
        const qsizetype close = pattern.indexOf(u'}', open);
        const QStringView inner = QStringView(pattern).mid(open + 1, close - open - 1);
        const qsizetype question = inner.indexOf(u'?');
        if (question < 0)
            control(inner.toString(), std::optional<QStringView>());
        else
            control(inner.left(question).toString(), std::optional<QStringView>(inner.mid(question + 1)));
        at = close + 1;
    }
}

}  // namespace

ModuleSummaryLines buildModuleSummary(QStringView moduleKey, const PanelTexts &panel) {
    ModuleSummaryLines out;
    // A module prints the sheet its commands act on, whether it has lines or not.
    out.sheet = currentSheet(moduleKey).value_or(0);
    const SummaryLines *spec = summaryByKey(moduleKey);
    if (!spec) return out;
    for (std::size_t i = 0; i < spec->size(); ++i) {
        QString &line = out.lines[i];
        walkLine((*spec)[i], [&line](QStringView literal) { line += literal; },
                 [&line, &panel](const QString &name, std::optional<QStringView> unticked) {
                     if (unticked && !panel.ticked.contains(name))
                         line += *unticked;
                     else
                         line += name == u"Comboys2_0" ? stormCityStated(panel) : panel.texts.value(name);
                 });
    }
    return out;
}

PanelTexts withPressedValues(QStringView moduleKey, PanelTexts panel, const ControlValues &pressed) {
    const SummaryLines *spec = summaryByKey(moduleKey);
    if (!spec || pressed.empty()) return panel;
    for (const char *line : *spec)
        walkLine(
            line, [](QStringView) {},
            [&panel, &pressed](const QString &name, std::optional<QStringView> unticked) {
                const QString *value = valueOf(pressed, name);
                if (!value) return;
                if (!unticked)
                    panel.texts.insert(name, *value);
                else if (*value == u"1")
                    panel.ticked.insert(name);
                else
                    panel.ticked.remove(name);
            });
    return panel;
}

QString changedPanelNote(const QStringList &changed, QStringView output) {
    if (changed.isEmpty()) return {};
    return QStringLiteral("面板已在上次计算后改动（%1），%2按上次计算的参数输出，请重新计算")
        .arg(changed.join(u'、'), output);
}

namespace {

// A label of the panel, named for it ("Label2_6", "labelzgsw2"), as against a box or list.
bool isLabel(const QString &control) { return control.startsWith(u"label", Qt::CaseInsensitive); }

// A caption without the colon or equals sign that joins it to its value, and with one
// blank where the panel spaces its letters apart ("α    值").
QString bareCaption(QStringView text) {
    qsizetype end = text.size();
    while (end > 0 && (text[end - 1].isSpace() || QStringView(u":：=").contains(text[end - 1]))) --end;
    return text.left(end).toString().simplified();
}

}  // namespace

QHash<QString, QString> shownCaptions(QStringView moduleKey, const PanelTexts &panel) {
    QHash<QString, QString> captions;
    const SummaryLines *spec = summaryByKey(moduleKey);
    if (!spec) return captions;
    for (const char *line : *spec) {
        QString label;    // the label just before, if only signs stand between
        QString between;  // the words since the last control
        walkLine(
            line, [&between](QStringView literal) { between += literal; },
            [&](const QString &name, std::optional<QStringView>) {
                if (isLabel(name)) {
                    label = name;
                    between.clear();
                    return;
                }
                // Two blanks or a semicolon part one pair of a line from the next.
                const bool joined = !between.contains(QStringLiteral("  ")) && !between.contains(u';');
                QString caption = !label.isEmpty() && joined ? bareCaption(panel.texts.value(label)) : QString();
                if (caption.isEmpty()) {
                    const qsizetype cut =
                        std::max(between.lastIndexOf(QStringLiteral("  ")), between.lastIndexOf(u';'));
                    caption = bareCaption(QStringView(between).mid(cut < 0 ? 0 : cut + 1));
                }
                if (!caption.isEmpty() && !captions.contains(name)) captions.insert(name, caption);
                label.clear();
                between.clear();
            });
    }
    return captions;
}

QStringList summaryControls(QStringView moduleKey) {
    QStringList names;
    const SummaryLines *spec = summaryByKey(moduleKey);
    if (!spec) return names;
    for (const char *line : *spec)
        walkLine(
            line, [](QStringView) {},
            [&names](const QString &name, std::optional<QStringView>) {
                if (!names.contains(name)) names << name;
            });
    return names;
}

}  // namespace quorvel
