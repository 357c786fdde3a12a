#pragma once
// The name a screen reader reads a field by: Orca takes the name of the
// caption that labels the field over the field's own, and the field's own
// only where no caption labels it.
#include <QAccessible>
#include <QString>
#include <QWidget>

namespace tilgomat {

inline QString NameReadFor(QWidget& field)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&field);
    const auto captions = accessible->relations(QAccessible::Label);
    return captions.isEmpty() ? accessible->text(QAccessible::Name)
                              : captions.front().first->text(QAccessible::Name);
}

} // namespace tilgomat
