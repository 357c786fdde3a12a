#include "accessibility/AccessibleControls.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace tilgomat {

namespace {

// Qt reports a table's current cell to assistive technology while the table
// has the focus, but reports the table's own focus after that cell, when it
// comes to it. Orca 43 then holds the table as focused and does not know the
// current row: the first Down reads the second month as if coming from
// nowhere. Reporting the current cell again once the table has the focus
// reads the row the user is on.
class CurrentCellOnFocus final : public QObject {
public:
    explicit CurrentCellOnFocus(QAbstractItemView& view) : QObject(&view), view(&view) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && QAccessible::isActive())
            QTimer::singleShot(0, this, [this] { ReportCurrentCell(); });
        return QObject::eventFilter(watched, event);
    }

private:
    void ReportCurrentCell() const
    {
        if (!view || !view->hasFocus() || !view->currentIndex().isValid())
            return;
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view.data());
        QAccessibleTableInterface* cells = table ? table->tableInterface() : nullptr;
        QAccessibleInterface* cell
            = cells ? cells->cellAt(view->currentIndex().row(), view->currentIndex().column()) : nullptr;
        if (!cell)
            return;
        QAccessibleEvent focus(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }

    QPointer<QAbstractItemView> view;
};

} // namespace

void ReportCurrentCellOnFocus(QAbstractItemView& view)
{
    view.installEventFilter(new CurrentCellOnFocus(view));
}

} // namespace tilgomat
