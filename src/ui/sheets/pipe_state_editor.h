#pragma once

// The in-place check boxes over the pipe-state cells ("横管", "无出流"): floated over the
// current cell when the user clicks it, written back into that cell when the user moves
// on, when a sheet gets the focus, before a command or a calculation reads the sheets,
// before a clear-all keeps its snapshot and before a module switch hides the box.

#include <QPointer>
#include <QString>

class QCheckBox;

namespace quorvel {

class MainContext;

class PipeStateEditor {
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

private:
    MainContext &m_context;
    // The box shown last, the cell it was placed over and the tick it showed then.
    QPointer<QCheckBox> m_box;
    QString m_caption;
    int m_sheet = -1;
    int m_row = 0;
    int m_col = 0;
    bool m_tick = false;
};

}  // namespace quorvel
