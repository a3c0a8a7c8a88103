#pragma once

// Fontconfig reads its configuration and its caches of the installed fonts the first
// time the program measures any text: about a tenth of the work of a start. Begun on a
// thread of its own as the program starts, that reading runs beside Qt's own set-up
// instead of after it; once the application exists, the same thread goes on to fill Qt's
// list of the installed fonts while the splash shows. Nothing else may use fonts until
// wait() has returned.

#include <thread>

namespace quorvel {

class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    // Once the application exists: Qt's list of the installed fonts, filled on the same
    // thread after fontconfig. The list is one for all threads.
    void thenListFonts();

    // Returns once all the work begun is done; at once after the first call.
    void wait();

private:
    std::thread m_thread;
};

}  // namespace quorvel
