#pragma once
class QAccessibleInterface;
class QLineEdit;

namespace tilgomat {

// What a screen reader finds in a line edit: its whole text, or, for a
// field of euros, that text as a German amount ("26.255,51 €").
QAccessibleInterface* CreateAccessibleLineEdit(QLineEdit& field, bool euros);

} // namespace tilgomat
