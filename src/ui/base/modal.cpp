#include "ui/base/modal.h"

#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

namespace quorvel {

namespace {

class WidgetModal final : public Modal {
public:
    MessageAnswer message(QWidget *parent, const QString &text, const QString &title, MessageButtons buttons,
                          MessageIcon icon) override {
        QMessageBox box(parent);
        box.setWindowTitle(title);
        box.setText(text);
        switch (icon) {
        case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
        case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MessageIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case MessageIcon::Critical: box.setIcon(QMessageBox::Critical); break;
        case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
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
        box.exec();
        const auto *clicked = box.clickedButton();
        switch (box.standardButton(const_cast<QAbstractButton *>(clicked))) {
        case QMessageBox::Ok: return MessageAnswer::Ok;
        case QMessageBox::Yes: return MessageAnswer::Yes;
        case QMessageBox::No: return MessageAnswer::No;
        default: return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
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
