#pragma once

namespace quorvel {

// Registers the program's pictures (":/splash.ppm", ":/icons/...") before their first
// use. They are compiled into the ui library, and a static library's registration
// would otherwise be left out by the linker.
void ensureResources();

}  // namespace quorvel
