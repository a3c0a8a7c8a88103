// Several settings stored together: the same file as storing them one by one (saved
// settings are read by their keys and values), written once however many there are.

#include "support/settings_file_writes.h"
#include "platform/settings_store.h"
#include "support/isolated_settings.h"

#include <QFile>
#include <QSettings>
#include <QTest>

using namespace quorvel;

namespace {

QByteArray fileOf(const QString &application) {
    QFile f(QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quorvel"), application).fileName());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

}  // namespace

class TestSettingsStore : public QObject {
    Q_OBJECT

    test::IsolatedSettings m_settings;

private slots:
    void sameFileInOneWrite() {
        const QList<SettingsStore::Entry> entries{
            {QStringLiteral("tool\\gsjs"), QStringLiteral("grid10"), QStringLiteral("洗脸盆(单阀水嘴)")},
            {QStringLiteral("tool\\gsjs"), QStringLiteral("grid11"), QStringLiteral("0.75~1.00")},
            {QStringLiteral("tool\\gsjs"), QStringLiteral("grid243"), QString()},
            {QStringLiteral("tool\\jzll"), QStringLiteral("jzll"), QStringLiteral("12.5(L/s)")},
            {QStringLiteral("tool\\mhqjs"), QStringLiteral("op10"), QStringLiteral("True")},
            {QStringLiteral("frmMain"), QStringLiteral("Top"), QStringLiteral("-120")},
            {QString(), QStringLiteral("plain"), QStringLiteral("a=b; \"c\", d\\e")},
            {QStringLiteral("tool\\gsjs"), QStringLiteral("grid10"), QStringLiteral("淋浴器(混合水嘴)")},
        };
        for (const SettingsStore::Entry &e : entries)
            SettingsStore::setValue(QStringLiteral("oneByOne"), e.section, e.key, e.value);

        test::SettingsFileWrites writes(QStringLiteral("together"));
        SettingsStore::setValues(QStringLiteral("together"), entries);
        QCOMPARE(writes.count(), 1);
        QCOMPARE(fileOf(QStringLiteral("together")), fileOf(QStringLiteral("oneByOne")));
        QCOMPARE(
            SettingsStore::value(QStringLiteral("together"), QStringLiteral("tool\\gsjs"), QStringLiteral("grid10")),
            QStringLiteral("淋浴器(混合水嘴)"));

        SettingsStore::setValues(QStringLiteral("together"), {});
        QCOMPARE(writes.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "test_settings_store.moc"
