#pragma once

// How both outdoor designs, the automatic storm sewer and the sewage "坡度计算", choose
// among the pipes that carry a segment's flow within their limits (at most two sizes
// below the pipe above, each diameter's least and steepest slopes, the velocities): the
// one whose lower invert lies highest, so that the line below starts as shallow as it
// can. A small pipe steepened to carry the flow loses to a larger one that carries it on
// a flatter slope and ends higher; of two that end as high, the smaller is laid.

#include "core/sheets/number_text.h"

#include <optional>

namespace quorvel {

// A pipe a design could lay on a segment, its levels as the sheet writes them.
struct PipeCandidate {
    int diameterMm = 0;
    double slope = 0;
    double upperInvert = 0;  // m, where it leaves its upper manhole
    double lowerInvert = 0;  // m, where it reaches its lower one
};

// Offered the candidates of a segment from the smallest diameter up, keeps the one whose
// lower invert lies highest, to the millimetre the sheets write.
class ShallowestCandidate {
public:
    // Whether a pipe that leaves its upper manhole no higher than `upperInvert` could still
    // end higher than the best so far. A larger pipe never leaves higher than a smaller
    // one, and no pipe ends above where it leaves, so the search stops at the first that
    // cannot.
    bool mayEndHigher(double upperInvert) const { return !m_best || mm(upperInvert) > mm(m_best->lowerInvert); }
    void offer(const PipeCandidate &candidate) {
        if (!m_best || mm(candidate.lowerInvert) > mm(m_best->lowerInvert)) m_best = candidate;
    }
    const std::optional<PipeCandidate> &best() const { return m_best; }

private:
    static double mm(double level) { return roundHalfEven(level, 3); }
    std::optional<PipeCandidate> m_best;
};

}  // namespace quorvel
