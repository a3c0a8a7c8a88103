// The shared click handlers of Comboys1, Comboys2 and Comboys find the branch to run
// by comparing texts in a fixed order, so a list whose text equals another's can run
// that other list's branch.

#include "core/outdoor/outdoor_boxes.h"

#include <QTest>

using namespace quorvel;

Q_DECLARE_METATYPE(std::optional<int>)

class TestListBranches : public QObject {
    Q_OBJECT

private slots:
    void branches_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<QString>("array");
        QTest::addColumn<std::optional<int>>("branch");
        const QStringList comboys2{QStringLiteral("南昌"), QStringLiteral("坡度计算"), QStringLiteral("0.001"),
                                   QStringLiteral("海曾-威廉公式")};
        QTest::newRow("city") << comboys2 << 0 << "Comboys2" << std::optional<int>(0);
        QTest::newRow("sewage mode") << comboys2 << 1 << "Comboys2" << std::optional<int>(1);
        QTest::newRow("precision runs nothing") << comboys2 << 2 << "Comboys2" << std::optional<int>();
        QTest::newRow("formula") << comboys2 << 3 << "Comboys2" << std::optional<int>(3);
        // Start-up: the province picks its first city before any other list has a text.
        QTest::newRow("city at start-up") << QStringList{QStringLiteral("南昌"), QString(), QString(), QString()} << 0
                                          << "Comboys2" << std::optional<int>(0);

        const QStringList comboys{QStringLiteral("混凝土管、钢筋混凝土管"), QStringLiteral("钢筋混凝土管"),
                                  QStringLiteral("各种塑料管"), QStringLiteral("高密度聚乙烯(HDPE)管")};
        QTest::newRow("storm material") << comboys << 0 << "Comboys" << std::optional<int>(0);
        QTest::newRow("sewage material runs nothing") << comboys << 1 << "Comboys" << std::optional<int>();
        QTest::newRow("network material") << comboys << 2 << "Comboys" << std::optional<int>(2);
        QTest::newRow("roof material") << comboys << 3 << "Comboys" << std::optional<int>(3);
        // The sewage material showing the network's text runs the network's branch.
        QStringList same = comboys;
        same[1] = QStringLiteral("普通钢管、铸铁管");
        same[2] = QStringLiteral("普通钢管、铸铁管");
        QTest::newRow("sewage material equal to network") << same << 1 << "Comboys" << std::optional<int>(2);

        const QStringList comboys1{QStringLiteral("江西"), QStringLiteral("三区有淋浴")};
        QTest::newRow("province") << comboys1 << 0 << "Comboys1" << std::optional<int>(0);
        QTest::newRow("sewage standard") << comboys1 << 1 << "Comboys1" << std::optional<int>(1);
        QTest::newRow("clicked out of range") << comboys1 << 2 << "Comboys1" << std::optional<int>();
    }
    void branches() {
        QFETCH(QStringList, texts);
        QFETCH(int, clicked);
        QFETCH(QString, array);
        QFETCH(std::optional<int>, branch);
        const std::span<const QString> all(texts.cbegin(), texts.cend());
        std::span<const int> order = kComboys1Branches;
        if (array == QLatin1String("Comboys2")) order = kComboys2Branches;
        if (array == QLatin1String("Comboys")) order = kComboysBranches;
        QCOMPARE(listBranch(all, clicked, order), branch);
    }
};

QTEST_GUILESS_MAIN(TestListBranches)
#include "test_list_branches.moc"
