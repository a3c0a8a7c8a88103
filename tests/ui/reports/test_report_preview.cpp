// The print preview and the tools around it: the preview covers the working area with
// its three buttons, the buttons act on a release over them and once for a double-click,
// page setup rebuilds the report, leaving gives the window back and discards the
// report; "miprint" prints the current module's report with or without a preview before
// it; the summary lines read the module's own panel.

#include "core/modules/module_catalog.h"
#include "core/modules/module_keys.h"
#include "core/reports/module_summary.h"
#include "core/sheets/calc_sheet.h"
#include "report_test_util.h"
#include "support/main_window_fixture.h"
#include "ui/reports/panel_reader.h"
#include "ui/reports/preview_button.h"
#include "ui/reports/report_preview.h"
#include "ui/sheets/sheet_view.h"
#include "ui/shell/command_bars.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QSignalSpy>
#include <QSplitter>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Looks up the preview control by its object name "vsP". Tests still dereference it after the
// preview is left, so the control stays in the window while hidden.
ReportPreview *preview(const MainWindow &w) { return control<ReportPreview>(w, QStringLiteral("vsP")); }
// The three preview buttons are named "picBtn_0" to "picBtn_2". In these tests index 0 opens page
// setup, 1 zooms out and 2 leaves the preview.
PreviewButton *button(const MainWindow &w, int i) {
    return control<PreviewButton>(w, QStringLiteral("picBtn_%1").arg(i));
}

// Builds a mouse event at a position local to the widget and maps the global position from it.
// sendEvent delivers it synchronously, so the button's handler has already run when this returns.
// `button` is the button that changed; `held` is the set still down after the event.
void send(QWidget *target, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(pos), target->mapToGlobal(QPointF(pos)), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}
// The default point {5,5} lies inside the 25x17 rect that the button geometry check expects.
void press(QWidget *b, QPoint pos = {5, 5}) { send(b, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton); }
// A drag changes no button but keeps the left one held, as when a press wanders off the button.
void move(QWidget *b, QPoint pos) { send(b, QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton); }
// After a release no button is held, hence NoButton as the held state.
void release(QWidget *b, QPoint pos = {5, 5}) {
    send(b, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
}
// Sends only the double-click event. Callers add the press and release around it to reproduce
// either order a platform may use.
void doubleClick(QWidget *b) { send(b, QEvent::MouseButtonDblClick, {5, 5}, Qt::LeftButton, Qt::LeftButton); }
// A plain click at {5,5}: a press, then a release over the button, which is what makes the button
// act.
void click(QWidget *b) {
    press(b);
    release(b);
}

// The working area counts as shown only when neither the menu bar nor the splitter is hidden; the
// preview is expected to hide both.
bool workingAreaShown(const MainWindow &w) {
    return !w.commandBars().menuBar()->isHidden() && !w.splitter()->isHidden();
}

// Tests that check visibility or geometry need a shown window, because children of a hidden
// top-level widget are never visible.
std::unique_ptr<MainWindow> shownWindow() {
    auto window = makeMainWindow();
    window->show();
    return window;
}

}  // namespace

// Each slot builds its own window, so no state carries from one test to the next. A slot with a
// _data companion runs once per row.
class TestReportPreview : public QObject {
    Q_OBJECT

private slots:
    // Each of the three tools must be available, and every action copy of it must be enabled.
    void toolsAreEnabled() {
        const auto window = makeMainWindow();
        for (const char *tool : {"miprintp", "miprint", "miprsetup"}) {
            QVERIFY(window->toolAvailable(QString::fromLatin1(tool)));
            for (QAction *copy : window->commandBars().tools(QString::fromLatin1(tool))) QVERIFY(copy->isEnabled());
        }
    }

    // Every control the lines name is found in the module's own panel.
    void linesReadTheirPanel_data() {
        // A module gets a row only when its summary names at least one control; modules without
        // summary controls are skipped.
        QTest::addColumn<QString>("key");
        for (const ModuleSpec &m : moduleCatalog())
            if (!summaryControls(QString::fromLatin1(m.key)).isEmpty())
                QTest::newRow(m.key) << QString::fromLatin1(m.key);
    }

    // The module is selected before its panel is read. A missing control name becomes the failure
    // message.
    void linesReadTheirPanel() {
        QFETCH(QString, key);
        const auto window = makeMainWindow();
        window->selectModule(key);
        const PanelTexts texts = readPanelTexts(*window, key);
        for (const QString &name : summaryControls(key)) QVERIFY2(texts.texts.contains(name), qPrintable(name));
    }

    // The captions the module switch gives the shared panels, and the check box.
    void linesFollowThePanel() {
        const auto window = makeMainWindow();
        window->selectModule(kManualStormModule);
        QCOMPARE(readModuleSummary(*window, u"child51").lines[0],
                 QStringLiteral("城市省份:江西  城市名称:南昌  重现期 P=1年  集流时间t1=10(min)  默认径流系数ψ=0.85"));
        window->selectModule(kWaterSprayModule);
        QVERIFY(readModuleSummary(*window, u"child42").lines[0].startsWith(QStringLiteral("防护目的:")));
        window->selectModule(kRoofModule);
        QVERIFY(readModuleSummary(*window, u"child81").lines[2].contains(QStringLiteral("海曾系数:n=")));
        window->selectModule(kPercentDrainModule);
        // In the percent-drain module, Check1 chooses which of the two endings the second summary
        // line gets. Reading again after each toggle shows that the summary follows the box's
        // current state.
        auto *check = control<QCheckBox>(*window, QStringLiteral("Check1"));
        check->setChecked(false);
        QVERIFY(readModuleSummary(*window, u"child22").lines[1].endsWith(QStringLiteral("  排出管不放大")));
        check->setChecked(true);
        QVERIFY(readModuleSummary(*window, u"child22").lines[1].endsWith(QStringLiteral("  排出管放大一号")));
    }

    void previewCoversTheWorkingArea() {
        const auto window = shownWindow();
        window->selectModule(kEquivalentModule);
        // Sheet 1 is the equivalent module's sheet. Its row 3, column 2 must reach the report
        // table at the same place, in a table of four rows.
        window->sheet(1).setText(3, 2, QStringLiteral("E3"));
        window->dispatch(QStringLiteral("miprintp"));

        ReportPreview *vsP = preview(*window);
        QVERIFY(vsP);
        QVERIFY(vsP->isVisible());
        QCOMPARE(vsP->toolTip(), QStringLiteral(" 鼠标左键双击放大，右键双击缩小 "));
        // While the preview is up, the menu bar, splitter and toolbar are hidden but the status
        // bar stays. The preview fills the window down to the status bar's top edge.
        QVERIFY(!workingAreaShown(*window));
        QVERIFY(window->commandBars().toolBar()->isHidden());
        QVERIFY(window->statusBar()->isVisible());
        QCOMPARE(window->statusPanelText(1), QStringLiteral("状态  当量法→给水计算  打印预览"));
        QCOMPARE(vsP->geometry(), QRect(0, 0, window->width(), window->statusBar()->geometry().top()));
        QVERIFY(vsP->report());
        QCOMPARE(vsP->report()->header, QStringLiteral("当量法→给水计算"));
        QCOMPARE(vsP->report()->table.rows, 4);
        QCOMPARE(vsP->report()->table.text(3, 2), QStringLiteral("E3"));

        // Expected tooltips by button index; the zoom-out button has none. The buttons sit 33 px
        // apart, each 25x17, from x=210, so button 2 is at x=276.
        const char *tips[] = {"页面设置", "", "退出预览"};
        for (int i = 0; i < 3; ++i) {
            PreviewButton *b = button(*window, i);
            QVERIFY(b->isVisible());
            QCOMPARE(b->geometry(), QRect(210 + 33 * i, 2, 25, 17));
            QCOMPARE(b->toolTip(), QString::fromUtf8(tips[i]));
            QVERIFY(!b->armed());
        }
    }

    // The menus and their shortcuts are out of reach while the preview is shown, and back
    // when it is left.
    void shortcutsWaitForTheWindow() {
        ScriptedModal modal;  // "保存(S)" of an untitled document asks for a name: cancelled
        const auto window = shownWindow();
        window->activateWindow();
        // Keyboard shortcuts reach only an active window, so the test waits for activation before
        // sending keys.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Counts tools fired by shortcuts. Ctrl+S on the preview must fire none; after leaving,
        // the same key on the sheet view must fire exactly one.
        QSignalSpy tools(&window->commandBars(), &CommandBars::toolClicked);
        window->dispatch(QStringLiteral("miprintp"));
        QTest::keyClick(preview(*window), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(tools.count(), 0);
        click(button(*window, 2));
        QTest::keyClick(window->sheetView(0), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(tools.count(), 1);
    }

    // Leaving discards the report and gives back the window as it was, the toolbar
    // hidden when the user had hidden it.
    void leavingGivesTheWindowBack_data() {
        QTest::addColumn<bool>("toolBar");
        QTest::newRow("toolbar shown") << true;
        QTest::newRow("toolbar hidden before") << false;
    }

    void leavingGivesTheWindowBack() {
        QFETCH(bool, toolBar);
        const auto window = shownWindow();
        // In the "hidden before" row the toolbar is hidden before the preview is opened. Leaving
        // must then keep it hidden instead of showing it by default.
        if (!toolBar) window->dispatch(QStringLiteral("msvbar"));
        window->dispatch(QStringLiteral("miprintp"));
        click(button(*window, 2));
        QVERIFY(!preview(*window)->isVisible());
        QVERIFY(!preview(*window)->report());
        QVERIFY(workingAreaShown(*window));
        QCOMPARE(window->commandBars().toolBar()->isHidden(), !toolBar);
        // After leaving, the status panel is back to its bare text, without the module path and
        // the preview mark.
        QCOMPARE(window->statusPanelText(1), QStringLiteral("状态"));
        QVERIFY(window->sheetView(0)->isVisible());

        // Shown again, the report is built anew from the sheet as it is now.
        window->sheet(0).setText(1, 2, QStringLiteral("N2"));
        // A second "miprintp" shows the preview again. Its table is built from sheet 0 as it is
        // now, so the edit made while it was closed appears.
        window->dispatch(QStringLiteral("miprintp"));
        QVERIFY(preview(*window)->isVisible());
        QCOMPARE(preview(*window)->report()->table.text(1, 2), QStringLiteral("N2"));
    }

    // The zoom-out button, driven by the mouse: it acts only on a release over it.
    void buttonActsOnReleaseOverIt_data() {
        // Each row gives where the pointer moves after the press, whether it comes back to {6,6}
        // before the release, and the zoom steps expected. The button covers x 0..24 and y 0..16,
        // so 25, 17 and -1 are just off, and (24,16) is still on.
        QTest::addColumn<QPoint>("off");
        QTest::addColumn<bool>("comeBack");
        QTest::addColumn<int>("steps");
        QTest::newRow("press and release") << QPoint(5, 5) << true << 1;
        QTest::newRow("off past the right edge") << QPoint(25, 5) << false << 0;
        QTest::newRow("off past the bottom edge") << QPoint(5, 17) << false << 0;
        QTest::newRow("off past the left edge") << QPoint(-1, 5) << false << 0;
        QTest::newRow("off past the top edge") << QPoint(5, -1) << false << 0;
        QTest::newRow("off and back on") << QPoint(30, 30) << true << 1;
        QTest::newRow("the last pixel is still on") << QPoint(24, 16) << false << 1;
    }

    void buttonActsOnReleaseOverIt() {
        QFETCH(QPoint, off);
        QFETCH(bool, comeBack);
        QFETCH(int, steps);
        const auto window = shownWindow();
        window->dispatch(QStringLiteral("miprintp"));
        ReportPreview *vsP = preview(*window);
        // Starting at 1.0 makes the expected factor 1.0 minus steps times kZoomStep; one step
        // gives 1.0 - kZoomStep.
        vsP->setZoomFactor(1.0);
        PreviewButton *zoomOut = button(*window, 1);

        press(zoomOut);
        QVERIFY(zoomOut->armed());
        move(zoomOut, off);
        // The armed state follows the pointer: the button is armed only while the move point is
        // inside its 25x17 rect, and it arms again when the pointer comes back.
        QCOMPARE(zoomOut->armed(), QRect(0, 0, 25, 17).contains(off));
        if (comeBack) {
            move(zoomOut, {6, 6});
            QVERIFY(zoomOut->armed());
        }
        // The release happens where the pointer last was. The button acts only if that point is
        // over it, and it is disarmed in either case.
        release(zoomOut, comeBack ? QPoint(6, 6) : off);
        QVERIFY(!zoomOut->armed());
        QCOMPARE(vsP->zoomFactor(), 1.0 - steps * ReportPreview::kZoomStep);

        // Other buttons of the mouse do nothing.
        send(zoomOut, QEvent::MouseButtonPress, {5, 5}, Qt::RightButton, Qt::RightButton);
        QVERIFY(!zoomOut->armed());
        send(zoomOut, QEvent::MouseButtonRelease, {5, 5}, Qt::RightButton, Qt::NoButton);
        QCOMPARE(vsP->zoomFactor(), 1.0 - steps * ReportPreview::kZoomStep);
    }

    // A double-click acts once, however the platform reports its second press.
    void doubleClickActsOnce_data() {
        // The two orders in which a double-click can arrive: with or without a separate press just
        // before the double-click event.
        QTest::addColumn<bool>("secondPress");
        QTest::newRow("press, release, double-click, release") << false;
        QTest::newRow("press, release, press, double-click, release") << true;
    }

    // The first click already zooms once. The double-click and its release must add nothing, so
    // the total is one step in both rows and the button ends disarmed.
    void doubleClickActsOnce() {
        QFETCH(bool, secondPress);
        const auto window = shownWindow();
        window->dispatch(QStringLiteral("miprintp"));
        ReportPreview *vsP = preview(*window);
        vsP->setZoomFactor(1.0);
        PreviewButton *zoomOut = button(*window, 1);
        click(zoomOut);
        if (secondPress) press(zoomOut);
        doubleClick(zoomOut);
        release(zoomOut);
        QCOMPARE(vsP->zoomFactor(), 1.0 - ReportPreview::kZoomStep);
        QVERIFY(!zoomOut->armed());
    }

    // Repeated zoom-out clicks from 0.25 must end exactly at kMinZoom, never below it.
    void zoomStopsAtItsLeast() {
        const auto window = shownWindow();
        window->dispatch(QStringLiteral("miprintp"));
        ReportPreview *vsP = preview(*window);
        vsP->setZoomFactor(0.25);
        for (int i = 0; i < 5; ++i) click(button(*window, 1));
        QCOMPARE(vsP->zoomFactor(), ReportPreview::kMinZoom);
    }

    // Page setup rebuilds the report whatever the dialog's answer; the buttons are placed
    // and raised anew.
    void pageSetupRebuilds_data() {
        // One row rejects the dialog; the other accepts it with portrait paper.
        QTest::addColumn<bool>("accept");
        QTest::newRow("cancelled") << false;
        QTest::newRow("upright paper chosen") << true;
    }

    void pageSetupRebuilds() {
        QFETCH(bool, accept);
        ScriptedModal modal;
        const auto window = shownWindow();
        window->dispatch(QStringLiteral("miprintp"));
        // The sheet changes only after the preview is up. Finding "late" in the table afterwards
        // shows page setup rebuilt the report, even when the dialog was cancelled.
        window->sheet(0).setText(2, 2, QStringLiteral("late"));
        // The scripted handler checks the modal is a QPageSetupDialog, sets portrait only when
        // accepting, and closes it with the row's answer.
        modal.onDialog = [accept](QDialog &dialog) {
            auto *setup = qobject_cast<QPageSetupDialog *>(&dialog);
            QVERIFY(setup);
            if (accept) setup->printer()->setPageOrientation(QPageLayout::Portrait);
            dialog.done(accept ? QDialog::Accepted : QDialog::Rejected);
        };
        // Button 0 arms on the press and runs page setup on the release. Exactly one modal, the
        // page setup dialog, must be recorded.
        press(button(*window, 0));
        QVERIFY(button(*window, 0)->armed());
        release(button(*window, 0));
        QCOMPARE(modal.shown.size(), 1);
        QCOMPARE(modal.shown.first().kind, QStringLiteral("dialog"));
        QCOMPARE(modal.shown.first().text, QStringLiteral("pageSetup"));
        QVERIFY(preview(*window)->isVisible());
        QCOMPARE(preview(*window)->report()->table.text(2, 2), QStringLiteral("late"));
        // The orientation stays landscape unless the dialog was accepted with portrait chosen.
        QCOMPARE(preview(*window)->orientation(), accept ? QPageLayout::Portrait : QPageLayout::Landscape);
        // After the rebuild, all three buttons must be visible again and none left armed.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(button(*window, i)->isVisible());
            QVERIFY(!button(*window, i)->armed());
        }
    }

    // "miprsetup" opens the same page setup dialog without a preview; the preview must be absent
    // or hidden afterwards.
    void pageSetupTool() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        window->dispatch(QStringLiteral("miprsetup"));
        QCOMPARE(modal.shown.size(), 1);
        QCOMPARE(modal.shown.first().text, QStringLiteral("pageSetup"));
        QVERIFY(!preview(*window) || !preview(*window)->isVisible());
    }

    // "miprint" prints the current module's report: with no preview before it, after a
    // preview was left, and for the module selected since.
    void printNeedsNoPreview() {
        QTemporaryDir dir;
        const auto window = shownWindow();
        // Sheets 0 and 1 get distinct markers, so each printed page shows which module's sheet it
        // came from.
        window->sheet(0).setText(1, 2, QStringLiteral("P1"));
        window->sheet(1).setText(1, 2, QStringLiteral("Q1"));
        ScriptedModal modal;

        const QString first = dir.filePath(QStringLiteral("first.pdf"));
        // Scripts the next print dialog to write to this file; the first page of the PDF must hold
        // sheet 0's marker.
        answerPrintToPdf(modal, first);
        window->dispatch(QStringLiteral("miprint"));
        QVERIFY(squeezed(pdfPages(first).value(0)).contains(QStringLiteral("P1")));

        window->dispatch(QStringLiteral("miprintp"));
        click(button(*window, 2));
        const QString afterPreview = dir.filePath(QStringLiteral("after.pdf"));
        answerPrintToPdf(modal, afterPreview);
        window->dispatch(QStringLiteral("miprint"));
        QVERIFY(squeezed(pdfPages(afterPreview).value(0)).contains(QStringLiteral("P1")));

        // After switching to the equivalent module, the print carries that module's header and
        // sheet 1's marker, and sheet 0's marker must be absent.
        window->selectModule(kEquivalentModule);
        const QString other = dir.filePath(QStringLiteral("other.pdf"));
        answerPrintToPdf(modal, other);
        window->dispatch(QStringLiteral("miprint"));
        const QString page = squeezed(pdfPages(other).value(0));
        QVERIFY(page.contains(QStringLiteral("当量法→给水计算")));
        QVERIFY(page.contains(QStringLiteral("Q1")));
        QVERIFY(!page.contains(QStringLiteral("P1")));
    }

    void printCancelledPrintsNothing() {
        QTemporaryDir dir;
        const auto window = makeMainWindow();
        window->sheet(0).setText(1, 2, QStringLiteral("P1"));
        ScriptedModal modal;
        const QString path = dir.filePath(QStringLiteral("cancelled.pdf"));
        // The dialog is pointed at a PDF file before it is rejected. The file not existing
        // afterwards shows a cancel writes nothing even with an output file set.
        modal.onDialog = [path](QDialog &dialog) {
            auto *print = qobject_cast<QPrintDialog *>(&dialog);
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(path);
            dialog.done(QDialog::Rejected);
        };
        window->dispatch(QStringLiteral("miprint"));
        QCOMPARE(modal.shown.size(), 1);
        QCOMPARE(modal.shown.first().text, QStringLiteral("printDialog"));
        QVERIFY(!QFileInfo::exists(path));
    }

    // Where no printer is installed the print dialog offers a PDF file; a file that
    // cannot be written is reported, not passed over.
    void printDialogOffersPdf() {
        const auto window = makeMainWindow();
        ScriptedModal modal;
        QStringList destinations;
        modal.onDialog = [&destinations](QDialog &dialog) {
            // The handler requires the print-to-file option and collects every item of every combo
            // box in the dialog. At least one item must mention PDF; otherwise the failure message
            // lists them all, joined by '|'.
            QVERIFY(qobject_cast<QPrintDialog *>(&dialog)->testOption(QAbstractPrintDialog::PrintToFile));
            for (const QComboBox *list : dialog.findChildren<QComboBox *>())
                for (int i = 0; i < list->count(); ++i) destinations << list->itemText(i);
            dialog.done(QDialog::Rejected);
        };
        window->dispatch(QStringLiteral("miprint"));
        QVERIFY2(destinations.filter(QStringLiteral("PDF")).size() > 0, qPrintable(destinations.join(u'|')));

        // A path inside a folder that does not exist makes printing fail. Exactly one message must
        // appear, naming the path, and the last modal must be titled "错误".
        answerPrintToPdf(modal, QStringLiteral("/nonexistent-folder/report.pdf"));
        window->dispatch(QStringLiteral("miprint"));
        QCOMPARE(modal.messageTexts().size(), 1);
        QVERIFY2(modal.messageTexts()[0].startsWith(
                     QStringLiteral("打印失败：无法写入“/nonexistent-folder/report.pdf”：文件或文件夹不存在")),
                 qPrintable(modal.messageTexts()[0]));
        QCOMPARE(modal.shown.last().title, QStringLiteral("错误"));
    }

    // The window's close box still works while the preview is shown.
    void closingDuringThePreview() {
        ScriptedModal modal;
        const auto window = shownWindow();
        window->dispatch(QStringLiteral("miprintp"));
        // The queued No answers a message box that closing may raise. The window must end up
        // hidden even with the preview up.
        modal.answers << MessageAnswer::No;
        window->close();
        QVERIFY(!window->isVisible());
    }
};

// QTEST_MAIN creates the application object and runs every private slot, each data-driven slot
// once per row.
QTEST_MAIN(TestReportPreview)
#include "test_report_preview.moc"
