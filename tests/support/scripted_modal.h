#pragma once

// A Modal that answers from a script and records what was shown, so that no test
// blocks on a real window. Install it for the lifetime of a test:
//     ScriptedModal modal;                  // installs itself
//     modal.answers << MessageAnswer::Cancel;
//     ... press a button ...
//     QCOMPARE(modal.shown.size(), 1);

#include "ui/base/modal.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace quorvel {

class ScriptedModal final : public Modal {
public:
    struct Shown {
        QString kind;  // "message", "input", "open", "save", "dialog"
        QString text;  // message text or prompt; dialog object name
        QString title;
        MessageButtons buttons = MessageButtons::Ok;
        QString path = {};  // the initial path of a file dialog
    };

    ScriptedModal() : m_previous(setModal(this)) {}
    ~ScriptedModal() override { setModal(m_previous); }

    QList<Shown> shown;
    // Answers to message boxes, in order; when empty: Ok for an Ok box, else Cancel.
    QList<MessageAnswer> answers;
    // Answers to input boxes (nullopt: cancelled), in order; when empty: cancelled.
    QList<std::optional<QString>> inputs;
    // Answers to file dialogs, in order; when empty: cancelled (empty text).
    QList<QString> fileNames;
    // What happens while a dialog is "shown": the test presses its buttons here. The
    // default hides the dialog at once, as a cancel would.
    std::function<void(QDialog &)> onDialog;

    MessageAnswer message(QWidget *, const QString &text, const QString &title, MessageButtons buttons,
                          MessageIcon) override {
        shown.push_back({QStringLiteral("message"), text, title, buttons});
        if (!answers.isEmpty()) return answers.takeFirst();
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
    }

    std::optional<QString> input(QWidget *, const QString &prompt, const QString &title, const QString &) override {
        shown.push_back({QStringLiteral("input"), prompt, title});
        return inputs.isEmpty() ? std::nullopt : inputs.takeFirst();
    }

    QString openFileName(QWidget *, const QString &title, const QString &initialPath, const QString &) override {
        shown.push_back({QStringLiteral("open"), {}, title, MessageButtons::Ok, initialPath});
        return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
    }

    QString saveFileName(QWidget *, const QString &title, const QString &initialPath, const QString &) override {
        shown.push_back({QStringLiteral("save"), {}, title, MessageButtons::Ok, initialPath});
        return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
    }

    void exec(QDialog &dialog) override {
        shown.push_back({QStringLiteral("dialog"), dialog.objectName(), dialog.windowTitle()});
        dialog.setModal(true);
        dialog.show();
        if (onDialog)
            onDialog(dialog);
        else
            dialog.hide();
    }

    QStringList messageTexts() const {
        QStringList out;
        for (const Shown &s : shown)
            if (s.kind == QLatin1String("message")) out << s.text;
        return out;
    }

private:
    Modal *m_previous;
};

}  // namespace quorvel
