/*
 * Posts work to context as a queued call, so it runs only once control returns to the event loop.
 */
#include "accessibility/AfterReply.h"

#include <QMetaObject>

#include <utility>

namespace tilgomat {

void RunAfterReply(QObject& context, std::function<void()> work)
{
    QMetaObject::invokeMethod(&context, std::move(work), Qt::QueuedConnection);
}

} // namespace tilgomat
