#pragma once

// Fontconfig reads its configuration and its caches of the installed fonts the first
// time the program measures any text: about a tenth of the work of a start. Begun on a
// thread of its own as the program starts, that reading runs beside Qt's own set-up
// instead of after it. Nothing else may use fonts until wait() has returned.

#include <thread>

namespace quorvel {

class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    // Returns once fontconfig is ready; at once after the first call.
    void wait();

private:
    std::thread m_thread;
};

}  // namespace quorvel
