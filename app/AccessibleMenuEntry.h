#pragma once
class QAccessibleInterface;
class QAction;

namespace tilgomat {

// What a screen reader finds in an entry of a menu: its name and its
// shortcut. None for an action that is in no menu.
QAccessibleInterface* CreateAccessibleMenuEntry(QAction& action);

} // namespace tilgomat
