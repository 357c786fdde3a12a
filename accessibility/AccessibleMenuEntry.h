#pragma once
class QAccessibleInterface;
class QAction;
class QMenu;

namespace tilgomat {

// What a screen reader finds in an entry of the menu: its name and its
// shortcut.
QAccessibleInterface* CreateAccessibleMenuEntry(QMenu& menu, QAction& action);

} // namespace tilgomat
