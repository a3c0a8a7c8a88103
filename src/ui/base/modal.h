#pragma once

// Every modal thing the program shows (message boxes, input boxes, file dialogs, tool
// dialogs) goes through this interface, so that tests can answer it from a script
// instead of blocking on a real window.

#include <QString>
#include <memory>
#include <optional>

class QDialog;
class QFileDialog;
class QMessageBox;
class QWidget;

namespace quorvel {

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageIcon { None, Information, Exclamation, Critical, Question };
enum class MessageAnswer { Ok, Cancel, Yes, No };

class Modal {
public:
    virtual ~Modal() = default;

    // A message box; closing it without a button counts as Cancel (or Ok when that is the
    // only button).
    virtual MessageAnswer message(QWidget *parent, const QString &text, const QString &title,
                                  MessageButtons buttons = MessageButtons::Ok,
                                  MessageIcon icon = MessageIcon::None) = 0;
    // An input box; empty optional when cancelled.
    virtual std::optional<QString> input(QWidget *parent, const QString &prompt, const QString &title,
                                         const QString &defaultText) = 0;
    // The common open and save dialogs; an empty text when cancelled.
    virtual QString openFileName(QWidget *parent, const QString &title, const QString &initialPath,
                                 const QString &filter) = 0;
    virtual QString saveFileName(QWidget *parent, const QString &title, const QString &initialPath,
                                 const QString &filter) = 0;
    // Shows a dialog modally and returns when it has been hidden or closed.
    virtual void exec(QDialog &dialog) = 0;
};

// The program's current answerer: real windows unless a test installed its own.
Modal &modal();
// Installs an answerer (nullptr restores the real one); returns the previous one.
Modal *setModal(Modal *answerer);

// The extension of a filter's first pattern: "tvr" for "Tvr Files (*.tvr)".
QString filterSuffix(const QString &filter);
// The save dialog as the real answerer shows it: the filter's extension is its default
// suffix, so a name typed without it is completed before the dialog asks whether to
// replace a file of that name.
std::unique_ptr<QFileDialog> makeSaveDialog(QWidget *parent, const QString &title, const QString &initialPath,
                                            const QString &filter);

// The message box as the real answerer shows it, with its buttons' captions in the
// program's language. It is never taller than the screen: a text of more lines than fit
// is cut to its first lines and "…", and the whole text is in the box's details.
std::unique_ptr<QMessageBox> makeMessageBox(QWidget *parent, const QString &text, const QString &title,
                                            MessageButtons buttons = MessageButtons::Ok,
                                            MessageIcon icon = MessageIcon::None);

// Shorthands for the common boxes.
inline void showMessage(QWidget *parent, const QString &text, const QString &title = QStringLiteral("提示")) {
    modal().message(parent, text, title);
}

}  // namespace quorvel
