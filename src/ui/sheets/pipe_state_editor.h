#pragma once

// The in-place check boxes over the pipe-state cells ("横管", "无出流"): floated over the
// current cell when the user clicks it, written back into that cell when the user moves
// on, when a sheet gets the focus, before a command or a calculation reads the sheets,
// before a clear-all keeps its snapshot and before a module switch hides the box. A shown
// box stays over its cell while the sheet scrolls or is laid out again, and is written
// into the cell and hidden once the cell is no longer wholly in view, so a tick always
// lands in the cell the box stands over.

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

class QCheckBox;
class QRect;

namespace quorvel {

class MainContext;
class SheetView;

class PipeStateEditor : public QObject {
    Q_OBJECT

public:
    explicit PipeStateEditor(MainContext &context) : m_context(context) {}

    // The sheets' click: when the module's sheet stands on its pipe-state column, its box
    // is laid over the current cell, shown and given the focus. The box shows the cell's
    // flag, so placing it and moving on leaves the cell as it was.
    void place(const QString &moduleKey);

    // A shown box is written into the cell it stands over and hidden. The box belongs to
    // that cell, not to the module the tree has selected now: with the root or a group
    // selected it still holds what the user ticked.
    void commit();

    // The module switch: a box stays shown only over its own module's sheet, and the box
    // that two modules share is placed afresh on every visit; any other shown box is
    // written into its cell before it is hidden.
    void moduleShown(const QString &moduleKey);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // From the first box placed over a sheet on, whatever moves that sheet's cells (its
    // scrolling, its place in the window, its rows' and columns' sizes) moves a box
    // shown over one of them.
    void watch(SheetView &view);
    // The shown box laid over its cell again, or written into it once the cell has
    // left the view.
    void follow();
    void lay(SheetView &view, const QRect &cell);

    MainContext &m_context;
    QSet<const QObject *> m_watched;  // the sheets and their viewports
    // The box shown last, the cell it was placed over and the tick it showed then.
    QPointer<QCheckBox> m_box;
    QPointer<SheetView> m_view;
    QString m_caption;
    int m_sheet = -1;
    int m_row = 0;
    int m_col = 0;
    bool m_tick = false;
};

}  // namespace quorvel
