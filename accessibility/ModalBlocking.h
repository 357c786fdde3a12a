#pragma once
class QWidget;

namespace tilgomat {

// True while a modal window of the program (the plan, a message box, a file
// or print dialog) is open over the control's window. Qt then passes no
// input to the control, and the control stays painted as it is; its
// accessible interface reports it not enabled and ignores what assistive
// technology asks it to do, so a screen reader can do no more than a mouse.
bool BlockedByModalWindow(const QWidget& control);

} // namespace tilgomat
