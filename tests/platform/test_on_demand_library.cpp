// A library loaded on first use: its functions are found and called; a missing library or
// function is reported in words for the user and gives no function.

#include "platform/on_demand_library.h"

#include <QTest>

using namespace quorvel;

class TestOnDemandLibrary : public QObject {
    Q_OBJECT

private slots:
    void resolves_data() {
        QTest::addColumn<QByteArray>("soname");
        QTest::addColumn<QByteArray>("function");
        QTest::addColumn<QString>("error");  // how the error begins; empty: found
        QTest::newRow("found") << QByteArray("libz.so.1") << QByteArray("zlibVersion") << QString();
        QTest::newRow("no such library") << QByteArray("libquorvel-none.so.7") << QByteArray("zlibVersion")
                                         << QStringLiteral("缺少程序库 libquorvel-none.so.7（详细信息：");
        QTest::newRow("no such function") << QByteArray("libz.so.1") << QByteArray("quorvelNone")
                                          << QStringLiteral("程序库 libz.so.1 中没有 quorvelNone（详细信息：");
    }
    void resolves() {
        QFETCH(QByteArray, soname);
        QFETCH(QByteArray, function);
        QFETCH(QString, error);
        OnDemandLibrary library(soname.constData());
        const char *(*version)() = nullptr;
        const bool found = library.resolve(version, function.constData());
        QCOMPARE(found, error.isEmpty());
        QCOMPARE(version != nullptr, found);
        if (found) {
            QVERIFY(library.error().isEmpty());
            QVERIFY(QByteArray(version()).startsWith('1'));  // zlib's version, "1.2.13"
        } else {
            QVERIFY2(library.error().startsWith(error), qPrintable(library.error()));
        }
    }

    void keepsTheFirstError() {
        OnDemandLibrary library("libz.so.1");
        void (*a)() = nullptr;
        void (*b)() = nullptr;
        QVERIFY(!library.resolve(a, "quorvelFirst"));
        QVERIFY(!library.resolve(b, "quorvelSecond"));
        QVERIFY(library.error().contains(QLatin1String("quorvelFirst")));
    }
};

QTEST_GUILESS_MAIN(TestOnDemandLibrary)
#include "test_on_demand_library.moc"
