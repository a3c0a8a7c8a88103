// Every module sheet has its place in the sheet area, whichever module it belongs to: a
// sheet alone fills the area, a fixture picker's sheet stands beside the strip of move
// buttons, and a module's two sheets stand side by side.

#include "core/modules/module_catalog.h"
#include "core/percentage/percent_drain_sheet.h"
#include "core/percentage/percent_water_sheet.h"
#include "support/main_window_fixture.h"
#include "ui/sheets/sheet_view.h"
#include "ui/shell/sheet_area.h"

#include <QTest>

using namespace quorvel;
using namespace quorvel::test;

class TestSheetArea : public QObject {
    Q_OBJECT

private slots:
    void everySheetHasItsPlace() {
        const auto window = makeMainWindow();
        window->resize(1280, 800);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        for (int i = 0; i < kModuleSheetCount; ++i) window->sheetView(i);
        SheetArea *area = window->sheetArea();
        area->relayout();
        const QRect whole = area->rect();
        const auto place = [&window](int sheet) { return window->sheetView(sheet)->geometry(); };

        for (const ModuleSpec &m : moduleCatalog()) {
            const QRect first = place(m.sheet.index);
            if (m.second.index >= 0) {
                const QRect second = place(m.second.index);
                QVERIFY2(first.left() == 0 && first.width() > 0 && first.height() == whole.height(), m.key);
                QVERIFY2(second.left() > first.right() && second.right() == whole.right(), m.key);
                QVERIFY2(second.height() == whole.height(), m.key);
            } else if (m.sheet.index == kPercentWaterSheet || m.sheet.index == kPercentDrainSheet) {
                QVERIFY2(first.left() > 0 && first.width() > 0 && first.right() == whole.right(), m.key);
            } else {
                QVERIFY2(first == whole, m.key);
            }
        }
    }
};

QTEST_MAIN(TestSheetArea)
#include "test_sheet_area.moc"
