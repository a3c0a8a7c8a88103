#include "ui/shell/font_warm_up.h"

#include <fontconfig/fontconfig.h>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

namespace quorvel {

FontWarmUp::FontWarmUp() : m_thread([] { FcInit(); }) {}

FontWarmUp::~FontWarmUp() { wait(); }

void FontWarmUp::thenListFonts() {
    // The application's font, asked for here, makes the platform's font database if it is
    // not made yet: the thread then only fills Qt's list, under Qt's own lock.
    (void)QGuiApplication::font();
    m_thread = std::thread([fontconfig = std::move(m_thread)]() mutable {
        if (fontconfig.joinable()) fontconfig.join();
        (void)QFontDatabase::families();
    });
}

void FontWarmUp::wait() {
    if (m_thread.joinable()) m_thread.join();
}

}  // namespace quorvel
