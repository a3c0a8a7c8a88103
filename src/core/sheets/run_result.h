#pragma once

// What every calculation hands back to its panel: the boxes it raised, in the order they
// arose; the steps it could not compute, one line per kind naming its rows, shown
// together after the boxes; and the values it found for the panel itself.

#include "core/sheets/calc_message.h"
#include "core/sheets/row_failures.h"

#include <QString>
#include <optional>
#include <utility>

namespace quorvel {

// The head's ground level against a computed row's: more than 10 m apart, the head's is
// most likely still the default and is pointed out.
struct HeadGroundCheck {
    bool far = false;
    int row = 0;
    friend bool operator==(const HeadGroundCheck &, const HeadGroundCheck &) = default;
};

struct PanelValues {
    // The text of the panel's result box (the water-spray nozzle estimate); none leaves
    // the box as it is.
    std::optional<QString> resultText;
    // None when no row was computed.
    std::optional<HeadGroundCheck> headGround;
};

struct RunResult {
    RunResult() = default;
    // A run that raised boxes only.
    RunResult(CalcMessages boxes) : messages(std::move(boxes)) {}  // NOLINT: implicit by design

    CalcMessages messages;
    RowFailures failures;
    PanelValues panel;
    // The rows the run computed to their end.
    int rowsComputed = 0;
};

}  // namespace quorvel
