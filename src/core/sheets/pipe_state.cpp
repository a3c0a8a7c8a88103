/*
 * Finds a module's pipe-state entry by a linear scan of kPipeStateCells, returning the first match
 * or nullptr.
 */
#include "core/sheets/pipe_state.h"

#include <QLatin1String>

namespace quorvel {

const PipeStateSpec *pipeStateByModule(QStringView moduleKey) {
    for (const PipeStateSpec &p : kPipeStateCells)
        if (moduleKey == QLatin1String(p.moduleKey)) return &p;
    return nullptr;
}

}  // namespace quorvel
