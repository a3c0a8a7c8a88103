// The percentage catalogues: every row has a text for every column, the texts that
// differ between the water and drainage lists, and the categories found by their
// exact list texts.

#include "core/percentage/percent_fixture_table.h"

#include <QTest>

using namespace quorvel;

Q_DECLARE_METATYPE(quorvel::PercentKind)
Q_DECLARE_METATYPE(quorvel::PercentCategory)

namespace {

QStringList rowOf(PercentKind kind, PercentCategory category, const QString &name) {
    for (const PercentRow &row : percentCatalog(kind, category).rows) {
        if (name != QString::fromUtf8(row.cells[0])) continue;
        QStringList out;
        for (const char *cell : row.cells)
            if (cell) out << QString::fromUtf8(cell);
        return out;
    }
    return {};
}

}  // namespace

class TestPercentFixtureTable : public QObject {
    Q_OBJECT

private slots:
    void everyRowFillsItsColumns_data() {
        QTest::addColumn<PercentKind>("kind");
        QTest::addColumn<PercentCategory>("category");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("flowHeader");
        QTest::newRow("water industrial")
            << PercentKind::Water << PercentCategory::Industrial << 6 << 13 << "额定流量(L/s)";
        QTest::newRow("water kitchen") << PercentKind::Water << PercentCategory::Kitchen << 3 << 8 << "额定流量(L/s)";
        QTest::newRow("water laboratory")
            << PercentKind::Water << PercentCategory::Laboratory << 4 << 2 << "额定流量(L/s)";
        QTest::newRow("drainage industrial")
            << PercentKind::Drainage << PercentCategory::Industrial << 6 << 13 << "排水流量(L/s)";
        QTest::newRow("drainage kitchen")
            << PercentKind::Drainage << PercentCategory::Kitchen << 3 << 8 << "排水流量(L/s)";
        QTest::newRow("drainage laboratory")
            << PercentKind::Drainage << PercentCategory::Laboratory << 4 << 2 << "排水流量(L/s)";
    }

    void everyRowFillsItsColumns() {
        QFETCH(PercentKind, kind);
        QFETCH(PercentCategory, category);
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(QString, flowHeader);
        const PercentCatalog catalog = percentCatalog(kind, category);
        QCOMPARE(int(catalog.columns.size()), columns);
        QCOMPARE(int(catalog.rows.size()), rows);
        QCOMPARE(QString::fromUtf8(catalog.columns.back().header), flowHeader);
        for (const PercentRow &row : catalog.rows)
            for (std::size_t i = 0; i < row.cells.size(); ++i) QCOMPARE(row.cells[i] != nullptr, int(i) < columns);
    }

    void cellsAsTheListsShowThem_data() {
        QTest::addColumn<PercentKind>("kind");
        QTest::addColumn<PercentCategory>("category");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("water hand basin") << PercentKind::Water << PercentCategory::Industrial << "洗手盆"
                                          << QStringList{"洗手盆", "50", "50", "50", "50", "0.10"};
        QTest::newRow("drainage hand basin") << PercentKind::Drainage << PercentCategory::Industrial << "洗手盆"
                                             << QStringList{"洗手盆", "50", "50", "50", "50", "0.1"};
        QTest::newRow("water bath") << PercentKind::Water << PercentCategory::Industrial << "浴盆"
                                    << QStringList{"浴盆", "-", "50", "-", "-", "0.20"};
        QTest::newRow("drainage bath") << PercentKind::Drainage << PercentCategory::Industrial << "浴盆"
                                       << QStringList{"浴盆", "-", "50", "-", "-", "1.00"};
        QTest::newRow("water flushing cistern") << PercentKind::Water << PercentCategory::Industrial << "大便器冲洗水箱"
                                                << QStringList{"大便器冲洗水箱", "30", "20", "20", "20", "0.15"};
        QTest::newRow("drainage flushing cistern")
            << PercentKind::Drainage << PercentCategory::Industrial << "大便器冲洗水箱"
            << QStringList{"大便器冲洗水箱", "12", "12", "12", "12", "1.50"};
        QTest::newRow("water laboratory single tap")
            << PercentKind::Water << PercentCategory::Laboratory << "单联化验水嘴"
            << QStringList{"单联化验水嘴", "20", "30", "0.07"};
        QTest::newRow("drainage laboratory single tap")
            << PercentKind::Drainage << PercentCategory::Laboratory << "单联化验水嘴"
            << QStringList{"单联化验水嘴", "20", "30", "0.20"};
        QTest::newRow("drainage kitchen sink") << PercentKind::Drainage << PercentCategory::Kitchen << "洗涤盆(池)"
                                               << QStringList{"洗涤盆(池)", "70", "0.33"};
    }

    void cellsAsTheListsShowThem() {
        QFETCH(PercentKind, kind);
        QFETCH(PercentCategory, category);
        QFETCH(QString, name);
        QFETCH(QStringList, cells);
        QCOMPARE(rowOf(kind, category, name), cells);
    }

    void thirdIndustrialHeaderHasNoPercentSign() {
        for (PercentKind kind : {PercentKind::Water, PercentKind::Drainage})
            QCOMPARE(QString::fromUtf8(percentCatalog(kind, PercentCategory::Industrial).columns[2].header),
                     QStringLiteral("公共浴室"));
    }

    void categoriesByTheirExactTexts_data() {
        QTest::addColumn<PercentKind>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("category");  // -1: none
        QTest::newRow("water industrial")
            << PercentKind::Water << "工业企业生活间、公共浴室、剧院化装间、体育场馆运动员休息室" << 0;
        QTest::newRow("drainage text on the water list")
            << PercentKind::Water << "工业企业生活间、公共浴室、剧院化妆间、体育场馆运动员休息室" << -1;
        QTest::newRow("drainage industrial")
            << PercentKind::Drainage << "工业企业生活间、公共浴室、剧院化妆间、体育场馆运动员休息室" << 0;
        QTest::newRow("water kitchen") << PercentKind::Water << "职工食堂、营业餐馆厨房" << 1;
        QTest::newRow("water kitchen text on the drainage list")
            << PercentKind::Drainage << "职工食堂、营业餐馆厨房" << -1;
        QTest::newRow("drainage kitchen") << PercentKind::Drainage << "职工食堂、营业餐馆" << 1;
        QTest::newRow("laboratory") << PercentKind::Drainage << "实验室" << 2;
        QTest::newRow("trailing blank") << PercentKind::Water << "实验室 " << -1;
    }

    void categoriesByTheirExactTexts() {
        QFETCH(PercentKind, kind);
        QFETCH(QString, text);
        QFETCH(int, category);
        const std::optional<PercentCategory> found = percentCategory(kind, text);
        QCOMPARE(found ? int(*found) : -1, category);
    }
};

QTEST_GUILESS_MAIN(TestPercentFixtureTable)
#include "test_percent_fixture_table.moc"
