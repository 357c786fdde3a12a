#pragma once
class QAccessibleInterface;
class QPushButton;

namespace tilgomat {

// What a screen reader finds in a push button: its text, and a press that
// works only while no modal window blocks the button's window.
QAccessibleInterface* CreateAccessibleButton(QPushButton& button);

} // namespace tilgomat
