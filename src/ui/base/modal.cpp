#include "ui/base/modal.h"

#include <QDialog>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QTextEdit>
#include <algorithm>
#include <limits>
#include <vector>

namespace quorvel {

namespace {

// The height a box takes on the screen it opens on, its title bar included, with its
// details shown where it has them. A box sizes itself to its text (wrapping it within the
// screen's width) only while it is shown.
int boxHeight(const QMessageBox &box) {
    int height = box.height() + box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    if (const auto *details = box.findChild<QTextEdit *>())
        height += details->maximumHeight() + box.style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, &box);
    return height;
}

// A box is never taller than its screen, however many lines it is given: a text that
// would make it so keeps as many of its first lines as fit and ends in "…", and the
// whole text goes into the box's details, which scroll. A first line too long for the
// screen by itself is cut the same way, by characters. The box is measured shown, but
// not on the screen, and left hidden with its size.
void setTextWithinScreen(QMessageBox &box, const QString &text) {
    const QScreen *screen = box.parentWidget() ? box.parentWidget()->screen() : QGuiApplication::primaryScreen();
    const int room = screen ? screen->availableGeometry().height() : std::numeric_limits<int>::max();
    box.setAttribute(Qt::WA_DontShowOnScreen);
    box.show();
    const auto measured = qScopeGuard([&box] {
        box.hide();
        box.setAttribute(Qt::WA_DontShowOnScreen, false);
    });
    const QFontMetrics metrics(box.font());
    // A text of more lines than a screen holds is not laid out whole to find that it
    // does not fit: thousands of lines would take long.
    const qsizetype screenful = room / std::max(metrics.lineSpacing(), 1);
    if (text.count(u'\n') < screenful) {
        box.setText(text);
        if (boxHeight(box) <= room) return;
    }
    box.setDetailedText(text);
    const auto cutAt = [&](qsizetype n) {
        box.setText(text.left(n) + QStringLiteral("\n…"));
        return boxHeight(box) <= room;
    };
    // The most lines that fit, found by halving among the line ends of the first screenful.
    std::vector<qsizetype> ends;
    for (qsizetype at = text.indexOf(u'\n'); at >= 0 && qsizetype(ends.size()) < screenful;
         at = text.indexOf(u'\n', at + 1))
        ends.push_back(at);
    auto fitting = std::partition_point(ends.begin(), ends.end(), cutAt);
    if (fitting != ends.begin()) {
        cutAt(*(fitting - 1));
        return;
    }
    // Not even the first line: as many of its characters as fit. A box wraps its text
    // within a width of fewer than 200 characters of ordinary text, so the cut is looked
    // for among no more than a screenful of such lines holds: a first line of millions of
    // characters is never laid out whole, and one of very narrow characters may be cut
    // before the box is full.
    constexpr qsizetype kCharactersPerWrappedLine = 200;
    qsizetype low = 0;
    qsizetype high = std::min(ends.empty() ? text.size() : ends.front(), screenful * kCharactersPerWrappedLine);
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (cutAt(mid))
            low = mid;
        else
            high = mid - 1;
    }
    if (low > 0 && text[low - 1].isHighSurrogate()) --low;  // never half a character
    box.setText(text.left(low) + QStringLiteral("…"));
}

class WidgetModal final : public Modal {
public:
    MessageAnswer message(QWidget *parent, const QString &text, const QString &title, MessageButtons buttons,
                          MessageIcon icon) override {
        const std::unique_ptr<QMessageBox> shown = makeMessageBox(parent, text, title, buttons, icon);
        QMessageBox &box = *shown;
        box.exec();
        const auto *clicked = box.clickedButton();
        switch (box.standardButton(const_cast<QAbstractButton *>(clicked))) {
            case QMessageBox::Ok:
                return MessageAnswer::Ok;
            case QMessageBox::Yes:
                return MessageAnswer::Yes;
            case QMessageBox::No:
                return MessageAnswer::No;
            default:
                return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
        }
    }

    std::optional<QString> input(QWidget *parent, const QString &prompt, const QString &title,
                                 const QString &defaultText) override {
        QInputDialog dialog(parent);
        dialog.setWindowTitle(title);
        dialog.setLabelText(prompt);
        dialog.setTextValue(defaultText);
        dialog.setOkButtonText(QStringLiteral("确定"));
        dialog.setCancelButtonText(QStringLiteral("取消"));
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.textValue();
    }

    QString openFileName(QWidget *parent, const QString &title, const QString &initialPath,
                         const QString &filter) override {
        return QFileDialog::getOpenFileName(parent, title, initialPath, filter);
    }

    QString saveFileName(QWidget *parent, const QString &title, const QString &initialPath,
                         const QString &filter) override {
        const std::unique_ptr<QFileDialog> dialog = makeSaveDialog(parent, title, initialPath, filter);
        if (dialog->exec() != QDialog::Accepted) return {};
        return dialog->selectedFiles().value(0);
    }

    void exec(QDialog &dialog) override { dialog.exec(); }
};

WidgetModal g_widgetModal;
Modal *g_current = &g_widgetModal;

}  // namespace

Modal &modal() { return *g_current; }

QString filterSuffix(const QString &filter) {
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([^ ;)*]+)"));
    return pattern.match(filter).captured(1);
}

std::unique_ptr<QMessageBox> makeMessageBox(QWidget *parent, const QString &text, const QString &title,
                                            MessageButtons buttons, MessageIcon icon) {
    auto owned = std::make_unique<QMessageBox>(parent);
    QMessageBox &box = *owned;
    box.setWindowTitle(title);
    switch (icon) {
        case MessageIcon::None:
            box.setIcon(QMessageBox::NoIcon);
            break;
        case MessageIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MessageIcon::Exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case MessageIcon::Critical:
            box.setIcon(QMessageBox::Critical);
            break;
        case MessageIcon::Question:
            box.setIcon(QMessageBox::Question);
            break;
    }
    // Button captions in the program's language.
    auto add = [&box](QMessageBox::StandardButton b, const char *caption) {
        box.addButton(b)->setText(QString::fromUtf8(caption));
    };
    switch (buttons) {
        case MessageButtons::Ok:
            add(QMessageBox::Ok, "确定");
            box.setEscapeButton(QMessageBox::Ok);
            break;
        case MessageButtons::OkCancel:
            add(QMessageBox::Ok, "确定");
            add(QMessageBox::Cancel, "取消");
            box.setDefaultButton(QMessageBox::Ok);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
        case MessageButtons::YesNo:
            add(QMessageBox::Yes, "是(&Y)");
            add(QMessageBox::No, "否(&N)");
            box.setDefaultButton(QMessageBox::Yes);
            break;
        case MessageButtons::YesNoCancel:
            add(QMessageBox::Yes, "是(&Y)");
            add(QMessageBox::No, "否(&N)");
            add(QMessageBox::Cancel, "取消");
            box.setDefaultButton(QMessageBox::Yes);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
    }
    setTextWithinScreen(box, text);
    return owned;
}

std::unique_ptr<QFileDialog> makeSaveDialog(QWidget *parent, const QString &title, const QString &initialPath,
                                            const QString &filter) {
    auto dialog = std::make_unique<QFileDialog>(parent, title, initialPath, filter);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // The name typed is completed with the filter's extension before the dialog asks
    // whether to replace a file: "b" finds "b.tvr".
    dialog->setDefaultSuffix(filterSuffix(filter));
    dialog->setOption(QFileDialog::DontConfirmOverwrite, false);
    return dialog;
}

Modal *setModal(Modal *answerer) {
    Modal *previous = g_current;
    g_current = answerer ? answerer : &g_widgetModal;
    return previous;
}

}  // namespace quorvel
