#pragma once

// The velocity band of the pipe-hydraulics dialogs as the user sets it: the frame
// "速度显亮范围(m/s)" with the list of pipe classes "Co_1" and the boxes of the least and
// greatest velocity. A class with a band writes it into the boxes; the dialog's run
// paints the table by what the list and the boxes hold (core/hydraulics/velocity_band.h).

#include "core/hydraulics/velocity_band.h"

#include <span>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QWidget;

namespace quorvel {

struct VelocityBandControls {
    std::span<const VelocityClass> classes;
    QComboBox *list = nullptr;  // "Co_1"
    QLineEdit *min = nullptr;
    QLineEdit *max = nullptr;
    QGroupBox *frame = nullptr;

    // The class chosen in the list writes its band into the boxes; "无" and "其他" leave
    // them as they are.
    void takeClass() const;
    // The class "无": no band, and the boxes are not read.
    bool off() const;
};

// Builds the list of `classes` and the frame around it and the two boxes, which the dialog
// made among its other boxes ("Tx_2", "Tx_3"). The list starts with nothing chosen.
VelocityBandControls makeVelocityBand(QWidget *dialog, std::span<const VelocityClass> classes, QLineEdit *min,
                                      QLineEdit *max);

}  // namespace quorvel
