#pragma once

// The registered subsystems, in the order the main window builds their panels, and the
// registered exporters.

#include <memory>
#include <vector>

namespace quorvel {

class Exporter;
class MainContext;
class Subsystem;

std::vector<std::unique_ptr<Subsystem>> makeSubsystems(MainContext &shell);
// The reports and exports, each answering its own tools.
std::vector<std::unique_ptr<Exporter>> makeExporters(MainContext &shell);

}  // namespace quorvel
