// The panels of a module are built when it is first shown, or when a document is saved
// or opened: a window that built them one by one holds what one that built them all at
// once holds, nothing of it counts as a change, and saving and opening reach the panels
// of modules never shown.

#include "core/document/parameter_map.h"
#include "core/document/project_document.h"
#include "core/modules/module_catalog.h"
#include "core/modules/module_keys.h"
#include "core/modules/sheet_setup.h"
#include "core/sheets/calc_sheet.h"
#include "support/main_window_fixture.h"
#include "support/scripted_modal.h"
#include "ui/sheets/project_file.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// The panel values a document keeps, by control name.
QStringList panelValues(const QWidget &window) {
    QStringList values;
    for (const ParameterCell &cell : parameterCells())
        values << QString::fromLatin1(cell.control) + u'=' + controlValue(window, cell.control);
    return values;
}

}  // namespace

class TestPanelsOnDemand : public QObject {
    Q_OBJECT

private slots:
    void startBuildsTheFirstModuleOnly() {
        const auto window = makeStartWindow();
        QVERIFY(shown(*window, QStringLiteral("Frame1_0")));
        QVERIFY(!shown(*window, QStringLiteral("Frame2")));  // the same subsystem's other panel
        for (const char *panel : {"Frameps1", "Framegygs", "Frame6", "Frame14", "Frameys_0"})
            QVERIFY2(!control(*window, QString::fromLatin1(panel)), panel);
        window->selectModule(kSprinklerModule);
        QVERIFY(shown(*window, QStringLiteral("Frame14")));
        QVERIFY(!window->isModified());
    }

    // The desktop learns of the documents once the window is up, not before it shows.
    void associationWrittenWhenIdle() {
        isolateSettings();
        const QString entry = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                              QStringLiteral("/applications/quorvel.desktop");
        QFile::remove(entry);
        const auto window = makeStartWindow();
        QVERIFY(!QFile::exists(entry));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(entry), 10000);
    }

    // A sheet not on screen is set up when it is first used, as the set-up would have.
    void sheetsSetUpWhenFirstUsed() {
        const auto window = makeStartWindow();
        for (int i = 0; i < kModuleSheetCount; ++i) {
            CalcSheet expected(i);
            setUpSheet(expected, {});
            QVERIFY2(window->sheet(i).data() == expected.data(), qPrintable(QString::number(i)));
        }
        QVERIFY(!window->isModified());
    }

    // Once the first screen has settled, the rest is built while nobody waits for it.
    void restBuiltWhenIdle() {
        const auto window = makeStartWindow();
        QTRY_VERIFY_WITH_TIMEOUT(control(*window, QStringLiteral("Frameys_0")), 10000);
        for (const char *panel : {"Frameps1", "Framegygs", "Frame6", "Frame14"})
            QVERIFY2(control(*window, QString::fromLatin1(panel)), panel);
        QVERIFY(shown(*window, QStringLiteral("Frame1_0")));
        for (const char *hidden : {"Frame14", "Frameys_0", "ListView1", "Framegygszj", "ListViewps"})
            QVERIFY2(!shown(*window, QString::fromLatin1(hidden)), hidden);
        QVERIFY(!window->isModified());
    }

    // Every module shown once, in the tree's order, against the window built whole.
    void builtLateAsBuiltAtOnce() {
        const auto late = makeStartWindow();
        const auto early = makeMainWindow();
        for (const ModuleSpec &module : moduleCatalog()) {
            const QString key = QString::fromLatin1(module.key);
            late->selectModule(key);
            early->selectModule(key);
        }
        QVERIFY(!late->isModified());
        QCOMPARE(panelValues(*late), panelValues(*early));
        for (int i = 0; i < kSheetCount; ++i)
            QVERIFY2(late->sheet(i).data() == early->sheet(i).data(), qPrintable(QString::number(i)));
    }

    // A picker's sheet built at the module's first visit stands where one built with the
    // window stands: beside the strip of move buttons, never over the fixture list, also
    // in the start window (7200 x 6300 twips), which is too narrow to give it a width.
    void pickerSheetBuiltLatePlacedAsAtStart_data() {
        QTest::addColumn<QString>("module");
        QTest::addColumn<int>("sheet");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("strip");
        QTest::addColumn<int>("width");
        for (int width : {480, 790}) {
            const QByteArray w = QByteArray::number(width);
            QTest::newRow("water " + w) << "child13" << 2 << "ListView1"
                                        << "Framegygszj" << width;
            QTest::newRow("drainage " + w) << "child22" << 4 << "ListViewps"
                                           << "Framepszj" << width;
        }
    }

    void pickerSheetBuiltLatePlacedAsAtStart() {
        QFETCH(QString, module);
        QFETCH(int, sheet);
        QFETCH(QString, list);
        QFETCH(QString, strip);
        QFETCH(int, width);
        const auto late = makeStartWindow();
        const auto early = makeStartWindow();
        early->buildAllPanels();
        early->sheetView(sheet);
        QList<QRect> places;
        for (MainWindow *window : {late.get(), early.get()}) {
            window->resize(width, 420);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            window->selectModule(module);
            QApplication::processEvents();
            const QWidget *view = control(*window, QStringLiteral("fa_%1").arg(sheet));
            const QWidget *fixtures = control(*window, list);
            const QWidget *buttons = control(*window, strip);
            QVERIFY(view && fixtures && buttons);
            QVERIFY(fixtures->isVisible() && buttons->isVisible());
            QCOMPARE(view->x(), buttons->geometry().right() + 1);
            QCOMPARE(view->y(), fixtures->y());
            QVERIFY(!view->geometry().intersects(fixtures->geometry()));
            places << view->geometry();
        }
        QCOMPARE(places.first(), places.last());
    }

    // A fire list changed in one window is saved, and comes back in a fresh window that
    // has never shown the fire panel; a fresh window saves what a whole one saves.
    void documentsReachPanelsNeverShown() {
        ScriptedModal modal;
        QTemporaryDir dir;
        const auto changed = makeMainWindow();
        auto *list = control<QComboBox>(*changed, QStringLiteral("Combo3_5"));
        QVERIFY(list && list->count() > 1);
        list->setCurrentIndex(list->count() - 1);
        const QString chosen = list->currentText();
        const QString path = dir.filePath(QStringLiteral("fire.tvr"));
        QVERIFY(changed->saveProject(path));

        const auto fresh = makeStartWindow();
        QVERIFY(!control(*fresh, QStringLiteral("Frame14")));
        QVERIFY(fresh->openProject(path));
        QCOMPARE(controlValue(*fresh, "Combo3_5"), chosen);

        const auto plain = makeStartWindow();
        const auto whole = makeMainWindow();
        const QString plainPath = dir.filePath(QStringLiteral("plain.tvr"));
        const QString wholePath = dir.filePath(QStringLiteral("whole.tvr"));
        QVERIFY(plain->saveProject(plainPath));
        QVERIFY(whole->saveProject(wholePath));
        const DocumentReadResult a = loadProjectFile(plainPath);
        const DocumentReadResult b = loadProjectFile(wholePath);
        QVERIFY(a.document && b.document);
        for (int i = 0; i < kSheetCount; ++i)
            QVERIFY2(a.document->sheets[static_cast<std::size_t>(i)] == b.document->sheets[static_cast<std::size_t>(i)],
                     qPrintable(QString::number(i)));
    }
};

QTEST_MAIN(TestPanelsOnDemand)
#include "test_panels_on_demand.moc"
