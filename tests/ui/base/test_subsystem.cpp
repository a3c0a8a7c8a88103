// The modules a subsystem serves come from the catalogue's rows: every module is served
// by exactly one registered subsystem, and showing a module builds its panel there.

#include "core/modules/module_catalog.h"
#include "support/main_window_fixture.h"
#include "ui/subsystems.h"

#include <QTest>

using namespace quorvel;
using namespace quorvel::test;

class TestSubsystem : public QObject {
    Q_OBJECT

private slots:
    void everyModuleServedOnce() {
        const auto window = makeStartWindow();
        const auto subsystems = makeSubsystems(*window);
        for (const ModuleSpec &m : moduleCatalog()) {
            qsizetype owners = 0;
            for (const auto &s : subsystems) owners += s->modules().count(QString::fromLatin1(m.key));
            QVERIFY2(owners == 1, m.key);
        }
    }

    // A window at start has built only the first module's panels; each module of the
    // tree, shown for the first time, has its own panel on screen.
    void showingAModuleBuildsItsPanel() {
        const auto window = makeStartWindow();
        for (const ModuleSpec &m : moduleCatalog()) {
            if (!m.group) continue;  // no node reaches it
            window->selectModule(QString::fromLatin1(m.key));
            QVERIFY2(shown(*window, QString::fromLatin1(m.panel)), m.key);
        }
    }
};

QTEST_MAIN(TestSubsystem)
#include "test_subsystem.moc"
