#include "accessibility/ConfirmationBeforeReread.h"

#include "accessibility/Announcer.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <utility>

namespace tilgomat {

namespace {

bool HasFocusIn(const QWidget& window)
{
    const QWidget* focus = QApplication::focusWidget();
    return window.isActiveWindow() && focus && focus->window() == &window;
}

} // namespace

ConfirmationBeforeReread::ConfirmationBeforeReread(QWidget& window, Announcer& announcer)
    : QObject(&window), window(window), announcer(announcer)
{
}

void ConfirmationBeforeReread::Confirm(const QString& text)
{
    if (HasFocusIn(window)) {
        announcer.AnnounceNow(text);
        return;
    }
    // The last one counts; the application's filter sees the focus arrive
    // at whichever control of the window takes it.
    if (waiting.isEmpty())
        qApp->installEventFilter(this);
    waiting = text;
}

bool ConfirmationBeforeReread::eventFilter(QObject* watched, QEvent* event)
{
    // Qt delivers a widget's focus-in before it reports the focus to a
    // screen reader.
    if (event->type() == QEvent::FocusIn && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->window() == &window && !waiting.isEmpty()) {
        qApp->removeEventFilter(this);
        announcer.AnnounceNow(std::exchange(waiting, QString()));
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tilgomat
