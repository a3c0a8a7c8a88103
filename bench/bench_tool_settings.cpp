// Closing a fixture-unit dialog over a long settings file (29 MB, as one user's grew):
// the grid's 96 cells are stored in one write, so closing costs about what one value
// stored into that file costs. Budget: within 1.5 times that floor, measured in the same
// run. The settings live in a home of their own, never the user's.

#include "bench_util.h"
#include "core/water/water_fixture_catalog.h"
#include "platform/memory_policy.h"
#include "platform/settings_store.h"
#include "ui/hydraulics/fixture_unit_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <memory>
#include <vector>

namespace {

constexpr int kRuns = 5;
constexpr qint64 kFileBytes = 29LL * 1024 * 1024;

// A settings file of some `kFileBytes` with the program's application name, most of it
// one section of other values.
bool writeLongSettings() {
    const QString path =
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quorvel"), QStringLiteral("zotvr"))
            .fileName();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QByteArray text = "[bulk]\n";
    for (int i = 0; text.size() < kFileBytes; ++i)
        text += "key" + QByteArray::number(i) + "=a value that some tool kept here " + QByteArray::number(i * 7) + '\n';
    return file.write(text) == text.size();
}

}  // namespace

int main(int argc, char *argv[]) {
    quorvel::keepFreedMemory();  // as the program does
    using namespace quorvel;
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qunsetenv("XDG_CONFIG_HOME");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    if (!home.isValid() || !writeLongSettings()) {
        QTextStream(stderr) << "cannot write the settings file" << Qt::endl;
        return 1;
    }

    const double floorMs = bench::medianMs(
        [] { SettingsStore::setValue(QStringLiteral("zotvr"), QStringLiteral("bench"), QStringLiteral("k"), "v"); },
        kRuns);
    // Built first: what is timed is the close alone, not the load that reads the grid.
    std::vector<std::unique_ptr<FixtureUnitDialog>> dialogs;
    for (int i = 0; i < kRuns; ++i) {
        dialogs.push_back(std::make_unique<FixtureUnitDialog>(waterFixtureCatalog()));
        dialogs.back()->grid().setText(1, kFixtureName, QStringLiteral("洗脸盆(单阀水嘴)"));
    }
    std::size_t next = 0;
    const double closeMs = bench::medianMs([&] { dialogs[next++]->close(); }, kRuns);
    const auto stored = SettingsStore::keys(QStringLiteral("zotvr"), QStringLiteral("tool\\gsjs")).size();

    QTextStream(stdout) << "one value stored into a 29 MB settings file: " << QString::number(floorMs, 'f', 1) << " ms"
                        << Qt::endl;
    const double budgetMs = 1.5 * floorMs;
    const bool ok = bench::report("fixture-unit dialog closed, 96 cells stored", closeMs, budgetMs) && stored == 96 &&
                    dialogs.back()->isUnloaded();
    QTextStream(stdout) << "  ratio to one stored value: " << QString::number(closeMs / floorMs, 'f', 3) << Qt::endl;
    return ok ? 0 : 1;
}
