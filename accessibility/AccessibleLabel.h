#pragma once
class QAccessibleInterface;
class QLabel;

namespace tilgomat {

// What a screen reader finds in a label marked to be read line by line: a
// read-only text whose caret moves by lines.
QAccessibleInterface* CreateAccessibleLabel(QLabel& label);

} // namespace tilgomat
