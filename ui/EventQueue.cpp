#include "EventQueue.h"

#include <QCoreApplication>

#include <deque>

namespace {

std::deque<Event> pendingEvents;

bool TakeQueuedEvent(Event& event)
{
    if (pendingEvents.empty())
        return false;
    event = pendingEvents.front();
    pendingEvents.pop_front();
    return true;
}

// Qt's own loop would delete objects scheduled with deleteLater; the
// program's loops run outside it, so they do that between events.
void DeleteScheduledObjects()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

void PostEvent(int code, int control)
{
    pendingEvents.push_back(Event{code, control});
}

Event WaitEvent()
{
    DeleteScheduledObjects();
    if (pendingEvents.empty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    Event next;
    TakeQueuedEvent(next);
    return next;
}

bool PollEvent(Event& event)
{
    DeleteScheduledObjects();
    if (pendingEvents.empty())
        QCoreApplication::processEvents();
    return TakeQueuedEvent(event);
}

void DiscardPendingEvents()
{
    pendingEvents.clear();
}
