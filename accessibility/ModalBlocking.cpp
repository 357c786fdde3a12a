// The modal guard: while a modal window is open over a window, its marked
// controls do nothing that assistive technology asks, and say so.
#include "accessibility/AccessibleControls.h"

#include "accessibility/AccessibleControls_p.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace tilgomat {

bool BlockedByModalWindow(const QWidget& control)
{
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && modal->window() != control.window();
}

QAccessible::State BlockableWidget::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.disabled = state.disabled || Blocked();
    return state;
}

void BlockableWidget::doAction(const QString& name)
{
    if (Blocked())
        return;
    RunAfterReply(*widget(), [this, name] {
        if (!Blocked())
            QAccessibleWidget::doAction(name);
    });
}

namespace {

// Tells assistive technology when the window's own controls stop and start
// being enabled for it: Qt reports a change of enabled only for setEnabled(),
// which would grey the window out.
class BlockedControlsReport final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked)
            && QAccessible::isActive()) {
            QAccessible::State changed;
            changed.disabled = true;
            for (QWidget* control : static_cast<QWidget*>(watched)->findChildren<QWidget*>()) {
                if (!OwnInterfaceOf(*control))
                    continue;
                QAccessibleStateChangeEvent report(control, changed);
                QAccessible::updateAccessibility(&report);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void ReportBlockedControls(QWidget& window)
{
    window.installEventFilter(new BlockedControlsReport(&window));
}

} // namespace tilgomat
