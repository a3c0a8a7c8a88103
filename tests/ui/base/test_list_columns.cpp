// A list's columns sized to what they hold within the list's width: short values and
// headings read whole beside a long name column, the room shared fairly when it is short,
// and the whole text of what is still cut shown on hovering.

#include "ui/base/heading_lines.h"
#include "ui/base/list_columns.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>

using namespace quorvel;

class TestListColumns : public QObject {
    Q_OBJECT

private slots:
    void share_data() {
        QTest::addColumn<QList<int>>("wanted");
        QTest::addColumn<int>("available");
        QTest::addColumn<QList<int>>("widths");
        QTest::newRow("all fit, the rest to the first") << QList<int>{100, 40, 60} << 300 << QList<int>{200, 40, 60};
        QTest::newRow("exactly") << QList<int>{100, 40, 60} << 200 << QList<int>{100, 40, 60};
        QTest::newRow("narrow ones whole, wide ones share")
            << QList<int>{300, 40, 200, 50} << 290 << QList<int>{100, 40, 100, 50};
        QTest::newRow("short values whole, the name takes the rest")
            << QList<int>{156, 55, 55, 47, 55, 33} << 297 << QList<int>{52, 55, 55, 47, 55, 33};
        QTest::newRow("all wide share equally") << QList<int>{300, 300} << 200 << QList<int>{100, 100};
        QTest::newRow("never below the minimum") << QList<int>{300, 300, 300} << 30 << QList<int>{20, 20, 20};
        QTest::newRow("no columns") << QList<int>{} << 100 << QList<int>{};
    }

    void share() {
        QFETCH(QList<int>, wanted);
        QFETCH(int, available);
        QFETCH(QList<int>, widths);
        QCOMPARE(shareColumnWidths(wanted, available, 20), widths);
    }

    // The percentage lists' case: a long name column and short ranges; every short cell
    // and heading whole, the columns within the list, again after the list is resized.
    void fitsWithinTheList() {
        QTreeWidget list;
        list.setRootIsDecorated(false);
        list.header()->setStretchLastSection(false);
        list.setHeaderLabels(
            {QStringLiteral("卫生器具名称"), QStringLiteral("工业企业生活间"), QStringLiteral("数量")});
        for (const char *range : {"60~100", "30~60", "100"}) {
            auto *item = new QTreeWidgetItem(
                &list, {QStringLiteral("洗涤盆(池)单阀水嘴和感应水嘴"), QString::fromUtf8(range), QStringLiteral("1")});
            item->setCheckState(0, Qt::Unchecked);
        }
        list.resize(300, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        fitListColumns(&list);
        auto total = [&] { return list.columnWidth(0) + list.columnWidth(1) + list.columnWidth(2); };
        const QAbstractItemView *view = &list;
        QTRY_VERIFY(total() <= list.viewport()->width());
        QVERIFY(list.columnWidth(2) >= view->sizeHintForColumn(2));
        QVERIFY(list.columnWidth(1) >= view->sizeHintForColumn(1));  // "60~100" whole
        // A heading that does not fit beside the values wraps: the heading row grows.
        QVERIFY(list.header()->height() >= list.header()->fontMetrics().height());

        list.resize(900, 200);
        // Room enough: every value and heading whole, and no scroll bar across.
        QTRY_VERIFY(list.columnWidth(1) >= list.header()->sectionSizeHint(1));
        for (int c = 0; c < 3; ++c) {
            QVERIFY(list.columnWidth(c) >= view->sizeHintForColumn(c));
            QVERIFY(list.columnWidth(c) >= list.header()->sectionSizeHint(c));
        }
        QVERIFY(total() <= list.viewport()->width());

        // A refill is fitted too, without another call.
        list.resize(260, 200);
        QTRY_VERIFY(total() <= list.viewport()->width());
        list.clear();
        list.setHeaderLabels({QStringLiteral("名称"), QStringLiteral("最低工作压力(MPa)")});
        new QTreeWidgetItem(&list, {QStringLiteral("浴盆"), QStringLiteral("0.050")});
        QTRY_VERIFY(list.columnWidth(1) >= list.header()->sectionSizeHint(1));
    }

    // At the list's comfortable width every value is whole, every heading on at most two
    // lines broken between words (never "最低工|作压力"), and no scroll bar runs across:
    // the percentage pickers and the fixture-unit dialogs take that width where they can.
    void comfortableWidth_data() {
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<QStringList>("row");
        QTest::newRow("percentage picker")
            << QStringList{"卫生器具名称",  "工业企业生活间(%)",       "公共浴室",
                           "剧院化装间(%)", "体育场馆运动员休息室(%)", "额定流量(L/s)"}
            << QStringList{"小便器(槽)自动冲洗水箱", "60~100", "60~100", "60~80", "60~100", "0.15"};
        QTest::newRow("fixture units") << QStringList{"给水配件名称", "额定流量(L/s)", "当量", "连接管公称管径(mm)",
                                                      "最低工作压力(MPa)"}
                                       << QStringList{"洗涤盆、拖布盆、盥洗槽(单阀水嘴A)", "0.15~0.20(0.14)",
                                                      "0.75~1.00", "15", "0.050"};
    }

    void comfortableWidth() {
        QFETCH(QStringList, headings);
        QFETCH(QStringList, row);
        QTreeWidget list;
        list.setRootIsDecorated(false);
        list.header()->setStretchLastSection(false);
        list.setHeaderLabels(headings);
        (new QTreeWidgetItem(&list, row))->setCheckState(0, Qt::Unchecked);
        list.resize(comfortableListWidth(&list), 300);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        fitListColumns(&list);
        const QAbstractItemView *view = &list;
        QHeaderView *header = list.header();
        const QFontMetrics fm = header->fontMetrics();
        int total = 0;
        for (int c = 0; c < headings.size(); ++c) {
            total += list.columnWidth(c);
            QVERIFY2(list.columnWidth(c) >= view->sizeHintForColumn(c), qPrintable(row[c]));
            // The label's room: the section less the style's margin on each side.
            QStyleOptionHeader option;
            option.initFrom(header);
            const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, &option, header);
            const QString &text = headings[c];
            const QStringList lines = headingLines(text, header->font(), list.columnWidth(c) - 2 * margin);
            QVERIFY2(lines.size() <= 2, qPrintable(lines.join(u'|')));
            qsizetype at = 0;
            for (const QString &line : lines) {
                QVERIFY2(fm.horizontalAdvance(line) <= list.columnWidth(c) - 2 * margin, qPrintable(line));
                at = text.indexOf(line, at);
                QVERIFY2(!breakCutsWord(text, at), qPrintable(lines.join(u'|')));
                at += line.size();
            }
        }
        QVERIFY(total <= list.viewport()->width());
        QVERIFY(!list.horizontalScrollBar()->isVisible());
        // The heading row shows the two lines.
        QVERIFY(header->height() >= 2 * fm.height());
    }

    // What is cut shows its whole text; what is whole leaves the list's own tooltip.
    void toolTipsForWhatIsCut() {
        QTreeWidget list;
        list.setToolTip(QStringLiteral("双击可添加要计算的给水配件"));
        list.setRootIsDecorated(false);
        list.setHeaderLabels({QStringLiteral("卫生器具名称"), QStringLiteral("数量")});
        new QTreeWidgetItem(&list,
                            {QStringLiteral("洗涤盆(池)单阀水嘴和感应水嘴和延时自闭冲洗阀"), QStringLiteral("1")});
        list.resize(160, 120);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        fitListColumns(&list);
        QTreeWidgetItem *item = list.topLevelItem(0);

        const QRect cut = list.visualItemRect(item);
        QHelpEvent overName(QEvent::ToolTip, cut.topLeft() + QPoint(4, 2), list.viewport()->mapToGlobal(cut.topLeft()));
        QApplication::sendEvent(list.viewport(), &overName);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), item->text(0));
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());

        const QRect whole = list.visualRect(list.model()->index(0, 1));
        QHelpEvent overCount(QEvent::ToolTip, whole.center(), list.viewport()->mapToGlobal(whole.center()));
        QApplication::sendEvent(list.viewport(), &overCount);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), list.toolTip());
    }
};

QTEST_MAIN(TestListColumns)
#include "test_list_columns.moc"
