// Every module's panel on one grid, as a user switching modules sees it: "计算" and its
// partner at one place, the label column and the rows where they are in every other
// panel, the panel as wide as the panel area, every text whole, and nothing moving when
// the module changes between two that share a panel.

#include "support/main_window_fixture.h"
#include "ui/base/unit_sign_font.h"
#include "ui/shell/panel_host.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace quorvel;
using namespace quorvel::test;

namespace {

struct Module {
    const char *key;
    const char *calculate;
    const char *partner;  // empty where "计算" stands alone
};

// The thirteen modules of the tree.
constexpr Module kModules[] = {
    {"child11", "Command1_0", "Command1_1"},
    {"child12", "Command2_0", "Command2_1"},
    {"child13", "Commandgygs", ""},
    {"child21", "Commandps_0", "Commandps_1"},
    {"child22", "Command8", ""},
    {"child31", "Commandrs_0", "Commandrs_1"},
    {"child32", "Command4", ""},
    {"child41", "Commandzp_0", "Commandzp_1"},
    {"child42", "Commandzp_0", "Commandzp_1"},
    {"child51", "Commandys_0", "Commandys_1"},
    {"child52", "Commandys_2", "Commandys_3"},
    {"child61", "Commandys_4", "Commandys_6"},
    {"child81", "Commandys_9", "Commandys_8"},
};

// The screens a user has: a laptop's and a desktop's.
constexpr QSize kScreens[] = {{1280, 800}, {1600, 1000}};

std::unique_ptr<MainWindow> shownWindow(QSize size) {
    auto window = makeMainWindow();
    window->resize(size);
    window->show();
    QApplication::processEvents();
    return window;
}

void show(MainWindow &window, const QString &key) {
    window.selectModule(key);
    QApplication::processEvents();
}

// The panel on screen.
QFrame *shownPanel(const MainWindow &window) {
    for (QFrame *f : window.panelHost()->findChildren<QFrame *>(Qt::FindDirectChildrenOnly))
        if (f->isVisible()) return f;
    return nullptr;
}

QRect inHost(const MainWindow &window, const QWidget *w) {
    return {w->mapTo(window.panelHost(), QPoint(0, 0)), w->size()};
}

// The label column and the three rows, as the grid lays them out.
QList<QRect> gridCells(const QFrame *panel) {
    const auto *grid = qobject_cast<const QGridLayout *>(panel->layout());
    QList<QRect> cells;
    for (int row = 0; row < 3; ++row) cells << grid->cellRect(row, 0);
    return cells;
}

// Every named control on screen with its place in the panel.
QHash<QString, QRect> places(const QFrame *panel) {
    QHash<QString, QRect> out;
    for (const QWidget *w : panel->findChildren<QWidget *>())
        if (w->isVisible() && !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            out.insert(w->objectName(), QRect(w->mapTo(panel, QPoint(0, 0)), w->size()));
    return out;
}

// The first control on screen that is cut: off the panel or the panel area, or with its
// caption, list text or box text not whole. Empty when there is none.
QString notWhole(const MainWindow &window, const QFrame *panel) {
    for (const QWidget *w : panel->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
        const QString what = w->objectName() + u' ' + QString::fromLatin1(w->metaObject()->className());
        const QRect at(w->mapTo(panel, QPoint(0, 0)), w->size());
        if (!panel->rect().contains(at) || inHost(window, w).right() >= window.panelHost()->width()) return what;
        if ((qobject_cast<const QLabel *>(w) || qobject_cast<const QAbstractButton *>(w) ||
             qobject_cast<const QComboBox *>(w)) &&
            w->width() < w->sizeHint().width())
            return what;
        if (const auto *box = qobject_cast<const QLineEdit *>(w))
            if (box->fontMetrics().horizontalAdvance(box->text()) > box->width() - 4) return what;
    }
    return {};
}

// Every module on every screen.
void moduleTable() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("calculate");
    QTest::addColumn<QString>("partner");
    for (const QSize screen : kScreens)
        for (const Module &m : kModules)
            QTest::addRow("%s %dx%d", m.key, screen.width(), screen.height())
                << screen << QString::fromLatin1(m.key) << QString::fromLatin1(m.calculate)
                << QString::fromLatin1(m.partner);
}

}  // namespace

class TestPanelLayout : public QObject {
    Q_OBJECT

private slots:
    // The program's font, as the program sets it: its unit signs decide some widths.
    void initTestCase() { QApplication::setFont(withUnitSigns(QApplication::font())); }

    void buttonsColumnAndRowsStandStill_data() { moduleTable(); }

    // "计算" and its partner where they are in the first module's panel; the label column
    // and the rows too; the panel as wide as the panel area.
    void buttonsColumnAndRowsStandStill() {
        QFETCH(QSize, screen);
        QFETCH(QString, key);
        QFETCH(QString, calculate);
        QFETCH(QString, partner);
        const auto window = shownWindow(screen);
        show(*window, QString::fromLatin1(kModules[0].key));
        const QRect calculateAt = inHost(*window, control(*window, QString::fromLatin1(kModules[0].calculate)));
        const QRect partnerAt = inHost(*window, control(*window, QString::fromLatin1(kModules[0].partner)));
        const QList<QRect> cells = gridCells(shownPanel(*window));

        show(*window, key);
        const QFrame *panel = shownPanel(*window);
        QVERIFY(panel);
        QCOMPARE(panel->geometry(), window->panelHost()->rect());
        auto *button = control<QPushButton>(*window, calculate);
        QCOMPARE(button->text(), QStringLiteral("计算"));
        QVERIFY(button->isVisible());
        QCOMPARE(inHost(*window, button), calculateAt);
        if (!partner.isEmpty()) {
            QVERIFY(control(*window, partner)->isVisible());
            QCOMPARE(inHost(*window, control(*window, partner)), partnerAt);
        }
        QCOMPARE(gridCells(panel), cells);
    }

    void modulesOnEveryScreen_data() { moduleTable(); }

    // Every control on the panel and every text whole.
    void modulesOnEveryScreen() {
        QFETCH(QSize, screen);
        QFETCH(QString, key);
        const auto window = shownWindow(screen);
        show(*window, key);
        const QFrame *panel = shownPanel(*window);
        QVERIFY(panel);
        QCOMPARE(notWhole(*window, panel), QString());
    }

    void sharedPanelKeepsItsPlaces_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("sprinkler to water spray") << "child41"
                                                  << "child42";
        QTest::newRow("water spray to sprinkler") << "child42"
                                                  << "child41";
        QTest::newRow("manual storm to roof") << "child51"
                                              << "child81";
        QTest::newRow("roof to automatic storm") << "child81"
                                                 << "child52";
        QTest::newRow("manual to automatic storm") << "child51"
                                                   << "child52";
    }

    // Every control that both modules show where it was: the switch only changes what
    // is visible and the labels' texts.
    void sharedPanelKeepsItsPlaces() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        for (const QSize screen : kScreens) {
            const auto window = shownWindow(screen);
            show(*window, from);
            const QFrame *panel = shownPanel(*window);
            const QHash<QString, QRect> before = places(panel);
            show(*window, to);
            QCOMPARE(shownPanel(*window), panel);
            QCOMPARE(notWhole(*window, panel), QString());
            const QHash<QString, QRect> after = places(panel);
            int kept = 0;
            for (auto it = before.cbegin(); it != before.cend(); ++it) {
                if (!after.contains(it.key())) continue;
                QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
                ++kept;
            }
            QVERIFY(kept > 0);
        }
    }
};

QTEST_MAIN(TestPanelLayout)
#include "test_panel_layout.moc"
