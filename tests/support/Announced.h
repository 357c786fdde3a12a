#pragma once
// What a window's announcer shows a screen reader now: the names of the
// visible notifications in its status region.
#include <QAccessible>
#include <QStringList>
#include <QWidget>

namespace tilgomat {

inline QString Announced(QWidget& window)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&window);
    QStringList shown;
    for (int index = 0; index < accessible->childCount(); ++index) {
        QAccessibleInterface* child = accessible->child(index);
        if (child->role() != QAccessible::StatusBar)
            continue;
        for (int entry = 0; entry < child->childCount(); ++entry) {
            QAccessibleInterface* notification = child->child(entry);
            if (notification->role() == QAccessible::Notification && notification->isValid()
                && notification->parent() == child && child->indexOfChild(notification) == entry
                && !notification->state().invisible)
                shown << notification->text(QAccessible::Name);
        }
    }
    // Never two at once.
    return shown.size() == 1 ? shown.front() : shown.join(QStringLiteral(" || "));
}

} // namespace tilgomat
