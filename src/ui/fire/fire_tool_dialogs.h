#pragma once

// The main window's owner of the fire-protection tool dialog: the extinguisher sizing
// dialog "mhqjs", opened by the tool "mimhqjs". It is built (loaded) at its first use and
// kept, hidden, between displays; when its close box unloaded it, it is deleted after the
// modal call and the next use builds a new one.

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace quorvel {

class ExtinguisherDialog;

class FireToolDialogs : public QObject {
    Q_OBJECT

public:
    // The dialog is owned by `owner` (the main window) and centred on it.
    explicit FireToolDialogs(QWidget *owner);
    ~FireToolDialogs() override;

    // Tool "mimhqjs": shows the extinguisher dialog modally; nothing is read back.
    void showExtinguisher();

    // The main window's dispatch, by name. Each returns false, doing nothing, for a name
    // that is not this subsystem's.
    // Tool "mimhqjs".
    bool runTool(const QString &tool);
    // Form "mhqjs".
    bool show(const QString &form);
    bool isVisible(const QString &form) const;  // loaded and shown
    bool unload(const QString &form);
    // The main window closes: a loaded dialog unloads, storing what it keeps.
    void unloadAll();

    // The dialog while loaded (nullptr when not).
    ExtinguisherDialog *extinguisherDialog() const { return m_extinguisher; }

private:
    QWidget *m_owner;
    QPointer<ExtinguisherDialog> m_extinguisher;
};

}  // namespace quorvel
