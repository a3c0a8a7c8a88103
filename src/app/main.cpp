// Start-up: the splash while the main window is built, then the main window.

#include "platform/file_size_signal.h"
#include "platform/memory_policy.h"
#include "ui/base/program_info.h"
#include "ui/base/unit_sign_font.h"
#include "ui/shell/desktop_integration.h"
#include "ui/shell/font_warm_up.h"
#include "ui/shell/main_window.h"
#include "ui/shell/program_style.h"
#include "ui/shell/splash.h"

#include <unistd.h>
#include <QApplication>
#include <cstdio>

int main(int argc, char *argv[]) {
    // A write past a file-size limit fails with its reason instead of ending the program.
    quorvel::catchFileSizeSignal();
    quorvel::keepFreedMemory();
    const quorvel::HeapWarmUp heap(quorvel::kStartUpHeap);
    quorvel::FontWarmUp fonts;
    QApplication app(argc, argv);
    QApplication::setApplicationName(quorvel::kProgramTitle);
    QApplication::setOrganizationName(quorvel::kProgramTitle);
    // The desktop entry that the file association writes, so the window shows its icon.
    QApplication::setDesktopFileName(QStringLiteral("quorvel"));
    quorvel::installQtTranslation(app);
    quorvel::useProgramStyle();
    quorvel::useDesktopIcons();
    QApplication::setWindowIcon(quorvel::applicationIcon());

    // The splash is a picture without text: it shows while fontconfig is still being read.
    auto splash = std::make_unique<quorvel::Splash>();
    splash->show();
    splash->repaint();
    QApplication::processEvents();

    // Panels and dialogs show "60(℃)" and "保护面积(㎡)" in the desktop's font.
    fonts.wait();
    QApplication::setFont(quorvel::withUnitSigns(QApplication::font()));

    // The controls the windows depend on are linked into the program; there are no
    // control files to install or register.
    quorvel::MainWindow window;
    window.setUp();
    window.show();
    splash.reset();
    if (qEnvironmentVariableIsSet("QUORVEL_QUIT_WHEN_SHOWN")) {
        // The start-up benchmark times whole processes up to the window shown.
        QApplication::processEvents();
        std::puts("shown");
        std::fflush(stdout);
        _exit(0);
    }

    // The file manager passes the document to open as the one argument.
    const QStringList args = QApplication::arguments();
    if (args.size() > 1) window.openFromCommandLine(args.at(1));

    return app.exec();
}
