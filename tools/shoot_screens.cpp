// Pictures of what a new user sees, for looking at them one by one: the main window with
// each module selected, every menu opened, the tool dialogs and the about box.
// Run on a screen of the size to check, with a throw-away home, e.g.
//     HOME=$(mktemp -d) LANG=zh_CN.UTF-8 xvfb-run -a -s "-screen 0 1280x800x24"
//         build/shoot_screens /tmp/shots 1280
// (one command line).
// A message box the program raises is answered "确定" and its text printed.

#include "core/modules/module_catalog.h"
#include "ui/base/modal.h"
#include "ui/base/program_info.h"
#include "ui/base/unit_sign_font.h"
#include "ui/shell/command_bars.h"
#include "ui/shell/desktop_integration.h"
#include "ui/shell/main_window.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <cstdio>

namespace {

QString g_dir;
QString g_tag;

void settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QTest::qWait(30);
    }
}

void save(QWidget &w, const QString &name) {
    const QString path = QStringLiteral("%1/%2-%3.png").arg(g_dir, g_tag, name);
    if (!w.grab().save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    std::printf("%s\n", qPrintable(path));
}

// Shows each modal thing long enough to take its picture, then closes it.
class ShotModal final : public quorvel::Modal {
public:
    QString next;  // the picture's name for the next dialog

    quorvel::MessageAnswer message(QWidget *, const QString &text, const QString &title, quorvel::MessageButtons,
                                   quorvel::MessageIcon) override {
        std::printf("message [%s] %s\n", qPrintable(title), qPrintable(text));
        return quorvel::MessageAnswer::Ok;
    }
    std::optional<QString> input(QWidget *, const QString &, const QString &, const QString &) override {
        return std::nullopt;
    }
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    void exec(QDialog &dialog) override {
        dialog.show();
        settle();
        save(dialog, next);
        dialog.hide();
    }
};

}  // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: shoot_screens <folder> <tag>\n");
        return 2;
    }
    g_dir = QString::fromLocal8Bit(argv[1]);
    g_tag = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(g_dir);

    QApplication::setApplicationName(quorvel::kProgramTitle);
    QApplication::setOrganizationName(quorvel::kProgramTitle);
    quorvel::installQtTranslation(app);
    quorvel::useDesktopIcons();
    QApplication::setFont(quorvel::withUnitSigns(QApplication::font()));

    ShotModal shots;
    quorvel::setModal(&shots);

    quorvel::MainWindow window;
    window.setUp();
    window.setGeometry(QApplication::primaryScreen()->availableGeometry());
    window.show();
    settle();

    int n = 0;
    for (const quorvel::ModuleSpec &m : quorvel::moduleCatalog()) {
        if (*m.treeText == '\0') continue;
        window.selectModule(QString::fromLatin1(m.key));
        settle();
        save(window, QStringLiteral("%1-%2").arg(++n, 2, 10, QChar(u'0')).arg(QString::fromLatin1(m.key)));
    }

    window.selectModule(QString::fromLatin1(quorvel::moduleCatalog().front().key));
    settle();
    const auto menus = window.commandBars().menuBar()->actions();
    for (int i = 0; i < menus.size(); ++i) {
        QMenu *menu = menus[i]->menu();
        if (!menu) continue;
        menu->popup(window.mapToGlobal(QPoint(0, 0)));
        settle();
        save(*menu, QStringLiteral("menu-%1").arg(i));
        menu->hide();
    }

    const std::pair<const char *, const char *> dialogs[] = {
        {"miGSDLJS", "dialog-fixture-units"},
        {"miGSJS", "dialog-hydraulics"},
        {"miQYGJS", "dialog-pressure-tank"},
        {"miHAbout", "dialog-about"},
        // The other owners' tool dialogs, which share the fixture-unit dialog and the grids.
        {"miPSDLJS", "other-drain-fixture-units"},
        {"miRSDLJS", "other-hot-fixture-units"},
        {"miPSJS", "other-drain-hydraulics"},
        {"mimhqjs", "other-extinguishers"},
        {"miHFCJS", "other-septic-tank"},
        {"mijzlljs", "other-concentrated-flow"},
    };
    for (const auto &[tool, name] : dialogs) {
        shots.next = QString::fromLatin1(name);
        window.dispatch(QString::fromLatin1(tool));
        settle();
    }

    quorvel::setModal(nullptr);
    window.setModified(false);
    return 0;
}
