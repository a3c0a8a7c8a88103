#pragma once

// The base of every tool dialog. A dialog is built ("loaded") at its first use and reads
// what it keeps from the settings then; its own buttons hide it, so that its inputs stay
// for the next use, and its close box unloads it: it stores what it keeps, and its owner
// deletes it, so that the next use builds a new one.

#include "platform/settings_store.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>

class QCloseEvent;

namespace quorvel {

// What the tool dialogs keep in the program's settings (application "zotvr"), each in a
// section of its own ("tool\gsjs"). A dialog reads its values one by one as it loads and
// gathers them here as it unloads; they are stored in one write of the settings file, as
// each write rewrites the whole file.
class ToolSettings {
public:
    static QString value(const QString &section, const QString &key, const QString &fallback = {});
    // A stored choice: "True" or "False" as written, or a number (0 is false); any other
    // text reads as `fallback`.
    static bool readTruth(const QString &text, bool fallback);
    static QString truthText(bool on);

    void put(const QString &section, const QString &key, const QString &value);
    // Stores what was put, in one write; nothing when nothing was put.
    void store() const;

private:
    QList<SettingsStore::Entry> m_entries;
};

class ToolDialog : public QDialog {
    Q_OBJECT

public:
    // Stores what the dialog keeps and marks it unloaded, once; its owner deletes it.
    void unload();
    bool isUnloaded() const { return m_unloaded; }

protected:
    // Named by its form ("setname"), titled by its caption, with the close box alone in its
    // title bar and a size that the user cannot change.
    ToolDialog(QWidget *owner, const QString &form, const QString &caption);

    // What the dialog keeps for its next load; a dialog that keeps nothing puts nothing.
    virtual void storeSettings(ToolSettings &settings);

    // Runs `empty` as soon as one of `inputs` changes, by the user or by code (a box's
    // text, a list's item, an option or a tick), so that a result never stands beside
    // inputs it was not computed from.
    void emptyResultOnChange(const QList<QWidget *> &inputs, const std::function<void()> &empty);

    // Shows the dialog modally. True when one of its own buttons hid it; false when its
    // close box unloaded it or it is still shown, which leaves no result to read.
    bool showUntilHidden();

    void closeEvent(QCloseEvent *event) override;
    // Esc closes nothing, as most tool dialogs have no cancel button.
    void reject() override {}

private:
    bool m_unloaded = false;
};

}  // namespace quorvel
