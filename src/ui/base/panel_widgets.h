#pragma once

// Small builders for the parameter panels: every control gets its program name as its
// object name, and sizes given in twips.

#include <QString>
#include <QStringList>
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
inline QString arrayName(const char *name, int index) { return QString::fromLatin1(name) + u'_' + QString::number(index); }

}  // namespace quorvel
