#pragma once

// Drop-down lists whose change handler runs on every assignment. A user's pick and a
// pick made by code must behave alike, also when the list already shows that item;
// QComboBox is silent then, so every assignment goes through setListText.

#include <QString>
#include <QStringList>
#include <functional>

class QComboBox;
class QWidget;

namespace quorvel {

// Registers the list's change handler; it runs on every pick the user makes.
void onListClick(QComboBox *list, std::function<void()> handler);
// Selects the item with that text and runs the list's handler, whether or not the
// item changed. Returns false (and changes nothing) when the list has no such item.
bool setListText(QComboBox *list, const QString &text);
// Runs the list's handler as a pick would, without changing the item.
void runListHandler(QComboBox *list);

// A list of fixed items with its object name and width in twips.
QComboBox *makeList(QWidget *parent, const QString &objectName, const QStringList &items, int widthTwips = 0);

}  // namespace quorvel
