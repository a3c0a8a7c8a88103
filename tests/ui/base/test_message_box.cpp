// The message box as the program shows it: never taller than the screen, however many
// lines it is given, the whole text still in its details; a box that fits shows its text
// as it is.

#include "ui/base/modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTextEdit>

using namespace quorvel;

namespace {

QString linesOf(int count, const QString &line) {
    QStringList lines;
    for (int i = 1; i <= count; ++i) lines << line.arg(i);
    return lines.join(u'\n');
}

// The box's height on screen with its title bar.
int heightOnScreen(const QMessageBox &box) {
    return box.frameGeometry().height() + box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
}

}  // namespace

class TestMessageBox : public QObject {
    Q_OBJECT

private slots:
    void tallTextsFitTheScreen_data() {
        QTest::addColumn<QString>("text");
        // One line per pasted row, as a box once had for 9,999 sprinkler rows.
        QTest::newRow("9,999 lines") << linesOf(9999, QStringLiteral("第%1行的高差“abc%1”不是数字，未计算。"));
        QTest::newRow("60 lines") << linesOf(60, QStringLiteral("第%1行未计算。"));
        QTest::newRow("one line of 65,000 characters") << QString(65000, u'9');
    }
    void tallTextsFitTheScreen() {
        QFETCH(QString, text);
        const int room = QApplication::primaryScreen()->availableGeometry().height();
        const auto box = makeMessageBox(nullptr, text, QStringLiteral("提示"));
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QVERIFY2(heightOnScreen(*box) <= room, qPrintable(QString::number(heightOnScreen(*box))));
        // The beginning is shown, cut with "…"; nothing of the text is lost.
        const QString shown = box->text();
        QVERIFY(shown.endsWith(QStringLiteral("…")));
        QVERIFY(shown.size() > 1);
        QVERIFY(text.startsWith(shown.chopped(1).trimmed()));
        QCOMPARE(box->detailedText(), text);
        // With its details open it still fits.
        for (QAbstractButton *button : box->buttons())
            if (box->buttonRole(button) == QMessageBox::ActionRole) button->click();
        QApplication::processEvents();
        QVERIFY(box->findChild<QTextEdit *>()->isVisible());
        QVERIFY2(heightOnScreen(*box) <= room, qPrintable(QString::number(heightOnScreen(*box))));
    }

    void boxThatFitsIsAsGiven() {
        const QString text = linesOf(5, QStringLiteral("第%1行未计算。"));
        const auto box = makeMessageBox(nullptr, text, QStringLiteral("提示"), MessageButtons::OkCancel);
        QCOMPARE(box->text(), text);
        QVERIFY(box->detailedText().isEmpty());
        QCOMPARE(box->buttons().size(), 2);
        QCOMPARE(box->windowTitle(), QStringLiteral("提示"));
    }
};

QTEST_MAIN(TestMessageBox)
#include "test_message_box.moc"
