#pragma once
class QAccessibleInterface;
class QLineEdit;

namespace tilgomat {

// What a screen reader finds in a line edit: its whole text.
QAccessibleInterface* CreateAccessibleLineEdit(QLineEdit& field);

} // namespace tilgomat
