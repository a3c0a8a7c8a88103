#pragma once

// Values of a module's panel controls, by the controls' object names ("ys_2", "Combo3_3"),
// each as a project document keeps it: a box's or list's text, "1" or "0" for a check box,
// "True" or "False" for an option pair (core/document/parameter_map.h). A sheet carries two
// such sets (CalcSheet): the values its module's last press read, and the module's own
// values of its panel's controls.

#include <QString>
#include <vector>

namespace quorvel {

struct ControlValue {
    QString control;  // object name
    QString text;
    friend bool operator==(const ControlValue &, const ControlValue &) = default;
};

// In the order of putting back (the parameter map's), one value per control.
using ControlValues = std::vector<ControlValue>;

// The text of a control among the values; nullptr when they hold none for it.
template <typename Name>
const QString *valueOf(const ControlValues &values, const Name &control) {
    for (const ControlValue &v : values)
        if (v.control == control) return &v.text;
    return nullptr;
}

// Sets the text of a control, appending it when the values held none.
inline void setValueOf(ControlValues &values, const QString &control, const QString &text) {
    for (ControlValue &v : values)
        if (v.control == control) {
            v.text = text;
            return;
        }
    values.push_back({control, text});
}

}  // namespace quorvel
