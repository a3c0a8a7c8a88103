#include "ui/shell/font_warm_up.h"

#include <fontconfig/fontconfig.h>

namespace quorvel {

FontWarmUp::FontWarmUp() : m_thread([] { FcInit(); }) {}

FontWarmUp::~FontWarmUp() { wait(); }

void FontWarmUp::wait() {
    if (m_thread.joinable()) m_thread.join();
}

}  // namespace quorvel
