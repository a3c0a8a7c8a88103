#pragma once

// The menu bar, its pop-up menus and the toolbar. Every menu item and toolbar button is
// a tool with a name (its QAction's object name); a tool that stands in several bands
// has one action per band under the same name. A click on any copy, or its shortcut,
// reports the tool's name through toolClicked; the main window dispatches on it.

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class QToolBar;

namespace quorvel {

class CommandBars : public QObject {
    Q_OBJECT

public:
    explicit CommandBars(QMainWindow &window);

    QMenuBar *menuBar() const { return m_menuBar; }
    QToolBar *toolBar() const { return m_toolBar; }
    // Pop-up bands by name: "popFile", "popEdit", "popView", "popInsert", "popGJ", "popHelp",
    // "popsong", "popContext".
    QMenu *band(const QString &name) const { return m_bands.value(name); }

    // Every copy of a tool, in band order.
    QList<QAction *> tools(const QString &name) const { return m_tools.values(name); }
    QAction *tool(const QString &name) const;  // the first copy
    // The copy of a tool in one band ("barStandard" for the toolbar).
    QAction *tool(const QString &band, const QString &name) const;

    void setToolEnabled(const QString &name, bool enabled);
    void setToolEnabled(const QString &band, const QString &name, bool enabled);
    void setToolVisible(const QString &name, bool visible);
    void setToolCaption(const QString &name, const QString &caption);
    // Check marks of the View menu, addressed by ID as the program does (301, 302).
    void setChecked(int id, bool checked);
    bool isChecked(int id) const;

    // Every tool name that stands in some band, in the order of first appearance.
    QStringList toolNames() const { return m_order; }

signals:
    void toolClicked(const QString &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAction *addTool(QMenu *menu, const QString &band, const char *name, const char *caption,
                     const char *shortcut = nullptr);
    QAction *addButton(const char *name, const char *tooltip, const char *caption);
    void remember(QAction *action, const QString &band);
    void giveIconsAsShown(QMenu *menu);

    QMenuBar *m_menuBar;
    QToolBar *m_toolBar;
    QHash<QString, QMenu *> m_bands;
    QMultiHash<QString, QAction *> m_tools;  // values() gives newest first; kept in order below
    QHash<QAction *, QString> m_bandOf;
    QStringList m_order;
    QHash<int, QAction *> m_byId;
    QSet<QMenu *> m_menusWithIcons;
};

}  // namespace quorvel
