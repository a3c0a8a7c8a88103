#pragma once

// The steps of a run over a sheet that could not be computed: one message per kind of
// step, naming its rows in the order met, so that a press shows one box per kind however
// many rows it concerns.

#include "core/sheets/calc_message.h"

#include <QString>
#include <span>
#include <utility>
#include <vector>

namespace quorvel {

class RowFailures {
public:
    // Names the row under the message of a step that failed; a row is named once. A
    // message whose "%2" names something more (a material) is one kind per `detail`.
    void add(const MessageSpec &spec, int row, const QString &detail = {});
    bool empty() const { return m_failures.empty(); }
    // The messages with "%1" filled by the rows ("3", "2、5至7") and "%2" by the detail.
    CalcMessages messages() const;

private:
    struct Kind {
        const MessageSpec *spec;
        QString detail;
        std::vector<int> rows;
    };
    std::vector<Kind> m_failures;
};

// Row numbers as a message names them: "3", "2、5至7". A long list, which a box could
// not show, names its first runs and the count: "2、4、6…等3084" (one box for a whole
// sheet of faulty rows, never one per row).
QString rowListText(std::span<const int> rows);

}  // namespace quorvel
