// The panels' grid on its own: in any font size its three rows fit the panel area, the
// buttons stand at the right edge, and a hidden control keeps its place.

#include "ui/base/panel_widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace quorvel;

namespace {

struct Panel {
    PanelGrid grid{QStringLiteral("Frame")};
    std::unique_ptr<QFrame> owner{grid.panel()};  // no panel host takes it here
    QLabel *first, *second;
    QComboBox *list, *other;
    QLineEdit *box;
    QPushButton *calculate, *partner;
};

// Three rows; the list and its alternative share a cell, as two modules' controls do.
void build(Panel &p, const QFont &font) {
    QFrame *f = p.grid.panel();
    f->setFont(font);
    p.first = makeLabel(f, QStringLiteral("建筑名称"));
    p.list = new QComboBox(f);
    p.list->addItems({QStringLiteral("住宅"), QStringLiteral("集体宿舍、旅馆、招待所、宾馆")});
    p.other = new QComboBox(f);
    p.other->addItem(QStringLiteral("灭火-闪点60～120℃的液体"));
    p.second = makeLabel(f, QStringLiteral("管材类型"));
    p.box = makeBox(f, QStringLiteral("box"), QStringLiteral("0.35(MPa)"), 1100);
    p.calculate = makeButton(f, QStringLiteral("calc"), QStringLiteral("计算"));
    p.partner = makeButton(f, QStringLiteral("clear"), QStringLiteral("全部删除"));
    p.grid.put(p.first, 0, 0);
    p.grid.put(p.list, 0, 1);
    p.grid.put(p.other, 0, 1);
    p.grid.put(p.second, 2, 0);
    p.grid.put(p.box, 2, 1);
    p.grid.buttons(p.calculate, p.partner);
    p.grid.finish();
    p.other->hide();
    f->resize(900, PanelGrid::areaHeight(f));
    f->show();
    QApplication::processEvents();
}

}  // namespace

class TestPanelGrid : public QObject {
    Q_OBJECT

private slots:
    void fitsInEveryFontSize_data() {
        QTest::addColumn<int>("points");
        for (int points : {8, 9, 12, 16, 22}) QTest::addRow("%d pt", points) << points;
    }

    void fitsInEveryFontSize() {
        QFETCH(int, points);
        QFont font = QApplication::font();
        font.setPointSize(points);
        Panel p;
        build(p, font);
        QFrame *f = p.grid.panel();
        const int rowHeight = PanelGrid::rowHeight(f);
        for (QWidget *w :
             {static_cast<QWidget *>(p.first), static_cast<QWidget *>(p.list), static_cast<QWidget *>(p.second),
              static_cast<QWidget *>(p.box), static_cast<QWidget *>(p.calculate), static_cast<QWidget *>(p.partner)}) {
            QVERIFY2(f->contentsRect().contains(w->geometry()), qPrintable(w->objectName()));
            QVERIFY(w->height() >= std::min(w->sizeHint().height(), rowHeight));
            // Captions and lists whole; boxes keep their designed widths.
            if (w != p.box) QVERIFY2(w->width() >= w->sizeHint().width(), w->metaObject()->className());
        }
        // The buttons: at the right edge, one above the other, of one size.
        QCOMPARE(p.calculate->geometry().right(), p.partner->geometry().right());
        QVERIFY(f->contentsRect().right() - p.calculate->geometry().right() <= 6);
        QVERIFY(p.partner->y() > p.calculate->geometry().bottom());
        QCOMPARE(p.calculate->size(), p.partner->size());
        // The label column is as wide in every panel in this font, whatever its labels.
        QCOMPARE(p.first->width(), PanelGrid::labelColumnWidth(f));
    }

    // Showing the alternative list instead of the first moves nothing.
    void hiddenControlKeepsItsPlace() {
        Panel p;
        build(p, QApplication::font());
        const QRect box = p.box->geometry(), calculate = p.calculate->geometry(), list = p.list->geometry();
        p.list->hide();
        p.other->show();
        QApplication::processEvents();
        QCOMPARE(p.other->geometry(), list);
        QCOMPARE(p.box->geometry(), box);
        QCOMPARE(p.calculate->geometry(), calculate);
    }

    // A label keeps room for each of its texts.
    void labelReservesEveryText() {
        QLabel label(QStringLiteral("折减系数"));
        PanelGrid::reserveTexts(&label, {QStringLiteral("折减系数"), QStringLiteral("雨水斗流量(L/s)")});
        QCOMPARE(label.text(), QStringLiteral("折减系数"));
        label.setText(QStringLiteral("雨水斗流量(L/s)"));
        QVERIFY(label.minimumWidth() >= label.sizeHint().width());
    }
};

QTEST_MAIN(TestPanelGrid)
#include "test_panel_grid.moc"
