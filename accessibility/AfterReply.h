#pragma once
// Actions that assistive technology asks for are done after the call has
// returned. A screen reader waits for the reply to its call, and gives up
// after some seconds: work that opens a box, a dialog or a menu would hold
// it until the user closed that again. Qt's own buttons answer so too: their
// press is an animateClick(), which clicks once the event loop runs again.
#include <QObject>

#include <functional>

namespace tilgomat {

// Runs work from the event loop, after the current call has returned;
// never when context is gone by then.
void RunAfterReply(QObject& context, std::function<void()> work);

} // namespace tilgomat
