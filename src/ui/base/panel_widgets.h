#pragma once

// Small builders for the parameter panels: every control gets its program name as its
// object name, and sizes given in twips.

#include <QList>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <span>

class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace quorvel {

// A panel frame with a compact grid of label / control pairs.
QFrame *makePanel(const QString &objectName, QGridLayout **grid);

// The one grid of every parameter panel, so that a user switching modules finds things
// where they were:
// - three rows of one height, taken from the font (the height of a list box, a text box
//   or a button, whichever is tallest); the panel area is as high as those three rows;
// - column 0 is the label column, of one width in every panel;
// - the cells from column 1 on hold the label / control pairs;
// - the last column, at the panel's right edge, holds "计算" in the first row and its
//   partner button in the second, both of one width;
// - a column between them takes the rest of the width, so the panel fills the panel area.
// A control that is hidden keeps its place, and a label keeps room for every text it
// shows, so that a panel two modules share only changes what is visible when the module
// changes; nothing moves.
class PanelGrid {
public:
    static constexpr int kRows = 3;

    explicit PanelGrid(const QString &objectName);

    QFrame *panel() const { return m_panel; }
    QGridLayout *layout() const { return m_grid; }

    // A control at (row, column) over `span` columns; column 0 is the label column.
    void put(QWidget *widget, int row, int column, int span = 1);
    // The button column: "计算" in the first row, its partner (if any) below it. Several
    // modules' buttons may share the places, of which the module switch shows one pair.
    void buttons(QPushButton *calculate, QPushButton *partner = nullptr);
    // Closes the grid: column and row sizes, hidden controls keeping their places.
    void finish();

    // Room for every text a label shows on one of a shared panel's faces.
    static void reserveTexts(QLabel *label, std::initializer_list<QString> texts);

    // Sizes in pixels for a widget's font.
    static int rowHeight(const QWidget *context);
    static int labelColumnWidth(const QWidget *context);
    static int buttonWidth(const QWidget *context);
    // The height of the panel area above the sheets: a panel of kRows rows.
    static int areaHeight(const QWidget *context);

private:
    QFrame *m_panel;
    QGridLayout *m_grid;
    QList<QPushButton *> m_calculate, m_partner;
    int m_lastColumn = 0;
};
QLabel *makeLabel(QWidget *parent, const QString &caption, const QString &objectName = {});
QLineEdit *makeBox(QWidget *parent, const QString &objectName, const QString &text, int widthTwips = 0,
                   int maxLength = 0);
QPushButton *makeButton(QWidget *parent, const QString &objectName, const QString &caption);
QCheckBox *makeCheck(QWidget *parent, const QString &objectName, const QString &caption, bool ticked);
QRadioButton *makeOption(QWidget *parent, const QString &objectName, const QString &caption, bool selected);

// List items from a table's UTF-8 texts, in order.
QStringList utf8Items(std::span<const char *const> texts);
// The three water-pipe materials of the water and hot-water panels, in list order.
QStringList supplyMaterialItems();

// "Combo3(5)" -> "Combo3_5".
inline QString arrayName(const char *name, int index) {
    return QString::fromLatin1(name) + u'_' + QString::number(index);
}

}  // namespace quorvel
